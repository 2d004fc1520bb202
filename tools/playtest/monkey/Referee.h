#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace holdout::playtest {

/// Watches for what must never happen, whatever the player does. It looks after every frame, from the end of the boot.
class Referee {
public:
    Referee();

    void Look();

    /// Each kind once, with the game time at which it first happened.
    const std::vector<std::string>& Violations() const { return _violations; }
    void Report(const std::string& violation);
    const std::set<std::string>& PanelsSeen() const { return _panelsSeen; }

    static constexpr std::size_t kGoodsCount = 8;
    using Wealth = std::array<std::int64_t, kGoodsCount>;

private:
    void WatchWealth();
    void WatchTimeScale();
    void WatchRound();

    std::vector<std::string> _violations;
    std::set<std::string> _reported, _panelsSeen;

    Wealth _wealth;
    std::vector<int> _claims;
    /// For each of the goods, until when each claim or payment so far may still bring some.
    std::array<std::deque<double>, kGoodsCount> _due;
    bool _resultWasOpen = false;

    double _lastUnfrozen = 0;
    std::tuple<int, int, int> _battleState;
    double _lastBattleChange = 0;
};

} // namespace holdout::playtest
