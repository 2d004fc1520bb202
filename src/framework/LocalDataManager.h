#pragma once

#include "engine/core/Immortal.h"
#include "framework/DataSystem.h"
#include "framework/SaveJson.h"

namespace holdout {
namespace Qovi::Runtime::Game {

/// The typed store through which the profile saves and loads. A missing key gives the default. So does a value that
/// cannot be read, with one error line; its text is kept under a side key. Include it in .cpp files only.
class LocalDataManager {
public:
    static void Set(std::string_view key, int value) { DataSystem().Set(key, value); }
    static void Set(std::string_view key, std::int64_t value) { DataSystem().Set(key, value); }
    static void Set(std::string_view key, float value) { DataSystem().Set(key, value); }
    static void Set(std::string_view key, double value) { DataSystem().Set(key, value); }
    static void Set(std::string_view key, std::string_view value) { DataSystem().Set(key, value); }
    /// Without this a string literal would be stored as a bool.
    static void Set(std::string_view key, const char* value) { Set(key, std::string_view(value)); }
    static void Set(std::string_view key, bool value) { DataSystem().Set(key, value); }

    static int GetInt(std::string_view key, int defaultValue = 0) { return DataSystem().GetInt(key, defaultValue); }
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) {
        return DataSystem().GetLong(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0) {
        return DataSystem().GetFloat(key, defaultValue);
    }
    static double GetDouble(std::string_view key, double defaultValue = 0) {
        return DataSystem().GetDouble(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return DataSystem().GetString(key, defaultValue);
    }
    static bool GetBool(std::string_view key, bool defaultValue = false) {
        return DataSystem().GetBool(key, defaultValue);
    }

    static void Delete(std::string_view key) { DataSystem().DeleteKey(key); }
    static void DeleteAll() { DataSystem().DeleteAll(); }
    static bool HasKey(std::string_view key) { return DataSystem().HasKey(key); }

    /// Maps, lists, sets and described records, as SaveJson.h lays them out.
    template <class T>
    static void WriteJson(std::string_view key, const T& data) {
        Set(key, SaveJson::Encode(data).dump());
    }

    /// An empty text counts as missing.
    template <class T>
    static T ReadJson(std::string_view key, T defaultValue = {}) {
        const std::string text = GetString(key);
        if (text.empty()) return defaultValue;
        try {
            return SaveJson::Decode<T>(SaveJson::Json::parse(text));
        } catch (const std::exception&) {
            DataSystem().SetAside(key);
            return defaultValue;
        }
    }

private:
    static IDataSystemBase& DataSystem() { return Immortal<PrefsDataSystem>(); }
};

} // namespace Qovi::Runtime::Game

using Qovi::Runtime::Game::LocalDataManager;

} // namespace holdout
