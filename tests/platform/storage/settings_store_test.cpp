/*
 * Checks that settings keep their value and kind across a reopen, and that damage, failed writes
 * and a killed process never leave a mixed state behind. Values change in memory first; Save
 * writes them in the background, while Flush or closing the store puts them on disk before
 * returning. The tests therefore open a second SettingsStore on the same path to see what the disk
 * really holds. Recovery rests on a ".prev" copy of the last good file and on ".damaged-N" names
 * for what could not be read.
 */
#include "platform/storage/settings_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::Color;
using platform::SettingsStore;
using test_support::ReadText;
using test_support::WriteText;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The folder must be declared before the path, because members are initialised in that order and
// the path is built from the folder.
class SettingsStoreTest : public testing::Test {
 protected:
  test_support::TempFolder folder_;
  fs::path file_ = folder_.path() / "settings.json";
};

TEST_F(SettingsStoreTest, EveryKindOfValueSurvivesAReopenAsItsOwnKind) {
  const Color paint{0.1f, 0.5f, 1.0f, 0.25f};
  {
    SettingsStore store(file_);
    store.SetInt("quality", -3);
    store.SetFloat("DayTime", 0.1f);
    store.SetFloat("whole", 18.0f);
    store.SetDouble("odometer", 0.1);
    store.SetBool("isOnline", true);
    store.SetString("CarName", "Нива 🚗");
    store.SetString("пусто", "");
    store.SetColor("paint", paint);
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
  }  // closing writes what is pending

  SettingsStore store(file_);
  EXPECT_EQ(store.GetInt("quality"), -3);
  EXPECT_EQ(store.GetFloat("DayTime"), 0.1f);
  EXPECT_EQ(store.GetFloat("whole"), 18.0f);
  EXPECT_EQ(store.GetInt("whole", -1), -1);  // a whole float stays a float
  EXPECT_EQ(store.GetDouble("odometer"), 0.1);
  EXPECT_EQ(store.GetFloat("odometer", -1), -1);  // a double stays a double
  EXPECT_TRUE(store.GetBool("isOnline"));
  EXPECT_EQ(store.GetString("CarName"), "Нива 🚗");
  EXPECT_TRUE(store.HasKey("пусто"));
  EXPECT_EQ(store.GetColor("paint"), paint);
  EXPECT_FALSE(store.HasKey("gone"));

  // DeleteAll followed by Flush must reach the disk while this store is still open, which the
  // fresh store confirms.
  store.DeleteAll();
  store.Flush();
  EXPECT_FALSE(SettingsStore(file_).HasKey("quality"));
}

TEST_F(SettingsStoreTest, SaveWritesInTheBackground) {
  SettingsStore store(file_);
  store.SetInt("stars", 5);
  store.Save();
  // The deadline only bounds a write that never arrives; normally the loop ends as soon as a fresh
  // store reads 5.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (SettingsStore(file_).GetInt("stars") != 5 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(SettingsStore(file_).GetInt("stars"), 5);
}

TEST_F(SettingsStoreTest, IntAndBoolReadAsEachOtherAndOtherKindsAsTheFallback) {
  SettingsStore store(file_);
  store.SetBool("on", true);
  store.SetBool("off", false);
  store.SetInt("seven", 7);
  store.SetInt("zero", 0);
  store.SetString("text", "5");
  store.SetFloat("half", 0.5f);

  EXPECT_EQ(store.GetInt("on"), 1);
  // The fallback 9 differs from the stored value, so a result of 0 proves that false was read and
  // not treated as missing.
  EXPECT_EQ(store.GetInt("off", 9), 0);
  EXPECT_TRUE(store.GetBool("seven"));
  EXPECT_FALSE(store.GetBool("zero", true));

  const Color fallback{1, 0, 0, 1};
  // The text "5" is not parsed as a number; a value of another kind yields the fallback.
  EXPECT_EQ(store.GetInt("text", -1), -1);
  EXPECT_EQ(store.GetInt("half", -1), -1);
  EXPECT_TRUE(store.GetBool("text", true));
  // An int is not widened to a float, nor a float to a double, so the caller must read with the
  // kind it wrote.
  EXPECT_EQ(store.GetFloat("seven", 2.5f), 2.5f);
  EXPECT_EQ(store.GetDouble("half", 3.0), 3.0);
  EXPECT_EQ(store.GetString("seven", "none"), "none");
  EXPECT_EQ(store.GetColor("half", fallback), fallback);
  EXPECT_EQ(store.GetInt("missing", 42), 42);
}

// Leaves the file at {"stars": 250, "CarName": "Niva"} and its previous copy at {"stars": 100}.
void WriteTwoStates(const fs::path& file) {
  // Two flushes are needed: the second makes the file written by the first the previous copy.
  SettingsStore store(file);
  store.SetInt("stars", 100);
  store.Flush();
  store.SetInt("stars", 250);
  store.SetString("CarName", "Niva");
  store.Flush();
}

fs::path Aside(const fs::path& file, int number) { return file.string() + ".damaged-" + std::to_string(number); }

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideAndThePreviousGoodCopyIsUsed) {
  // One way to spoil a file: make receives the good text and returns what is written in its place.
  struct Damage {
    const char* name;
    std::function<std::string(const std::string& good)> make;
  };
  const Damage damages[] = {
      {"cut short", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
      {"garbage", [](const std::string&) { return std::string("\x01\xfe{{ not json"); }},
      {"not an object", [](const std::string&) { return std::string("[1, 2, 3]"); }},
      {"empty", [](const std::string&) { return std::string(); }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // A folder for each kind of damage keeps the previous copies apart and lets every case expect
    // the number 1 in the aside name.
    fs::path file = folder_.path() / damage.name / "settings.json";
    WriteTwoStates(file);
    std::string damaged = damage.make(ReadText(file));
    WriteText(file, damaged);

    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("stars"), 100);
    // CarName was set only in the second state, so its absence proves that the previous copy was
    // taken whole and not merged with the damaged one.
    EXPECT_FALSE(store.HasKey("CarName"));
    EXPECT_EQ(ReadText(Aside(file, 1)), damaged);
    EXPECT_THAT(test_support::CurrentErrors().Take(), ElementsAre(HasSubstr("damaged")));
  }
}

TEST_F(SettingsStoreTest, WithBothCopiesDamagedTheStoreStartsEmptyAndKeepsBoth) {
  WriteTwoStates(file_);
  WriteText(file_, "{\"stars\": 25");
  WriteText(file_.string() + ".prev", "{\"stars\"");
  {
    SettingsStore store(file_);
    EXPECT_FALSE(store.HasKey("stars"));
    // One error for each of the two damaged files.
    EXPECT_EQ(test_support::CurrentErrors().Take().size(), 2u);
    // Written when the scope closes, which shows that a store that started empty can still save.
    store.SetInt("stars", 7);
  }
  EXPECT_EQ(ReadText(Aside(file_, 1)), "{\"stars\": 25");
  EXPECT_EQ(ReadText(Aside(file_.string() + ".prev", 1)), "{\"stars\"");
  EXPECT_EQ(SettingsStore(file_).GetInt("stars"), 7);
}

// Makes every write past `bytes` fail with EFBIG, as a full disk would; SIGXFSZ is ignored so the process lives.
class FileSizeLimit {
 public:
  // The signal is ignored in the initialiser, before the limit drops, because SIGXFSZ ends the
  // process by default.
  explicit FileSizeLimit(rlim_t bytes) : old_signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &old_limit_);
    rlimit limit = old_limit_;
    // Only the soft limit is lowered; an ordinary process may raise it again up to the untouched
    // hard limit.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Lifts the limit before restoring the signal handler, so no write can meet the low limit with
  // the default action in place.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_limit_);
    std::signal(SIGXFSZ, old_signal_);
  }
  // A copy would restore the limit and the handler a second time when destroyed.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  void (*old_signal_)(int);
  rlimit old_limit_;
};

TEST_F(SettingsStoreTest, AFailedWriteIsLoggedOnceKeepsTheValuesAndSucceedsOnRetry) {
  SettingsStore store(file_);
  store.SetInt("stars", 1);
  store.Flush();
  {
    // Sixteen bytes are too few for the new state: even {"stars":2,"CarName":"Niva"} without
    // spaces takes 28.
    FileSizeLimit full_disk(16);
    store.SetInt("stars", 2);
    store.SetString("CarName", "Niva");
    store.Flush();
    EXPECT_THAT(test_support::CurrentErrors().Take(), ElementsAre(HasSubstr("not written")));

    store.SetInt("stars", 3);
    store.Flush();
    EXPECT_THAT(test_support::CurrentErrors().Take(), IsEmpty());  // one error for a run of failures
    EXPECT_EQ(store.GetInt("stars"), 3);
    // The failed writes have left the earlier file in place, so a fresh store still reads 1.
    EXPECT_EQ(SettingsStore(file_).GetInt("stars"), 1);
  }
  // No value is set after the limit is lifted, so this succeeds only if the failed changes were
  // still pending.
  store.Flush();
  SettingsStore reopened(file_);
  EXPECT_EQ(reopened.GetInt("stars"), 3);
  EXPECT_EQ(reopened.GetString("CarName"), "Niva");
}

// A state is whole when every key holds the same number.
constexpr int kKeysPerState = 200;

std::string Key(int index) { return "key" + std::to_string(index); }

// Runs in the child until it is killed: writes states 1, 2, 3 ... on from what the file holds, mostly with Save,
// and every fifth with Flush, after which it reports the state's number.
[[noreturn]] void WriteStatesForever(const fs::path& file, int report) {
  SettingsStore store(file);
  for (int state = store.GetInt("state") + 1;; ++state) {
    for (int i = 0; i < kKeysPerState; ++i) store.SetInt(Key(i), state);
    // The length follows the state, so the file size varies too: state 70 gives 70 % 64 = 6
    // letters.
    store.SetString("text", std::string(static_cast<size_t>(state % 64), 'x'));
    store.SetInt("state", state);
    if (state % 5 != 0) {
      store.Save();
      continue;
    }
    store.Flush();
    // Reported only after Flush returns, so any number the parent reads names a state that is
    // already on disk. On failure _exit leaves without running the destructors and exit handlers
    // copied from the parent.
    if (::write(report, &state, sizeof state) != sizeof state) ::_exit(1);
  }
}

TEST_F(SettingsStoreTest, AKillDuringWritesLeavesTheLastOrPreviousWholeState) {
  // All rounds use the same file, so each child carries on from the state that the previous kill
  // left.
  constexpr int kRounds = 12;
  constexpr int kMicrosecondsBetweenKills = 170;  // spreads the kills over the phases of a write
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe_ends[0]);
      // Does not return, so the child never runs the parent's checks below.
      WriteStatesForever(file_, pipe_ends[1]);
    }
    ::close(pipe_ends[1]);
    int flushed = 0;
    // Waits for one to four reports: in round 0 a single report arrives, for state 5.
    for (int reports = 1 + round % 4; reports > 0; --reports) {
      // The parent has closed its own write end, so a child that dies early makes read return 0
      // and fail here instead of blocking.
      ASSERT_EQ(::read(pipe_ends[0], &flushed, sizeof flushed), static_cast<ssize_t>(sizeof flushed));
    }
    ::usleep(static_cast<useconds_t>(round * kMicrosecondsBetweenKills));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(pipe_ends[0]);

    SettingsStore store(file_);
    int state = store.GetInt("state", -1);
    // Background saves may have gone beyond the last report, but a flushed state must not be lost.
    EXPECT_GE(state, flushed);
    EXPECT_EQ(store.GetString("text"), std::string(static_cast<size_t>(state % 64), 'x'));
    // One key with another number would mean that parts of two states were mixed.
    for (int i = 0; i < kKeysPerState; ++i) ASSERT_EQ(store.GetInt(Key(i), -1), state) << Key(i);
  }
}

}  // namespace
