/*
 * Checks that enum values turn into names and back, and that a map keeps its entries in insertion
 * order.
 */
#include "framework/Reflect.h"

#include "framework/OrderedMap.h"

#include <gmock/gmock.h>

namespace holdout {
namespace {

enum class Fruit { 苹果 = 1, Pear = 30 };
BOOST_DESCRIBE_ENUM(Fruit, 苹果, Pear)

TEST(Reflect, NamesMembersAndFallsBackToTheCode) {
    EXPECT_EQ(fmt::format("{} {} {}", Fruit::苹果, Fruit::Pear, Fruit{7}), "苹果 Pear 7");
    // 7 is not a described value, so its number stands in for a name.
    EXPECT_EQ(ToString(Fruit{7}), "7");
    EXPECT_EQ(ParseEnum<Fruit>("苹果"), Fruit::苹果);
    EXPECT_FALSE(ParseEnum<Fruit>("pear"));
    // Fruit{} is 0, and the members start at 1.
    EXPECT_FALSE(IsDefined(Fruit{}));
}

TEST(OrderedMap, AKnownKeyKeepsItsPlaceAndAnErasedOneLosesIt) {
    using testing::Pair;
    OrderedMap<int, char> map{{5, 'a'}, {1, 'b'}, {3, 'c'}};
    map[5] = 'd';
    EXPECT_TRUE(map.erase(1));
    EXPECT_EQ(map.Find(1), nullptr);
    // Key 1 was erased, so it comes back behind 3, while 5 kept its first place when it was
    // overwritten.
    map[1] = 'e';
    EXPECT_THAT(map, testing::ElementsAre(Pair(5, 'd'), Pair(3, 'c'), Pair(1, 'e')));
}

} // namespace
} // namespace holdout
