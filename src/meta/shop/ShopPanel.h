#pragma once

#include "data/Enums.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "framework/EventManager.h"
#include "meta/rewards/Grants.h"
#include "ui/PanelBase.h"

#include <optional>
#include <string>
#include <vector>

namespace holdout {

class ChestTip;
class DailyItem;
class SupplyItem;
struct GunData;
struct TreasureBoxData;

/// The shop tab: the two treasure boxes, the day's offers, and the supply packs sold for diamonds.
class ShopPanel final : public PanelBase {
public:
    using SupplyRow = std::vector<Ref<SupplyItem>>;
    static constexpr int kPacksPerRow = 3;
    static constexpr int kTenDraw = 10;

    const Template* dailyItemPrefab = nullptr;
    Ref<Object> dailyItemRoot;
    Ref<ChestTip> chestTip;
    std::vector<Ref<Image>> animationButtons;
    Ref<Button> refreshDailyItemsButton;
    Ref<Text> dayRemainTimeText;
    Ref<Text> dailyFreeRefreshDailyShopTimeText; ///< The refresh button's label while it is free.
    Ref<Object> dayRemainTimeRewardObject;       ///< Its video mark from then on.

    Ref<Text> treasureBoxLevelText, treasureBoxExpText;
    Ref<Image> treasureBoxExpFillImage;
    Ref<Button> normalTicketSingleDrawButton;
    Ref<Image> normalTicketSingleDrawButtonImage;
    Ref<Text> normalTicketCountText;
    Ref<Image> normalTicketSingleDrawButtonIcon;
    Ref<Button> advancedTicketSingleDrawButton;
    Ref<Image> advancedTicketSingleDrawButtonImage;
    Ref<Text> advancedTicketCountText;
    Ref<Image> advancedTicketSingleDrawButtonIcon;

    SupplyRow buyCoinByDiamondSupplyItem, buyEnergyByDiamondSupplyItem;
    SupplyRow buyNormalTicketSupplyItem, buyAdvancedTicketSupplyItem;
    Ref<Object> diamondIconTargetPosition, coinIconTargetPosition, energyIconTargetPosition;

    /// What a single-draw button shows beside its ticket icon, or in place of it.
    struct DrawCost {
        Ref<Image> adMark;
        Ref<Text> text;
    };
    DrawCost normalDrawCost, advancedDrawCost;

    // ---- The screen and the day's offers (ShopPanel.cpp)

    void OnCreate() override { InitializeAnimationButtons(); }
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPanelOpened() override;
    void OnPanelClosed() override;

    void InitializeAnimationButtons();
    void EnsureDailyItemsBuilt();
    void RebuildDailyItemsFromStoredData();
    void ForceRebuildDailyItems();
    /// If the day has turned since the cells were built, shows the new day's shop and answers true.
    /// The old cells are gone then.
    bool FollowNewDay();
    void CreateItem(DailyItemType type, const GunData* gun, int price, int count);
    void CreateItemWithId(int entryId, DailyItemType type, int price, int count);
    void PlaySpawnAnimations();
    void StopSpawnTweens();
    void UpdateDayRemainTime();
    void UpdateRefreshUIStates();
    void OnClickRefreshDailyItems();

    // ---- The treasure boxes (ShopPanel.draws.cpp)

    void UpdateTicketCount();
    void UpdateDrawButtonState();
    void UpdateTreasureBoxData();
    void OnTicketChanged(Component* sender, EventArgs* e);
    void OnClickNormalTicketSingleDrawButton();
    void OnClickNormalTicketTenDrawButton();
    void OnClickAdvancedTicketSingleDrawButton();
    void OnClickAdvancedTicketTenDrawButton();
    /// Draws from a box that is paid for, and plays its opening, after which the draw is shown.
    void NormalTicketDraw(int count) { OpenBox(count, false); }
    void AdvancedTicketDraw(int count) { OpenBox(count, true); }
    /// Grants the draws; none when the box has no odds.
    std::optional<RewardBundle> DrawTreasureBox(int count, bool isRare);
    static int PickFragmentCount(const TreasureBoxData& boxData);
    void AddTreasureBoxExp(int exp);
    void OnClickCheckTip();
    void OnClickCloseTip();

    // ---- The supply packs (ShopPanel.supply.cpp). `index` is the pack's place in its row.

    void InitSupplyItems();
    void OnClickBuyCoinByDiamondSupply(int index, bool isAd);
    void OnClickBuyEnergyByDiamondSupply(int index, bool isAd);
    /// Tickets are never given for a video, whatever `isAd` says.
    void OnClickBuyNormalTicketSupply(int index, bool isAd);
    void OnClickBuyAdvancedTicketSupply(int index);
    /// The balance, less the prices that are taken when the icons now in flight land.
    static int SpendableDiamonds();

    static void RegisterTemplate();

private:
    struct Goods;

    bool CellsAreOfToday() const;
    void UpdateDayBoundControls();
    void RefreshOffers(int& refreshesLeft);

    void OpenBox(int count, bool isRare);
    void DrawOnceForVideo(bool isRare);

    void InitSupplyRow(const Goods& goods, const Callback<int, bool>& buy);
    void GiveForVideo(const Goods& goods, int index, const Ref<Object>& target);
    bool SellCurrency(const Goods& goods, int index, const Object* target);
    void SellTickets(const Goods& goods, int index);
    SupplyItem* CellOf(const Goods& goods, int index) const;
    void FlyPack(const Goods& goods, int index, const Object* target, Action onLanding);

    float _remainUpdateTimer = 0; ///< Seconds since the countdown was written.
    std::vector<Ref<DailyItem>> _spawnedItems;
    std::string _builtDateKey;
    /// The clock deals the offers again when it gets round to a new day, which may be hours after midnight.
    int _builtPlayDay = 0;
    std::vector<Tween> _spawnTweens;
    static inline int _diamondsInFlight = 0;
};

} // namespace holdout
