/*
 * Keeps typed settings in a memory map and mirrors them to one SQLite file. Opening loads the rows
 * into values_, and the getters then read from that map without touching the database. Setters
 * change the map and queue the key in pending_ and pendingOrder_, and flush writes the queued keys
 * in a single transaction. Opening a file also decides its fate: used as it is, created, read
 * without write access, moved aside as damaged and replaced, or given up for an in-memory
 * database. In that last case and the read-only one, readOnly_ keeps flush from writing while the
 * getters and setters go on working.
 */
#include "platform/store/settings_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <vector>

#include "platform/base/log.h"

namespace fen {

namespace fs = std::filesystem;

namespace {

// Marks a file as ours, so a foreign database is never mistaken for a store.
constexpr int kApplicationId = 0x46454E53;  // "FENS"
// Compared for equality in attemptOpen, with no upgrade step: a file carrying any other number is
// classed as damaged and moved aside. Raising this therefore needs a migration first, or existing
// settings start over.
constexpr int kSchemaVersion = 1;

// These words are stored in the type column and loadValues matches them literally, so the two must
// change together. A word the reader doesn't know makes it skip the row.
const char* typeName(SettingsStore::Type type) {
    switch (type) {
        case SettingsStore::Type::Integer:
            return "integer";
        case SettingsStore::Type::Boolean:
            return "boolean";
        case SettingsStore::Type::String:
            return "string";
    }
    // Reached if the enum holds a value outside its named cases; the switch has no default label,
    // so compilers can warn about a forgotten one.
    return "string";
}

// Extended result codes carry the primary code in their low byte, hence the mask:
// SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff gives 11, SQLITE_CORRUPT.
bool isDamageCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Runs a statement that returns at most one integer; -1 on a missing row.
int queryInt(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return -1;
    int result = -1;
    // Both a row and an empty result are turned into SQLITE_OK; any other code stays in rc.
    // Callers must test rc and not the returned number, since -1 could also be a stored value.
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        result = sqlite3_column_int(stmt, 0);
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return result;
}

// Local time with dashes between hours, minutes and seconds, so that no colon gets into a file
// name. It resolves to one second, so two calls can return the same text; setAsideDamaged numbers
// its names for that case.
std::string timestampForName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%S", &local);
    return text;
}

}  // namespace

SettingsStore::~SettingsStore() {
    close();
}

// Built on the first call and destroyed at normal program exit, where the destructor's close tries
// to save what is still pending. It starts without a database until one of the open methods is
// called.
SettingsStore& SettingsStore::shared() {
    static SettingsStore store;
    return store;
}

SettingsStore::OpenResult SettingsStore::openInDirectory(const fs::path& dataDir) {
    std::error_code error;
    // The error is not examined here: if the folder could not be made, SQLite fails to create the
    // file in it and open falls back to memory.
    fs::create_directories(dataDir, error);
    return open(dataDir / kFileName);
}

SettingsStore::OpenResult SettingsStore::open(const fs::path& file) {
    // Must come before the clearing below, because close still flushes the previous store's
    // pending keys and needs values_, path_ and readOnly_ as they were for that store.
    close();
    values_.clear();
    pending_.clear();
    pendingOrder_.clear();
    path_ = file;
    setAside_.clear();
    readOnly_ = false;
    cannotSave_ = false;

    bool created = false;
    std::string why;
    // A file we may read but not change (or whose folder cannot take the journal) is still
    // the player's: its profiles are shown, nothing is set aside, and new writes stay in memory.
    std::error_code error;
    // An empty file skips this branch, having no settings to show. A bare file name has an empty
    // parent path, so "." is tested in its place; the folder matters because SQLite creates the
    // journal files beside the database.
    if (fs::is_regular_file(file, error) && fs::file_size(file, error) > 0 &&
        (::access(file.c_str(), W_OK) != 0 ||
         ::access(file.parent_path().empty() ? "." : file.parent_path().c_str(), W_OK) != 0)) {
        if (openReadOnly(file, why)) {
            log("STORE: %s is read-only; its settings are used, but changes will not be kept "
                "after this run",
                file.c_str());
            readOnly_ = true;
            cannotSave_ = true;
            return OpenResult::ReadOnly;
        }
        log("STORE: cannot read %s (%s); settings will not be kept after this run", file.c_str(),
            why.c_str());
        openInMemory();
        // openInMemory has just cleared the path and both flags, so they are set again after it.
        // With readOnly_ true, flush refuses to write and doesn't report success for data that
        // would vanish.
        path_ = file;
        readOnly_ = true;
        cannotSave_ = true;
        return OpenResult::MemoryOnly;
    }

    Attempt attempt = attemptOpen(file, created, why);
    if (attempt == Attempt::Ok) return created ? OpenResult::Created : OpenResult::Opened;

    // A file is moved only when its content was rejected. An Unusable result, such as a lock held
    // by another process, leaves it where it is. The second attempt finds no file at that path and
    // creates one.
    if (attempt == Attempt::Damaged && setAsideDamaged(file, why)) {
        attempt = attemptOpen(file, created, why);
        if (attempt == Attempt::Ok) return OpenResult::Replaced;
    }
    log("STORE: cannot use %s (%s); settings will not be kept after this run", file.c_str(),
        why.c_str());
    // Copied first because openInMemory clears setAside_, and the caller should still be able to
    // learn where the damaged file went when its replacement could not be opened.
    const fs::path setAside = setAside_;
    openInMemory();
    path_ = file;
    setAside_ = setAside;
    readOnly_ = true;
    cannotSave_ = true;
    return OpenResult::MemoryOnly;
}

// The values of a store we may not write; the file is never changed, not even its journal.
bool SettingsStore::openReadOnly(const fs::path& file, std::string& why) {
    // The plain open comes first. The second try declares the file unchanging, which lets SQLite
    // read a WAL database without the shared-memory file it may be unable to create in this
    // folder.
    for (const char* how : {"", "?immutable=1"}) {
        const std::string uri = "file:" + file.string() + how;
        int rc =
            sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) {
            int applicationId = queryInt(db_, "PRAGMA application_id", rc);
            if (rc == SQLITE_OK && applicationId == kApplicationId && loadValues()) {
                // The values now live in values_, so the connection isn't kept. With db_ null, a
                // later flush returns false at its first test.
                closeDatabase();
                return true;
            }
        }
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        closeDatabase();
        // A load that broke off midway may have left entries, and emplace in loadValues would keep
        // those over what the next try reads.
        values_.clear();
    }
    return false;
}

void SettingsStore::openInMemory() {
    close();
    values_.clear();
    pending_.clear();
    pendingOrder_.clear();
    path_.clear();
    setAside_.clear();
    readOnly_ = false;
    cannotSave_ = false;
    bool created = false;
    std::string why;
    attemptOpen(":memory:", created, why);
}

SettingsStore::Attempt SettingsStore::attemptOpen(const fs::path& file, bool& created,
                                                  std::string& why) {
    const bool inMemory = file == ":memory:";
    if (!inMemory) {
        std::error_code error;
        auto status = fs::status(file, error);
        // A missing file passes, as SQLite will create it. A directory at this path is reported as
        // Damaged, so open renames it out of the way like a broken database.
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            why = "not a file";
            return Attempt::Damaged;
        }
    }

    int rc =
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it holds the detailed
        // message; it is null if no handle could be allocated. The text is copied before
        // closeDatabase frees it.
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        closeDatabase();
        return Attempt::Unusable;
    }
    // Waits up to 2000 ms for another connection's lock before a statement gives up with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 2000);
    // Closing a file that turns out damaged must not fold its journal into it (and delete
    // the journal): both are set aside as they were found. Switched back once it is accepted.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Read before anything writes, so a foreign file is left as it was found.
    auto fail = [&](int code, const char* what) {
        why = what;
        if (code != SQLITE_OK) why += std::string(": ") + sqlite3_errstr(code);
        // SQLITE_OK passed in here means SQLite itself worked but the content isn't what a store
        // should hold, which counts as damage. SQLITE_BUSY, by contrast, is no damage code and
        // gives Unusable, so the file stays in place.
        const bool damaged = code == SQLITE_OK || isDamageCode(code);
        closeDatabase();
        return damaged ? Attempt::Damaged : Attempt::Unusable;
    };

    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    bool sound = rc == SQLITE_OK;
    if (sound) {
        int rows = 0;
        while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            // A healthy database yields exactly one row, "ok". Problems come as other text,
            // possibly over several rows, so a second row also makes the result unsound.
            sound = sound && ++rows == 1 && text && std::string_view(text) == "ok";
        }
        sound = sound && rc == SQLITE_DONE;
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE && rc != SQLITE_OK) return fail(rc, "integrity check failed");
    if (!sound) return fail(SQLITE_OK, "integrity check failed");

    const int tables = queryInt(db_, "SELECT count(*) FROM sqlite_schema", rc);
    if (rc != SQLITE_OK) return fail(rc, "unreadable schema");
    const int applicationId = queryInt(db_, "PRAGMA application_id", rc);
    if (rc != SQLITE_OK) return fail(rc, "unreadable header");
    const int version = queryInt(db_, "PRAGMA user_version", rc);
    if (rc != SQLITE_OK) return fail(rc, "unreadable header");

    // All three must be zero for a file to count as new. A foreign database with 3 tables and no
    // application id is thus not new, fails the next test and never gets our table added.
    created = tables == 0 && applicationId == 0 && version == 0;
    if (!created && (applicationId != kApplicationId || version != kSchemaVersion))
        return fail(SQLITE_OK, "not a settings store");

    if (!inMemory) {
        sqlite3_stmt* mode = nullptr;
        rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(mode);
        const bool wal =
            rc == SQLITE_ROW &&
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0))) == "wal";
        sqlite3_finalize(mode);
        if (!wal) return fail(rc == SQLITE_ROW ? SQLITE_CANTOPEN : rc, "cannot switch to WAL");
    }
    // In WAL mode this syncs the journal at each commit, so a flush that returned true should
    // survive a power cut.
    rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot set synchronous");

    if (created && !createSchema()) return fail(sqlite3_errcode(db_), "cannot create the table");

    // Prepared once and reused for each key of each flush. It also tests the layout: a missing
    // table or column gives SQLITE_ERROR, which is turned into SQLITE_OK below so that fail
    // reports damage.
    rc = sqlite3_prepare_v3(
        db_,
        "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
        -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc == SQLITE_ERROR ? SQLITE_OK : rc, "unexpected table layout");
    if (!loadValues()) return fail(SQLITE_OK, "unreadable values");
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Attempt::Ok;
}

// No CHECK on the type column: it would make every write keep a statement journal,
// which costs four times the flush; the reader ignores rows of an unknown type instead.
bool SettingsStore::createSchema() {
    char sql[512];
    std::snprintf(sql, sizeof sql,
                  "BEGIN IMMEDIATE;"
                  "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL,"
                  " value NOT NULL) WITHOUT ROWID;"
                  "PRAGMA application_id=%d;"
                  "PRAGMA user_version=%d;"
                  "COMMIT;",
                  kApplicationId, kSchemaVersion);
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    // A failing statement stops the script before COMMIT, which can leave the transaction open.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool SettingsStore::loadValues() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM settings", -1, &stmt, nullptr) !=
        SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        auto type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        if (!key || !type) continue;
        std::string_view kind(type);
        if (kind == "integer") {
            values_.emplace(key, static_cast<int>(sqlite3_column_int64(stmt, 2)));
        } else if (kind == "boolean") {
            values_.emplace(key, sqlite3_column_int(stmt, 2) != 0);
        } else if (kind == "string") {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            values_.emplace(key, std::string(text ? text : ""));
        }
    }
    sqlite3_finalize(stmt);
    // The loop also ends on a read error, so only SQLITE_DONE proves that all rows were seen. On
    // false, values_ may hold part of them.
    return rc == SQLITE_DONE;
}

bool SettingsStore::setAsideDamaged(const fs::path& file, const std::string& why) {
    const std::string stamp = timestampForName();
    fs::path target;
    std::error_code error;
    // The first name has no number and later ones do: "x.damaged-<time>", then
    // "x.damaged-<time>-2". symlink_status doesn't follow links, so a dangling link counts as a
    // taken name too.
    for (int n = 1; n < 100; ++n) {
        std::string name = file.filename().string() + ".damaged-" + stamp;
        if (n > 1) {
            name += '-';
            name += std::to_string(n);
        }
        target = file.parent_path() / name;
        if (!fs::exists(fs::symlink_status(target, error))) break;
    }
    fs::rename(file, target, error);
    if (error) {
        log("STORE: %s is damaged (%s) and could not be moved aside: %s", file.c_str(), why.c_str(),
            error.message().c_str());
        return false;
    }
    // A leftover journal and its index belong to the damaged file; they must never be
    // replayed into the new one, and they are kept with it to be looked at.
    for (const char* part : {"-wal", "-shm"}) {
        const fs::path from = file.string() + part;
        if (fs::exists(fs::symlink_status(from, error)))
            fs::rename(from, target.string() + part, error);
        // A journal part that can't be moved is deleted, since SQLite would look for it under the
        // new store's name.
        if (error) fs::remove(from, error);
    }
    log("STORE: %s is damaged (%s); moved it to %s and started a fresh store", file.c_str(),
        why.c_str(), target.c_str());
    setAside_ = target;
    return true;
}

// Drops pending changes from the connection's point of view: nothing is flushed here, which is
// close's job. The statement goes first because it belongs to the connection. Null checks and
// resets make repeated calls harmless.
void SettingsStore::closeDatabase() {
    if (upsert_) sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SettingsStore::close() {
    if (db_ && !pending_.empty()) flush();
    closeDatabase();
}

std::optional<SettingsStore::Value> SettingsStore::get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// A stored value of another type yields the default, with no conversion: after setBool("k", true),
// getInteger("k", 7) returns 7. getBool and getString follow the same rule.
int SettingsStore::getInteger(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

bool SettingsStore::getBool(std::string_view key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto value = std::get_if<bool>(&it->second);
    return value ? *value : defaultValue;
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    auto value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

// Changes memory alone; the value reaches the file at the next successful flush. The key is queued
// even if the new value equals the old one.
void SettingsStore::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    markPending(key);
}

// The set rejects repeats, so a key changed five times between flushes appears once in
// pendingOrder_, at its first position, and is written once with its latest value.
void SettingsStore::markPending(std::string_view key) {
    if (pending_.emplace(key).second) pendingOrder_.emplace_back(key);
}

void SettingsStore::setInteger(std::string_view key, int value) {
    set(key, Value(value));
}
void SettingsStore::setBool(std::string_view key, bool value) {
    set(key, Value(value));
}
void SettingsStore::setString(std::string_view key, std::string_view value) {
    set(key, Value(std::string(value)));
}

bool SettingsStore::flush() {
    if (!db_) return false;
    // Tested before readOnly_, so a flush with nothing to save succeeds even on a store that can't
    // be written.
    if (pending_.empty()) return true;
    if (readOnly_) return false;

    // A full disk fails every flush until space is freed: one line says so, not one a flush.
    auto failed = [&](const char* step) {
        if (!cannotSave_)
            log("STORE: cannot save to %s (%s at %s); changes are kept in memory and saved "
                "when writing works again",
                path_.c_str(), sqlite3_errmsg(db_), step);
        // Set after the log test, so the next failure is silent until a commit clears it. The
        // message above is read before ROLLBACK, which would replace it. pending_ is left alone,
        // so a later flush retries every key.
        cannotSave_ = true;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // IMMEDIATE takes the write lock at once, so a competing writer shows up here and not halfway
    // through the keys.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed("begin");
    for (const auto& key : pendingOrder_) {
        const Value& value = values_.at(key);
        sqlite3_reset(upsert_);
        // SQLITE_STATIC makes SQLite keep the pointer without copying. That holds because the
        // strings in pendingOrder_ and values_ don't change until the step is done.
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert_, 2, typeName(typeOf(value)), -1, SQLITE_STATIC);
        if (auto integer = std::get_if<int>(&value)) {
            sqlite3_bind_int64(upsert_, 3, *integer);
        } else if (auto boolean = std::get_if<bool>(&value)) {
            sqlite3_bind_int(upsert_, 3, *boolean ? 1 : 0);
        } else {
            const auto& text = std::get<std::string>(value);
            sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC);
        }
        if (sqlite3_step(upsert_) != SQLITE_DONE) {
            sqlite3_reset(upsert_);
            return failed("write");
        }
    }
    sqlite3_reset(upsert_);
    // Releases the pointers to the key and value strings before pendingOrder_ is emptied below.
    sqlite3_clear_bindings(upsert_);
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed("commit");
    pending_.clear();
    pendingOrder_.clear();
    // Counts transactions that reached the file or in-memory database; a flush with nothing
    // pending returned earlier and isn't counted.
    ++commits_;
    if (cannotSave_) log("STORE: saving to %s works again", path_.c_str());
    cannotSave_ = false;
    return true;
}

// Walks the memory map, so values that were set but not yet flushed are included.
void SettingsStore::forEach(
    const std::function<void(const std::string&, const Value&)>& visit) const {
    for (const auto& [key, value] : values_) visit(key, value);
}

}  // namespace fen
