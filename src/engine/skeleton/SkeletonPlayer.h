#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Painter;

/// One playing of an animation. The reference that `Play` and `Queue` return is for setting it up on the spot.
struct SkeletonTrack {
    const SkeletonData::Animation* animation = nullptr; ///< None is the rest pose.
    bool loop = false;
    float time = 0;
    float timeScale = 1;
    float mix = 0; ///< Seconds of blending from what played before.
    /// At the end, and at each end of a loop. Never for an animation that was replaced or cleared first.
    /// It may start another animation or pool the object.
    Action onComplete;

    float Duration() const { return animation ? animation->duration : 0; }
    /// Where in the animation it is.
    float PoseTime() const { return loop && Duration() > 0 ? std::fmod(time, Duration()) : time; }
    /// It has reached its end at least once.
    bool IsComplete() const { return time >= Duration(); }
    std::string_view Name() const { return animation ? std::string_view(animation->name) : std::string_view(); }
};

/// Plays a skeleton's animations, one at a time. Time advances while its component is live, but the bones are posed
/// only when it is drawn. `SkeletonRenderer` shows it in the world and `SkeletonGraphic` on a canvas.
class SkeletonPlayer {
public:
    float timeScale = 1;
    bool unscaledTime = false;
    bool flipX = false;

    const SkeletonData* Data() const { return _data; }
    /// Back to the rest pose, with nothing playing.
    void SetData(const SkeletonData* data);

    /// Replaces what plays and what is queued. An unknown name is an error line and plays the rest pose.
    SkeletonTrack& Play(std::string_view animation, bool loop = false);
    /// Follows the current animation when that next reaches its end. One can wait at a time.
    SkeletonTrack& Queue(std::string_view animation, bool loop = false);
    /// Replaces what plays by the rest pose.
    void PlayEmpty(float mix = 0);
    /// The rest pose at once, with no current track.
    void Clear();
    SkeletonTrack* Current() { return _current ? &*_current : nullptr; }

    /// Advances every live player. The application calls it once a frame.
    static void UpdateAll();

protected:
    explicit SkeletonPlayer(const SkeletonData* data) : _data(data) {}
    ~SkeletonPlayer() = default;

    void StartClock();
    void StopClock();
    /// `matrix` maps the skeleton's pixels.
    void DrawPose(Painter& painter, const Affine& matrix, Color color) const;

private:
    SkeletonTrack MakeTrack(std::string_view animation, bool loop) const;
    SkeletonTrack& Begin(SkeletonTrack track);
    void Advance(float seconds);

    const SkeletonData* _data;
    std::optional<SkeletonTrack> _current, _queued;
    const SkeletonData::Animation* _previous = nullptr; ///< Held at `_previousTime` while it is blended out.
    float _previousTime = 0, _mixed = 0;
    int _clockSlot = -1;
};

} // namespace engine
