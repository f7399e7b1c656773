// Damaged files at DIVEVED's start: activeDir, the season's game-state file,
// the automatic-series file and the schedule. DIVEVED starts and builds its
// schedule window from each damaged copy; it never crashes or hangs, and
// when it refuses a file it names it readably and has written nothing.

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <tuple>

#include "common/formats/damaged_file_test_support.h"
#include "common/formats/game_state_file.h"
#include "common/formats/season_catalogue.h"
#include "common/formats/text_form.h"
#include "diveved/season/diveved_test_support.h"
#include "diveved/season/schedule_reader.h"
#include "diveved/season/schedule_views.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::Damage;
using testing_support::NamesFileReadably;

// What DIVEVED may write while it starts on the 1995 American League: the
// data root's own files and the season folder. Each file by size, change
// time and inode, which a rename or an in-place write changes.
using Fingerprint = std::map<std::string, std::tuple<uintmax_t, long long, ino_t>>;

void AddFile(Fingerprint& out, const fs::path& file) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) return;
  out[file.string()] = {static_cast<uintmax_t>(st.st_size),
                        static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec, st.st_ino};
}

Fingerprint FingerprintOf(const fs::path& root, const fs::path& season) {
  Fingerprint out;
  for (const auto& entry : fs::directory_iterator(root))
    if (!entry.is_directory()) AddFile(out, entry.path());
  for (const auto& entry : fs::recursive_directory_iterator(season)) AddFile(out, entry.path());
  return out;
}

// No control characters (a file name's own letters beyond ASCII may stay).
bool Readable(const std::string& what) {
  for (char ch : what)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) return false;
  return true;
}

bool PlainAscii(const std::string& text) {
  for (char ch : text)
    if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7f) return false;
  return true;
}

class DivevedFilesFuzz : public DivevedSeason {
 protected:
  // A few thousand damaged copies of one file; `which` picks it.
  void DamagedCopiesAreRefusedByNameNeverCrashedOnNeverWritten(int which);
};

void DivevedFilesFuzz::DamagedCopiesAreRefusedByNameNeverCrashedOnNeverWritten(int which) {
  Start(1);  // 1995 AL, named in activeDir with its state file written
  const fs::path season = d_->SeasonFolderPath();
  struct Target {
    const char* name;
    fs::path file;
    size_t recordLength;  // 0 for a text file
  };
  const Target targets[] = {
      {"activeDir", ActiveDirPath(root_), 0},
      {"game-state file", ResolveCaseInsensitive(season, "TVRVAL95al"), 0},
      {"automatic-series file", ResolveCaseInsensitive(season, "AutoSeries"), kAutoSeriesRecordLength},
      {"schedule", *ScheduleFile(season, 1), kScheduleRecordLength},
  };
  const Target& target = targets[which];
  SCOPED_TRACE(target.name);
  ASSERT_TRUE(fs::is_regular_file(target.file)) << target.file;
  const std::string good = ReadWholeFile(target.file);

  // The start and the schedule window, as the user opens it.
  const auto startAndShowSchedule = [&] {
    d_ = std::make_unique<Diveved>(root_, view_, launcher_);
    d_->random = std::make_unique<SeededRandom>(3);
    const StartOutcome outcome = StartDiveved(*d_);
    const int code = d_->state.LeagueSeasonCode;
    // The schedule window opens only on an installed season.
    if (!outcome.launched && code >= 1 && code <= kLeagueSeasonCount && HasScheduleReader(code) &&
        fs::is_directory(d_->SeasonFolderPath())) {
      ScheduleWindowModel model;
      LoadScheduleWindow(*d_, model);
    }
  };
  startAndShowSchedule();
  ASSERT_TRUE(launcher_.launched.empty()) << "the demo season starts an automatic run";
  const Fingerprint settled = FingerprintOf(root_, season);

  Damage damage(1995);
  int refused = 0, namedTarget = 0;
  // Each case starts DIVEVED and builds its schedule window whole, which
  // reads the season's rosters, statistics and the database: a few dozen
  // cases keep the test quick.
  const int cases = 40;
  for (int i = 0; i < cases; ++i) {
    const std::string bytes =
        target.recordLength == 0 ? damage.Text(good, i, 300) : damage.Binary(good, i, target.recordLength);
    WriteFileWhole(target.file, bytes, false);
    const Fingerprint before = FingerprintOf(root_, season);
    view_.messages.clear();
    launcher_.launched.clear();
    try {
      startAndShowSchedule();
    } catch (const DataFileError& e) {
      ++refused;
      if (e.File() == target.file) ++namedTarget;
      // The file is named first (its name escaped where it holds control characters).
      ASSERT_TRUE(Readable(e.what())) << i << ": " << ReadableText(e.what(), 400);
      if (PlainAscii(e.File().string())) {
        ASSERT_TRUE(NamesFileReadably(e.what(), e.File())) << i;
      }
      ASSERT_EQ(FingerprintOf(root_, season), before) << i << ": " << e.what();
    }
    for (const std::string& message : view_.messages) ASSERT_TRUE(Readable(message)) << i << ": " << message;
    // A damaged file that was taken (a game mode of an automatic run, a
    // start at game 1) may lead DIVEVED to write: the next case starts
    // from the settled files again.
    if (FingerprintOf(root_, season) != before || ReadWholeFile(target.file) != bytes) {
      fs::remove_all(root_);
      fs::copy(*demo_, root_, fs::copy_options::recursive);
      Start(1);
      startAndShowSchedule();
    }
  }
  WriteFileWhole(target.file, good, false);
  RecordProperty("refused", refused);
  if (target.recordLength != 0) {
    EXPECT_GT(namedTarget, 0);  // the record files are refused, by name
  }
}

TEST_F(DivevedFilesFuzz, ActiveDir) { DamagedCopiesAreRefusedByNameNeverCrashedOnNeverWritten(0); }
TEST_F(DivevedFilesFuzz, GameStateFile) { DamagedCopiesAreRefusedByNameNeverCrashedOnNeverWritten(1); }
TEST_F(DivevedFilesFuzz, AutomaticSeriesFile) { DamagedCopiesAreRefusedByNameNeverCrashedOnNeverWritten(2); }
TEST_F(DivevedFilesFuzz, Schedule) { DamagedCopiesAreRefusedByNameNeverCrashedOnNeverWritten(3); }

}  // namespace
}  // namespace tvr
