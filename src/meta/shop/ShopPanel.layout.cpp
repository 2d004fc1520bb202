/*
 * Lays out the shop tab and connects its buttons to ShopPanel. Build fills one scrolling list with
 * the treasure boxes, the day's offers and four shelves of supply packs, and puts the chest tip
 * over it on the root. The helpers return the parts that change later, and their callers store
 * these in the panel's fields. Supply packs are made in place, while the daily cell is registered
 * as a template that ShopPanel instantiates whenever it deals the offers; DressCell gives both the
 * same look.
 */
#include "meta/shop/ShopPanel.h"

#include "meta/shop/ChestTip.h"
#include "meta/shop/DailyItem.h"
#include "meta/shop/SupplyItem.h"
#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

// The boxes and the day's offers fit the shortest screen together; the supplies are scrolled to.
constexpr float kSectionWidth = 726, kHeadHeight = 86, kFootHeight = 20, kGap = 8;
// Widths are chosen to fill a section alike: three cells of 226 with two gaps of 8 make 694, and
// so do two boxes of 343 with one gap. That leaves 16 on either side of the 726.
constexpr Vec2 kCellSize{226, 246}, kPackSize{226, 296}, kBoxSize{343, 306};
constexpr Color kSand = Color::Hex(0xf3dcb0);

/// A block of the list: a heading at its top left, and room for a body of that height below.
Object& Section(Object& list, std::string name, std::string_view title, float bodyHeight) {
    // A body of 500 gives a section 606 high, with 86 for the head and 20 for the foot.
    const Vec2 size(kSectionWidth, kHeadHeight + bodyHeight + kFootHeight);
    Object& section = Plate(list, std::move(name), Sized(size), Theme::kPanel).GetObject();
    Label(section, "Heading", At(Anchor::TopLeft, {112, -46}, {170, 50}), title, Theme::kHeading.Left());
    return section;
}

// Uses the same head and foot as Section, so what is left is exactly the height that was asked
// for. Change them together.
Spot Body() { return Fill({.top = kHeadHeight, .bottom = kFootHeight}); }

// ---- Cells

struct CellFrame {
    Text& title;
    Image& window;
    ButtonParts buy;
    SkeletonGraphic& stamp;
};

/// A cream card: a title, a window for the goods, a price button, and the veil of a sold-out cell.
CellFrame DressCell(Object& cell, std::string_view window, std::string button, std::string_view currency) {
    Decal(cell, "Bg", Fill(), Theme::kInset);
    Text& title = Label(cell, "Name", Band(Anchor::Top, -28, 34, 44), "", Theme::kBody.Size(26));
    // The insets of 46 and 86 keep the window clear of the title above and the button below.
    Image& pane = Decal(cell, "Window", Fill({12, 46, 12, 86}), window);
    // No click action and a price of 0, since both depend on what the cell comes to hold.
    const ButtonParts buy = Slab(cell, std::move(button), Band(Anchor::Bottom, 47, 72, 12),
                                 {.priceIcon = currency, .price = "0", .pressEffect = false}, {});
    Object& veil = Decal(cell, "SoldOut", Fill(Insets::All(3)), Theme::kFlat, Color::Hex(0x221a2e, 0.45f)).GetObject();
    // A child of the veil, so switching the veil hides or shows the stamp with it.
    SkeletonGraphic& stamp = Skeleton(veil, "Stamp", At({0, 14}, Vec2(0)), "shop/sold_out");
    stamp.GetObject().SetLocalScale(0.85f);
    veil.SetActive(false);
    return {title, pane, buy, stamp};
}

void BuildDailyCell(Object& cell, DailyItem& item) {
    cell.SetSize(kCellSize);
    const CellFrame frame = DressCell(cell, Toned(Theme::kCell, Tone::Green), "RandomItem", "icons/coin");
    item.itemNameText = frame.title;
    // The window pane itself serves as the quality picture, starting out green.
    item.quailtyImage = frame.window;
    item.buyBtn = frame.buy.button;
    item.itemPriceText = frame.buy.price;
    item.soldOutSkeleton = frame.stamp;

    Object& window = frame.window.GetObject();
    Decal(window, "Glow", At({0, 3}, {150, 100}), Theme::kGlow, Color::Hex(0xffffff, 0.5f));
    // An empty node between window and icon. FitIcon scales this node, which leaves the icon's own
    // scale and rotation free for the item shown.
    Object& stage = Node(window, "Stage", At({0, 1}, Vec2(0)));
    item.itemIconImage = Picture(stage, "Icon", Sized(Vec2(110)));
    // Placed on the cell and not on the stage, so the zoom of the icon does not touch it.
    item.itemShardQuailtyImage = Picture(cell, "Shard", At(Anchor::TopLeft, {29, -28}, Vec2(32)));
    item.countText = Label(window, "Count", Band(Anchor::Bottom, 27, 36, 12), "", Theme::kLabel.Right());

    // The video mark comes at its native size, so it is scaled down inside the coin's place in the row.
    Image& place = *frame.buy.priceIcon;
    // The coin's image stays as an empty holder of the place in the row, and its child draws the
    // mark. At 80 units and a scale of 0.52 the child appears 41.6 wide.
    place.sprite = nullptr;
    item.currencyIcon = Picture(place.GetObject(), "Mark", Sized(Vec2(80)), "icons/coin");
    item.currencyIcon->GetObject().SetLocalScale(0.52f);
}

SupplyItem& AddPack(Object& shelf, const std::string& button, int index) {
    Object& cell = Node(shelf, "SupplyItem", Sized(kPackSize));
    auto& item = cell.Add<SupplyItem>();
    const CellFrame frame = DressCell(cell, Theme::kFlat, button, "icons/diamond");
    item.titleText = frame.title;
    item.button = frame.buy.button;
    item.priceText = frame.buy.price;
    // The button's own price icon is used directly, without the nested mark of the daily cell.
    item.currencyIcon = frame.buy.priceIcon;
    item.soldOutSkeleton = frame.stamp;

    frame.window.color = kSand;
    Object& window = frame.window.GetObject();
    // The three packs of a shelf come out at 104, 117 and 130.
    const float size = 104 + 13 * static_cast<float>(index); // a bigger pack looks it
    item.backgroundImage = Picture(window, "Pack", At({0, 18}, Vec2(size)));
    Object& pill = Decal(window, "Amount", At(Anchor::Bottom, {0, 24}, {140, 40}), Theme::kPill).GetObject();
    item.countText = Label(pill, "Count", Fill({.left = 12, .right = 12}), "");
    return item;
}

// ---- Treasure boxes

struct BoxLook {
    std::string name; ///< Begins the names of its controls.
    std::string_view title, picture, ticket;
    Tone tone;
    float x;
};

// What differs between the boxes at run time. The members are references, so the caller copies
// them into the panel's fields while the tree exists.
struct BoxParts {
    Text& tickets;
    ButtonParts single, ten;
    ShopPanel::DrawCost cost;
};

BoxParts AddBox(Object& body, const BoxLook& look, Action onSingle, Action onTen) {
    Object& card = Decal(body, look.name + "Box", At({look.x, 0}, kBoxSize), Theme::kInset).GetObject();
    Object& window =
        Decal(card, "Window", Band(Anchor::Top, -100, 176, 12), Toned(Theme::kCell, look.tone)).GetObject();
    Decal(window, "Glow", At({-72, 2}, Vec2(170)), Theme::kGlow, Color::Hex(0xffffff, 0.7f));
    Picture(window, "Box", At({-72, 12}, Vec2(160)), look.picture);
    Skeleton(window, "Sparkle", At({-72, 8}, Vec2(0)), Theme::kSparkle, Theme::kIdle);
    Label(window, "Title", At({80, 34}, {140, 46}), look.title, Theme::kHeading.Size(34));
    Text& tickets = Counter(window, "Tickets", At({86, -28}, {124, 46}), look.ticket).text;

    // Centres at -81 and 81 with a width of 156 leave 6 between the buttons and keep both inside
    // the card's 343.
    const auto spot = [](float x) { return At(Anchor::Bottom, {x, 62}, {156, 102}); };
    const ButtonParts single =
        Slab(card, look.name + "SingleDrawButton", spot(-81),
             {.tone = Tone::Green, .label = "抽1次", .priceIcon = look.ticket, .price = "x1"}, std::move(onSingle));
    const ButtonParts ten = Slab(card, look.name + "TenDrawButton", spot(81),
                                 {.label = "抽10次", .priceIcon = look.ticket, .price = "x10"}, std::move(onTen));
    for (Image* icon : {single.priceIcon, ten.priceIcon}) icon->GetObject().SetSize({44, 34});
    // Shares the ticket icon's parent and is moved to the front of it, so that ShowSingleDraw can
    // swap the two by switching one on and the other off, with the price text still after them.
    Image& adMark = Picture(*single.priceIcon->GetObject().Parent(), "Video", Sized(Vec2(32)), "icons/ad");
    adMark.GetObject().SetSiblingIndex(0);
    // The price text goes into the cost as well, because it shows either the ticket price or the
    // number of videos left.
    return {tickets, single, ten, {adMark, single.price}};
}

void BuildBoxes(Object& list, ShopPanel& panel) {
    Object& section = Section(list, "Boxes", "武器宝箱", kBoxSize.y);
    panel.treasureBoxLevelText = Label(section, "BoxLevel", At(Anchor::Top, {-104, -47}, {120, 42}), "",
                                       Theme::kLabel.Colored(Theme::kGold).Right());
    const BarParts bar = Bar(section, "BoxExp", At(Anchor::Top, {116, -47}, {296, 36}), Tone::Blue);
    panel.treasureBoxExpText = bar.text;
    panel.treasureBoxExpFillImage = bar.fill;
    const ButtonParts tip = PictureButton(section, "CheckTip", At(Anchor::TopRight, {-52, -46}, Vec2(72)), "icons/info",
                                          {&panel, &ShopPanel::OnClickCheckTip});

    Object& body = Node(section, "Body", Body());
    // Half of 343 + 8 is 175.5; centres at minus and plus that leave a gap of 8 between the cards.
    const float x = (kBoxSize.x + kGap) / 2;
    const BoxParts normal =
        AddBox(body, {"NormalTicket", "普通宝箱", "shop/box_normal", "icons/ticket_normal", Tone::Blue, -x},
               {&panel, &ShopPanel::OnClickNormalTicketSingleDrawButton},
               {&panel, &ShopPanel::OnClickNormalTicketTenDrawButton});
    panel.normalTicketCountText = normal.tickets;
    panel.normalTicketSingleDrawButton = normal.single.button;
    panel.normalTicketSingleDrawButtonImage = normal.single.face;
    panel.normalTicketSingleDrawButtonIcon = normal.single.priceIcon;
    panel.normalDrawCost = normal.cost;

    const BoxParts advanced =
        AddBox(body, {"AdvancedTicket", "高级宝箱", "shop/box_advanced", "icons/ticket_advanced", Tone::Purple, x},
               {&panel, &ShopPanel::OnClickAdvancedTicketSingleDrawButton},
               {&panel, &ShopPanel::OnClickAdvancedTicketTenDrawButton});
    panel.advancedTicketCountText = advanced.tickets;
    panel.advancedTicketSingleDrawButton = advanced.single.button;
    panel.advancedTicketSingleDrawButtonImage = advanced.single.face;
    panel.advancedTicketSingleDrawButtonIcon = advanced.single.priceIcon;
    panel.advancedDrawCost = advanced.cost;

    // Assigns the whole list, and BuildOffers appends its refresh button to it, so the boxes have
    // to be built first.
    panel.animationButtons = {tip.face, normal.single.face, normal.ten.face, advanced.single.face, advanced.ten.face};
}

// ---- The day's offers and the supplies

void BuildOffers(Object& list, ShopPanel& panel) {
    // Room for two rows of three: 2 * 246 + 8 = 500.
    Object& section = Section(list, "Offers", "每日商店", 2 * kCellSize.y + kGap);
    panel.dayRemainTimeText = Label(section, "Countdown", At(Anchor::Top, {0, -48}, {300, 36}), "", Theme::kHint);
    const ButtonParts refresh =
        Slab(section, "RefreshDailyItems", At(Anchor::TopRight, {-110, -46}, {188, 72}),
             {.tone = Tone::Blue, .label = "免费刷新"}, {&panel, &ShopPanel::OnClickRefreshDailyItems});
    panel.refreshDailyItemsButton = refresh.button;
    // The free label and the video mark below occupy the same button; UpdateRefreshUIStates shows
    // one of them at a time.
    panel.dailyFreeRefreshDailyShopTimeText = refresh.label;
    panel.dayRemainTimeRewardObject =
        Amount(refresh.object, "Video", Band(Anchor::Center, 4, 42), "icons/ad", "刷新", Theme::kLabel.Size(32)).object;
    panel.animationButtons.emplace_back(refresh.face);

    GridLayout& grid = Grid(section, "Cells", Body(), 3, kCellSize, Vec2(kGap));
    panel.dailyItemRoot = grid.GetObject();
    // The name must be the one used in RegisterTemplate. The grid stays empty until ShopPanel
    // fills it.
    panel.dailyItemPrefab = Template::Find("DailyItem");
}

ShopPanel::SupplyRow BuildShelf(Object& list, std::string name, std::string_view title, const std::string& button) {
    Object& shelf = Row(Section(list, std::move(name), title, kPackSize.y), "Packs", Body(), kGap).GetObject();
    ShopPanel::SupplyRow cells;
    // A cell's position in this vector is its index in the row, and the pictures grow with it.
    for (int index = 0; index < ShopPanel::kPacksPerRow; ++index) cells.emplace_back(AddPack(shelf, button, index));
    return cells;
}

void Build(Object& root, ShopPanel& panel) {
    const ScrollParts scroll = ScrollList(root, "List", Fill({.top = 110, .bottom = 146}), 10);
    scroll.layout.padding = {.bottom = 36};
    Object& list = scroll.content;
    BuildBoxes(list, panel);
    BuildOffers(list, panel);
    panel.buyCoinByDiamondSupplyItem = BuildShelf(list, "Coins", "金币补给", "BuyCoinByDiamondSupply");
    panel.buyEnergyByDiamondSupplyItem = BuildShelf(list, "Energy", "体力补给", "BuyEnergyByDiamondSupply");
    panel.buyNormalTicketSupplyItem = BuildShelf(list, "NormalTickets", "普通抽奖券", "BuyNormalTicketSupply");
    panel.buyAdvancedTicketSupplyItem = BuildShelf(list, "AdvancedTickets", "高级抽奖券", "BuyAdvancedTicketSupply");
    // Belongs to the root, so it neither scrolls with the list nor takes up a place in it.
    panel.chestTip = ChestTip::Build(root, {&panel, &ShopPanel::OnClickCloseTip});
}

} // namespace

// Reads the icon's size, scale and rotation, so these have to be set beforehand. The stage's own
// scale is not read, and calling again gives the same result.
void DailyItem::FitIcon() {
    // A tilted picture may be taller, as the corners of its rectangle are empty.
    constexpr float kUprightHeight = 96, kTiltedHeight = 114;
    const Object& icon = itemIconImage->GetObject();
    const Vec2 size = icon.Size() * icon.LocalScale();
    const float tilt = icon.LocalRotation();
    // Height of the rotated rectangle, width * sin + height * cos, for tilts from 0 to 90 degrees.
    // An upright icon of 100 by 40 has 40 and is zoomed by 96 / 40 = 2.4; tilted by 30 degrees it
    // has about 84.6 and is zoomed by 114 / 84.6, about 1.35.
    const float height = Dot(size, {Direction(tilt).y, Direction(tilt).x});
    // The floor of 1 keeps an icon without a size from dividing by zero.
    icon.Parent()->SetLocalScale((tilt == 0 ? kUprightHeight : kTiltedHeight) / std::max(height, 1.f));
}

void ShopPanel::RegisterTemplate() {
    // Registered before the panel, because Build looks this template up by name.
    Template::Register<DailyItem>("DailyItem", BuildDailyCell);
    RegisterPanel<ShopPanel>(CanvasLayer::Normal, Build);
}

} // namespace holdout
