/*
 * Holds the preferences in memory and passes changes on to a ProfileFile. Setters and Delete only
 * alter the map and note the key in `changed`; Commit hands those keys to the file and forgets
 * them once they are saved. Open replaces the whole map, so values set before it are lost.
 */
#include "engine/storage/Prefs.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/ProfileFile.h"

namespace engine::Prefs {
namespace {

constexpr double kRetrySeconds = 2;

struct Store {
    ProfileFile::Values values;
    ProfileFile::Keys changed;
    std::optional<ProfileFile> file;
    bool syncWanted = false;
    double retryTime = 0;
};

template <class T>
const T* Find(std::string_view key) {
    const auto& values = Immortal<Store>().values;
    const auto entry = values.find(key);
    if (entry == values.end()) return nullptr;
    const T* value = std::get_if<T>(&entry->second);
    // Asking for a float where an int is stored counts as unreadable. SetAside erases the entry,
    // so `entry` must not be used afterwards.
    if (!value) SetAside(key);
    return value;
}

void Set(std::string_view key, Value value) {
    auto& store = Immortal<Store>();
    const auto entry = store.values.find(key);
    // An equal value of the same type is not marked, so it causes no write.
    if (entry != store.values.end() && entry->second == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changed.emplace(key);
}

} // namespace

std::filesystem::path DefaultFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const auto dataHome = variable("XDG_DATA_HOME");
    return (dataHome.empty() ? variable("HOME") / ".local/share" : dataHome) / "holdout";
}

bool Open(const std::filesystem::path& folder) {
    // Releases an earlier profile first; a second lock on the same folder would be refused even
    // within this process.
    Close();
    auto& store = Immortal<Store>();
    if (!store.file.emplace(folder).Lock()) {
        store.file.reset();
        Log::Error("游戏已在运行：存档 {} 正被另一个进程使用", folder.string());
        return false;
    }
    store.values = store.file->Load();
    store.changed.clear();
    // A profile that was missing or damaged is put right at once.
    Flush();
    // Nothing is marked as changed here; the flag set by Flush is what lets Commit through to the
    // file.
    Commit();
    return true;
}

void Close() {
    Flush();
    Commit();
    Immortal<Store>().file.reset();
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) { Set(key, value); }

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return Immortal<Store>().values.contains(key); }

void Delete(std::string_view key) {
    auto& store = Immortal<Store>();
    const auto entry = store.values.find(key);
    if (entry == store.values.end()) return;
    // Noted before the erase, since `key` may be a view of the name that the erase destroys. A
    // noted key without a value tells the file to remove the row.
    store.changed.insert(entry->first);
    store.values.erase(entry);
}

void DeleteAll() {
    const auto& values = Immortal<Store>().values;
    while (!values.empty()) Delete(values.begin()->first);
}

void SetAside(std::string_view key) {
    const auto& values = Immortal<Store>().values;
    const auto entry = values.find(key);
    if (entry == values.end()) return;
    Log::Error("存档项 {0} 无法读取，改用默认值，原值保存在 {0}.damaged", key);
    // The copy and the deletion are both marked as changed, so they reach the file in one commit.
    Set(entry->first + ".damaged", entry->second);
    Delete(key);
}

const std::map<std::string, Value, std::less<>>& All() { return Immortal<Store>().values; }

void Flush() { Immortal<Store>().syncWanted = true; }

void Commit() {
    auto& store = Immortal<Store>();
    const bool sync = std::exchange(store.syncWanted, false);
    // A wanted sync goes ahead even with nothing changed or during the wait after a failure.
    if (!sync && (store.changed.empty() || Time::UnscaledNow() < store.retryTime)) return;
    // Without a file the changes count as done. After a failed save they stay noted for the next
    // attempt.
    if (!store.file || store.file->Save(store.values, store.changed, sync)) {
        store.changed.clear();
        store.retryTime = 0;
    } else {
        store.retryTime = Time::UnscaledNow() + kRetrySeconds;
    }
}

} // namespace engine::Prefs
