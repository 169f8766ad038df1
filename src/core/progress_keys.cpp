/*
 * Builds the names of the persistent keys from user, group, game and attempt numbers, and reads
 * and writes their values through one store. The key functions only return StoreKey objects; the
 * store is touched when get() or set() is called on them. Writes are committed by flush(), which
 * holds back while a OneCommit is alive. The functions at the end group related writes before a
 * single flush.
 */
#include "core/progress_keys.h"

#include <cstdarg>
#include <cstdio>

#include "platform/base/utf8.h"
#include "platform/store/settings_store.h"

namespace fen::core::keys {

namespace {
// Null selects the shared store. The pointer is not owned, so a store passed to useStore must
// outlive its use here.
fen::SettingsStore* current = nullptr;

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
    // vsnprintf cuts a longer result at 95 characters, which could make two keys share a name. The
    // longest pattern, an attempt's user ID, has 22 fixed characters and three ints of at most 11
    // each, so 55.
    char buf[96];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buf, sizeof buf, pattern, args);
    va_end(args);
    return buf;
}
}  // namespace

fen::SettingsStore& store() {
    return current ? *current : fen::SettingsStore::shared();
}
void useStore(fen::SettingsStore* s) {
    current = s;
}
namespace {
int openCommits = 0;  // OneCommit objects alive
}  // namespace

bool flush() {
    // With a OneCommit open this returns true although nothing has been committed yet.
    return openCommits > 0 || store().flush();
}

OneCommit::OneCommit() {
    ++openCommits;
}
OneCommit::~OneCommit() {
    // Only the outermost object commits: with two nested, the inner end takes the count from 2 to
    // 1 and writes nothing.
    if (--openCommits == 0) store().flush();
}

template <>
int StoreKey<int>::get() const {
    return store().getInteger(name_, fallback_);
}
template <>
void StoreKey<int>::set(const int& v) const {
    store().setInteger(name_, v);
}
template <>
bool StoreKey<bool>::get() const {
    return store().getBool(name_, fallback_);
}
template <>
void StoreKey<bool>::set(const bool& v) const {
    store().setBool(name_, v);
}
template <>
std::string StoreKey<std::string>::get() const {
    std::string text = store().getString(name_, fallback_);
    // A character takes at least one byte, so a text within the limit in bytes needs no counting.
    // With a limit of 64, a name of 50 two-byte characters has 100 bytes, is counted, and stays
    // whole.
    if (text.size() > maxChars_ && fen::utf8::length(text) > maxChars_)
        text = fen::utf8::prefix(text, maxChars_);
    return text;
}
template <>
void StoreKey<std::string>::set(const std::string& v) const {
    // Stored uncut: the limit applies only when the text is read.
    store().setString(name_, v);
}

IntKey noOfUsers(int g) {
    return {format("noOfusers_%d", g), 0};
}
TextKey userName(int u, int g) {
    return {format("userName_%d_%d", u, g), "", kNameLimit};
}
BoolKey userLive(int u, int g) {
    return {format("userLive_%d_%d", u, g), false};
}
IntKey userIdServer(int u, int g) {
    return {format("userIDServer_%d_%d", u, g), 0};
}
IntKey dashboardOutboxFirst() {
    // Both outbox counters start at 0, and equal counters mean that no report is waiting.
    return {"dashboardOutboxFirst", 0};
}
IntKey dashboardOutboxNext() {
    return {"dashboardOutboxNext", 0};
}
TextKey dashboardOutboxEntry(int n) {
    return {format("dashboardOutbox_%d", n), ""};
}
IntKey selectedChar(int u) {
    return {format("u%d_selected_char", u), 0};
}
IntKey charSelect(int u) {
    return {format("u%d_char_select", u), 0};
}

IntKey curBoyTop(int u) {
    return {format("u%d_cur_boy_top", u), 2};
}
IntKey curBoyBot(int u) {
    return {format("u%d_cur_boy_bot", u), 8};
}
IntKey curBoyShoe(int u) {
    return {format("u%d_cur_boy_shoe", u), 5};
}
IntKey curGirlTop(int u) {
    return {format("u%d_cur_girl_top", u), 1};
}
IntKey curGirlBot(int u) {
    return {format("u%d_cur_girl_bot", u), 6};
}
IntKey curGirlShoe(int u) {
    return {format("u%d_cur_girl_shoe", u), 2};
}

BoolKey helpOpened(int u) {
    return {format("u%d_helpOpened", u), false};
}
BoolKey tutorialClicked(int u, int g) {
    return {format("u%d_tutorialClicked_%d", u, g), false};
}

BoolKey preTestTaken(int u, int g) {
    // The odd spellings here and below are the names under which results are saved; correcting one
    // would make existing results read as the fallback.
    return {format("u%d_pretesttty_%d", u, g), false};
}
IntKey preTestScore(int u, int g) {
    return {format("u%d_preT_scoreee_%d", u, g), 0};
}
IntKey postTestAttempts(int u, int g) {
    return {format("u%d_attemtsss_%d", u, g), 0};
}
IntKey postTestScore(int u, int g, int a) {
    return {format("u%d_postT_scoreee_%d_%d", u, g, a), 0};
}
BoolKey preTestDone(int u, int g) {
    return {format("u%d_preTestDone_%d", u, g), false};
}
BoolKey postTestDone(int u, int g) {
    return {format("u%d_postTestDone_%d", u, g), false};
}

IntKey medal(int u, int g, int id) {
    return {format("u%d_medal_%d_%d", u, g, id), 0};
}
IntKey flawless(int u, int g, int id) {
    return {format("u%d_flawless_%d_%d", u, g, id), 0};
}
IntKey gameAttempts(int g, int id) {
    // Attempt keys carry no user number: all profiles share one history per group and game, which
    // is why each entry also stores its user ID.
    return {format("game_%d_%d_attempts", g, id), 0};
}
IntKey gameAttemptScore(int g, int id, int a) {
    return {format("game_%d_%d_attempt_%d_score", g, id, a), 0};
}
IntKey gameAttemptUserId(int g, int id, int a) {
    return {format("game_%d_%d_attempt_%d_userId", g, id, a), 0};
}
BoolKey showAdOnce(int g, int id) {
    return {format("showAdOnce_%d_%d", g, id), false};
}
BoolKey showAd(int g, int id) {
    return {format("showAd_%d_%d", g, id), false};
}

BoolKey showRating(int g) {
    return {format("showRating_%d", g), false};
}
TextKey currentVersionString() {
    return {"currentversionstring", ""};
}
BoolKey ratedCurrentVersion() {
    return {"ratedcurrentversion", false};
}
BoolKey noThanks() {
    return {"nothanks", false};
}

// Each of these is one commit: a count flushed before the entry it counts would, after a
// kill, point at an attempt with score 0 and user 0.
int appendGameAttempt(int group, int gameId, int score, int userId) {
    // Attempts are numbered from 1, so the stored count is also the number of the newest entry: a
    // count of 2 makes this play attempt 3.
    const int n = gameAttempts(group, gameId).get() + 1;
    gameAttempts(group, gameId).set(n);
    gameAttemptScore(group, gameId, n).set(score);
    gameAttemptUserId(group, gameId, n).set(userId);
    flush();
    return n;
}

int appendPostTest(int userId, int group, int score) {
    const int n = postTestAttempts(userId, group).get() + 1;
    postTestAttempts(userId, group).set(n);
    postTestScore(userId, group, n).set(score);
    flush();
    return n;
}

void storePreTest(int userId, int group, int score) {
    preTestTaken(userId, group).set(true);
    preTestScore(userId, group).set(score);
    flush();
}

bool raiseMedal(int userId, int group, int gameId, int grade) {
    IntKey key = medal(userId, group, gameId);
    // An equal grade counts as no change: with 2 stored, another 2 returns false without a flush,
    // while 3 is saved and returns true.
    if (grade <= key.get()) return false;
    key.set(grade);
    flush();
    return true;
}

}  // namespace fen::core::keys
