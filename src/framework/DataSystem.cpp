/*
 * Passes typed values to the engine's preference store, using its int, float and string forms. A
 * bool travels as an int, and a long or a double as text, so a key has to be read with the getter
 * that matches its setter. The class holds no state of its own: the values live in the store under
 * the caller's key.
 */
#include "framework/DataSystem.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/storage/Prefs.h"
#include "framework/Engine.h"

namespace holdout::Qovi::Runtime::Game {
namespace {

// Serves both GetLong and GetDouble, with Number choosing the std::from_chars overload.
template <class Number>
Number ReadDecimalText(std::string_view key, Number defaultValue) {
    // The default goes in as text, so a missing key yields text that parses back to the default
    // and needs no branch of its own.
    const std::string text = Prefs::GetString(key, fmt::to_string(defaultValue));
    const char* const end = text.data() + text.size();
    Number value{};
    const auto result = std::from_chars(text.data(), end, value);
    // std::from_chars succeeds on a leading number alone: "12abc" gives 12 and stops at the a, so
    // the end must be checked too. Empty text and a number out of range fail through ec.
    if (result.ec == std::errc() && result.ptr == end) return value;
    Prefs::SetAside(key);
    return defaultValue;
}

} // namespace

void PrefsDataSystem::Set(std::string_view key, int value) { Prefs::SetInt(key, value); }
void PrefsDataSystem::Set(std::string_view key, std::int64_t value) { Prefs::SetString(key, fmt::to_string(value)); }
void PrefsDataSystem::Set(std::string_view key, float value) { Prefs::SetFloat(key, value); }
// fmt writes the shortest text that reads back as the same double, so 0.1 is stored as "0.1"
// without loss.
void PrefsDataSystem::Set(std::string_view key, double value) { Prefs::SetString(key, fmt::to_string(value)); }
void PrefsDataSystem::Set(std::string_view key, std::string_view value) { Prefs::SetString(key, value); }
void PrefsDataSystem::Set(std::string_view key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

int PrefsDataSystem::GetInt(std::string_view key, int defaultValue) { return Prefs::GetInt(key, defaultValue); }

std::int64_t PrefsDataSystem::GetLong(std::string_view key, std::int64_t defaultValue) {
    return ReadDecimalText(key, defaultValue);
}

float PrefsDataSystem::GetFloat(std::string_view key, float defaultValue) { return Prefs::GetFloat(key, defaultValue); }

double PrefsDataSystem::GetDouble(std::string_view key, double defaultValue) {
    return ReadDecimalText(key, defaultValue);
}

std::string PrefsDataSystem::GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs::GetString(key, defaultValue);
}

bool PrefsDataSystem::GetBool(std::string_view key, bool defaultValue) {
    // Only 1 reads as true; a stored 2 gives false. The default takes the same 1 or 0 form, so it
    // passes the same test.
    return Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsDataSystem::DeleteKey(std::string_view key) { Prefs::Delete(key); }
void PrefsDataSystem::DeleteAll() { Prefs::DeleteAll(); }
bool PrefsDataSystem::HasKey(std::string_view key) { return Prefs::HasKey(key); }
void PrefsDataSystem::SetAside(std::string_view key) { Prefs::SetAside(key); }

} // namespace holdout::Qovi::Runtime::Game
