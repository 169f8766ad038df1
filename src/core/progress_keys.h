#pragma once

#include <cstddef>
#include <string>

namespace fen {
class SettingsStore;
}

// The one table of persistent keys: every key the game reads or writes is named here and
// nowhere else, with its type and the value a read yields when it was never written.
namespace fen::core::keys {

// The longest text any stored string is read as, in characters; a longer one is damage (or a
// hand-edited file) and is cut when read, so a million-character name costs nothing.
inline constexpr size_t kTextLimit = 1024;
// A profile name: the name field takes nine; names from the dashboard may be longer.
inline constexpr size_t kNameLimit = 64;
// User IDs are handed out one by one; a stored count beyond this is damage.
inline constexpr int kMostProfileIds = 10000;

template <class T>
class StoreKey {
  public:
    StoreKey(std::string name, T fallback, size_t maxChars = kTextLimit)
        : name_(std::move(name)), fallback_(fallback), maxChars_(maxChars) {}
    const std::string& name() const { return name_; }
    T fallback() const { return fallback_; }
    T get() const;
    void set(const T& value) const;

  private:
    std::string name_;
    T fallback_;
    size_t maxChars_;  // strings only
};

using IntKey = StoreKey<int>;
using BoolKey = StoreKey<bool>;
using TextKey = StoreKey<std::string>;

// The store the keys read and write (the shared one unless a test swaps it).
fen::SettingsStore& store();
void useStore(fen::SettingsStore* s);
// Commits every write since the last flush; called before each scene change. While a
// OneCommit lives it commits nothing: its end does, once.
bool flush();

// Writes made while one lives, flushes included, become one commit when it ends, so a kill
// leaves all of them or none (a round's medal, flawless mark and attempt, say).
class OneCommit {
  public:
    OneCommit();
    ~OneCommit();
    OneCommit(const OneCommit&) = delete;
    OneCommit& operator=(const OneCommit&) = delete;
};

// Profiles (numbers: user ID, group).
IntKey noOfUsers(int group);
TextKey userName(int userId, int group);
BoolKey userLive(int userId, int group);
IntKey userIdServer(int userId, int group);
IntKey selectedChar(int userId);
IntKey charSelect(int userId);

// Outfits: item numbers, with the outfit a profile wears until one is confirmed.
IntKey curBoyTop(int userId);
IntKey curBoyBot(int userId);
IntKey curBoyShoe(int userId);
IntKey curGirlTop(int userId);
IntKey curGirlBot(int userId);
IntKey curGirlShoe(int userId);

// Home room.
BoolKey helpOpened(int userId);
BoolKey tutorialClicked(int userId, int group);

// Tests.
BoolKey preTestTaken(int userId, int group);
IntKey preTestScore(int userId, int group);
IntKey postTestAttempts(int userId, int group);
IntKey postTestScore(int userId, int group, int attempt);
BoolKey preTestDone(int userId, int group);
BoolKey postTestDone(int userId, int group);

// Games (numbers: user ID, group, game ID, attempt).
IntKey medal(int userId, int group, int gameId);
IntKey flawless(int userId, int group, int gameId);
IntKey gameAttempts(int group, int gameId);
IntKey gameAttemptScore(int group, int gameId, int attempt);
IntKey gameAttemptUserId(int group, int gameId, int attempt);
// One-time cross-promotion flags, set by a gold medal (numbers: group, game ID).
BoolKey showAdOnce(int group, int gameId);
BoolKey showAd(int group, int gameId);

// Rating prompt.
BoolKey showRating(int group);
TextKey currentVersionString();
BoolKey ratedCurrentVersion();
BoolKey noThanks();

// Dashboard score reports that could not reach the service, waiting to be sent again:
// entries first .. next-1 in order, each the report's numbers joined by commas.
IntKey dashboardOutboxFirst();
IntKey dashboardOutboxNext();
TextKey dashboardOutboxEntry(int n);

// Writes that come in fixed orders, each step flushed.
// Appends a finished play to the game's attempt history; returns its attempt number.
int appendGameAttempt(int group, int gameId, int score, int userId);
// Stores a post-test score under the next attempt number; returns that number.
int appendPostTest(int userId, int group, int score);
void storePreTest(int userId, int group, int score);
// Medals are only ever raised; returns true when the stored medal changed.
bool raiseMedal(int userId, int group, int gameId, int grade);

}  // namespace fen::core::keys
