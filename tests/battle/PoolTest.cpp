/*
 * Checks how an object pool grows, hands out, takes back and clears its objects. `MakePool` builds
 * a pool of `Probe` objects, which note the callbacks they get, so that one string shows both
 * which calls came and in what order.
 */
#include <gmock/gmock.h>

#include "battle/control/PoolManager.h"
#include "support/LogCapture.h"

namespace holdout {
namespace {

using testing::ElementsAre;

// Small letters stand for enabling and disabling, capitals for the pool's own callbacks.
struct Probe final : Component, IPoolable {
    void OnEnable() override { calls += 'e'; }
    void OnDisable() override { calls += 'd'; }
    void OnSpawn() override { calls += 'S'; }
    void OnDespawn() override { calls += 'D'; }

    std::string calls;
};

class PoolTest : public testing::Test {
protected:
    PoolManager::ObjectPool MakePool(int initialSize, int maxSize, bool expandable = true) {
        config = {PoolName::Bullet, &prefab, initialSize, maxSize, expandable};
        return {config, Object::Create("PoolRoot")};
    }

    const Template& prefab = Template::Register<Probe>("Probe", [](Object&, Probe&) {});
    PoolConfig config;
    test::LogCapture log;
};

TEST_F(PoolTest, GrowsAsFarAsItMayAndThenWarns) {
    // Growth stops at the maximum, 3 to 5; an initial size above the maximum is still handed out
    // in full; a pool that may not expand stays at 2 despite a maximum of 9.
    for (const auto& [initial, most, expandable, yield] :
         {std::tuple{3, 5, true, 5}, std::tuple{5, 2, true, 5}, std::tuple{2, 9, false, 2}}) {
        auto pool = MakePool(initial, most, expandable);
        for (int i = 0; i < yield; ++i) EXPECT_EQ(Ref<Object>(pool.Get())->Name(), fmt::format("Bullet_{}", i));
        EXPECT_FALSE(pool.Get());
        // Exchanging empties the log, so the next case again expects exactly one warning.
        EXPECT_THAT(std::exchange(log.warnings, {}), ElementsAre("对象池 Bullet 已满，无法创建新对象！"));
    }
}

TEST_F(PoolTest, AReturnedObjectIsResetAndWaitsItsTurn) {
    auto pool = MakePool(2, 2);
    Object& first = *pool.Get();
    first.SetParent(nullptr);
    first.SetPosition({3, 4});
    first.SetLocalScale(2);
    // Drops the calls from creation and the first Get.
    first.Get<Probe>()->calls.clear();
    pool.Return(&first);

    // The object that was waiting goes first and the returned one queues behind it.
    EXPECT_NE(pool.Get(), &first);
    EXPECT_EQ(pool.Get(), &first);
    // Disabled before OnDespawn on return, and enabled before OnSpawn on the next Get.
    EXPECT_EQ(first.Get<Probe>()->calls, "dDeS");
    EXPECT_EQ(first.Path(), "PoolRoot/Bullet_Pool/Bullet_0");
    EXPECT_EQ(first.Position(), Vec2(0));
    EXPECT_EQ(first.LocalScale(), Vec2(1));
}

TEST_F(PoolTest, ClearingStartsTheCountAgain) {
    auto pool = MakePool(3, 3);
    pool.Clear();
    EXPECT_EQ(pool.GetInfo(), "对象池: Bullet, 当前大小: 0, 可用对象: 0, 最大大小: 3");
    EXPECT_EQ(pool.Get()->Name(), "Bullet_0");
}

} // namespace
} // namespace holdout
