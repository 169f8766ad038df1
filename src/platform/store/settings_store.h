#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace fen {

// The key-value settings store: typed values in one SQLite table. Writes are kept in
// memory until flush(), which commits them in one transaction (WAL, synchronous=FULL),
// so what was flushed survives a killed process and what was not is simply gone.
// Main thread only.
class SettingsStore {
  public:
    enum class Type { Integer, Boolean, String };
    // Alternatives in the order of Type.
    using Value = std::variant<int, bool, std::string>;

    enum class OpenResult {
        Opened,      // an existing store
        Created,     // there was none, or an empty file
        Replaced,    // the file was damaged or not a store: it was set aside, a fresh one is used
        ReadOnly,    // an existing store that cannot be written: its values are read, and
                     // later writes last until the process ends
        MemoryOnly,  // no file could be used; values last until the process ends
    };

    static constexpr const char* kFileName = "fennora.store";

    SettingsStore() = default;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The instance the game uses; the host opens it in the data folder at start-up.
    static SettingsStore& shared();

    OpenResult open(const std::filesystem::path& file);
    // Creates the folder if needed and opens kFileName inside it.
    OpenResult openInDirectory(const std::filesystem::path& dataDir);
    void openInMemory();
    // Flushes what is pending, then closes. The destructor does the same.
    void close();

    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    // Where the last damaged file was moved to by open(); empty when none was.
    const std::filesystem::path& setAsidePath() const { return setAside_; }

    // A key that is missing, or holds another type, reads the default.
    int getInteger(std::string_view key, int defaultValue = 0) const;
    bool getBool(std::string_view key, bool defaultValue = false) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    std::optional<Value> get(std::string_view key) const;
    static Type typeOf(const Value& value) { return static_cast<Type>(value.index()); }

    void setInteger(std::string_view key, int value);
    void setBool(std::string_view key, bool value);
    void setString(std::string_view key, std::string_view value);
    void set(std::string_view key, Value value);

    // Commits every pending write, in the order the keys were first written, in one
    // transaction. False when nothing is open or the write failed (a full disk, a read-only
    // file or folder): the writes then stay pending, readable in memory, and the next flush
    // tries again. The first failure of a run of them is logged once.
    bool flush();
    bool hasPending() const { return !pending_.empty(); }
    // Transactions committed since open (for tests of what is written together).
    int commitCount() const { return commits_; }
    // True while the store cannot keep what is written: the last flush failed, or the file
    // is read-only or missing. The host tells the player so.
    bool cannotSave() const { return cannotSave_; }
    // Whether the value read under key is the one in the file (false for a pending write).
    bool isSaved(std::string_view key) const { return !pending_.count(key); }

    // Every key with its value (pending ones included), in key order.
    void forEach(
        const std::function<void(const std::string& key, const Value& value)>& visit) const;

  private:
    enum class Attempt { Ok, Damaged, Unusable };
    Attempt attemptOpen(const std::filesystem::path& file, bool& created, std::string& why);
    bool createSchema();
    bool loadValues();
    bool setAsideDamaged(const std::filesystem::path& file, const std::string& why);
    bool openReadOnly(const std::filesystem::path& file, std::string& why);
    void closeDatabase();
    void markPending(std::string_view key);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> pending_;
    std::vector<std::string> pendingOrder_;  // pending_ in the order first written
    bool readOnly_ = false;                  // nothing may be written to the file
    bool cannotSave_ = false;
    int commits_ = 0;
    std::filesystem::path path_;
    std::filesystem::path setAside_;
};

}  // namespace fen
