/*
 * Builds the share popup: a gift with rays and sparkle, two lines of text, a shelf for the rewards
 * and a footer with the share and claim buttons. The shelf stays empty here; the panel gets its
 * row and the template of a reward, and fills the row whenever it refreshes. Both buttons call
 * straight into the panel.
 */
#include "meta/rewards/SharePanel.h"

#include "meta/home/LevelRewardItem.h"
#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

// The stage has no size of its own, so its parts are all centred on one point and are drawn in the
// order they are added, rays at the back.
void BuildGift(Object& content) {
    Object& stage = Node(content, "Gift", At(Anchor::Top, {0, -156}, Vec2(0)));
    Picture(stage, "Rays", Sized(Vec2(300)), "ui/shine/rays").color = Theme::kGold;
    Picture(stage, "Picture", Sized(Vec2(220)), "rewards/share_gift");
    Skeleton(stage, "Sparkle", Sized(Vec2(0)), Theme::kSparkle, Theme::kIdle).GetObject().SetLocalScale(1.5f);
}

void Build(Object& root, SharePanel& panel) {
    const PopupParts popup =
        Popup(root, {.title = "分享有礼", .size = {660, 826}, .footer = 124}, {&panel, &SharePanel::OnClickClose});
    BuildGift(popup.content);
    Label(popup.content, "Headline", Band(Anchor::Top, -322, 50, 20), "叫上好友，一起守住街区", Theme::kBody.Size(38));
    Label(popup.content, "Note", Band(Anchor::Top, -370, 36, 20), "首次分享领大礼，之后每天可领一次",
          Theme::kNote.Size(26));

    Object& shelf = Decal(popup.content, "Shelf", Band(Anchor::Bottom, 104, 172, 18), Theme::kRow).GetObject();
    panel.rewardItemsRoot = Row(shelf, "Rewards", Fill(), 14).GetObject();
    // Looked up by name, so LevelRewardItem::kTemplate has to match the name its template is
    // registered under.
    panel.rewardItemPrefab = Template::Find(LevelRewardItem::kTemplate);

    Object& buttons = Row(popup.footer, "Buttons", Fill(), 24).GetObject();
    panel.shareBtn =
        Slab(buttons, "Share", Sized({280, 92}), {.label = "分享"}, {&panel, &SharePanel::OnClickShare}).button;
    panel.GetBtn = Slab(buttons, "Get", Sized({280, 92}), {.tone = Tone::Green, .label = "领取"},
                        {&panel, &SharePanel::OnClickGet})
                       .button;
}

} // namespace

void SharePanel::RegisterTemplate() { RegisterPanel<SharePanel>(CanvasLayer::Popup, Build); }

} // namespace holdout
