#include "ui/SceneLoadingPanel.h"

#include "ui/UIPanelAssets.h"
#include "ui/kit/Curtain.h"
#include "ui/kit/Kit.h"

namespace holdout {

void SceneLoadingPanel::RegisterTemplate() {
    RegisterPanel<SceneLoadingPanel>(CanvasLayer::Loading, [](Object& root, SceneLoadingPanel& panel) {
        Curtain& curtain = Kit::Node(root, "Background").Add<Curtain>();
        curtain.catchesInput = true;
        // Fully grown, it clears the corners of the tallest screen.
        panel.maskImage = Kit::Picture(root, "Mask", Kit::Sized(Vec2(10)));
        curtain.hole = panel.maskImage->GetObject();
        panel.backgroundImage = curtain;
    });
}

} // namespace holdout
