#pragma once

#include <functional>
#include <span>
#include <vector>

#include "framework/Engine.h"

namespace holdout::playtest {

/// The bot's picture of where it can walk: the map in squares of half a unit.
class Terrain {
public:
    static constexpr float kFar = 1e9f;

    /// The cost of reaching each square from the nearest source.
    struct Field {
        std::vector<float> cost;
        std::vector<int> cameFrom; ///< -1 at a source.
        std::vector<int> reached;  ///< Cheapest first.
    };
    /// A factor, 1 or more, on the length of a step into a square.
    using Effort = std::function<float(int square)>;

    explicit Terrain(Vec2i mapSize);

    /// Takes note of the obstacles and of the walls that stand now.
    void Survey();

    /// The open square nearest to the point.
    int SquareAt(Vec2 point) const;
    Vec2 CenterOf(int square) const;
    /// Units to the nearest obstacle or edge.
    float Clearance(int square) const { return _clearance.cost[square]; }

    void Spread(std::span<const int> sources, float limit, const Effort& effort, Field& field) const {
        Spread(_open, sources, limit, effort, field);
    }
    /// Where to head for, from the field's source, in order to get to `goal`.
    Vec2 Waypoint(const Field& field, int goal) const;

private:
    void Spread(const std::vector<char>& open, std::span<const int> sources, float limit, const Effort& effort,
                Field& field) const;

    Vec2i _size; ///< With a closed square added on every side.
    std::vector<char> _open;
    Field _clearance;
};

} // namespace holdout::playtest
