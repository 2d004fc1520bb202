/*
 * Fills one reward cell with a currency or with gun or tower fragments. Each Init begins with
 * Reset, which shows either the plain count or the shard parts and hides the sparkle. Currencies
 * then take their look from `kCurrencyLooks`, while fragments take their quality from the game
 * data and go through ShowFragments; both set the picture with ShowIcon.
 */
#include "ui/RewardItem.h"

#include "data/GameConfig.h"

namespace holdout {
namespace {

constexpr float kFragmentScale = 0.25f;
constexpr float kGunTilt = 30;

struct CurrencyLook {
    RewardType type;
    // A pointer to a member, so the table can be constant while the sprite itself is fetched from
    // the configuration in `Init`.
    const Sprite* UISprites::*icon;
    float scale;
    Quality frame;
    bool sparkles = false;
};

constexpr CurrencyLook kCurrencyLooks[] = {
    {RewardType::金币, &UISprites::coinIcon, 0.5f, Quality::Gold},
    {RewardType::钻石, &UISprites::diamondIcon, 0.5f, Quality::Gold, true},
    {RewardType::普通抽奖券, &UISprites::normalTicketIcon, 0.3f, Quality::Blue},
    {RewardType::高级抽奖券, &UISprites::advancedTicketIcon, 0.3f, Quality::Red},
    {RewardType::人物经验, &UISprites::characterExperienceIcon, 0.4f, Quality::Green},
};

} // namespace

void RewardItem::OnCreate() {
    // Lets the sparkle go on moving while the game's time is slowed or stopped.
    if (itemQuality) itemQuality->unscaledTime = true;
}

void RewardItem::Init(RewardType rewardType, int num) {
    Reset(false);
    countText->Format("x{}", num);
    const auto look = std::ranges::find(kCurrencyLooks, rewardType, &CurrencyLook::type);
    // A type without a row keeps the name, picture and frame the cell already has, and changes
    // only its count.
    if (look == std::end(kCurrencyLooks)) return itemIconImage->SetNativeSize();

    itemNameText->SetText(EnumName(rewardType));
    ShowIcon(GameConfig::Sprites().*look->icon, look->scale);
    quailtyImage->sprite = SpriteOfQuality(GameConfig::Sprites().daliyQualitySprites, look->frame);
    ShowSparkle(look->sparkles);
}

void RewardItem::Init(GunName gunName, int num) {
    Reset(true);
    const GunData* gun = GameConfig::GetGunData(gunName);
    if (!gun) return Log::Warning("未找到GunName为 '{}' 的枪械数据", gunName);
    ShowFragments(EnumName(gunName), GameConfig::Sprites().GetGunSpriteByEnum(gunName), kGunTilt, gun->quality, num);
}

void RewardItem::Init(TowerName towerName, int num) {
    Reset(true);
    const TowerData* tower = GameConfig::GetTowerData(towerName);
    if (!tower) return Log::Warning("未找到TowerName为 '{}' 的塔数据", towerName);
    ShowFragments(EnumName(towerName), GameConfig::Sprites().GetTowerSpriteByEnum(towerName), 0, tower->quality, num);
}

void RewardItem::Reset(bool fragments) {
    countText->GetObject().SetActive(!fragments);
    itemNumText->GetObject().SetActive(fragments);
    itemShardQuailtyImage->GetObject().SetActive(fragments);
    ShowSparkle(false);
}

void RewardItem::ShowFragments(std::string_view name, const Sprite* picture, float degrees, Quality quality, int num) {
    itemNameText->SetText(name);
    ShowIcon(picture, kFragmentScale);
    // Set for towers too, with 0, so that no tilt from a gun remains.
    itemIconImage->GetObject().SetLocalRotation(degrees);
    quailtyImage->sprite = SpriteOfQuality(GameConfig::Sprites().daliyQualitySprites, quality);
    itemShardQuailtyImage->sprite = SpriteOfQuality(GameConfig::Sprites().daliyQualityShardSprites, quality);
    itemNumText->Format("x{}", num);
    // Relies on the order of the enumerators: Gold and whatever ranks above it sparkle, so a
    // quality inserted there changes the result.
    ShowSparkle(quality >= Quality::Gold);
}

void RewardItem::ShowIcon(const Sprite* picture, float scale) {
    itemIconImage->sprite = picture;
    // The order matters: the native size comes from the sprite just assigned, and the fitting
    // comes last, once size and scale are both set.
    itemIconImage->SetNativeSize();
    itemIconImage->GetObject().SetLocalScale(scale);
    FitIcon();
}

void RewardItem::ShowSparkle(bool shown) {
    if (itemQuality) itemQuality->GetObject().SetActive(shown);
}

} // namespace holdout
