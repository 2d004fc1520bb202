/*
 * Checks the order, nesting and lifetime rules of the static EventManager. The fixture is itself
 * the listener: its handlers append letters to calls, and Raise triggers the event, then hands the
 * letters back and resets them. A string such as "aba" therefore records which handlers ran and in
 * which order.
 */
#include "framework/EventManager.h"

#include <gtest/gtest.h>

#include "allocations/Allocations.h"

namespace holdout {
namespace {

constexpr std::string_view kEvent = GameEvents::OnRoundChanged;

class EventBus : public testing::Test, public Tracked {
public:
    void A() { calls += 'a'; }
    void B() { calls += 'b'; }
    void Throw() { throw std::runtime_error("broken"); }
    void Keep(Component* from, EventArgs* with) { received = {from, with}; }
    // Edits the list while it is being walked. The raise under way still runs A, giving "ha"; the
    // next one sees the edits and gives "b".
    void HandOver() {
        calls += 'h';
        Remove(&EventBus::HandOver);
        Remove(&EventBus::A);
        Add(&EventBus::B);
    }
    void RaiseAnother() { EventManager::TriggerEvent(GameEvents::OnCoinChanged); }

    void Add(auto method) { EventManager::AddListener(kEvent, this, method); }
    void Remove(auto method) { EventManager::RemoveListener(kEvent, this, method); }
    std::string Raise() {
        EventManager::TriggerEvent(kEvent);
        return std::exchange(calls, "");
    }

    std::string calls;
    std::pair<Component*, EventArgs*> received;
};

struct Listener : Tracked {
    static inline int heard = 0;
    void Hear() { ++heard; }
};

TEST_F(EventBus, RunsHandlersInOrderAndRemovesTheLastOccurrence) {
    Remove(&EventBus::A);
    EXPECT_EQ(Raise(), "");
    for (auto method : {&EventBus::A, &EventBus::B, &EventBus::A}) Add(method);
    EXPECT_EQ(Raise(), "aba");
    Remove(&EventBus::A);
    Remove(&EventBus::Throw);
    // Of the two A entries the later one went, and removing Throw, which was not registered,
    // changed nothing.
    EXPECT_EQ(Raise(), "ab");
    EventManager::Clear();
    EXPECT_EQ(Raise(), "");
}

TEST_F(EventBus, HandsOverSenderAndArguments) {
    Component sender;
    Add(&EventBus::Keep);
    EventManager::TriggerEvent(kEvent, &sender, EventArgs::Empty());
    EXPECT_EQ(received, std::pair(&sender, EventArgs::Empty()));
}

TEST_F(EventBus, ChangesDuringARaiseCountFromTheNext) {
    Add(&EventBus::HandOver);
    Add(&EventBus::A);
    EXPECT_EQ(Raise(), "ha");
    EXPECT_EQ(Raise(), "b");
}

TEST_F(EventBus, ARaiseMayNestAndAnExceptionEndsIt) {
    for (int i = 0; i < 3; ++i) EventManager::AddListener(GameEvents::OnCoinChanged, this, &EventBus::B);
    for (auto method : {&EventBus::RaiseAnother, &EventBus::A, &EventBus::Throw, &EventBus::A}) Add(method);
    EXPECT_THROW(Raise(), std::runtime_error);
    // The nested raise runs B three times, then A runs, then Throw ends the raise before the
    // second A. The exception also skips the reset inside Raise, so the letters are taken here.
    EXPECT_EQ(std::exchange(calls, ""), "bbba");
    Remove(&EventBus::Throw);
    EXPECT_EQ(Raise(), "bbbaa");
}

TEST_F(EventBus, SkipsAndCountsHandlersWhoseOwnerIsGone) {
    {
        // Leaves scope while still registered, so the manager must notice through Tracked that the
        // owner is gone instead of calling into it.
        Listener gone;
        EventManager::AddListener(kEvent, &gone, &Listener::Hear);
    }
    Add(&EventBus::A);
    EXPECT_EQ(Raise(), "a");
    EXPECT_EQ(Listener::heard, 0);
    EXPECT_EQ(EventManager::ListenerCount(), 1);
    EXPECT_EQ(EventManager::OrphanCount(), 1);
}

TEST_F(EventBus, AllocatesNothingOnceWarm) {
    std::array<Listener, 300> horde;
    const auto wave = [&] {
        for (Listener& one : horde) EventManager::AddListener(GameEvents::OnPlayerAttackedEnemy, &one, &Listener::Hear);
        EventManager::TriggerEvent(GameEvents::OnPlayerAttackedEnemy);
        for (Listener& one : horde)
            EventManager::RemoveListener(GameEvents::OnPlayerAttackedEnemy, &one, &Listener::Hear);
    };
    EXPECT_EQ(test::AllocationsOnceWarm(wave), 0u);
    // 300 listeners times two waves: one to warm up and one that is measured. The check below
    // shows that the counter does register allocations, so the zero above means something.
    EXPECT_EQ(Listener::heard, 600);
    EXPECT_GT(test::AllocationCount(), 0u);
}

} // namespace
} // namespace holdout
