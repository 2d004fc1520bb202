/*
 * Checks how JSON files become described C++ records through ResourceLoader. The fixture's Load
 * writes config/T.json into a temporary folder and reads it back as a Table of Rows, while
 * LogCapture collects the complaints. A fault in the file makes the whole load return null,
 * whereas an unknown template leaves a null pointer and is listed apart from the errors.
 */
#include "framework/ResourceLoader.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;
using Welk::ResourceLoader;

enum class Tier { 低, 高 };
BOOST_DESCRIBE_ENUM(Tier, 低, 高)

struct Row {
    int count = 1;
    float share = 0;
    Tier tier{};
    Color color;
    const Template* prefab = nullptr;

    // The default count of 1 passes, so leaving the field out is fine, while an explicit 0 is
    // refused under the entry "count".
    void Validate(const AssetNode& node) const { node.Require(count > 0, "count", "must be above 0"); }
};
BOOST_DESCRIBE_STRUCT(Row, (), (count, share, tier, color, prefab))

struct Table {
    std::vector<Row> rows;
    OrderedMap<Tier, int> weights;
};
BOOST_DESCRIBE_STRUCT(Table, (), (rows, weights))

class AssetJson : public testing::Test {
protected:
    AssetJson() { Assets::SetFolder(folder.Path()); }

    const Table* Load(std::string_view text) {
        folder.Write("config/T.json", text);
        return ResourceLoader::Load<Table>("T");
    }

    test::TempFolder folder;
    test::LogCapture log;
};

TEST_F(AssetJson, ReadsARecordOnceAndListsTheResourcesThatDoNotExist) {
    const Template& known = Template::Register("Known", [](Object&) {});
    const Table* table = Load(R"({"rows": [{"share": 2, "tier": "高", "color": "#ff0000", "prefab": "Known"}, null,
                                           {"prefab": "Later"}], "weights": {"高": 3, "低": 4}})");
    ASSERT_TRUE(table);
    // The null entry is dropped, leaving two rows, but messages keep the position in the file: the
    // third entry is reported below as rows[2].
    ASSERT_EQ(table->rows.size(), 2u);
    EXPECT_THAT(table->rows[0], testing::FieldsAre(1, 2.f, Tier::高, Color::Hex(0xff0000), &known));
    EXPECT_EQ(table->rows[1].prefab, nullptr);
    // The map keeps the order of the file, so 高 comes first although its enum value is the higher
    // one.
    EXPECT_THAT(table->weights, ElementsAre(Pair(Tier::高, 3), Pair(Tier::低, 4)));
    EXPECT_THAT(UnresolvedResources(), ElementsAre(R"(config/T.json: rows[2].prefab: no template "Later")"));
    EXPECT_THAT(log.errors, ElementsAre());
    EXPECT_EQ(ResourceLoader::Load<Table>("T"), table);
}

TEST_F(AssetJson, AFaultyFileIsNamedWithItsEntryAndCountsAsMissing) {
    // Pairs a text with the complaint expected after the file name. 3000000000 is a whole number
    // but exceeds the int maximum of 2147483647, and a misspelt key such as "cuont" is refused,
    // not skipped.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rows": [{}, {"count": 1.5}]})", "rows[1].count: expected a whole number"},
        {R"({"rows": [{"count": 3000000000}]})", "rows[0].count: the number is too large"},
        {R"({"rows": [{"count": 0}]})", "rows[0].count: must be above 0"},
        {R"({"rows": [{"share": "1"}]})", "rows[0].share: expected a number"},
        {R"({"rows": [{"tier": "中"}]})", "rows[0].tier: unknown name"},
        {R"({"rows": [{"color": "red"}]})", "rows[0].color: expected a colour"},
        {R"({"rows": [{"cuont": 1}]})", "rows[0].cuont: unknown field"},
        {R"({"rows": {}})", "rows: expected a list"},
        {R"({"weights": {"中": 1}})", "weights.中: unknown name"},
        {"[]", "expected an object"},
        {R"({"rows": [{"cou)", ""},
        {"", ""},
    };
    for (const auto& [text, complaint] : cases) {
        log.errors.clear();
        EXPECT_FALSE(Load(text)) << text;
        // Each failure logs two lines in this order: the precise complaint, then the general one
        // that names the resource.
        EXPECT_THAT(log.errors, ElementsAre(StartsWith(std::string("config/T.json: ") + complaint), "资源未找到: T"));
    }
}

TEST_F(AssetJson, LoadsAFolderAndReportsAnEmptyOne) {
    folder.Write("config/set/a.json", R"({"count": 2})");
    // Shares the prefix "set" but lies beside that folder, so it must not be picked up.
    folder.Write("config/settings.json", "{}");
    EXPECT_THAT(ResourceLoader::LoadFolder<Row>("set"), ElementsAre(testing::Field(&Row::count, 2)));
    EXPECT_THAT(ResourceLoader::LoadFolder<Row>("none"), ElementsAre());
    EXPECT_THAT(log.errors, ElementsAre("资源未找到: none"));
}

} // namespace
} // namespace holdout
