/*
 * Runs the settings store against real files and checks what survives reopening, a killed process,
 * damage, a full disk and missing permissions. Most tests prepare a file, open a store on it,
 * compare the open result and the values, and then look at the folder and at stderr. Raw SQLite
 * calls and direct byte writes produce the states that the store itself would not. A store has to
 * be closed, by scope or by close(), before its file is damaged or opened again, which is why many
 * tests use inner blocks.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "platform/resource/files.h"
#include "platform/store/settings_store.h"

namespace fen {
namespace {

namespace fs = std::filesystem;
using fen::SettingsStore;
using Result = SettingsStore::OpenResult;

class StoreTest : public testing::Test {
  protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(testing::TempDir()) /
               (std::string("store_test_") + test->name() + "_" + std::to_string(::getpid()));
        // Clears what an earlier run may have left under the same name, since a leftover store
        // would turn an expected Created into Opened.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / SettingsStore::kFileName;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Files in the folder other than the store and its journal.
    std::vector<fs::path> setAsideFiles() const {
        // A damaged store's journal is moved along with it under the same marker, so -wal and -shm
        // names are skipped and one damaged store counts once.
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const auto name = entry.path().filename().string();
            if (name.find(".damaged-") != std::string::npos &&
                name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos)
                found.push_back(entry.path());
        }
        return found;
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(StoreTest, MissingKeysAndOtherTypesReadTheDefault) {
    SettingsStore store;
    ASSERT_EQ(store.open(file_), Result::Created);
    EXPECT_EQ(store.getInteger("noOfusers_4", 0), 0);
    EXPECT_EQ(store.getInteger("u1_cur_boy_top", 2), 2);
    EXPECT_FALSE(store.getBool("userLive_1_4", false));
    EXPECT_EQ(store.getString("userName_1_4", ""), "");

    store.setInteger("n", 3);
    store.setBool("b", true);
    // A read after a write sees it before any flush.
    EXPECT_EQ(store.getInteger("n", 0), 3);
    EXPECT_TRUE(store.getBool("b", false));
    // A key of another type is not reinterpreted.
    EXPECT_EQ(store.getString("n", "none"), "none");
    // The stored true does not come back as 1: the type differs, so the caller's default of 9 is
    // returned.
    EXPECT_EQ(store.getInteger("b", 9), 9);
    EXPECT_TRUE(store.getBool("n", true));
}

TEST_F(StoreTest, FlushedValuesSurviveReopening) {
    // Quotes, SQL text and a two-byte UTF-8 character must all come back as plain data, byte for
    // byte.
    const std::string tricky = "O'Brien \"x\"; DROP TABLE settings; -- \xc3\xa9";
    {
        SettingsStore store;
        ASSERT_EQ(store.open(file_), Result::Created);
        store.setInteger("game_4_5_attempts", 1);
        store.setInteger("negative", -42);
        store.setBool("userLive_1_4", true);
        store.setBool("nothanks", false);
        store.setString("userName_1_4", tricky);
        store.setString("empty", "");
        store.setString("changes_type", "text");
        ASSERT_TRUE(store.flush());
        // The key already holds a string on disk, so this second flush has to replace the type
        // together with the value.
        store.setInteger("changes_type", 5);
        ASSERT_TRUE(store.flush());
        EXPECT_FALSE(store.hasPending());
    }
    SettingsStore store;
    ASSERT_EQ(store.open(file_), Result::Opened);
    EXPECT_EQ(store.getInteger("game_4_5_attempts", 0), 1);
    EXPECT_EQ(store.getInteger("negative", 0), -42);
    EXPECT_TRUE(store.getBool("userLive_1_4", false));
    // Uses get() because getBool() with a default of false could not tell a stored false from a
    // missing key. The same goes for the empty string below.
    EXPECT_EQ(store.get("nothanks"), SettingsStore::Value(false));
    EXPECT_EQ(store.getString("userName_1_4", ""), tricky);
    EXPECT_EQ(store.get("empty"), SettingsStore::Value(std::string()));
    EXPECT_EQ(store.get("changes_type"), SettingsStore::Value(5));
    std::vector<std::string> keys;
    store.forEach(
        [&](const std::string& key, const SettingsStore::Value&) { keys.push_back(key); });
    // forEach is expected in key order, not in the order of writing, and changes_type appears once
    // although it was flushed twice.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"changes_type", "empty", "game_4_5_attempts", "negative",
                                        "nothanks", "userLive_1_4", "userName_1_4"}));
}

// The child writes, flushes, writes again and is killed before it can close anything.
TEST_F(StoreTest, KilledProcessKeepsWhatItFlushedAndNothingElse) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // SIGKILL cannot be caught, so no destructor or close runs in the child. It also never returns
    // into the test runner, which would otherwise carry on with the tests in two processes.
    if (child == 0) {
        SettingsStore store;
        store.open(file_);
        store.setInteger("medal", 2);
        store.setString("name", "Ada");
        store.flush();
        // Written after the flush, so the parent must still find 2, and no "unflushed" key.
        store.setInteger("medal", 3);
        store.setBool("unflushed", true);
        ::kill(::getpid(), SIGKILL);
        ::_exit(99);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The commit lives only in the journal; reopening must recover it.
    ASSERT_TRUE(fs::exists(file_.string() + "-wal"));

    SettingsStore store;
    ASSERT_EQ(store.open(file_), Result::Opened);
    EXPECT_EQ(store.getInteger("medal", 0), 2);
    EXPECT_EQ(store.getString("name", ""), "Ada");
    // Asks for presence, not a value, since a default could hide a key that was wrongly saved.
    EXPECT_FALSE(store.get("unflushed").has_value());
    EXPECT_TRUE(setAsideFiles().empty());
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Builds a database without going through SettingsStore. A failed ASSERT here ends only this
// helper, so the calling test goes on with the failure recorded.
void execSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// damage receives the path where the store will be opened and must create something there, as the
// folder has just been emptied.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

TEST_F(StoreTest, DamagedOrForeignFileIsSetAsideAndAFreshStoreUsed) {
    const DamageCase cases[] = {
        {"garbage bytes",
         [](const fs::path& f) {
             // The pattern is computed from the index, so each run damages the store with the same
             // bytes.
             std::string bytes(8192, '\0');
             for (size_t i = 0; i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>(i * 2654435761u >> 13);
             writeFile(f, bytes);
         }},
        {"text file", [](const fs::path& f) { writeFile(f, "noOfusers_4=3\nuserName_1_4=Ada\n"); }},
        {"directory",
         [](const fs::path& f) {
             // A file inside makes the directory non-empty, so it could not be cleared away by a
             // plain remove.
             fs::create_directory(f);
             writeFile(f / "inside.txt", "x");
         }},
        {"foreign database",
         [](const fs::path& f) {
             execSql(
                 f, "CREATE TABLE notes(id INTEGER, body TEXT); INSERT INTO notes VALUES(1, 'x');");
         }},
        {"same table without our marker",
         [](const fs::path& f) {
             // A valid database with a table of the expected name is still foreign: the name alone
             // must not make it ours.
             execSql(f, "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT, value);");
         }},
        {"store with a corrupt page",
         [](const fs::path& f) {
             {
                 SettingsStore store;
                 store.open(f);
                 for (int i = 0; i < 50; ++i) store.setString("key_" + std::to_string(i), "value");
                 store.flush();
             }
             // Opening for both reading and writing keeps the existing contents; an output-only
             // stream would truncate the file. The first 4096 bytes stay intact, so the file still
             // begins like a real store and the damage lies further in.
             std::fstream out(f, std::ios::binary | std::ios::in | std::ios::out);
             out.seekp(4096);  // the table's first page
             out << std::string(64, '\xee');
         }},
    };
    // The time is written with dashes instead of colons. The optional number at the end leaves
    // room for two files set aside within the same second.
    const std::regex setAsideName(
        R"(fennora\.store\.damaged-\d{4}-\d\d-\d\dT\d\d-\d\d-\d\d(-\d+)?)");

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting each case from an empty folder is what makes the later count of exactly one
        // set-aside file meaningful.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.damage(file_);
        // The directory case has no bytes to compare. For the others the contents are read now,
        // because open() moves the file away.
        const bool wasFile = fs::is_regular_file(file_);
        const auto original = wasFile ? fen::Files::readFile(file_) : std::nullopt;

        testing::internal::CaptureStderr();
        {
            SettingsStore store;
            ASSERT_EQ(store.open(file_), Result::Replaced);
            EXPECT_EQ(store.getInteger("noOfusers_4", 0), 0);
            // Shows that the replacement is a working store on disk and not just an empty one in
            // memory.
            store.setInteger("noOfusers_4", 1);
            ASSERT_TRUE(store.flush());
        }
        const std::string err = testing::internal::GetCapturedStderr();

        const auto aside = setAsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(std::regex_match(aside[0].filename().string(), setAsideName)) << aside[0];
        // Moved, not rewritten: the damaged bytes are there to be looked at.
        if (wasFile) {
            EXPECT_EQ(fen::Files::readFile(aside[0]), original);
        }
        EXPECT_NE(err.find(aside[0].string()), std::string::npos) << err;
        // One line in all, and it names the new place of the file.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

        SettingsStore reopened;
        // Opened, not Replaced: the fresh store took over the original path, so the damage is not
        // met a second time.
        EXPECT_EQ(reopened.open(file_), Result::Opened);
        EXPECT_EQ(reopened.getInteger("noOfusers_4", 0), 1);
    }
}

TEST_F(StoreTest, EmptyFileIsANewStoreAndSecondDamageGetsItsOwnName) {
    // A file of zero bytes holds nothing to lose, so it is treated as new and not set aside.
    writeFile(file_, "");
    {
        SettingsStore store;
        EXPECT_EQ(store.open(file_), Result::Created);
        EXPECT_TRUE(store.setAsidePath().empty());
    }
    // The second round overwrites the store left by the first. Both rounds may fall within one
    // second, so the names must differ by more than the time for two files to remain.
    for (int round = 0; round < 2; ++round) {
        writeFile(file_, "not a store");
        SettingsStore store;
        EXPECT_EQ(store.open(file_), Result::Replaced);
    }
    EXPECT_EQ(setAsideFiles().size(), 2u);
}

TEST_F(StoreTest, UnusableFolderFallsBackToMemory) {
    SettingsStore store;
    // The parent folders do not exist and open() is expected not to create them.
    EXPECT_EQ(store.open(dir_ / "no" / "such" / "folder" / SettingsStore::kFileName),
              Result::MemoryOnly);
    store.setInteger("k", 4);
    // Kept for this run, but never reported as saved.
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.cannotSave());
    EXPECT_FALSE(store.isSaved("k"));
    EXPECT_EQ(store.getInteger("k", 0), 4);
}

// A full disk: the file takes nothing more, every flush fails, one line says so, the values
// stay readable and pending, and the first flush after space comes back saves them all.
TEST_F(StoreTest, AFullDiskKeepsWritesInMemoryAndSavesThemWhenSpaceReturns) {
    {
        SettingsStore store;
        store.open(file_);
        store.setString("userName_1_4", "Ada");
        ASSERT_TRUE(store.flush());
    }
    SettingsStore store;
    ASSERT_EQ(store.open(file_), Result::Opened);
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    // Going past the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error instead, much as a full disk would.
    auto* oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays, so the old value can be restored
    // without privileges.
    rlimit full = before;
    full.rlim_cur = 64 * 1024;  // no file may grow past this: the disk is "full"
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    testing::internal::CaptureStderr();
    // 256 KiB cannot fit under the 64 KiB limit, so the flush has to fail. The small bool after it
    // must wait along with it.
    store.setString("userName_2_4", std::string(256 * 1024, 'b'));
    store.setBool("userLive_2_4", true);
    bool anyFlushSaved = false;
    // flush() stands on the left of || so that it runs in all five rounds, whatever the earlier
    // ones returned.
    for (int i = 0; i < 5; ++i) anyFlushSaved = store.flush() || anyFlushSaved;
    // Noted now and checked later, because the limit applies to every file of the process, test
    // output included. No expectation runs until it is lifted.
    const bool failingWhileFull = store.cannotSave();
    ::setrlimit(RLIMIT_FSIZE, &before);
    const bool savedAfter = store.flush();
    const std::string err = testing::internal::GetCapturedStderr();
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(anyFlushSaved);
    EXPECT_TRUE(failingWhileFull);
    // Five failed flushes give one line and the recovery gives the other.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;  // cannot save; works again
    EXPECT_NE(err.find("cannot save"), std::string::npos) << err;
    EXPECT_TRUE(savedAfter);
    EXPECT_FALSE(store.cannotSave());
    store.close();
    SettingsStore reopened;
    ASSERT_EQ(reopened.open(file_), Result::Opened);
    EXPECT_EQ(reopened.getString("userName_1_4"), "Ada");
    EXPECT_TRUE(reopened.getBool("userLive_2_4"));
}

// Runs `check` as a user who owns nothing here (root may write anywhere); its status is the
// child's exit code, 0 for success.
int runUnprivileged(const std::function<int()>& check) {
    // Privileges are dropped in a child because a process that has given up root this way cannot
    // take it back for the remaining tests.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group is changed first, since after setuid the process would no longer be allowed to
        // change it. Exit code 90 stays clear of the small codes that the check returns.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(90);
        const int rc = check();
        // _exit does not flush stdio buffers, so anything still buffered would be lost without
        // this.
        std::fflush(nullptr);
        ::_exit(rc);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal is reported as 100 plus its number, for example 109 for SIGKILL
    // (9), so a crash never looks like success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// A store the user may read but not change: the profiles in it are there, writes stay in
// memory, one line says so, nothing is set aside and the file is left as it was.
TEST_F(StoreTest, AReadOnlyFileOrFolderOpensTheProfilesReadOnly) {
    // The second case has a writable file, but SQLite also needs to create its journal files
    // beside it, which a read-only folder forbids.
    struct Case {
        const char* name;
        fs::perms file, folder;
    } cases[] = {
        {"read-only file", fs::perms(0444), fs::perms(0777)},
        {"read-only folder, writable file", fs::perms(0666), fs::perms(0555)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have left the folder at 0555, where an ordinary user cannot delete
        // anything.
        fs::permissions(dir_, fs::perms(0777));
        fs::remove_all(dir_ / "x");
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        {
            SettingsStore store;
            store.open(file_);
            store.setInteger("noOfusers_4", 1);
            store.setString("userName_1_4", "Ada");
            store.setBool("userLive_1_4", true);
            ASSERT_TRUE(store.flush());
        }
        const auto original = fen::Files::readFile(file_);
        fs::permissions(file_, c.file);
        fs::permissions(dir_, c.folder);
        // Lies outside dir_, which the child may be unable to write to.
        const fs::path errFile =
            fs::path(testing::TempDir()) / ("store_ro_err_" + std::to_string(::getpid()));
        // Expectations that fail in the child would not reach the parent's results, so each step
        // has its own exit code, 1 to 5, and 0 means that all of them held.
        const int rc = runUnprivileged([&] {
            std::freopen(errFile.c_str(), "w", stderr);
            SettingsStore store;
            if (store.open(file_) != Result::ReadOnly) return 1;
            if (store.getString("userName_1_4") != "Ada" || !store.getBool("userLive_1_4"))
                return 2;
            store.setInteger("noOfusers_4", 2);
            // Both flushes must fail, and the line count below shows that the second adds no
            // message.
            if (store.flush() || store.flush()) return 3;
            if (!store.cannotSave() || store.isSaved("noOfusers_4")) return 4;
            if (store.getInteger("noOfusers_4") != 2) return 5;
            return 0;
        });
        // Write access is given back before any expectation, so that the next case and TearDown
        // can delete the files.
        fs::permissions(dir_, fs::perms(0777));
        const std::string err = fen::Files::readFile(errFile).value_or("");
        fs::remove(errFile);
        EXPECT_EQ(rc, 0) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("read-only"), std::string::npos) << err;
        EXPECT_EQ(fen::Files::readFile(file_), original);
        EXPECT_TRUE(setAsideFiles().empty());
    }
}

// The journal of a damaged file holds commits that were never folded in: it moves aside
// with the file as it was, never folded into it or deleted.
TEST_F(StoreTest, ADamagedStoreKeepsItsJournalBesideIt) {
    const fs::path live = dir_ / "live.store";
    sqlite3* writer = nullptr;
    {
        SettingsStore store;
        store.open(live);
        // Starting at 1000 gives all keys the same length, key_1000 to key_1299. The 300 values of
        // 100 bytes fill 30000 bytes, well over one 4096-byte page, so the last page can be
        // damaged apart from the one being updated.
        for (int i = 0; i < 300; ++i)
            store.setString("key_" + std::to_string(1000 + i), std::string(100, 'v'));
        ASSERT_TRUE(store.flush());
    }
    // A second commit that stays in the journal: the writer is still open when copied.
    ASSERT_EQ(sqlite3_open(live.c_str(), &writer), SQLITE_OK);
    // With automatic checkpoints off, the update stays in the -wal file. Closing the last
    // connection would fold it in and remove the journal, so both files are copied while the
    // writer is open.
    sqlite3_exec(writer,
                 "PRAGMA wal_autocheckpoint=0;"
                 "UPDATE settings SET value = 'journal' WHERE key = 'key_1000'",
                 nullptr, nullptr, nullptr);
    fs::copy_file(live, file_);
    fs::copy_file(live.string() + "-wal", file_.string() + "-wal");
    sqlite3_close(writer);
    // Read before the store opens the copy, as the reference for the comparison at the end.
    const auto journal = fen::Files::readFile(file_.string() + "-wal");
    ASSERT_TRUE(journal && !journal->empty());
    {
        // The last page, which the journal's commit did not touch.
        std::fstream out(file_, std::ios::binary | std::ios::in | std::ios::out);
        // The start of the last page: a file of 10 pages, 40960 bytes, would be damaged from byte
        // 36864 on.
        out.seekp(static_cast<std::streamoff>(fs::file_size(file_) - 4096));
        out << std::string(64, '\xee');
    }
    testing::internal::CaptureStderr();
    SettingsStore store;
    EXPECT_EQ(store.open(file_), Result::Replaced);
    // The text is dropped; capturing just keeps the expected message out of the test output.
    testing::internal::GetCapturedStderr();
    const auto aside = setAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fen::Files::readFile(aside[0].string() + "-wal"), journal);
    // The fresh store may have a journal of its own under this name, so its presence is fine. It
    // must not be the old one, whose commits belong to the damaged file.
    EXPECT_FALSE(fs::exists(file_.string() + "-wal") &&
                 fen::Files::readFile(file_.string() + "-wal") == journal);
}

}  // namespace
}  // namespace fen
