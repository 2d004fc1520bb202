#include "ui/GetRewardPanel.h"

#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

constexpr float kGlideSeconds = 0.2f;

/// Scrolls its list to each row that is added out of sight, and back to the top when the list is emptied.
class FollowNewRows final : public Component {
public:
    void OnLateUpdate() override {
        ScrollView& view = *GetObject().Get<ScrollView>();
        const float end = view.MaxOffset(), previous = std::exchange(_end, end);
        if (end == previous) return;
        _glide.Kill();
        if (end < previous) return view.SetOffset(0);
        _glide = Tween::Number(view.Offset(), end, kGlideSeconds, {&view, &ScrollView::SetOffset});
    }

private:
    float _end = 0;
    Tween _glide;
};

void Build(Object& root, GetRewardPanel& panel) {
    // Everything is a child of the backdrop, so that a tap anywhere reaches its button.
    Image& backdrop = Backdrop(root);
    backdrop.color.a = 0.94f;
    Object& screen = backdrop.GetObject();
    screen.SetName("Close");
    Clickable(screen, {&panel, &GetRewardPanel::OnClickClose});

    panel.panelSkeleton = Skeleton(screen, "Banner", At({0, 300}, {700, 420}), "ui/reward_frame");
    const ScrollParts cells = ScrollGrid(screen, "Rewards", At({0, -170}, {740, 620}), 5, RewardItem::kSize, {12, 14});
    cells.content.Get<GridLayout>()->alignShortRow = true;
    cells.view.GetObject().Add<FollowNewRows>();
    panel.rewardListContainer = cells.content;
    panel.rewardItemPrefab = Template::Find(RewardItem::kTemplate);
    Label(screen, "Hint", At({0, -540}, {500, 44}), "点击任意位置继续", Theme::kHint.Size(30));
}

} // namespace

void GetRewardPanel::RegisterTemplate() { RegisterPanel<GetRewardPanel>(CanvasLayer::Popup, Build); }

} // namespace holdout
