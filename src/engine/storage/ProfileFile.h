#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "engine/storage/Prefs.h"

struct sqlite3;

namespace engine {

/// The SQLite file behind the preference store, with its lock and its safety copy.
class ProfileFile {
public:
    using Values = std::map<std::string, Prefs::Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    explicit ProfileFile(std::filesystem::path folder) : _folder(std::move(folder)) {}
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;
    ~ProfileFile();

    /// False when another process holds the profile.
    bool Lock();
    /// Reads the profile, or the safety copy when the profile is damaged, and renews the copy.
    Values Load();
    /// One transaction for the changed keys; one that `values` lacks is deleted. A failure is logged once, until a
    /// save succeeds again.
    bool Save(const Values& values, const Keys& changed, bool sync);

private:
    std::filesystem::path MainPath() const { return _folder / "profile.db"; }
    std::filesystem::path CopyPath() const { return _folder / "profile.backup.db"; }
    void SetDamagedAside();
    void RenewCopy(const Values& values) const;
    void Disconnect();

    std::filesystem::path _folder;
    sqlite3* _database = nullptr;
    int _lock = -1;
    bool _damagedInPlace = false; ///< The file could not be read, and must be moved away before any writing.
    bool _rewrite = false;        ///< The file lacks more than the changed keys.
    bool _failing = false;
};

} // namespace engine
