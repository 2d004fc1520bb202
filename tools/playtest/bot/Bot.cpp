/*
 * Plays a battle by looking, deciding on one tilt of the stick and waiting a sixth of a second,
 * over and over until a result panel opens or time runs out. Think answers open screens first,
 * then gathers a View and passes it to Prepare between rounds or to Defend during one. What the
 * bot remembers from one decision to the next, such as cells seen, its base and its clocks, lives
 * in Bot. WaitForBattle has to come before a Bot is made, because the constructor reads the level
 * and the player.
 */
#include "playtest/bot/Bot.h"

#include "battle/control/MapManager.h"
#include "battle/map/TowerCell.h"
#include "battle/units/Collision.h"
#include "battle/units/GunBase.h"
#include "battle/units/PlayerController.h"
#include "engine/render/Camera.h"
#include "playtest/bot/Cards.h"
#include "playtest/bot/Footwork.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Sight.h"

namespace holdout::playtest {
namespace {

constexpr double kReactionSeconds = 1.0 / 6;
// Measured on the unscaled clock in Play, whereas the patience and hold times below are compared
// with Time::Now.
constexpr double kLongestBattle = 45 * 60;
/// Seconds without a zombie in view before it goes looking for one.
constexpr double kPatience = 8;
/// Units from the nearest zombie at which going after it gives way to keeping clear of it.
constexpr float kHuntingDistance = 3;
/// Seconds on a cell without a sale, after which it steps off and on again.
constexpr double kLongestHold = 2.6;

bool ResultIsOpen() { return IsOpen("LevelCompletePanel") || IsOpen("LevelFailedPanel"); }

bool InView(Vec2 point) { return Ref<Camera>(Camera::Main())->View().Contains(point); }

std::vector<Vec2> Spot(std::string_view tag) {
    std::vector<Object*> objects;
    Object::FindAllWithTag(tag, objects);
    std::vector<Vec2> positions;
    for (const Object* object : objects) {
        if (InView(object->Position())) positions.push_back(object->Position());
    }
    return positions;
}

View Look() {
    const Ref player = PlayerController::I();
    const GunBase& gun = *player->playerWeapon;
    // The range is read off the drawn circle, as the distance from its first point to the gun; a
    // circle without points gives 0.
    const auto& circle = gun.rangeCircleRenderer->points;
    return {.position = player->GetObject().Position(),
            .gunRange = circle.empty() ? 0 : Distance(circle.front(), gun.GetObject().Position()),
            .firing = gun.hasFoundEnemy,
            .zombies = Spot(Tags::kEnemy),
            .poison = Spot(Tags::kPoison)};
}

/// Reads on through the tutorial and takes a card, if either is showing.
bool AnswerScreens() {
    for (const char* step : {"Step1", "Step2", "Step3", "Step4", "Step5"}) {
        if (TryTap(fmt::format("TurorialPanel/{}", step))) return true;
    }
    if (!IsOpen("OneOutOfThreePanel")) return false;
    TakeBestCard();
    return true;
}

/// A cell or a pad with something to sell.
struct Offer {
    Vec2 position;
    int price;
    // A weight for the type of tower, until BestOffer divides it by price and distance.
    float worth;
};

// An empty cell sells its building; a built one sells the upgrade on its pad, at 0.7 of the worth.
// A turret thus counts 4 to build and 2.8 to upgrade.
std::optional<Offer> OfferOf(const TowerCell& cell) {
    if (!cell.Data() || !cell.GetObject().ActiveInHierarchy()) return std::nullopt;
    // Indexed by the value of towerType, so the order must follow that enum and a new type needs
    // an entry.
    constexpr float kWorthByType[] = {2, 4, 1, 1.5f}; // trap, turret, wall, bait
    const float worth = kWorthByType[ToInt(cell.Data()->towerType)];
    if (cell.CanBuild()) return Offer{cell.GetObject().Position(), cell.Data()->cost, worth};
    const TowerUpgradeCell* pad = cell.Pad();
    if (!pad || !pad->GetObject().ActiveInHierarchy()) return std::nullopt;
    return Offer{pad->GetObject().Position(), pad->Cost(), 0.7f * worth};
}

class Bot {
public:
    Bot() : _footwork(Map().levelData->mapSize), _base(Look().position) {
        // On a map of 40 by 40 around the origin, the lookouts are (-10, -10), (-10, 10), (10, 10)
        // and (10, -10). Neighbours in the list share a side, so a patrol goes round and does not
        // cross the middle.
        const Vec2 quarter = Vec2(Map().levelData->mapSize) / 4.f;
        _lookouts = {{-quarter.x, -quarter.y}, {-quarter.x, quarter.y}, quarter, {quarter.x, -quarter.y}};
    }

    void Think() {
        if (AnswerScreens()) return Stick(Vec2(0));
        if (Time::Now() >= _nextSurvey) {
            _footwork.Survey();
            _nextSurvey = Time::Now() + 1;
        }
        const View view = Look();
        NoteCells();
        // The button for the next round tells a pause from a fight.
        Stick(Find("GamePanel/NextRound") ? Prepare(view) : Defend(view));
    }

private:
    static MapManager& Map() { return *MapManager::I(); }

    // A cell once seen stays known after it leaves the view. This runs at fights as well as
    // pauses, so a find during a wave counts for that round.
    void NoteCells() {
        for (const Ref<TowerCell>& cell : Map().TowerCells()) {
            const bool seen = cell->GetObject().ActiveInHierarchy() && InView(cell->GetObject().Position());
            if (!seen || std::ranges::count(_knownCells, cell) > 0) continue;
            _knownCells.push_back(cell);
            _roundOfLastFind = Map().CurrentRound();
        }
    }

    /// The middle of what it has built.
    void UpdateBase() {
        Vec2 sum{0};
        float count = 0;
        for (const TowerCell* cell : _knownCells) {
            // A cell that can still be built on is empty and does not pull the base towards it.
            if (cell->CanBuild()) continue;
            sum += cell->GetObject().Position();
            ++count;
        }
        // With nothing built, the base stays where it was, at first the place where the character
        // started.
        if (count > 0) _base = sum / count;
    }

    std::optional<Offer> BestOffer(Vec2 from) {
        std::optional<Offer> best;
        for (const TowerCell* cell : _knownCells) {
            auto offer = OfferOf(*cell);
            // Unreached squares hold exactly kFar, so comparing for equality is sound here.
            if (!offer || offer->price > Map().CurrentCoin() || _footwork.WayTo(from, offer->position) == Terrain::kFar)
                continue;
            // Divides by the whole product. A turret for 50 at 10 units from the base scores 4 /
            // (50 * 1.5), about 0.053, and loses to a wall for 10 at the base with 0.1. The floor
            // of 1 keeps a free offer from dividing by zero.
            offer->worth /=
                static_cast<float>(std::max(offer->price, 1)) * (1 + 0.05f * Distance(offer->position, _base));
            if (!best || offer->worth > best->worth) best = offer;
        }
        return best;
    }

    /// Between rounds: looks round for new cells, spends the silver, goes back to the towers and calls the wave.
    Vec2 Prepare(const View& view) {
        if (std::exchange(_round, Map().CurrentRound()) != _round) _lookoutsLeft = _lookouts.size();
        // Kept at the present during the pause, so that Defend's patience starts to run only with
        // the wave.
        _lastSighting = _lastShot = Time::Now();
        if (const auto offer = BestOffer(view.position)) return Buy(view.position, *offer);

        const bool silverToSpare = Map().CurrentCoin() >= CheapestBuilding();
        // Every round opens a cell, and the first often several.
        const bool moreToFind = _round == 0 || _roundOfLastFind != _round;
        if (silverToSpare && moreToFind && _lookoutsLeft > 0) return Patrol(view.position);
        UpdateBase();
        // WalkTo also answers zero when no way leads to the base, so an unreachable base does not
        // hold up the next wave.
        const Vec2 tilt = Distance(view.position, _base) > 3 ? _footwork.WalkTo(view.position, _base) : Vec2(0);
        if (tilt == Vec2(0)) TryTap("GamePanel/NextRound");
        return tilt;
    }

    int CheapestBuilding() const {
        // With no cell known the answer is 0, which lets Prepare go looking even without silver.
        int price = _knownCells.empty() ? 0 : std::numeric_limits<int>::max();
        for (const TowerCell* cell : _knownCells) price = std::min(price, cell->Data()->cost);
        return price;
    }

    /// A hold begins only on stepping onto the cell, so a second purchase there needs a step off it.
    Vec2 Buy(Vec2 from, const Offer& offer) {
        const float distance = Distance(from, offer.position);
        // The clock stands still within 1.6 units. After 3.6 seconds there the bot heads for a
        // point 2.5 units off the cell; on passing 1.6 the clock is fresh again and it turns back.
        // The direction of that point turns with time, so one blocked side does not decide it.
        if (distance > 1.6f) _arrival = Time::Now();
        const bool stale = Time::Now() - _arrival > kLongestHold + 1;
        const Vec2 away = offer.position + Direction(static_cast<float>(Time::Now()) * 20) * 2.5f;
        return _footwork.WalkTo(from, stale ? away : offer.position);
    }

    Vec2 Patrol(Vec2 from) {
        const Vec2 tilt = _footwork.WalkTo(from, _lookouts[_nextLookout]);
        // A zero tilt also means that no way leads to the lookout, and then the next one gets its
        // turn.
        if (tilt == Vec2(0) || Distance(from, _lookouts[_nextLookout]) < 2.5f) {
            _nextLookout = (_nextLookout + 1) % _lookouts.size();
            // Defend patrols too, even with none left, and the unsigned count must not wrap below
            // 0.
            if (_lookoutsLeft > 0) --_lookoutsLeft;
        }
        return tilt;
    }

    /// Zombies that are busy with a wall or a bait do not come by themselves.
    Vec2 Engage(const View& view) {
        const auto distance = [&](Vec2 zombie) { return Distance(view.position, zombie); };
        // Needs at least one zombie, since the minimum of an empty range is undefined; Defend sees
        // to that.
        const Vec2 nearest = std::ranges::min(view.zombies, {}, distance);
        const bool safe = distance(nearest) > kHuntingDistance && view.poison.empty();
        // Hunting starts after more than 4 seconds without a shot and then lasts while it is safe,
        // even once the gun fires. Without that memory the first shot would end the chase.
        _hunting = safe && (_hunting || Time::Now() - _lastShot > kPatience / 2);
        if (!_hunting) return _footwork.KeepDistance(view, _base);
        return view.firing ? Vec2(0) : _footwork.WalkTo(view.position, nearest);
    }

    Vec2 Defend(const View& view) {
        // An empty view counts as a shot, so the gap measures only time with zombies in view and
        // none in range.
        if (view.firing || view.zombies.empty()) _lastShot = Time::Now();
        if (!view.zombies.empty()) {
            _lastSighting = Time::Now();
            return Engage(view);
        }
        _hunting = false;
        if (Time::Now() - _lastSighting > kPatience) return Patrol(view.position);
        return Distance(view.position, _base) > 4 ? _footwork.WalkTo(view.position, _base) : Vec2(0);
    }

    Footwork _footwork;
    Vec2 _base;
    std::vector<Ref<TowerCell>> _knownCells;
    std::vector<Vec2> _lookouts;
    std::size_t _nextLookout = 0, _lookoutsLeft = 0;
    bool _hunting = false;
    int _round = -1, _roundOfLastFind = -1;
    double _nextSurvey = 0, _lastSighting = 0, _lastShot = 0, _arrival = 0;
};

void WaitForBattle() {
    // The Bot constructor reads mapSize, so levelData must be there and not just the manager.
    WaitUntil(
        "a battle", [] { return MapManager::I() && MapManager::I()->levelData && !IsOpen("SceneLoadingPanel"); }, 10);
}

/// False when the time ran out first.
bool Play(double seconds, const std::function<void()>& think) {
    const double end = Time::UnscaledNow() + seconds;
    while (!ResultIsOpen() && Time::UnscaledNow() < end) {
        think();
        Wait(kReactionSeconds);
    }
    Stick(Vec2(0));
    // Asks the panels again, so a result that opened during the last wait still counts.
    return ResultIsOpen();
}

bool PlayToTheEnd(const std::function<void()>& think) {
    if (!Play(kLongestBattle, think)) throw Failure("the battle did not end");
    return IsOpen("LevelCompletePanel");
}

} // namespace

bool Fight() {
    WaitForBattle();
    Bot bot;
    return PlayToTheEnd([&] { bot.Think(); });
}

// Running out of time is no failure here, unlike in Fight, so the answer of Play is dropped.
void FightFor(double seconds) {
    WaitForBattle();
    Bot bot;
    Play(seconds, [&] { bot.Think(); });
}

bool StandStill() {
    WaitForBattle();
    return PlayToTheEnd([] {
        if (!AnswerScreens()) TryTap("GamePanel/NextRound");
    });
}

} // namespace holdout::playtest
