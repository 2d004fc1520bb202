#pragma once

#include <map>

#include "playtest/bot/Terrain.h"

namespace holdout::playtest {

/// What is on the screen that matters for where to stand.
struct View {
    Vec2 position{0};
    float gunRange = 0;  ///< The radius of the range circle.
    bool firing = false; ///< The circle is green.
    std::vector<Vec2> zombies, poison;
};

/// Turns a wish to be somewhere, or to be safe, into a tilt of the joystick.
class Footwork {
public:
    explicit Footwork(Vec2i mapSize) : _terrain(mapSize) {}

    void Survey() {
        if (_terrain.Survey()) _waysTo.clear();
    }

    /// Units to walk; `Terrain::kFar` where no way leads.
    float WayTo(Vec2 from, Vec2 goal) { return WaysTo(goal).cost[_terrain.SquareAt(from)]; }
    /// Zero once there, or as near as it can get.
    Vec2 WalkTo(Vec2 from, Vec2 goal);
    /// Keeps the zombies near the edge of the gun's range, by ways that do not lead through them, with room to move
    /// on and not far from `base`.
    Vec2 KeepDistance(const View& view, Vec2 base);

private:
    const Terrain::Field& WaysTo(Vec2 goal);
    float Hugging(int square) const;

    Terrain _terrain;
    Terrain::Field _threat, _ways;
    std::map<int, Terrain::Field> _waysTo; ///< By the square of the goal.
};

} // namespace holdout::playtest
