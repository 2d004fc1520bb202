/*
 * Checks the running game against rules that hold whatever the player does. Look runs once a frame
 * and compares the profile, the time scale and the battle with what it stored the frame before.
 * The wealth check is a ledger: claims, payments and results open short-lived permits, and each
 * rise of a good uses one up. Ticket draws are counted between frames by an event listener. Broken
 * rules go through Report, which keeps each text once.
 */
#include "playtest/monkey/Referee.h"

#include <numeric>
#include <ranges>

#include "battle/control/MapManager.h"
#include "battle/units/PlayerController.h"
#include "data/PlayerData.h"
#include "framework/EventManager.h"
#include "playtest/driver/Sight.h"

namespace holdout::playtest {
namespace {

using P = PlayerData;

// The order must match CountWealth, and the indices below point into it.
constexpr std::array<const char*, Referee::kGoodsCount> kGoods{
    "energy", "coins", "diamonds", "experience", "tickets", "rare tickets", "gun fragments", "tower fragments"};
constexpr std::size_t kEnergy = 0, kTickets = 4, kRareTickets = 5;

/// In scaled seconds: longer than any flight or opening of a box.
constexpr double kDeliverySeconds = 10;
constexpr double kLongestFreeze = 3;
/// Without a death, a wound or a new round. The wait before a round is a minute.
constexpr double kLongestLull = 240;

template <class Map>
std::int64_t Sum(const Map& map) {
    const auto values = std::views::values(map);
    return std::accumulate(values.begin(), values.end(), std::int64_t{0});
}

Referee::Wealth CountWealth() {
    return {P::energy,       P::coin,           P::diamond,          P::playerExp,
            P::normalTicket, P::advancedTicket, Sum(P::gunFragment), Sum(P::towerFragment)};
}

/// Every mark that a claim leaves in the profile, as a number that the claim raises.
std::vector<int> CountClaims() {
    const auto marks = [](const auto& map) { return static_cast<int>(Sum(map)); };
    // Counters that a claim lowers are negated, so that going from 3 left to 2 reads as a rise
    // from -3 to -2.
    return {static_cast<int>(P::signInClaimedDays.size()),
            static_cast<int>(P::sevenDayClaimedDays.size()),
            marks(P::dailyTaskClaimed) + marks(P::dailyActivityRewardClaimed),
            marks(P::weekTaskClaimed) + marks(P::weekActivityRewardClaimed),
            marks(P::levelRewardClaimed),
            P::onlineRewardClaimed,
            P::dailyFreeDiamondClaimed,
            P::dailyFreeNormalTicketClaimed,
            P::firstShareRewardClaimed,
            P::dailyShareRewardClaimed,
            -P::supplyAccumulatedEnergy,
            -P::dailyAdClaimDiamondCount,
            -P::treasureBoxPage_NormalADDrawCount,
            -P::treasureBoxPage_RareADDrawCount,
            -P::shopSupplyCoinAdCountLeft,
            -P::shopSupplyEnergyAdCountLeft,
            -P::shopSupplyNormalTicketAdCountLeft,
            -P::dailyFreeSweepCountLeft};
}

std::int64_t CountTickets() { return std::int64_t{P::normalTicket} + P::advancedTicket; }

bool ResultIsOpen() { return IsOpen("LevelCompletePanel") || IsOpen("LevelFailedPanel"); }

} // namespace

Referee::Referee() : _wealth(CountWealth()), _claims(CountClaims()), _tickets(CountTickets()) {
    EventManager::AddListener(GameEvents::OnTicketChanged, this, &Referee::OnTicketChanged);
}

// The listener holds a pointer to this object, so it must go before the object does.
Referee::~Referee() { EventManager::RemoveListener(GameEvents::OnTicketChanged, this, &Referee::OnTicketChanged); }

void Referee::OnTicketChanged() {
    const std::int64_t before = std::exchange(_tickets, CountTickets());
    // One drop is one draw, however many tickets it costs: from 12 to 2 counts once.
    if (_tickets < before) ++_drawsPaid;
}

void Referee::Look() {
    for (const Object* panel : OpenPanels()) _panelsSeen.insert(panel->Name());
    if (Log::Count(Log::Level::Error) > 0) Report("an error line");
    // WatchWealth must come before WatchTimeScale, which reads the `_resultWasOpen` it updates.
    WatchWealth();
    WatchTimeScale();
    WatchRound();
}

void Referee::Report(const std::string& violation) {
    // The whole text is the key, so a rule broken in every frame is listed only at its first time.
    if (!_reported.insert(violation).second) return;
    _violations.push_back(fmt::format("{:.2f} s: {}", Time::UnscaledNow(), violation));
}

/// Each claim, payment or result may raise each of the goods once. A rise beyond those is a reward granted twice.
void Referee::WatchWealth() {
    const Wealth wealth = CountWealth(), before = std::exchange(_wealth, wealth);
    const std::vector<int> claimsBefore = std::exchange(_claims, CountClaims());
    // True if at least one mark is higher than before. Marks that fall, as when a new day clears
    // them, are no claim.
    const bool claimed = !std::ranges::equal(_claims, claimsBefore, std::less_equal());
    // Draws are counted apart: one finger may pay for a box in the frame in which the other buys something.
    const bool paid = std::ranges::any_of(std::views::iota(std::size_t{0}, kGoodsCount), [&](std::size_t goods) {
        return goods != kTickets && goods != kRareTickets && wealth[goods] < before[goods];
    });
    // The left side runs first: it stores the new state and yields the old one, which the right
    // side then reads anew. So this holds only in the frame in which a result opens.
    const bool resultOpened = !std::exchange(_resultWasOpen, ResultIsOpen()) && _resultWasOpen;
    // A result can be doubled.
    const std::size_t deliveries = (resultOpened ? 2 : claimed || paid) + std::exchange(_drawsPaid, 0);

    for (std::size_t goods = 0; goods < kGoodsCount; ++goods) {
        std::deque<double>& due = _due[goods];
        // Deadlines run in scaled time, so a permit does not expire while the game is frozen.
        std::erase_if(due, [](double deadline) { return deadline < Time::Now(); });
        // Every good gets the same permits, as it is not known which ones a claim will bring. A
        // result opening along with one draw adds 2 + 1 = 3 to each.
        due.insert(due.end(), deliveries, Time::Now() + kDeliverySeconds);

        if (wealth[goods] < 0) Report(fmt::format("{} below zero", kGoods[goods]));
        // Energy also refills by itself, so a rise that ends at or below the maximum needs no
        // permit.
        const bool regenerated = goods == kEnergy && P::energy <= P::energyMax;
        if (wealth[goods] <= before[goods] || regenerated) continue;
        if (due.empty()) {
            Report(fmt::format("{} granted twice, or for nothing", kGoods[goods]));
        } else {
            // A rise uses up the oldest permit, whatever its size.
            due.pop_front();
        }
    }
    const auto negative = [](const auto& entry) { return entry.second < 0; };
    // The totals could hide this: -1 of one gun and 5 of another still add up to 4.
    if (std::ranges::any_of(P::gunFragment, negative) || std::ranges::any_of(P::towerFragment, negative)) {
        Report("fragments below zero");
    }
}

void Referee::WatchTimeScale() {
    const bool held = _resultWasOpen || IsOpen("OneOutOfThreePanel") || IsOpen("PackPanel") || IsOpen("PausePanel");
    if (Time::Scale() > 0 || held) _lastUnfrozen = Time::UnscaledNow();
    // Measured in unscaled time, since scaled time stands still in just the case looked for.
    if (Time::UnscaledNow() - _lastUnfrozen > kLongestFreeze) Report("a time scale of 0 with no panel that holds it");
}

void Referee::WatchRound() {
    const Ref map = MapManager::I();
    const Ref player = PlayerController::I();
    if (!map || !player) {
        // Outside a battle the lull starts over, so time spent on the home screen is not counted
        // against the next round.
        _lastBattleChange = Time::Now();
        return;
    }
    if (map->CurrentCoin() < 0) Report("silver below zero");
    const std::tuple state{map->CurrentRound(), map->ZombieCount(), player->currentHP};
    if (std::exchange(_battleState, state) != state) _lastBattleChange = Time::Now();
    // Scaled time again, so a paused battle does not count as a lull.
    if (Time::Now() - _lastBattleChange > kLongestLull) Report("a round that cannot end");
}

} // namespace holdout::playtest
