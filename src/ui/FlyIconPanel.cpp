/*
 * Flies reward icons across one shared panel that can hold several flights. Show opens the panel;
 * PlayOne creates and launches the icons, queues their flight and starts a timer, and LandOldest
 * then runs the callback and removes the icons. Every flight waits equally long, which is why each
 * timer can take the front of the queue without knowing its own flight. When the application
 * leaves or the panel is destroyed, RunPendingLandings runs the waiting callbacks early.
 */
#include "ui/FlyIconPanel.h"

#include "data/GameConfig.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/platform/Application.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAssets.h"

namespace holdout {
namespace {

constexpr int kMostIcons = 10;
constexpr float kTicketScale = 0.4f, kLandingScale = 0.6f;
constexpr float kNearestScatter = 48, kFarthestScatter = 80; ///< Canvas units.
// Together 0.78 seconds, which has to stay within `kFlightSeconds` (0.83), or the icons would be
// destroyed before they arrive.
constexpr float kScatterSeconds = 0.18f, kTravelSeconds = 0.6f;

void Launch(Object& icon, Vec2 from, Vec2 to) {
    const Vec2 heading = Direction(Random::Float(0, 360));
    const Vec2 scattered = from + heading * Random::Float(kNearestScatter, kFarthestScatter);
    icon.SetLocalPosition(from);
    // The scaling is joined to the second move, so the size holds during the scatter. The landing
    // scale is absolute: a ticket grows from 0.4 to 0.6, while other icons shrink from 1.
    Tween::Sequence()
        .Append(Tween::LocalMove(icon, scattered, kScatterSeconds).With(Ease::OutCubic))
        .Append(Tween::LocalMove(icon, to, kTravelSeconds).With(Ease::InCubic))
        .Join(Tween::Scale(icon, kLandingScale, kTravelSeconds));
}

} // namespace

void FlyIconPanel::RegisterTemplate() {
    RegisterPanel<FlyIconPanel>(CanvasLayer::FlyIcon, [](Object&, FlyIconPanel&) {});
}

void FlyIconPanel::OnCreate() { Application::Leaving().Add({this, &FlyIconPanel::RunPendingLandings}); }

void FlyIconPanel::Show(Vec2 start, Vec2 target, FlyIconType type, int amount, Action onComplete) {
    if (auto* panel = UIManager::Instance()->OpenPanel<FlyIconPanel>(false, CanvasLayer::FlyIcon)) {
        panel->PlayOne(start, target, type, amount, std::move(onComplete));
    }
}

void FlyIconPanel::PlayOne(Vec2 start, Vec2 target, FlyIconType type, int amount, Action onComplete) {
    if (!GetObject().GetInParents<Canvas>()) return UIManager::Instance()->ClosePanel<FlyIconPanel>();

    const bool isTicket = type == FlyIconType::普通抽奖券 || type == FlyIconType::高级抽奖券;
    Flight flight{.onComplete = std::move(onComplete)};
    // The amount sets only the number of icons: 0 still flies one and 250 flies ten, with a single
    // callback in each case.
    for (int i = 0; i < std::clamp(amount, 1, kMostIcons); ++i) {
        Object& icon = CreateIcon(TryGetRewardSprite(type), isTicket ? kTicketScale : 1);
        Launch(icon, GetObject().WorldToLocal(start), GetObject().WorldToLocal(target));
        flight.icons.emplace_back(icon);
    }
    _activeAnimations.push_back(std::move(flight));
    Tween::After(kFlightSeconds, {this, &FlyIconPanel::LandOldest});
}

const Sprite* FlyIconPanel::TryGetRewardSprite(FlyIconType type) {
    const UISprites& sprites = GameConfig::Sprites();
    switch (type) {
    case FlyIconType::金币: return sprites.coinIcon;
    case FlyIconType::钻石: return sprites.diamondIcon;
    case FlyIconType::体力: return sprites.energyIcon;
    case FlyIconType::普通抽奖券: return sprites.normalTicketIcon;
    case FlyIconType::高级抽奖券: return sprites.advancedTicketIcon;
    case FlyIconType::银币: return sprites.silverIcon;
    }
    return nullptr;
}

Object& FlyIconPanel::CreateIcon(const Sprite* sprite, float initialScale) {
    Object& icon = GetObject().AddChild("FlyIcon");
    Image& image = icon.Add<Image>(sprite);
    image.catchesInput = false;
    image.SetNativeSize();
    icon.SetLocalScale(initialScale);
    return icon;
}

void FlyIconPanel::LandOldest() {
    // Taken off the queue before its callback runs, since that may start another flight or set off
    // the pending landings.
    const Flight flight = std::move(_activeAnimations.front());
    _activeAnimations.pop_front();
    Log::Guard(flight.onComplete);
    for (Object* icon : flight.icons) {
        if (icon) icon->Destroy();
    }
    // Checked after the callback, so that a flight started there keeps the panel open.
    if (_activeAnimations.empty()) UIManager::Instance()->ClosePanel<FlyIconPanel>();
}

void FlyIconPanel::RunPendingLandings() {
    // By index: a landing may start another flight.
    for (std::size_t i = 0; i < _activeAnimations.size(); ++i) {
        // The callback is emptied as it is taken, because the flight stays queued and its timer
        // may still land it.
        Log::Guard(std::exchange(_activeAnimations[i].onComplete, nullptr));
    }
}

} // namespace holdout
