/*
 * Builds the card's template and connects its parts to the component. Build creates the frame, the
 * background that serves as the button, the showcase with the two pictures, the description, the
 * title tag and the prompt; the texts and pictures that depend on a bonus stay empty until Init
 * fills them. FitWeaponIcon relies on the badge built here, as it scales the node between the
 * badge and its picture.
 */
#include "battle/screens/OneOutOfThreeItem.h"

#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

void SetSprites(OneOutOfThreeItem& card) {
    // The last two parameters are references to the card's own pointers, so each call below fills
    // one background and frame pair.
    const auto quality = [](Tone tone, const Sprite*& background, const Sprite*& frame) {
        background = Sprite::Get(Toned(Theme::kCell, tone));
        frame = Sprite::Get(Toned("ui/halo", tone));
    };
    quality(Tone::Green, card._greenBgSprite, card._greenBgOutlineSprite);
    quality(Tone::Blue, card._blueBgSprite, card._blueBgOutlineSprite);
    quality(Tone::Purple, card._purpleBgSprite, card._purpleBgOutlineSprite);
    quality(Tone::Gold, card._goldBgSprite, card._goldBgOutlineSprite);
    quality(Tone::Red, card._redBgSprite, card._redBgOutlineSprite);

    card._damageSprite = Sprite::Get("icons/bonus/damage");
    card._fireRateSprite = Sprite::Get("icons/bonus/fire_rate");
    card._rangeSprite = Sprite::Get("icons/bonus/range");
    card._specialSkillSprite = Sprite::Get("icons/bonus/luck");
    card._accuracySprite = Sprite::Get("icons/bonus/accuracy");
    card._magazineCapacitySprite = Sprite::Get("icons/bonus/magazine");
    card._switchSpeedSprite = Sprite::Get("icons/bonus/reload");
    card._sourceMat.shader = Shader::Outline;
}

void BuildShowcase(Object& body, OneOutOfThreeItem& card) {
    Object& window = Decal(body, "Window", Band(Anchor::Top, -150, 176, 14), Theme::kFlat, Theme::kNight).GetObject();
    Decal(window, "Rays", Sized(Vec2(176)), "ui/shine/rays", kWhite.WithAlpha(0.5f));
    card._imgIcon = Picture(window, "Icon", At({-20, 14}, Vec2(136)));
    Object& badge = Picture(window, "Badge", At({60, -48}, Vec2(84)), "ui/badge").GetObject();
    // The stage has no size of its own and exists to be scaled. FitWeaponIcon changes the stage,
    // while the picture inside keeps the scale and rotation that GetWeaponIcon gave it.
    card._imgWeaponIcon = Picture(Node(badge, "Stage", At({0, 2}, Vec2(0))), "Weapon", Sized(Vec2(100)));
}

void Build(Object& root, OneOutOfThreeItem& card) {
    root.SetSize(OneOutOfThreeItem::kSize);
    SetSprites(card);
    // The negative insets let the frame reach 16 beyond the card on each side.
    card._imgBgOutline = Decal(root, "Halo", Fill(Insets::All(-16)), {});

    // The whole card is its button.
    card._imgBg = Plate(root, "Get", Fill(), {});
    Object& body = card._imgBg->GetObject();
    card._btnGet = Clickable(body, {});
    // A white tint leaves the colours as they are, so the disabled cards on the pause screen do
    // not look greyed out.
    card._btnGet->disabledTint = kWhite;
    card._animationButtons = {card._imgBg};

    card._txtName = Label(body, "Name", Band(Anchor::Top, -34, 44, 12), "", Theme::kHeading.Size(34));
    BuildShowcase(body, card);
    Object& note = Decal(body, "Note", Fill({14, 266, 14, 20}), Theme::kFlat, Theme::kCream).GetObject();
    card._txtDescription = Label(note, "Description", Fill({6, 14, 6, 6}), "", Theme::kBody.Size(28).Wrapped());
    Object& tag = Decal(body, "Tag", At(Anchor::Top, {0, -258}, {104, 36}), Theme::kPill).GetObject();
    card._txtTitle = Label(tag, "Title", Fill(), "", Theme::kSmall);

    const Spot below = At(Anchor::Bottom, {0, -58}, {176, 76});
    card._takePrompt = Plate(body, "Prompt", below, Toned(Theme::kSlab, Tone::Green)).GetObject();
    Label(*card._takePrompt, "Label", Fill({.bottom = 8}), "选择", Theme::kHeading.Size(34));
}

} // namespace

void OneOutOfThreeItem::FitWeaponIcon() {
    constexpr Vec2 kRoom{84, 54};
    _imgWeaponIcon->SetNativeSize();
    Object& picture = _imgWeaponIcon->GetObject();
    // The smaller ratio is used, so neither side outgrows the room. A gun picture of 400 by 200 at
    // scale 0.35 measures 140 by 70; the ratios are 0.6 and about 0.77, so the stage gets 0.6 and
    // the gun shows at 84 by 42. The rotation is not counted. The stage's previous scale is not
    // part of the product, so refilling a card does not add up scales.
    const Vec2 fit = kRoom / (picture.Size() * picture.LocalScale());
    picture.Parent()->SetLocalScale(std::min(fit.x, fit.y));
}

void OneOutOfThreeItem::RegisterTemplate() { Template::Register<OneOutOfThreeItem>(std::string(kTemplate), Build); }

} // namespace holdout
