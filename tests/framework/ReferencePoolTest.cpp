/*
 * Checks how ReferencePool recycles objects by type and counts what it does. Acquire hands out a
 * stored object or makes a new one, and Release clears it and puts it back. Tests read the
 * counters through Info, or drive a single ReferenceCollection directly.
 */
#include "framework/ReferencePool.h"

#include <thread>

#include <gmock/gmock.h>

#include "allocations/Allocations.h"
#include "framework/ReferenceCollection.h"

namespace holdout {
namespace {

using namespace testing;

struct Hit : IReference {
    void Clear() override { damage = 0; }
    int damage = 0;
};
struct Stranger {};
struct Named : Hit {
    explicit Named(int /*name*/) {}
};
struct Wrecker : IReference {
    void Clear() override { ReferencePool::RemoveAll<Wrecker>(); }
};

// Takes the first pool listed, so it suits tests that have one pool; with none, at throws.
ReferencePoolInfo Info() { return ReferencePool::GetAllReferencePoolInfos().at(0); }

TEST(ReferencePool, HandsBackTheOldestObjectClearedAndKeepsCount) {
    const auto first = ReferencePool::Acquire<Hit>();
    first->damage = 7;
    ReferencePool::Release(first);
    ReferencePool::Add<Hit>(2);
    EXPECT_EQ(ReferencePool::Acquire<Hit>(), first);
    EXPECT_EQ(first->damage, 0);
    ReferencePool::Remove<Hit>(5);
    // The numbers are unused, using, acquired, released, added and removed. The first Acquire adds
    // 1 and Add brings 2 more, making 3. The second Acquire leaves 2 unused, so Remove of 5 takes
    // just those 2.
    EXPECT_THAT(Info(), FieldsAre(&typeid(Hit), 0, 1, 2, 1, 3, 2));

    ReferencePool::RemoveAll<Hit>();
    EXPECT_EQ(ReferencePool::Count(), 0);
    ReferencePool::Release(first);
    EXPECT_EQ(Info().UnusedCount, 1);
}

TEST(ReferencePool, OnlyAStrictPoolCatchesASecondRelease) {
    const auto hit = ReferencePool::Acquire<Hit>();
    // Set after Acquire has made the pool, which keeps its lenient setting and ends up holding the
    // same object twice. Once ClearAll has dropped it, the next release makes a strict pool, and
    // the one after that throws.
    ReferencePool::SetEnableStrictCheck(true);
    const auto release = [&] { ReferencePool::Release(hit); };
    release();
    release();
    EXPECT_EQ(Info().UnusedCount, 2);
    ReferencePool::ClearAll();
    release();
    EXPECT_THAT(release, ThrowsMessage<ReferencePoolException>("The reference has been released already."));
}

TEST(ReferencePool, RefusesWhatCannotBePooled) {
    ReferencePool::SetEnableStrictCheck(true);
    EXPECT_THAT([] { ReferencePool::Acquire(ReferenceType::Of<IReference>()); },
                ThrowsMessage<ReferencePoolException>("Reference type 'IReference' must be a non-abstract class."));
    EXPECT_THAT([] { ReferencePool::Add(ReferenceType::Of<Stranger>(), 1); },
                ThrowsMessage<ReferencePoolException>(HasSubstr("must implement IReference")));
    EXPECT_THAT([] { ReferencePool::Release(std::make_shared<Named>(1)); },
                ThrowsMessage<ReferencePoolException>(HasSubstr("must have a public parameterless constructor")));
    EXPECT_THROW(ReferencePool::Acquire(nullptr), std::invalid_argument);
    EXPECT_THROW(ReferencePool::Release(nullptr), std::invalid_argument);
    EXPECT_EQ(ReferencePool::Count(), 0);
}

TEST(ReferencePool, AnObjectMayRemoveItsOwnPoolWhileItIsCleared) {
    // Wrecker's Clear removes the pool in the middle of this Release, which must not bring it back
    // when it resumes.
    ReferencePool::Release(ReferencePool::Acquire<Wrecker>());
    EXPECT_EQ(ReferencePool::Count(), 0);
}

TEST(ReferencePool, ACollectionServesOnlyItsOwnTypeAndCanStartAfresh) {
    ReferencePool::ReferenceCollection hits(typeid(Hit), false);
    EXPECT_THAT([&] { hits.Acquire<Wrecker>(); },
                ThrowsMessage<ReferencePoolException>("Type mismatch in ReferenceCollection."));
    hits.Add<Hit>(3);
    hits.Acquire<Hit>();
    hits.Release(hits.Acquire<Hit>());
    hits.Remove(1);
    EXPECT_THAT(hits.GetInfo(), FieldsAre(&typeid(Hit), 1, 1, 2, 1, 3, 1));
    // Resets the counters too, although one object is still out.
    hits.RemoveAll();
    EXPECT_THAT(hits.GetInfo(), FieldsAre(&typeid(Hit), 0, 0, 0, 0, 0, 0));
}

TEST(ReferencePool, AllocatesNothingOnceWarmAndIsSafeAcrossThreads) {
    const auto volley = [] {
        for (int i = 0; i < 10'000; ++i) ReferencePool::Release(ReferencePool::Acquire<Hit>());
    };
    EXPECT_EQ(engine::test::AllocationsOnceWarm(volley), 0u);
    { const std::jthread one(volley), two(volley), three(volley); }
    // The warm-up helper runs the volley twice and each thread once, so 5 x 10,000 releases. The
    // threads joined at the end of their block, so the counts are final.
    EXPECT_EQ(Info().ReleaseCount, 50'000);
    // However many objects the threads had to create, each is back in the pool.
    EXPECT_EQ(Info().UnusedCount, Info().AddCount);
}

} // namespace
} // namespace holdout
