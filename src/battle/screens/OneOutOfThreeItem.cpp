/*
 * Fills a card from a bonus and passes that bonus on when the card is taken. Init stores the data
 * pointer and sets the texts, pictures, background and outline from it; GetBonus later works from
 * the stored pointer, so a card without data gives nothing. A click goes through OnBtnGetClicked,
 * which also closes the panel, while the panel's offer to take all calls GetBonus on each card and
 * closes itself once.
 */
#include "battle/screens/OneOutOfThreeItem.h"

#include "battle/combat/BonusChosenArgs.h"
#include "battle/control/GameManager.h"
#include "battle/screens/OneOutOfThreePanel.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "services/AudioManager.h"
#include "ui/ButtonScaleAnimator.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

using BonusTarget = CharacterBonusData::BonusTarget;

constexpr float kGunOutlineWidth = 3, kTowerOutlineWidth = 1.5f;

/// An empty value when the index is outside the list.
template <class List>
typename List::value_type EntryOf(const List& list, int index) {
    // Tested before the cast, because a negative index would turn into a huge std::size_t.
    if (index < 0 || index >= std::ssize(list)) return {};
    return list[static_cast<std::size_t>(index)];
}

const Sprite* EquippedGunPicture() {
    const auto& guns = GameConfig::Sprites().gunSprites;
    // Searches by the gunName member, so the list may be in any order; among duplicates the first
    // entry wins.
    const auto gun = std::ranges::find(guns, PlayerData::equalmentWeapon, &GunSprites::gunName);
    if (gun != guns.end()) return gun->gunSprite;
    Log::Error("未找到枪械图标：{0}", PlayerData::equalmentWeapon);
    return nullptr;
}

const Sprite* TowerTypePicture(TowerType type) {
    // The enum's value is the index, so towerTypeSprites has to follow the order of TowerType.
    const Sprite* picture = EntryOf(GameConfig::Sprites().towerTypeSprites, ToInt(type));
    if (!picture) Log::Error("未找到塔图标：{0}", type);
    return picture;
}

// A bonus for all towers borrows entry 0 of the type pictures, one for a type uses that type's
// picture, and one for a specified tower is looked up by name. Data of another class, or a name
// without an entry, reaches the error at the end; any other target returns no picture without
// logging.
const Sprite* TowerPicture(const CharacterBonusData& data) {
    using enum TowerBonusData::TowerBonusTarget;
    if (const auto* bonus = dynamic_cast<const TowerBonusData*>(&data)) {
        if (bonus->towerBonusTarget == All) return EntryOf(GameConfig::Sprites().towerTypeSprites, 0);
        if (bonus->towerBonusTarget == TowerType) return TowerTypePicture(bonus->towerType);
        if (bonus->towerBonusTarget != Specified) return nullptr;
        const auto& towers = GameConfig::Sprites().towerSprites;
        const auto tower = std::ranges::find(towers, bonus->towerName, &TowerSprites::towerName);
        if (tower != towers.end()) return tower->gunSprite;
    }
    Log::Error("未找到塔图标：{}", data.bonusName);
    return nullptr;
}

/// An image without a sprite would be a white box.
void ShowPicture(Image& image, const Sprite* picture) {
    image.sprite = picture;
    image.SetEnabled(picture != nullptr);
}

} // namespace

void OneOutOfThreeItem::OnCreate() {
    ButtonScaleAnimator::AttachEventTriggers(_animationButtons);
    Clear();
}

// Added and removed in pairs, so switching the card off and on does not leave two handlers that
// would take the bonus twice.
void OneOutOfThreeItem::OnEnable() { _btnGet->onClick.Add({this, &OneOutOfThreeItem::OnBtnGetClicked}); }
void OneOutOfThreeItem::OnDisable() { _btnGet->onClick.Remove(this); }

void OneOutOfThreeItem::Init(const CharacterBonusData* data) {
    if (!data) return Log::Error("OneOutOfThreeItem 初始化失败，数据为空");
    _data = data;
    _txtDescription->SetText(data->description);
    _txtTitle->SetText(GetTitle(data->bonusTitleType));
    _txtName->SetText(data->bonusName);
    // An icon given in the data wins over the stock picture for its bonusIconType.
    ShowPicture(*_imgIcon, data->icon ? data->icon : GetIconSprite(data->bonusIconType));
    ShowPicture(*_imgWeaponIcon, GetWeaponIcon(*data));
    // Comes after GetWeaponIcon and ShowPicture, because it measures the new sprite and the scale
    // that they have just set.
    FitWeaponIcon();
    ShowQuality(data->quality);
    ShowOutline(*data);
}

void OneOutOfThreeItem::Clear() {
    _data = nullptr;
    for (Text* text : {_txtDescription, _txtTitle, _txtName}) text->SetText("");
    for (Image* image : {_imgIcon, _imgWeaponIcon, _imgBgOutline}) ShowPicture(*image, nullptr);
    // The background is not hidden like the other images, since it is also the card's button; an
    // empty card shows it in green.
    _imgBg->sprite = _greenBgSprite;
}

std::string_view OneOutOfThreeItem::GetTitle(CharacterBonusData::BonusTitleType type) {
    // The array is a temporary, but the returned view points at a string literal, which lasts as
    // long as the program. A value outside 0 to 2 gives an empty title.
    return EntryOf(std::array<std::string_view, 3>{"枪械", "塔", "人物"}, ToInt(type));
}

std::string_view OneOutOfThreeItem::GetName(CharacterBonusData::BonusNameType type) {
    return EntryOf(std::array<std::string_view, 3>{"武器提升", "塔提升", "玩家提升"}, ToInt(type));
}

const Sprite* OneOutOfThreeItem::GetIconSprite(CharacterBonusData::BonusIconType type) const {
    // The value of BonusIconType is the index, so the order here matters: 0 gives the damage icon,
    // 6 the switch speed icon, and a value past the end no icon.
    const std::array icons{_damageSprite,   _fireRateSprite,         _rangeSprite,      _specialSkillSprite,
                           _accuracySprite, _magazineCapacitySprite, _switchSpeedSprite};
    return EntryOf(icons, ToInt(type));
}

// Besides choosing the picture, it poses the badge's image: a gun is scaled to 0.35 and turned by
// 20, a tower keeps scale 1 and stays upright. An unknown target returns before the pose is
// touched.
const Sprite* OneOutOfThreeItem::GetWeaponIcon(const CharacterBonusData& data) {
    const bool forGun = data.bonusTarget == BonusTarget::Player;
    if (!forGun && data.bonusTarget != BonusTarget::Tower) {
        Log::Error("未找到图标：{}", data.bonusName);
        return nullptr;
    }
    _imgWeaponIcon->GetObject().SetLocalScale(forGun ? WEAPON_SCALE : TOWER_SCALE);
    _imgWeaponIcon->GetObject().SetLocalRotation(forGun ? WEAPON_ROTATION : TOWER_ROTATION);
    return forGun ? EquippedGunPicture() : TowerPicture(data);
}

void OneOutOfThreeItem::ShowQuality(Quality quality) {
    // An undefined quality leaves the background and frame as they were.
    if (!IsDefined(quality)) return;
    const std::array backgrounds{_greenBgSprite, _blueBgSprite, _purpleBgSprite, _goldBgSprite, _redBgSprite};
    const std::array frames{_greenBgOutlineSprite, _blueBgOutlineSprite, _purpleBgOutlineSprite, _goldBgOutlineSprite,
                            _redBgOutlineSprite};
    // Qualities count from 1 and the arrays from 0, so quality 1 takes the green pair at index 0
    // and quality 5 the red pair at index 4.
    _imgBg->sprite = EntryOf(backgrounds, ToInt(quality) - 1);
    ShowPicture(*_imgBgOutline, EntryOf(frames, ToInt(quality) - 1));
}

void OneOutOfThreeItem::ShowOutline(const CharacterBonusData& data) {
    // The reference is bound to the image's material after the copy, so the colour and width set
    // below do not alter _sourceMat.
    Material& outline = _imgWeaponIcon->material = _sourceMat;
    outline.outlineColor = GetColor(data.quality);
    outline.outlineWidth = data.bonusTarget == BonusTarget::Player ? kGunOutlineWidth : kTowerOutlineWidth;
}

Color OneOutOfThreeItem::GetColor(Quality quality) {
    const auto& colors = GameConfig::Sprites().gunInfoFillBgHighlightColors;
    if (colors.empty()) return kWhite;
    // Clamped first, then shifted to a zero-based index: with 5 colours, quality 0 gives entry 0
    // and quality 7 gives entry 4. The empty list has to be handled above, because std::clamp
    // requires an upper bound no lower than the lower one.
    return EntryOf(colors, std::clamp(ToInt(quality), 1, static_cast<int>(colors.size())) - 1);
}

void OneOutOfThreeItem::OnBtnGetClicked() {
    if (!IsLive()) return; // another finger's card has closed the panel
    AudioManager::Instance()->PlaySFX(AudioKey::三选一选择音效, 1);
    // Given while the battle still stands; the panel's OnPanelClosed sets it going again.
    GetBonus();
    UIManager::Instance()->ClosePanel<OneOutOfThreePanel>();
}

template <class Args>
void OneOutOfThreeItem::Announce(std::string_view eventName) {
    const auto args = ReferencePool::Acquire<Args>();
    args->SetCharacterBonusData(_data);
    EventManager::TriggerEvent(eventName, this, args.get());
    // The arguments return to the pool as soon as the event has been triggered, so a listener
    // should copy what it needs and not keep the pointer.
    ReferencePool::Release(args);
}

void OneOutOfThreeItem::GetBonus() {
    if (!_data) return;
    // The pause screen builds its cards from this list, in the order in which the bonuses were
    // added. A bonus with a target other than player or tower is recorded here but not announced.
    if (GameManager* battle = GameManager::I()) battle->acquiredOneOutOfThreeBonuses.push_back(_data);
    if (_data->bonusTarget == BonusTarget::Player) {
        Announce<OnChoosePlayerOneOutOfThreeArgs>(GameEvents::OnChoosePlayerOneOutOfThree);
    } else if (_data->bonusTarget == BonusTarget::Tower) {
        Announce<OnChooseTowerOneOutOfThreeArgs>(GameEvents::OnChooseTowerOneOutOfThree);
    }
}

// Turns the card into a mere display. The press handlers on the animated images are cleared too,
// so that the card does not react to a touch it cannot use.
void OneOutOfThreeItem::DisableInteraction() {
    _btnGet->SetInteractable(false);
    _btnGet->onClick.Clear();
    _takePrompt->SetActive(false);
    for (const Image* image : _animationButtons) {
        auto& trigger = image->GetObject().GetOrAdd<EventTrigger>();
        for (auto* event : {&trigger.onDown, &trigger.onUp, &trigger.onExit}) event->Clear();
    }
}

} // namespace holdout
