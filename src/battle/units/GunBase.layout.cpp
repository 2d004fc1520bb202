/*
 * Builds the objects that guns are made of: the two dashed lines of the range circle, and one
 * template for each gun name. Registering only stores a recipe under "Gun/" plus the name.
 * Instantiating it later sets up the model and the muzzle, while the circle is added to a gun that
 * already exists.
 */
#include "battle/units/GunBase.h"

#include "battle/units/Gun.h"
#include "battle/units/ShotGun.h"
#include "battle/units/UnitTemplates.h"

namespace holdout {
namespace {

/// White from the first column to the last, and clear in the others.
std::shared_ptr<const Texture> DashTexture(int first, int last) {
    constexpr int kWidth = 64, kHeight = 4;
    std::vector<Pixel> pixels(kWidth * kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        // The index runs row by row, so the remainder by the width is the column and each row gets
        // the same dash.
        if (i % kWidth >= first && i % kWidth <= last) pixels[i] = {255, 255, 255, 255};
    }
    return Texture::Create({kWidth, kHeight}, std::move(pixels), Texture::Wrap::Repeat);
}

LineRenderer& AddDashedLine(Object& object, std::shared_ptr<const Texture> dashes, Color color, float width,
                            int order) {
    auto& line = object.GetOrAdd<LineRenderer>();
    line.material = {.shader = Shader::Default, .mainTexture = std::move(dashes)};
    line.color = color;
    line.width = width;
    line.sortingLayer = SortingLayer::Character;
    line.sortingOrder = order;
    return line;
}

template <class Kind>
void RegisterGuns(std::initializer_list<std::string> names) {
    // The recipe keeps its own copy of the name, because the strings in the list are gone once
    // registration returns.
    for (const std::string& name : names) {
        Template::Register<Kind>("Gun/" + name, [name](Object& root, GunBase& gun) {
            // The skeleton kicks as well, and the range circle follows the object.
            gun.recoilDistance = 0.04f;
            const SkeletonData* data = SkeletonData::Get("guns/" + name);
            // The model must be added before the muzzle, as the gun tells its children apart by
            // their order.
            root.AddChild("Model").Add<SkeletonRenderer>(data).sortingLayer = SortingLayer::Upright;
            Object& muzzle = root.AddChild("Muzzle");
            if (data) muzzle.SetLocalPosition(data->JointPosition("muzzle").value_or(Vec2(0)));
        });
    }
}

} // namespace

void GunBase::BuildRangeCircle() {
    // An outline left by an earlier call is used again, so building twice does not stack a second
    // one.
    Object* outline = GetObject().Find(kCircleOutlineName);
    if (!outline) outline = &GetObject().AddChild(std::string(kCircleOutlineName));
    rangeCircleRenderer = AddDashedLine(GetObject(), DashTexture(1, 30), rangeCircleColor, 0.05f, 10);
    // The black dash covers columns 0 to 31 against 1 to 30, and is 0.08 wide against 0.05. Drawn
    // one order lower, it shows as a thin rim round the coloured dash.
    rangeCircleOutlineRenderer = AddDashedLine(*outline, DashTexture(0, 31), kBlack, 0.08f, 9);
    rangeCircleRenderer->SetEnabled(showRangeCircle);
    rangeCircleOutlineRenderer->SetEnabled(showRangeCircle);
}

void RegisterGunTemplates() {
    RegisterGuns<Gun>({"glock19",  "ak47",    "awm",          "m248", "mac10", "mini14",  "auga2",   "barrett",
                       "eagle",    "dt_mdtr", "golden_eagle", "m4a2", "m14a1", "m7001",   "p80",     "ppbull",
                       "revolver", "rpka1",   "scar_h1",      "sks2", "sr_2m", "vcector", "vpo_102", "ump_46"});
    RegisterGuns<ShotGun>({"sawedoff", "aa21", "m1013", "mp_156"});
}

} // namespace holdout
