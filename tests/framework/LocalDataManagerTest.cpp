/*
 * Checks the exact form in which LocalDataManager stores values in Prefs, and how it reads them
 * back. Tests compare the raw stored text as well as the round trip, because saved data depends on
 * that text staying the same.
 */
#include "framework/LocalDataManager.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/storage/Prefs.h"
#include "support/LogCapture.h"

namespace holdout {
namespace {

using Store = LocalDataManager;

enum class Grade { Low, High = 4 };
struct Offer {
    int price = 0;
    Grade grade = Grade::Low;
    bool bought = false;
    bool operator==(const Offer&) const = default;
};
BOOST_DESCRIBE_STRUCT(Offer, (), (price, grade, bought))

template <class T>
void ExpectStoredAs(const T& value, std::string_view text) {
    Store::WriteJson("key", value);
    EXPECT_EQ(Prefs::GetString("key"), text);
    EXPECT_EQ(Store::ReadJson<T>("key"), value);
}

TEST(LocalData, ScalarsKeepTheirStoredForms) {
    EXPECT_TRUE(Store::GetBool("flag", true));
    Store::Set("flag", true);
    EXPECT_EQ(Prefs::GetInt("flag"), 1);
    // A stored 2 reads as false even though the default is true: the default stands in for a
    // missing key, not for an odd value.
    Store::Set("flag", 2);
    EXPECT_FALSE(Store::GetBool("flag", true));

    Store::Set("long", std::int64_t{5'000'000'000});
    EXPECT_EQ(Prefs::GetString("long"), "5000000000");
    EXPECT_EQ(Store::GetLong("long"), 5'000'000'000);
    // The sum is 0.30000000000000004, so text rounded to 0.3 would fail the exact comparison.
    Store::Set("double", 0.1 + 0.2);
    EXPECT_EQ(Store::GetDouble("double"), 0.1 + 0.2);
    Store::Set("text", "街区");
    EXPECT_EQ(Store::GetString("text"), "街区");
}

TEST(LocalData, CollectionsAndRecordsAreCompactJson) {
    // Number keys become quoted strings but keep the map's numeric order, 3 before 10, where
    // sorting as text would put 10 first.
    ExpectStoredAs(std::map<int, bool>{{3, true}, {10, false}}, R"({"3":true,"10":false})");
    ExpectStoredAs(std::map<std::string, int>{{"第一关", 2}}, R"({"第一关":2})");
    ExpectStoredAs(std::map<int, int>{}, "{}");
    ExpectStoredAs(std::set<int>{}, "[]");
    ExpectStoredAs(std::vector{3, -1}, "[3,-1]");
    ExpectStoredAs(Offer{50, Grade::High, true}, R"({"price":50,"grade":4,"bought":true})");
}

TEST(LocalData, DamagedTextGivesTheDefaultOnceReportedAndIsKept) {
    const std::map<int, int> fallback{{1, 1}};
    // In order: text cut short, a list for a map, null, a key that is no number, a string for a
    // number, and a value too large for int. Two reads follow each, but the damage is logged once
    // and the text is kept under "tasks.damaged".
    for (const char* text : {R"({"1":2)", "[1]", "null", R"({"x":2})", R"({"1":"2"})", R"({"1":9999999999})"}) {
        test::LogCapture log;
        Store::Set("tasks", text);
        EXPECT_EQ(Store::ReadJson("tasks", fallback), fallback) << text;
        EXPECT_EQ(Store::ReadJson("tasks", fallback), fallback);
        EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("tasks")));
        EXPECT_EQ(Prefs::GetString("tasks.damaged"), text);
    }
    test::LogCapture log;
    Store::Set("empty", "");
    EXPECT_EQ(Store::ReadJson("empty", fallback), fallback);
    Store::Set("long", "12x");
    EXPECT_EQ(Store::GetLong("long", 7), 7);
    EXPECT_EQ(log.errors.size(), 1u);
}

} // namespace
} // namespace holdout
