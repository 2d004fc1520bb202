/*
 * Stores the preferences in an SQLite database and keeps a second copy, renewed when a profile
 * loads well. The calls go Lock, Load, then Save as often as needed. Load leaves a damaged profile
 * where it is and only sets flags; the next Save moves it aside and writes a whole new file before
 * it goes on with single rows. SQLite failures become exceptions, which Load and Save catch and
 * log.
 */
#include "engine/storage/ProfileFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Values = ProfileFile::Values;
using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

/// A database is its file and the two that the write-ahead log keeps beside it.
constexpr std::array kFileSuffixes{"-wal", "-shm", ""};

// A row and the end of rows count as success, since Step passes its results through here too.
void Check(sqlite3* database, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(database));
    }
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Connection Connect(const fs::path& file, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // SQLite can hand out a connection even when opening fails, so it is owned before the result
    // is checked.
    Connection connection(opened, &sqlite3_close);
    Check(opened, result);
    // The log's index then lives in memory, so that opening needs no room on the disk.
    Execute(opened, "PRAGMA locking_mode=EXCLUSIVE");
    return connection;
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    void Bind(int index, int value) { sqlite3_bind_int(_statement, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(_statement, index, value); }
    void Bind(int index, const std::string& value) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the string must live
        // until Step is done.
        sqlite3_bind_text(_statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    /// True while there is a row; afterwards it is ready to run again.
    bool Step() {
        const int result = sqlite3_step(_statement);
        Check(_database, result);
        // The reset keeps the bindings and ends the statement's part in the transaction, so COMMIT
        // can go through while it still exists.
        if (result == SQLITE_DONE) sqlite3_reset(_statement);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : "";
    }
    Prefs::Value Value(int column) const {
        switch (sqlite3_column_type(_statement, column)) {
        case SQLITE_INTEGER: return Saturate(sqlite3_column_int64(_statement, column));
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_statement, column));
        default: return Text(column);
        }
    }

private:
    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

Values ReadRows(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok") throw std::runtime_error("文件已损坏");
    Values values;
    // A missing table throws here, so such a file counts as unreadable too.
    Statement rows(database, "SELECT key, value FROM prefs");
    while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
    return values;
}

std::string EscapedForUri(const fs::path& file) {
    std::string escaped;
    for (const char c : file.string()) {
        // These characters have a meaning in a URI: `a?b` becomes `a%3Fb`.
        escaped += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", static_cast<int>(c)) : std::string(1, c);
    }
    return escaped;
}

/// Writes nothing, so a damaged file stays as it was found. Only after a crash is there a log to take into account.
Values ReadFile(const fs::path& file) {
    const fs::path log = file.string() + "-wal";
    // An immutable database is read without looking at a log, which is right only when there is
    // none or it is empty.
    if (!fs::exists(log) || fs::file_size(log) == 0) {
        const std::string uri = "file:" + EscapedForUri(fs::absolute(file)) + "?immutable=1";
        return ReadRows(Connect(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get());
    }
    const Connection connection = Connect(file, SQLITE_OPEN_READWRITE);
    // Closing would otherwise copy the log into the file and delete it.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return ReadRows(connection.get());
}

void WriteRows(sqlite3* database, const Values& values, const ProfileFile::Keys* only) {
    // The value column has no declared type, so SQLite keeps integers, floats and text as they
    // were bound, and Value can tell them apart when reading.
    Execute(database, "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    Statement put(database, "INSERT OR REPLACE INTO prefs VALUES(?, ?)");
    const auto write = [&](const Values::value_type& entry) {
        put.Bind(1, entry.first);
        std::visit([&](const auto& value) { put.Bind(2, value); }, entry.second);
        put.Step();
    };
    if (only) {
        Statement remove(database, "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : *only) {
            // A changed key that is no longer in the map was deleted.
            if (const auto entry = values.find(key); entry != values.end()) {
                write(*entry);
            } else {
                remove.Bind(1, key);
                remove.Step();
            }
        }
    } else {
        Execute(database, "DELETE FROM prefs");
        std::ranges::for_each(values, write);
    }
    // If anything throws before this, closing the connection rolls the transaction back.
    Execute(database, "COMMIT");
}

/// The file appears whole or not at all.
void WriteFile(const fs::path& file, const Values& values) {
    const fs::path draft = file.string() + ".new";
    fs::remove(draft);
    {
        const Connection connection = Connect(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // No journal is needed, as a draft that fails is never renamed into place.
        Execute(connection.get(), "PRAGMA journal_mode=OFF");
        WriteRows(connection.get(), values, nullptr);
        Execute(connection.get(), "PRAGMA journal_mode=WAL");
    }
    // An old log must be gone before the new database takes the name, or SQLite could find it
    // beside the wrong file.
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(file.string() + suffix);
    fs::rename(draft, file);
}

} // namespace

ProfileFile::~ProfileFile() {
    // Closed before the lock goes, so that another process cannot enter while the database is
    // still open.
    Disconnect();
    if (_lock >= 0) close(_lock);
}

bool ProfileFile::Lock() {
    std::error_code unwritable;
    fs::create_directories(_folder, unwritable);
    // The folder itself is locked, which needs no right to write. The lock ends with the process, however that ends.
    _lock = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere refuses. A folder that cannot be opened, or locked for another
    // reason, still lets play go on.
    return _lock < 0 || flock(_lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

Values ProfileFile::Load() {
    std::error_code unreachable;
    if (fs::exists(MainPath(), unreachable)) {
        try {
            Values values = ReadFile(MainPath());
            RenewCopy(values);
            return values;
        } catch (const std::exception& problem) {
            Log::Error("存档 {} 无法读取（{}），将其另存，不会覆盖", MainPath().string(), problem.what());
            _damagedInPlace = true;
        }
    }
    // Reached when the profile is missing or damaged: the next Save has to build the whole file,
    // as changed rows alone would not hold the rest.
    _rewrite = true;
    if (!fs::exists(CopyPath(), unreachable)) return {};
    try {
        Values values = ReadFile(CopyPath());
        Log::Warning("已从上次正常启动时的备份 {} 恢复存档", CopyPath().string());
        return values;
    } catch (const std::exception& problem) {
        Log::Error("存档备份 {} 也无法读取（{}）", CopyPath().string(), problem.what());
        return {};
    }
}

bool ProfileFile::Save(const Values& values, const Keys& changed, bool sync) {
    try {
        // Comes before the rewrite, which would rename the new file over the damaged one.
        if (_damagedInPlace) SetDamagedAside();
        if (_rewrite) {
            fs::create_directories(_folder);
            WriteFile(MainPath(), values);
            _rewrite = false;
        }
        if (!_database) {
            _database = Connect(MainPath(), SQLITE_OPEN_READWRITE).release();
            Execute(_database, "PRAGMA journal_mode=WAL");
        }
        // In WAL mode FULL syncs the log at each commit; with NORMAL a power cut can lose the last
        // commits but does not damage the file.
        Execute(_database, sync ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        WriteRows(_database, values, &changed);
    } catch (const std::exception& problem) {
        // Logged once per run of failures, as Save is tried again and again.
        if (!std::exchange(_failing, true)) {
            Log::Error("无法写入存档 {}（{}）。游戏继续，可以写入时会自动补存", MainPath().string(), problem.what());
        }
        Disconnect();
        std::error_code unreachable;
        // If the file has vanished, the changed rows are not enough to restore it.
        _rewrite = _rewrite || !fs::exists(MainPath(), unreachable);
        return false;
    }
    if (std::exchange(_failing, false)) Log::Warning("存档已恢复写入");
    return true;
}

void ProfileFile::SetDamagedAside() {
    fs::path aside;
    for (int n = 1; aside.empty() || fs::exists(aside); ++n) aside = _folder / fmt::format("profile.damaged-{}.db", n);
    // The database itself moves last. If a move fails halfway, its number still counts as free and
    // the next attempt uses the same one.
    for (const char* suffix : kFileSuffixes) {
        const fs::path file = MainPath().string() + suffix;
        if (fs::exists(file)) fs::rename(file, aside.string() + suffix);
    }
    _damagedInPlace = false;
    Log::Warning("损坏的存档已另存为 {}", aside.string());
}

void ProfileFile::RenewCopy(const Values& values) const {
    try {
        // An empty profile leaves the older copy in place.
        if (!values.empty()) WriteFile(CopyPath(), values);
    } catch (const std::exception& problem) {
        Log::Warning("无法更新存档备份 {}（{}）", CopyPath().string(), problem.what());
    }
}

void ProfileFile::Disconnect() { sqlite3_close(std::exchange(_database, nullptr)); }

} // namespace engine
