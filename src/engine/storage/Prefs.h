#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The preference store. Reads come from memory; a frame's writes reach `profile.db` as one transaction, so a price
/// and its goods are saved together or not at all. Until it is opened it lives in memory only.
namespace engine::Prefs {

using Value = std::variant<int, float, std::string>;

/// The user's data folder for the game.
std::filesystem::path DefaultFolder();
/// False, with an error line, only when another process has this profile open. A damaged file is set aside and the
/// copy from the last good start is used; where nothing can be written, play goes on and saving resumes when it can.
bool Open(const std::filesystem::path& folder);
/// Commits, syncs and lets go of the profile.
void Close();

/// A missing key gives the fallback. So does a value of another type, which is `SetAside`.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();
/// Moves a value that cannot be read to the side key `<key>.damaged`, with one error line that names the key.
void SetAside(std::string_view key);
const std::map<std::string, Value, std::less<>>& All();

/// Has this frame's commit synced to the disk as well.
void Flush();
/// Writes what changed. The application calls it at the end of each frame, on going out and on quitting.
void Commit();

} // namespace engine::Prefs
