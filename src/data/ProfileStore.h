// How the files of PlayerData read and write their keys. Nothing else includes this.
#pragma once

#include "data/DataKeys.h"
#include "data/PlayerData.h"
#include "framework/Engine.h"
#include "framework/EventManager.h"
#include "framework/LocalDataManager.h"

#include <algorithm>
#include <limits>

namespace holdout::profile {

inline constexpr int kNoLimit = std::numeric_limits<int>::max();

inline int ReadInRange(std::string_view key, int fallback, int least, int most) {
    return std::clamp(LocalDataManager::GetInt(key, fallback), least, most);
}

inline int ReadCount(std::string_view key, int fallback = 0) { return ReadInRange(key, fallback, 0, kNoLimit); }
inline bool ReadFlag(std::string_view key) { return LocalDataManager::GetBool(key, false); }
inline std::string ReadText(std::string_view key) { return LocalDataManager::GetString(key, ""); }

/// The fallback also stands in for a code that is no member.
template <DescribedEnum E>
E ReadEnum(std::string_view key, E fallback) {
    const auto stored = static_cast<E>(LocalDataManager::GetInt(key, ToInt(fallback)));
    return IsDefined(stored) ? stored : fallback;
}

template <class T>
void ReadJson(std::string_view key, T& field) {
    field = LocalDataManager::ReadJson<T>(key, T{});
}

/// The field is read only once the profile is loaded, so an early save cannot wipe it.
template <class T>
void Write(std::string_view key, const T& field) {
    PlayerData::EnsureLoaded();
    if constexpr (std::is_enum_v<T>) {
        LocalDataManager::Set(key, ToInt(field));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        LocalDataManager::Set(key, field);
    } else {
        LocalDataManager::WriteJson(key, field);
    }
}

/// 0 or false when the key is absent; adds no entry.
template <class Map, class Key>
typename Map::mapped_type ValueOf(const Map& map, const Key& key) {
    PlayerData::EnsureLoaded();
    const auto entry = map.find(key);
    return entry == map.end() ? typename Map::mapped_type{} : entry->second;
}

/// With the shared empty arguments.
inline void Announce(std::string_view event) { EventManager::TriggerEvent(event, nullptr, EventArgs::Empty()); }

} // namespace holdout::profile
