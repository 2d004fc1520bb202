/*
 * Lays out the chest popup and registers it as a panel template. Build fills in the references
 * that LevelRewardPanel::Init later works with: the chest pictures, the condition text, the row
 * for rewards and the template of one reward cell.
 */
#include "meta/home/LevelRewardPanel.h"

#include "meta/home/LevelRewardItem.h"
#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

void BuildChest(Object& content, LevelRewardPanel& panel) {
    Object& stage = Node(content, "Chest", At(Anchor::Top, {0, -136}, Vec2(0)));
    Picture(stage, "Rays", Sized(Vec2(290)), "ui/shine/rays").color = Theme::kGold;
    // The order is a contract: Init shows the picture whose index equals the mark. All three lie
    // in the same place, so only one should be visible.
    for (const char* chest : {"chests/wood_open", "chests/silver_open", "chests/gold_open"}) {
        panel.chestPictures.push_back(Picture(stage, "Picture", Sized(Vec2(176)), chest).GetObject());
    }
    Skeleton(stage, "Sparkle", Sized(Vec2(0)), Theme::kSparkle, Theme::kIdle).GetObject().SetLocalScale(1.5f);
}

void Build(Object& root, LevelRewardPanel& panel) {
    const PopupParts popup = Popup(root, {.title = "进度宝箱", .size = {660, 740}, .footer = 130},
                                   {&panel, &LevelRewardPanel::OnClickClose});
    BuildChest(popup.content, panel);
    // Left empty, as Init writes the condition for the chest at hand.
    panel.passLevelTypeText =
        Label(popup.content, "Condition", Band(Anchor::Top, -276, 44, 20), "", Theme::kBody.Size(34));

    Object& shelf = Decal(popup.content, "Shelf", Band(Anchor::Bottom, 104, 172, 18), Theme::kRow).GetObject();
    panel.rewardItemsRoot = Row(shelf, "Rewards", Fill(), 14).GetObject();
    // Init adds no reward rows when this is null, so the cell's template has to be registered
    // before the popup is built.
    panel.rewardItemPrefab = Template::Find(LevelRewardItem::kTemplate);

    // Centres at -152 and 152 with widths of 280 leave a gap of 24 between the two buttons.
    Slab(popup.footer, "GetReward", At({-152, 0}, {280, 92}), {.tone = Tone::Green, .label = "领取"},
         {&panel, &LevelRewardPanel::OnClickGetReward});
    Slab(popup.footer, "DoubleReward", At({152, 0}, {280, 92}),
         {.tone = Tone::Blue, .label = "双倍领取", .icon = "icons/ad"},
         {&panel, &LevelRewardPanel::OnClickDoubleReward});
}

} // namespace

void LevelRewardPanel::RegisterTemplate() { RegisterPanel<LevelRewardPanel>(CanvasLayer::Popup, Build); }

} // namespace holdout
