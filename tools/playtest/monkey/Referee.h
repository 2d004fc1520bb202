#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "framework/Engine.h"

namespace holdout::playtest {

/// Watches for what must never happen, whatever the player does. It looks after every frame, from the end of the boot.
class Referee : public Tracked {
public:
    Referee();
    ~Referee() override;

    void Look();

    /// Each kind once, with the game time at which it first happened.
    const std::vector<std::string>& Violations() const { return _violations; }
    void Report(const std::string& violation);
    const std::set<std::string>& PanelsSeen() const { return _panelsSeen; }

    static constexpr std::size_t kGoodsCount = 8;
    using Wealth = std::array<std::int64_t, kGoodsCount>;

private:
    void OnTicketChanged();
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
    std::int64_t _tickets;
    std::size_t _drawsPaid = 0; ///< in this frame; two fingers can pay for two

    double _lastUnfrozen = 0;
    std::tuple<int, int, int> _battleState;
    double _lastBattleChange = 0;
};

} // namespace holdout::playtest
