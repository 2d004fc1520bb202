#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/Engine.h"

namespace holdout::playtest {

/// The bot's picture of where it can walk: the map in squares of half a unit.
class Terrain {
public:
    static constexpr float kFar = 1e9f;
    static constexpr float kSquare = 0.5f;

    /// The cost of reaching each square from the nearest source.
    struct Field {
        std::vector<float> cost;
        std::vector<int> cameFrom; ///< -1 at a source.
        std::vector<int> reached;
    };

    explicit Terrain(Vec2i mapSize);

    /// Takes note of the obstacles and of the walls that stand now. True if anything has changed.
    bool Survey();

    /// The open square nearest to the point.
    int SquareAt(Vec2 point) const;
    Vec2 CenterOf(int square) const { return _centers[square]; }
    /// Units to the nearest obstacle or edge.
    float Clearance(int square) const { return _clearance.cost[square]; }
    /// How much ground there is to run to: near 0 in a corner or a dead end, near 1 in the middle of a wide square.
    float Openness(int square) const { return _openness[square]; }

    /// `effort(square)` is a factor, 1 or more, on the length of a step into that square.
    template <class Effort>
    void Spread(std::span<const int> sources, float limit, const Effort& effort, Field& field);
    /// Where to head for, from the field's source, in order to get to `goal`.
    Vec2 WayOut(const Field& field, int goal) const;
    /// Where to head for, from `start`, in order to get to the field's source.
    Vec2 WayIn(const Field& field, int start) const;

private:
    struct Step {
        int offset;
        float length;
    };

    void FindExits();
    void MeasureOpenness();
    void Begin(std::span<const int> sources, Field& field);
    void Queue(int square, float cost);

    Vec2i _size; ///< With a closed square added on every side.
    std::array<Step, 8> _steps;
    std::vector<Vec2> _centers;
    std::vector<bool> _open;
    std::vector<std::uint8_t> _exits; ///< A bit for each of the steps that can be taken from the square.
    Field _clearance;
    std::vector<float> _openness;
    /// The squares to go on from, by cost, in bands one square wide. No step is shorter, so the order within a band
    /// does not matter.
    std::vector<std::vector<int>> _bands;
};

template <class Effort>
void Terrain::Spread(std::span<const int> sources, float limit, const Effort& effort, Field& field) {
    Begin(sources, field);
    for (std::size_t band = 0; band < _bands.size(); ++band) {
        while (!_bands[band].empty()) {
            const int square = _bands[band].back();
            _bands[band].pop_back();
            const float cost = field.cost[square];
            if (cost < static_cast<float>(band) * kSquare) continue; // a cheaper way has been found since
            for (unsigned exits = _exits[square]; exits != 0; exits &= exits - 1) {
                const Step& step = _steps[std::countr_zero(exits)];
                const int next = square + step.offset;
                if (cost + step.length >= field.cost[next]) continue;
                const float total = cost + step.length * effort(next);
                if (total >= field.cost[next] || total > limit) continue;
                if (field.cost[next] == kFar) field.reached.push_back(next);
                field.cost[next] = total;
                field.cameFrom[next] = square;
                Queue(next, total);
            }
        }
    }
}

inline void Terrain::Queue(int square, float cost) {
    const auto band = static_cast<std::size_t>(cost / kSquare);
    if (band >= _bands.size()) _bands.resize(band + 1);
    _bands[band].push_back(square);
}

} // namespace holdout::playtest
