/*
 * Builds the gun and tower cards from one common face. Each registration stores a builder that
 * dresses the card, hands its parts to the fields of CollectionCard and then scales the picture's
 * parent by an amount that depends on the kind of card.
 */
#include "meta/equipment/CollectionCard.h"

#include "meta/equipment/GunItem.h"
#include "meta/equipment/TowerItem.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

// The rules give these pictures their native size; their parents' scale fits them to the card.
constexpr float kGunStageScale = 0.92f, kTowerStageScale = 0.68f, kBadgeScale = 0.46f;

template <class Card>
const Template& RegisterCard(std::string_view name, void (CollectionCard::*buildFace)(Object&), float stageScale) {
    // Captures by copy, because the builder outlives this call and its parameters.
    return Template::Register<Card>(std::string(name), [=](Object& root, Card& card) {
        (card.*buildFace)(root);
        // The parent is scaled because GunItem::Init sets the icon's own scale. The two multiply:
        // a pistol ends at 0.7 * 0.92 = 0.644.
        card.icon->GetObject().Parent()->SetLocalScale(stageScale);
    });
}

} // namespace

void CollectionCard::BuildFace(Object& root) {
    root.SetSize(Theme::kCardSize);
    face = Kit::Node(root, "Face", Kit::Sized(Theme::kCardSize));
    const Kit::CardParts parts = Kit::DressCard(*face);
    bg = parts.bg;
    title = parts.head;
    icon = parts.picture;
    typeIcon = parts.typeIcon;
    nameText = parts.name;
    levelText = parts.level;
    sliderBg = parts.bar.track;
    fill = parts.bar.fill;
    expText = parts.bar.text;
    lockObj = parts.lock;
    lockIcon = parts.lockIcon;
    parts.typeIcon.GetObject().Parent()->SetLocalScale(kBadgeScale);
}

const Template& GunItem::RegisterTemplate() {
    // BuildFace is protected, so its address has to be taken through the derived class, inside one
    // of its members.
    return RegisterCard<GunItem>("GunItem", &GunItem::BuildFace, kGunStageScale);
}

const Template& TowerItem::RegisterTemplate() {
    return RegisterCard<TowerItem>(kTemplate, &TowerItem::BuildFace, kTowerStageScale);
}

} // namespace holdout
