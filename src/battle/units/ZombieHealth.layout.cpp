#include "battle/units/ZombieHealth.h"

#include "battle/units/UnitTemplates.h"
#include "battle/units/WorldGui.h"

namespace holdout {
namespace {

/// Paints the bar's fill once more. The bar is shown half transparent, and one coat of red over grass is brown.
class SecondCoat final : public Component {
public:
    Ref<Image> first, second;

    void OnLateUpdate() override { second->fillAmount = first->fillAmount; }
};

void AddSecondCoat(Image& fill) {
    Object& object = fill.GetObject().AddChild("Coat").Stretch();
    auto& coat = object.Add<SecondCoat>();
    coat.first = fill;
    coat.second = object.Add<Image>(fill.sprite);
    coat.second->unitsPerPixel = fill.unitsPerPixel;
}

} // namespace

void RegisterZombieHealthTemplate() {
    Template::Register<ZombieHealth>("ZombieHealth", [](Object& root, ZombieHealth& bar) {
        bar.fillImage = WorldGui::DressHealthBar(root, 64, "ui/bar_red");
        AddSecondCoat(*bar.fillImage);
        bar.healthBarOffset = {0, -0.6f};
    });
}

} // namespace holdout
