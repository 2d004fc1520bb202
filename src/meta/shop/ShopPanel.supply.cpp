/*
 * Fills the four rows of the shop's shelf and sells from them: coins, energy and two kinds of
 * ticket. A Goods value describes one row and is built afresh from the game config both at set-up
 * and on a click, so a sale takes its amount and price from the config and not from the cell. A
 * click runs from the cell to the row's handler, which takes a video or diamonds and launches
 * icons whose landing delivers the goods. Coins and energy are charged on landing, with the price
 * held in _diamondsInFlight until then, while tickets are charged at once.
 */
#include "meta/shop/ShopPanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "meta/home/TemplateParts.h"
#include "meta/rewards/Grants.h"
#include "meta/shop/ShopParts.h"
#include "meta/shop/SupplyItem.h"
#include "services/SdkTool.h"
#include "ui/TipPopup.h"

#include <array>

namespace holdout {

/// What one row of the shelf sells.
struct ShopPanel::Goods {
    struct Pack {
        int amount = 0;
        int price = 0; ///< Diamonds.
        std::string_view title;
    };

    FlyIconType type;
    // A pointer to member, so the static factories can name a row without having a panel; CellOf
    // applies it to the panel at hand.
    SupplyRow ShopPanel::*cells;
    const Sprite* picture;
    std::string_view countColor;
    // Points at the player's stored count itself, so a decrement through any copy of the Goods
    // reaches the real value.
    int* videosLeft; ///< For the first pack; null when the row has no video pack.
    std::array<Pack, kPacksPerRow> packs;

    /// An empty pack outside the row.
    Pack At(int index) const { return index >= 0 && index < kPacksPerRow ? packs[index] : Pack(); }
    /// The bigger packs show `<picture>2` and `<picture>3`, where those are drawn.
    const Sprite* PictureAt(int index) const {
        // Index 1 looks for the picture's name with 2 appended. If no such sprite is found, the
        // row's common picture serves, and a row without a picture stays null.
        const Sprite* own = picture ? Sprite::Find(fmt::format("{}{}", picture->name, index + 1)) : nullptr;
        return own ? own : picture;
    }

    static Goods Coins(const BasicGameConfig& c = GameConfig::Economy()) {
        return {FlyIconType::金币,
                &ShopPanel::buyCoinByDiamondSupplyItem,
                GameConfig::Sprites().buyCoinByDiamondSupplyItemIcon,
                "#F08115",
                &PlayerData::shopSupplyCoinAdCountLeft,
                {{{c.buyCoinByDiamond_CoinNum, c.buyCoinByDiamond_DiamondNum, c.buyCoinByDiamond_Name},
                  {c.buyCoinByDiamond_CoinNum2, c.buyCoinByDiamond_DiamondNum2, c.buyCoinByDiamond_Name2},
                  {c.buyCoinByDiamond_CoinNum3, c.buyCoinByDiamond_DiamondNum3, c.buyCoinByDiamond_Name3}}}};
    }
    static Goods Energy(const BasicGameConfig& c = GameConfig::Economy()) {
        return {FlyIconType::体力,
                &ShopPanel::buyEnergyByDiamondSupplyItem,
                GameConfig::Sprites().buyEnergyByDiamondSupplyItemIcon,
                "#30E189",
                &PlayerData::shopSupplyEnergyAdCountLeft,
                {{{c.buyEnergyByDiamond_EnergyNum, c.buyEnergyByDiamond_DiamondNum, c.buyEnergyByDiamond_Name},
                  {c.buyEnergyByDiamond_EnergyNum2, c.buyEnergyByDiamond_DiamondNum2, c.buyEnergyByDiamond_Name2},
                  {c.buyEnergyByDiamond_EnergyNum3, c.buyEnergyByDiamond_DiamondNum3, c.buyEnergyByDiamond_Name3}}}};
    }
    static Goods NormalTickets(const BasicGameConfig& c = GameConfig::Economy()) {
        return {FlyIconType::普通抽奖券,
                &ShopPanel::buyNormalTicketSupplyItem,
                GameConfig::Sprites().buyNormalTicketSupplyItemIcon,
                "#59CBCF",
                nullptr,
                {{{c.buyNormalTicketByDiamond_NormalTicketNum, c.buyNormalTicketByDiamond_DiamondNum,
                   c.buyNormalTicketByDiamond_Name},
                  {c.buyNormalTicketByDiamond_NormalTicketNum2, c.buyNormalTicketByDiamond_DiamondNum2,
                   c.buyNormalTicketByDiamond_Name2},
                  {c.buyNormalTicketByDiamond_NormalTicketNum3, c.buyNormalTicketByDiamond_DiamondNum3,
                   c.buyNormalTicketByDiamond_Name3}}}};
    }
    static Goods AdvancedTickets(const BasicGameConfig& c = GameConfig::Economy()) {
        return {FlyIconType::高级抽奖券,
                &ShopPanel::buyAdvancedTicketSupplyItem,
                GameConfig::Sprites().buyAdvancedTicketSupplyItemIcon,
                "#CF4742",
                nullptr,
                {{{c.buyAdvancedTicketByDiamond_AdvancedTicketNum, c.buyAdvancedTicketByDiamond_DiamondNum,
                   c.buyAdvancedTicketByDiamond_Name},
                  {c.buyAdvancedTicketByDiamond_AdvancedTicketNum2, c.buyAdvancedTicketByDiamond_DiamondNum2,
                   c.buyAdvancedTicketByDiamond_Name2},
                  {c.buyAdvancedTicketByDiamond_AdvancedTicketNum3, c.buyAdvancedTicketByDiamond_DiamondNum3,
                   c.buyAdvancedTicketByDiamond_Name3}}}};
    }
};

namespace {

/// Counts the purchase for the tasks, or tells the player that he is short.
bool AcceptPurchase(int price) {
    // The price is compared with what is left after purchases still in flight, and an exact match
    // is enough. Progress is counted here, before any payment, so a caller must go on to charge
    // the player once this returns true.
    if (ShopPanel::SpendableDiamonds() < price) {
        TipPopup::Show("钻石不足");
        return false;
    }
    PlayerData::AddTaskProgress(TaskType::商店购买, 1);
    return true;
}

} // namespace

// Diamonds promised to packs still flying are in the balance but can't be spent again. With 100
// diamonds and a pack for 60 in the air this gives 40.
int ShopPanel::SpendableDiamonds() { return PlayerData::diamond - _diamondsInFlight; }

void ShopPanel::InitSupplyItems() {
    InitSupplyRow(Goods::Coins(), {this, &ShopPanel::OnClickBuyCoinByDiamondSupply});
    InitSupplyRow(Goods::Energy(), {this, &ShopPanel::OnClickBuyEnergyByDiamondSupply});
    InitSupplyRow(Goods::NormalTickets(), {this, &ShopPanel::OnClickBuyNormalTicketSupply});
    // This handler has no use for the video flag, so the lambda drops it to fit the callback that
    // the rows share.
    InitSupplyRow(Goods::AdvancedTickets(), {this, [this](int index, bool) { OnClickBuyAdvancedTicketSupply(index); }});
}

void ShopPanel::InitSupplyRow(const Goods& goods, const Callback<int, bool>& buy) {
    // A row with too few cells is left wholly untouched, since the loop below reaches for every
    // pack's cell.
    if (std::ssize(this->*goods.cells) < kPacksPerRow) return;
    const Color color = Color::Parse(goods.countColor).value_or(kWhite);
    for (int index = 0; index < kPacksPerRow; ++index) {
        SupplyItem& cell = *CellOf(goods, index);
        const Goods::Pack pack = goods.At(index);
        // Only the first pack can be a video pack, and only in a row that has a counter: here
        // coins and energy.
        const bool isAd = index == 0 && goods.videosLeft;
        // The lambda copies `buy` and the index, because the cell keeps it long after this call
        // has returned.
        cell.Init(
            pack.amount, pack.price, color, [=] { buy(index, isAd); }, goods.PictureAt(index), pack.title, isAd);
        if (!isAd) continue;
        // Must follow Init, which clears the diamond action of a video pack, and precede
        // UpdateAdState, which needs it when no videos are left. With a count of 0 the cell opens
        // at its diamond price and its click calls `buy` with false.
        cell.SetDiamondFallback([=] { buy(index, false); });
        cell.UpdateAdState(*goods.videosLeft > 0);
    }
}

void ShopPanel::OnClickBuyCoinByDiamondSupply(int index, bool isAd) {
    if (isAd) return GiveForVideo(Goods::Coins(), index, coinIconTargetPosition);
    SellCurrency(Goods::Coins(), index, coinIconTargetPosition);
}

void ShopPanel::OnClickBuyEnergyByDiamondSupply(int index, bool isAd) {
    if (isAd) return GiveForVideo(Goods::Energy(), index, energyIconTargetPosition);
    // A sale for diamonds counts towards this task on top of the shop purchase counted in
    // AcceptPurchase. Energy given for a video counts towards neither here.
    if (SellCurrency(Goods::Energy(), index, energyIconTargetPosition))
        PlayerData::AddTaskProgress(TaskType::购买体力, 1);
}

void ShopPanel::OnClickBuyNormalTicketSupply(int index, bool /*isAd*/) { SellTickets(Goods::NormalTickets(), index); }

void ShopPanel::OnClickBuyAdvancedTicketSupply(int index) { SellTickets(Goods::AdvancedTickets(), index); }

void ShopPanel::GiveForVideo(const Goods& goods, int index, const Ref<Object>& target) {
    // The count is tested before the video starts, so a player with none left isn't made to watch
    // one for nothing.
    if (*goods.videosLeft <= 0) return TipPopup::Show("今日观看次数已用完");
    // Goods and target are captured by value: the caller's Goods is a temporary that is gone by
    // the time the ad service calls back.
    const auto reward = [this, goods, index, target] {
        FlyPack(goods, index, target, CreditOnLanding(goods.type, goods.At(index).amount));
        // The video is used up when the icons take off, not when they land, and is saved straight
        // away. Going from 1 to 0 turns the cell to its diamond form below.
        --*goods.videosLeft;
        PlayerData::SaveDailyFlags();
        if (SupplyItem* cell = CellOf(goods, index)) cell->UpdateAdState(*goods.videosLeft > 0);
    };
    SdkTool::ShowRewardedAd({this, reward});
}

bool ShopPanel::SellCurrency(const Goods& goods, int index, const Object* target) {
    const Goods::Pack pack = goods.At(index);
    if (!AcceptPurchase(pack.price)) return false;
    // Reserves the price while the balance is still untouched. With 100 diamonds, a first tap on a
    // pack for 60 leaves 40 spendable, so a second tap during the flight is refused.
    _diamondsInFlight += pack.price;
    // Captures no panel, so the landing settles the purchase without needing the shop.
    FlyPack(goods, index, target, [pack, isCoin = goods.type == FlyIconType::金币] {
        // The hold is released and the diamonds are taken in the same callback. Leaving out either
        // half would keep the price reserved for good or give the goods away. In the example
        // above, 100 - 60 spendable becomes 40 - 0.
        _diamondsInFlight -= pack.price;
        PlayerData::AddCoin_Diamond_Energy(isCoin ? pack.amount : 0, -pack.price, isCoin ? 0 : pack.amount);
    });
    return true;
}

void ShopPanel::SellTickets(const Goods& goods, int index) {
    const Goods::Pack pack = goods.At(index);
    if (!AcceptPurchase(pack.price)) return;
    // Tickets are paid for before the flight, so nothing is added to _diamondsInFlight and the
    // landing only has to credit them.
    PlayerData::AddCoin_Diamond_Energy(0, -pack.price, 0);
    // The credit is made ready now and runs on landing whether or not the shop is still there. The
    // reference to the shop is tested because it is needed only to refresh the count on screen.
    FlyPack(goods, index, FlyTargetOf(goods.type),
            [credit = CreditOnLanding(goods.type, pack.amount), shop = Ref<ShopPanel>(this)] {
                credit();
                if (shop) shop->UpdateTicketCount();
            });
}

SupplyItem* ShopPanel::CellOf(const Goods& goods, int index) const { return PartAt(this->*goods.cells, index); }

void ShopPanel::FlyPack(const Goods& goods, int index, const Object* target, Action onLanding) {
    // A missing cell or target falls back to the panel's own position, so the flight still happens
    // and `onLanding` still gets its chance to deliver the goods.
    const auto place = [this](const Object* object) { return (object ? *object : GetObject()).Position(); };
    FlyIconPanel::Show(place(ObjectOf(CellOf(goods, index))), place(target), goods.type, goods.At(index).amount,
                       std::move(onLanding));
}

} // namespace holdout
