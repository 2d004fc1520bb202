#pragma once

#include "engine/core/Immortal.h"
#include "framework/TypeName.h"
#include "ui/UIManager.h"

#include <vector>

namespace holdout {

/// The catalogue of panel templates, which `RegisterPanel` fills before the panel manager is created.
struct UIPanelAssets {
    static constexpr std::string_view kName = "UIPanelAssets";

    std::vector<const Template*> panelPrefabs;

    static const UIPanelAssets* Find(std::string_view name) {
        return name == kName ? &Immortal<UIPanelAssets>() : nullptr;
    }
};

/// Registers a panel's template under its class name and lists it in the catalogue. `build(Object& root, Panel&)`
/// is handed a root that fills the screen.
template <class Panel, class Build>
void RegisterPanel(CanvasLayer layer, Build build) {
    const auto buildPanel = [layer, build](Object& root, Panel& panel) {
        root.Stretch();
        panel.canvasLayer = layer;
        build(root, panel);
    };
    Immortal<UIPanelAssets>().panelPrefabs.push_back(&Template::Register<Panel>(TypeName(typeid(Panel)), buildPanel));
}

} // namespace holdout
