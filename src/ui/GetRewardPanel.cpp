/*
 * Fills the reward popup, cell by cell or all at once. Opening it clears the last showing;
 * SetRewardData then stores the rewards and plays the banner, whose end calls
 * TryGenerateRewardItems to start the GenerateOneByOne routine. A tap before that routine is done
 * stops it and builds all cells together, and a tap after it closes the popup. `hasGenerated`
 * keeps the banner and the tap from both building the cells.
 */
#include "ui/GetRewardPanel.h"

#include "data/GameConfig.h"
#include "services/AudioManager.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

constexpr float kPopSeconds = 0.3f;

} // namespace

void GetRewardPanel::Show(OrderedMap<RewardType, int> rewards, OrderedMap<GunName, int> gunFragments,
                          OrderedMap<TowerName, int> towerFragments) {
    if (auto* popup = UIManager::Instance()->OpenPanel<GetRewardPanel>(true)) {
        popup->SetRewardData(std::move(rewards), std::move(gunFragments), std::move(towerFragments));
    }
}

void GetRewardPanel::OnPanelOpened() {
    AudioManager::Instance()->PlaySFX(AudioKey::获得奖励音效, 1);
    ClearCells();
    StopGenerating();
    isAnimationSkipped = isAnimationFinished = false;
}

void GetRewardPanel::OnPanelClosed() { StopGenerating(); }

void GetRewardPanel::SetRewardData(OrderedMap<RewardType, int> rewards, OrderedMap<GunName, int> gunFragments,
                                   OrderedMap<TowerName, int> towerFragments) {
    rewardDictionary = std::move(rewards);
    gunFragmentDictionary = std::move(gunFragments);
    towerFragmentDictionary = std::move(towerFragments);
    ClearCells();
    StopGenerating();

    // Without banner data nothing here starts the cells, and the first tap builds them instead.
    if (!panelSkeleton || !panelSkeleton->Data()) return;
    panelSkeleton->Clear(); // or the banner would blend in from its last showing
    panelSkeleton->Play(panelStartAnimationName).onComplete = {this, &GetRewardPanel::TryGenerateRewardItems};
    panelSkeleton->Queue(panelLoopAnimationName, true);
}

void GetRewardPanel::TryGenerateRewardItems() {
    if (std::exchange(hasGenerated, true)) return;
    if (CanGenerate()) generateCoroutine = Start(GenerateOneByOne());
}

void GetRewardPanel::OnClickClose() {
    if (isAnimationFinished) return UIManager::Instance()->ClosePanel();

    // Both flags are set before the check below, so the next tap closes the popup even when no
    // cells can be made.
    isAnimationSkipped = isAnimationFinished = true;
    generateCoroutine.Stop();
    if (!CanGenerate()) return;
    // The banner may still be playing, and its end must not add the cells again.
    hasGenerated = true;
    // Cells already shown, one of them perhaps half grown, are replaced by a full set at scale 1.
    ClearCells();
    for (const Reward& reward : Rewards()) CreateCell(reward).SetLocalScale(1);
}

std::vector<GetRewardPanel::Reward> GetRewardPanel::Rewards() const {
    std::vector<Reward> rewards;
    for (const auto& [type, amount] : rewardDictionary) {
        // Fragments get their cells from the gun and tower dictionaries below, so the general
        // entry for them is left out.
        if (type != RewardType::碎片) rewards.push_back({type, amount});
    }
    for (const auto& [gun, amount] : gunFragmentDictionary) rewards.push_back({gun, amount});
    for (const auto& [tower, amount] : towerFragmentDictionary) rewards.push_back({tower, amount});
    // An amount of zero or less gets no cell: gold 100 with diamonds 0 gives one cell.
    std::erase_if(rewards, [](const Reward& reward) { return reward.amount <= 0; });
    return rewards;
}

bool GetRewardPanel::CanGenerate() {
    if (!rewardListContainer) {
        Log::Error("[GetRewardPanel] 奖励列表容器未设置！");
        return false;
    }
    if (!rewardItemPrefab && GameConfig::PrefabConfig())
        rewardItemPrefab = GameConfig::PrefabConfig()->rewardItemPrefab;
    if (!rewardItemPrefab) Log::Error("[GetRewardPanel] RewardItem预制体未设置！");
    return rewardItemPrefab != nullptr;
}

Routine GetRewardPanel::GenerateOneByOne() {
    const std::vector<Reward> rewards = Rewards();
    for (const Reward& reward : rewards) {
        Object& cell = CreateCell(reward);
        if (isAnimationSkipped) continue;
        // The prefab's own scale is read before it is zeroed, as the goal of the tween. Awaiting
        // that tween holds back the next cell, so five rewards take about 1.5 seconds.
        const Vec2 scale = cell.LocalScale();
        cell.SetLocalScale(0);
        co_await Tween::Scale(cell, scale, kPopSeconds).With(Ease::OutBack);
    }
    // Also reached at once when there are no rewards, so that the first tap closes the popup.
    isAnimationFinished = true;
}

Object& GetRewardPanel::CreateCell(const Reward& reward) {
    Object& cell = rewardItemPrefab->Instantiate(rewardListContainer);
    const Ref<RewardItem> item = cell.Get<RewardItem>();
    // The type held by the variant picks the matching `Init` overload: currency, gun or tower.
    std::visit([&](auto kind) { item->Init(kind, reward.amount); }, reward.kind);
    currentRewardItems.push_back(item);
    return cell;
}

void GetRewardPanel::StopGenerating() {
    generateCoroutine.Stop();
    // Cleared so that the next rewards can start their own cells.
    hasGenerated = false;
}

void GetRewardPanel::ClearCells() {
    for (RewardItem* item : std::exchange(currentRewardItems, {})) {
        if (item) item->GetObject().DestroyNow();
    }
}

} // namespace holdout
