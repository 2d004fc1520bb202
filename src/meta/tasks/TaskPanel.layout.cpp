/*
 * Builds the task popup, its task rows and its activity chests as trees of kit pieces, and stores
 * the parts that change later in fields of the panel or item. Texts that depend on a task or on
 * progress are made empty here, to be filled through those fields. The register functions at the
 * end hand the builders over, and Build looks the row and the chest up by the same kTemplate
 * names.
 */
#include "meta/tasks/TaskPanel.h"

#include "meta/rewards/RewardLooks.h"
#include "ui/ButtonScaleAnimator.h"
#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

constexpr std::string_view kActivityIcon = "icons/activity";

void BuildRowButton(Object& row, TaskItem& item) {
    const Spot spot = At(Anchor::Right, {-88, 0}, {148, 78});
    const ButtonParts claim =
        Slab(row, "ClaimTask", spot, {.tone = Tone::Green, .label = "领取"}, {&item, &TaskItem::OnClickClaimTask});
    item.claimText = claim.label;
    // Fills the claim button as its child, so while active it covers the green face and its label,
    // and it goes away with the button.
    item.videoButton = Decal(claim.object, "Video", Fill(), Toned(Theme::kSlab, Tone::Blue));
    Amount(item.videoButton->GetObject(), "Caption", Band(Anchor::Center, 4, 40), "icons/ad", "完成");

    // Takes the button's offset and width, so the note stands where the button was.
    item.completeObj = Amount(row, "Claimed", At(Anchor::Right, spot.offset, {148, 46}), "icons/check", "已领取",
                              Theme::kNote.Size(28))
                           .object;
}

void BuildRow(Object& row, TaskItem& item) {
    // With pieces centred on their offsets, the title spans 128 to 444 and the button 458 to 606
    // of these 620 units. Widening one means moving the other.
    row.SetSize({620, 124});
    Decal(row, "Bg", Fill(), Theme::kRow);
    Object& tile =
        Decal(row, "Reward", At(Anchor::Left, {62, 0}, Vec2(102)), Toned(Theme::kSlab, Tone::Indigo)).GetObject();
    item.rewardIcon = StagedIcon(tile, {0, 9}, 1.25f);
    item.rewardCountText = Label(tile, "Count", Band(Anchor::Bottom, 21, 32, 9), "", Theme::kSmall.Size(25).Right());

    item.titleText = Label(row, "Title", At(Anchor::Left, {286, 24}, {316, 42}), "", Theme::kBody.Left());
    const BarParts bar = Bar(row, "Progress", At(Anchor::Left, {238, -23}, {224, 34}));
    item.fill = bar.fill;
    item.progressText = bar.text;
    item.activityText =
        Amount(row, "Activity", At(Anchor::Left, {402, -23}, {90, 38}), kActivityIcon, "", Theme::kBody.Size(26)).text;
    BuildRowButton(row, item);
}

/// Its origin lies on the bar.
void BuildChest(Object& chest, TaskRewardItem& item) {
    // At 70 with a size of 88 the face spans 26 to 114 above the origin, clear of the tag, which
    // reaches 19.
    item.videoButton = Plate(chest, "Claim", At({0, 70}, Vec2(88)), Toned(Theme::kSlab, Tone::Indigo));
    Object& face = item.videoButton->GetObject();
    // Press and breath scale different objects: the animator works on this face, TaskRewardItem on
    // its own object.
    Clickable(face, {&item, &TaskRewardItem::OnClickClaim});
    ButtonScaleAnimator::AttachEventTrigger(item.videoButton);
    item.rewardIconImage = StagedIcon(face, {0, 10}, 1.05f);
    item.rewardNumText = Label(face, "Count", Band(Anchor::Bottom, 19, 30, 5), "", Theme::kSmall);
    item.check = ClaimedVeil(face, 58).GetObject();

    Object& tag = Decal(chest, "Tag", Sized({60, 38}), Toned("ui/groove", Tone::Gold)).GetObject();
    item.activityNumText = Label(tag, "Needed", Fill(), "", Theme::kSmall);
}

void BuildActivity(Object& content, TaskPanel& panel) {
    Object& shelf = Decal(content, "Activity", Band(Anchor::Top, -98, 164, 16), Theme::kRow).GetObject();
    // Shared by the bar and the chest root, so a position along the root's width is the same
    // position along the bar.
    const Spot track = At(Anchor::Bottom, {12, 34}, {484, 28});
    panel.currentActivityFillImage = Bar(shelf, "Bar", track, Tone::Green).fill;
    panel.taskRewardRoot = Node(shelf, "Chests", track);

    Label(shelf, "Caption", At(Anchor::TopLeft, {58, -30}, {96, 34}), "活跃度", Theme::kBody.Size(26));
    Picture(shelf, "Icon", At(Anchor::Left, {58, -2}, Vec2(76)), kActivityIcon);
    Object& pill = Decal(shelf, "Total", At(Anchor::BottomLeft, {58, 34}, {88, 44}), Theme::kPill).GetObject();
    panel.currentActivityText = Label(pill, "Number", Fill(), "", Theme::kLabel);
}

void Build(Object& root, TaskPanel& panel) {
    const PopupParts popup =
        Popup(root, {.title = "任务", .size = {700, 1112}, .footer = 90}, {&panel, &TaskPanel::OnClickClose});
    panel.body = popup.body;
    BuildActivity(popup.content, panel);
    // The shelf is centred 98 below the top and 164 high, so it ends at 180; the inset of 186
    // leaves a gap of 6.
    panel.taskListRoot = ScrollList(popup.content, "Tasks", Fill({4, 186, 4, 6}), 10).content;
    panel.taskItemPrefab = Template::Find(TaskItem::kTemplate);
    panel.taskRewardPrefab = Template::Find(TaskRewardItem::kTemplate);

    // Tabs 220 wide at 122 either side of the middle leave 24 between them. Both are built at the
    // unselected height.
    const auto tabAt = [](float x) { return At({x, TaskPanel::kUnselectedTabY}, {220, 80}); };
    const ButtonParts daily =
        Tab(popup.body, "OpenDailyTask", tabAt(-122), "每日任务", true, {&panel, &TaskPanel::OnClickOpenDailyTask});
    const ButtonParts week =
        Tab(popup.body, "OpenWeekTask", tabAt(122), "每周任务", false, {&panel, &TaskPanel::OnClickOpenWeekTask});
    panel.dailyImage = daily.face;
    panel.dailyText = daily.label;
    panel.weekImage = week.face;
    panel.weekText = week.label;
}

} // namespace

void TaskItem::RegisterTemplate() { Template::Register<TaskItem>(std::string(kTemplate), BuildRow); }

void TaskRewardItem::RegisterTemplate() { Template::Register<TaskRewardItem>(std::string(kTemplate), BuildChest); }

void TaskPanel::RegisterTemplate() { RegisterPanel<TaskPanel>(CanvasLayer::Popup, Build); }

} // namespace holdout
