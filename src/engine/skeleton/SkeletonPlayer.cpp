/*
 * Keeps the playing track, the one waiting behind it and the animation being blended out. Begin is
 * the one place where a track becomes current. UpdateAll walks a shared list of raw pointers,
 * which players join by StartClock and must leave by StopClock before they die.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include "engine/core/Immortal.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// A player that stops leaves a gap, closed after the next update.
using Running = std::vector<SkeletonPlayer*>;

} // namespace

void SkeletonPlayer::SetData(const SkeletonData* data) {
    Clear();
    _data = data;
}

SkeletonTrack& SkeletonPlayer::Play(std::string_view animation, bool loop) { return Begin(MakeTrack(animation, loop)); }

SkeletonTrack& SkeletonPlayer::Queue(std::string_view animation, bool loop) {
    return _current ? _queued.emplace(MakeTrack(animation, loop)) : Play(animation, loop);
}

void SkeletonPlayer::PlayEmpty(float mix) { Begin({.mix = mix}); }

void SkeletonPlayer::Clear() {
    _current.reset();
    _queued.reset();
    _previous = nullptr;
}

SkeletonTrack SkeletonPlayer::MakeTrack(std::string_view animation, bool loop) const {
    if (!_data) return {};
    const auto* found = _data->FindAnimation(animation);
    if (!found) Log::Error("骨骼 {} 没有动画 {}", _data->name, animation);
    return {.animation = found, .loop = loop, .mix = _data->mix};
}

SkeletonTrack& SkeletonPlayer::Begin(SkeletonTrack track) {
    // The outgoing pose is frozen at this moment. After a rest pose there is no animation to hold,
    // so nothing is blended.
    _previous = _current ? _current->animation : nullptr;
    _previousTime = _current ? _current->PoseTime() : 0;
    _mixed = 0;
    _queued.reset();
    return _current.emplace(std::move(track));
}

void SkeletonPlayer::Advance(float seconds) {
    if (!_current || seconds <= 0) return;
    SkeletonTrack& track = *_current;
    const float before = track.time, duration = track.Duration();
    track.time += seconds * track.timeScale;
    _mixed += seconds;

    // The end counts once, when the time crosses it; `before == 0` covers a rest pose, whose
    // duration is 0.
    bool reachedEnd = track.time >= duration && (before < duration || before == 0);
    // A duration of 2 and a time of 4.5 leave 2.5. A step over several laps reports one end.
    if (track.loop && duration > 0 && track.time >= 2 * duration) {
        // Later laps all count as the second, which keeps the time small and precise.
        track.time = duration + std::fmod(track.time, duration);
        reachedEnd = true;
    }
    const bool handsOver = _queued && (reachedEnd || (!track.loop && track.IsComplete()));
    if (!reachedEnd && !handsOver) return;

    // Copied because Begin replaces the track it belongs to, and run last because it may replace
    // the track again.
    const Action onComplete = reachedEnd ? track.onComplete : Action();
    if (handsOver) Begin(std::move(*_queued));
    Log::Guard(onComplete);
}

void SkeletonPlayer::StartClock() {
    auto& running = Immortal<Running>();
    _clockSlot = static_cast<int>(running.size());
    running.push_back(this);
}

void SkeletonPlayer::StopClock() {
    // Leaves a gap instead of erasing, so that UpdateAll's indices hold when a callback stops a
    // player.
    if (_clockSlot >= 0) Immortal<Running>()[static_cast<std::size_t>(std::exchange(_clockSlot, -1))] = nullptr;
}

void SkeletonPlayer::UpdateAll() {
    auto& running = Immortal<Running>();
    // The count is taken beforehand, so a player started by a callback first advances in the next
    // update. Indices, unlike iterators, survive the list growing.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (SkeletonPlayer* player = running[i]) {
            player->Advance((player->unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * player->timeScale);
        }
    }
    if (std::erase(running, nullptr) == 0) return;
    for (int slot = 0; SkeletonPlayer * player : running) player->_clockSlot = slot++;
}

} // namespace engine
