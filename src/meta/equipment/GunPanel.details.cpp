/*
 * Fills the comparison of the equipped gun with the selected one. `UpdateGunDetailPanel` writes
 * both names, then both columns of values, then the differences, with the numbers taken from the
 * level rows of the config. `NumbersOf` turns such a row into seven floats, and their index then
 * picks the format, the labels and the colours, so all these orders must agree. Where a config or
 * enough labels are missing, the old contents stay.
 */
#include "meta/equipment/GunPanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"

#include <array>

namespace holdout {
namespace {

struct NumberFormat {
    int decimals;
    std::string_view suffix;
};
/// In the order of `NumbersOf`.
constexpr std::array<NumberFormat, GunPanel::kDifferenceRows> kFormats{
    {{1, ""}, {1, "/s"}, {1, ""}, {1, ""}, {0, ""}, {0, ""}, {1, "s"}}};

// The index here is also the row in `kFormats` and in the difference lists. A field moved here
// alone would be printed with the decimals and suffix of another.
std::array<float, GunPanel::kDifferenceRows> NumbersOf(const GunLevelData& row) {
    return {row.damage,
            row.fireRate,
            row.range,
            row.accuracy,
            static_cast<float>(row.penetration),
            static_cast<float>(row.ammoCapacity),
            row.reloadTime};
}

void ShowNumber(Text* text, std::size_t row, float value) {
    // The limit is half of the last place at one decimal.
    if (std::abs(value) < 0.05f) value = 0; // or it would read "-0.0"
    // The precision is itself an argument: 12.34 in row 1 comes out as 12.3/s, and in row 4,
    // without decimals, as 12.
    if (text) text->Format("{:.{}f}{}", value, kFormats[row].decimals, kFormats[row].suffix);
}

/// A locked gun shows what it will do at level 1.
int ShownLevel(GunName gun) { return std::max(PlayerData::gunLevels[gun], 1); }

/// By the sign of a difference, in the order of `UISprites::gunBorderInfoSprites`.
enum Verdict : std::size_t { kEqual, kHigher, kLower };
// Both arrays are indexed by `Verdict`. These colours go to the difference, the next ones to the
// selected gun's own value.
constexpr std::array kDifferenceColors{kWhite, Color::Hex(0x6de082), Color::Hex(0xd66c71)};
constexpr std::array kValueColors{kWhite, Color::Hex(0x00f61c), Color::Hex(0xf80000)};

} // namespace

const GunData* GunPanel::GetGunConfigData(GunName gun) { return GameConfig::GetGunData(gun); }

const GunLevelData* GunPanel::GetGunLevelConfig(GunName gun, int level) {
    const GunData* data = GetGunConfigData(gun);
    if (!data || data->gunLevelDatas.empty()) return nullptr;
    // Compares the `level` field and not the position, so the rows may have gaps; the fallback is
    // whichever row is stored first.
    const auto row = std::ranges::find(data->gunLevelDatas, level, &GunLevelData::level);
    return row != data->gunLevelDatas.end() ? &*row : &data->gunLevelDatas.front();
}

std::string GunPanel::GetGunTypeChinese(GunType type) {
    // Indexed by the number of the type. `at` throws if a defined type has no name in the list.
    constexpr std::array kNames{"手枪", "冲锋枪", "霰弹枪", "狙击枪", "步枪", "机枪", "精确射手步枪"};
    return IsDefined(type) ? kNames.at(ToInt(type)) : ToString(type);
}

void GunPanel::UpdateGunDetailPanel() {
    const GunName equipped = PlayerData::equalmentWeapon;
    if (equipmentGunName && GetGunConfigData(equipped)) equipmentGunName->SetText(EnumName(equipped));
    if (selectedGunName && GetGunConfigData(currentSelectedGunName)) {
        selectedGunName->SetText(EnumName(currentSelectedGunName));
    }
    UpdateGunInfo(equipmentGunInfo, equipped, true);
    UpdateGunInfo(selectWeaponInfo, currentSelectedGunName, false);
    UpdateAttrUpInfo(equipped, currentSelectedGunName);
}

void GunPanel::UpdateGunInfo(std::span<const Ref<Text>> texts, GunName gun, bool isEquipped) {
    const GunLevelData* level = GetGunLevelConfig(gun, isEquipped ? PlayerData::gunLevels[gun] : ShownLevel(gun));
    if (texts.size() < kValueRows || !level) return;
    // The config cannot be null here, since a level row has been found in it.
    if (texts[0]) texts[0]->SetText(GetGunTypeChinese(GetGunConfigData(gun)->gunType));
    const auto numbers = NumbersOf(*level);
    for (std::size_t row = 0; row < kDifferenceRows; ++row) ShowNumber(texts[row + 1], row, numbers[row]);
}

void GunPanel::UpdateAttrUpInfo(GunName equipped, GunName selected) {
    if (attrUpWeaponInfo.size() < kDifferenceRows || attrUpWeaponBorder.size() < kDifferenceRows) return;
    const GunLevelData* held = GetGunLevelConfig(equipped, ShownLevel(equipped));
    const GunLevelData* offered = GetGunLevelConfig(selected, ShownLevel(selected));
    if (!held || !offered) return;
    const auto from = NumbersOf(*held), to = NumbersOf(*offered);
    // Selected minus equipped: a damage of 25 against 20 gives 5 and counts as higher.
    for (std::size_t row = 0; row < kDifferenceRows; ++row) ShowDifference(row, to[row] - from[row]);
}

void GunPanel::ShowDifference(std::size_t row, float difference) {
    const Verdict verdict = difference > 0 ? kHigher : difference < 0 ? kLower : kEqual;
    if (Text* text = attrUpWeaponInfo[row]) {
        ShowNumber(text, row, difference);
        text->color = kDifferenceColors[verdict];
    }
    const SpritesConfig* sprites = GameConfig::SpritesConfig();
    // With fewer sprites than verdicts, the border keeps the one that it has.
    if (attrUpWeaponBorder[row] && sprites && verdict < sprites->uiSprites.gunBorderInfoSprites.size()) {
        attrUpWeaponBorder[row]->sprite = sprites->uiSprites.gunBorderInfoSprites[verdict];
    }
    // Entry 0 holds the gun type, so number 0, the damage, is coloured in entry 1.
    if (row + 1 < selectWeaponInfo.size() && selectWeaponInfo[row + 1]) {
        selectWeaponInfo[row + 1]->color = kValueColors[verdict];
    }
}

} // namespace holdout
