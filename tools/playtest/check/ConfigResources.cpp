/*
 * Finds references in the config tables that lead to nothing, and sprite or color lists of the
 * wrong length. A recursive template descends through records and lists and reports each null
 * pointer under its full path. Most tables are walked whole; levels are handled field by field
 * because one of their references may be unset.
 */
#include "playtest/check/ConfigEntry.h"
#include "playtest/check/ConfigRules.h"

namespace holdout {
namespace {

/// Walks a record and all that it holds.
template <class T>
void CheckResources(const Entry& entry, const T& value) {
    // The recursion ends at a pointer: it is tested for null, but what it points to is not walked.
    if constexpr (std::is_pointer_v<T>) {
        entry.Expect(value != nullptr, "is unset, or names nothing that exists");
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        // Relies on the record describing its members to Boost.Describe; a member left out there
        // is not checked.
        ForEachRecordField(value,
                           [&](std::string_view name, const auto& field) { CheckResources(entry[name], field); });
    } else if constexpr (!std::is_same_v<T, std::string> && std::ranges::range<T>) {
        // A string is a range too, but Each takes only vectors, so it must be excluded here.
        // Strings, numbers and enumerations match no branch and pass unchecked.
        entry.Each(value, [](const Entry& at, const auto& row) { CheckResources(at, row); });
    }
}

/// The lists that screens index by a quality or a type.
void CheckIndexedLists(const Entry& entry, const UISprites& ui) {
    // Derived from the enumeration, so a new quality makes every list that lacks an entry for it
    // show up as a problem. The count of comparisons is tied to no enumeration and must be kept in
    // step by hand.
    constexpr std::size_t kQualities = EnumValues<Quality>().size();
    constexpr std::size_t kComparisons = 3;
    const auto expect = [&](std::string_view field, const auto& list, std::size_t size) {
        entry[field].Expect(list.size() == size, fmt::format("must have {} entries", size));
    };
    // One entry more than there are qualities: with five qualities, this list needs six and the
    // others below five.
    expect("qualitySprites", ui.qualitySprites, kQualities + 1);
    expect("daliyQualitySprites", ui.daliyQualitySprites, kQualities);
    expect("daliyQualityShardSprites", ui.daliyQualityShardSprites, kQualities);
    expect("gunBorderInfoSprites", ui.gunBorderInfoSprites, kComparisons);
    expect("gunTypeSprites", ui.gunTypeSprites, EnumValues<GunType>().size());
    expect("gunInfoGunTypeBgSprites", ui.gunInfoGunTypeBgSprites, kQualities);
    expect("gunInfoFillBgSprites", ui.gunInfoFillBgSprites, kQualities);
    expect("gunInfoFillSprites", ui.gunInfoFillSprites, kQualities);
    expect("gunInfoFillBgColors", ui.gunInfoFillBgColors, kQualities);
    expect("gunInfoFillBgHighlightColors", ui.gunInfoFillBgHighlightColors, kQualities);
    expect("towerTypeSprites", ui.towerTypeSprites, EnumValues<TowerType>().size());
}

} // namespace

void CheckConfigResources(const ConfigTables& tables, std::vector<std::string>& problems) {
    CheckResources(Entry("SpritesConfig", problems), tables.sprites);
    CheckIndexedLists(Entry("SpritesConfig", problems)["uiSprites"], tables.sprites.uiSprites);
    CheckResources(Entry("PrefabConfig", problems), tables.prefabs);
    CheckResources(Entry("PoolConfigAsset", problems), tables.pools);
    CheckResources(Entry("SkeletonDataConfigAsset", problems), tables.skeletons);
    CheckResources(Entry("AudioConfigAsset", problems), tables.audio);
    // Only the two prefab fields of a level are examined; another reference added to LevelConfig
    // needs its own call here.
    Entry("LevelConfigAsset", problems)["levelConfigs"].Each(
        tables.levels.levelConfigs, [](const Entry& at, const LevelConfig& level) {
            CheckResources(at["prefab"], level.prefab);
            // The home screen does not list the tutorial.
            if (level.levelName != LevelName::教程关) CheckResources(at["levelUIPrefab"], level.levelUIPrefab);
        });
}

} // namespace holdout
