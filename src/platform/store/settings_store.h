#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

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

    // Commits every pending write. False when nothing is open or the write failed; the
    // writes then stay pending and the next flush tries again.
    bool flush();
    bool hasPending() const { return !pending_.empty(); }

    // Every key with its value (pending ones included), in key order.
    void forEach(
        const std::function<void(const std::string& key, const Value& value)>& visit) const;

  private:
    enum class Attempt { Ok, Damaged, Unusable };
    Attempt attemptOpen(const std::filesystem::path& file, bool& created, std::string& why);
    bool createSchema();
    bool loadValues();
    bool setAsideDamaged(const std::filesystem::path& file, const std::string& why);
    void closeDatabase();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> pending_;
    std::filesystem::path path_;
    std::filesystem::path setAside_;
};

}  // namespace fen
