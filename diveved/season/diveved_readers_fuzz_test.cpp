// DIVEVED's own readers over a few thousand damaged copies each: the
// automatic-series record, the schedule as the schedule window reads it (with
// the clubs from the database) and the home club's weather record. Each is
// taken or refused by name with a readable message, and nothing is written.
// And the schedule window of a season that is not installed writes nothing.

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <tuple>

#include "common/formats/damaged_file_test_support.h"
#include "common/formats/game_state_file.h"
#include "common/formats/weather_record.h"
#include "diveved/season/diveved_test_support.h"
#include "diveved/season/schedule_reader.h"
#include "diveved/season/schedule_views.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::Damage;
using testing_support::NamesFileReadably;

// The files of the given folders (not their subfolders) by size, change time
// and inode, which any write, in place or by rename, changes: the data root
// and the season folder, where a reader that wrote would write.
using Fingerprint = std::map<std::string, std::tuple<uintmax_t, long long, ino_t>>;

Fingerprint FingerprintOf(std::initializer_list<fs::path> folders) {
  Fingerprint out;
  for (const fs::path& folder : folders)
    for (const auto& entry : fs::directory_iterator(folder)) {
      struct stat st {};
      if (testing_support::IsLogIndex(entry.path()) || ::lstat(entry.path().c_str(), &st) != 0) continue;
      out[entry.path().string()] = {static_cast<uintmax_t>(st.st_size),
                                    static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                                    st.st_ino};
    }
  return out;
}

// The names of the files that differ between two fingerprints.
std::string Changed(const Fingerprint& before, const Fingerprint& after) {
  std::string out;
  for (const auto& [name, print] : after)
    if (!before.contains(name) || before.at(name) != print) out += name + " ";
  for (const auto& [name, print] : before)
    if (!after.contains(name)) out += name + " (gone) ";
  return out;
}

class DivevedReadersFuzz : public DivevedSeason {
 protected:
  struct Reader {
    const char* name;
    fs::path file;
    size_t recordLength;
    int cases;
    std::function<void(Damage&)> read;
  };
  // A few thousand damaged copies of one file, each read by `reader`; a
  // refusal names the file (or, for a club number the season does not
  // know, the database) readably, and no case writes anything.
  void Fuzz(const Reader& reader);
};

void DivevedReadersFuzz::Fuzz(const Reader& reader) {
  SCOPED_TRACE(reader.name);
  ASSERT_TRUE(fs::is_regular_file(reader.file)) << reader.file;
  const std::string good = ReadWholeFile(reader.file);
  const fs::path season = d_->SeasonFolderPath();
  Damage damage(1995);
  ASSERT_NO_THROW(reader.read(damage)) << "the good file is refused";
  int refused = 0;
  for (int i = 0; i < reader.cases; ++i) {
    const std::string bytes = damage.Binary(good, i, reader.recordLength);
    WriteFileWhole(reader.file, bytes, false);
    const Fingerprint before = FingerprintOf({root_, season, reader.file.parent_path()});
    try {
      reader.read(damage);
    } catch (const DataFileError& e) {
      ++refused;
      ASSERT_TRUE(e.File() == reader.file || e.File() == d_->DatabaseFile()) << i << ": " << e.what();
      ASSERT_TRUE(NamesFileReadably(e.what(), e.File())) << i;
    }
    ASSERT_EQ(Changed(before, FingerprintOf({root_, season, reader.file.parent_path()})), "") << i;
  }
  WriteFileWhole(reader.file, good, false);
  EXPECT_GT(refused, reader.cases / 5);
}

TEST_F(DivevedReadersFuzz, AutomaticSeriesRecord) {
  Start(1);
  const fs::path file = ResolveCaseInsensitive(d_->SeasonFolderPath(), "AutoSeries");
  Fuzz({"automatic series", file, kAutoSeriesRecordLength, 3000, [&](Damage& damage) {
          d_->state.LeagueSeasonCode = static_cast<int16_t>(1 + damage.Pick(2));
          ReadAutoSeriesBuffer(*d_);
          ASSERT_GE(d_->AutoSeriesBuffer.NextGameNumber, 0);
          ASSERT_GE(d_->AutoSeriesBuffer.TargetGameNumber, 0);
        }});
}

TEST_F(DivevedReadersFuzz, ScheduleGames) {
  Start(1);
  const fs::path file = *ScheduleFile(d_->SeasonFolderPath(), 1);
  const int games = static_cast<int>(Schedule(1).size());
  Fuzz({"schedule", file, kScheduleRecordLength, 2000, [&](Damage& damage) {
          for (int game : {1, 2, games, 1 + static_cast<int>(damage.Pick(static_cast<size_t>(games) + 5))}) {
            if (!ReadCurrentScheduleGame(*d_, game)) continue;
            // A month or day-or-night code outside the tables is taken as it
            // stands: the launch keeps its earlier values for it.
            ASSERT_FALSE(TrimBlanks(d_->WeatherBuffer.HomeClub).empty());
          }
        }});
}

TEST_F(DivevedReadersFuzz, HomeClubWeatherRecord) {
  Start(1);
  fs::path file;
  for (const auto& entry : fs::recursive_directory_iterator(d_->SeasonFolderPath()))
    if (EqualsIgnoreCase(entry.path().filename().string(), "WEATHER.WST")) file = entry.path();
  Fuzz({"weather", file, kWeatherRecordLength, 3000, [&](Damage& damage) {
          // A wind the game does not know is taken as it stands (it tells no
          // sentence and moves no ball); the park's league is 0 or 1.
          const WeatherRecord w = ReadWeatherRecord(file, static_cast<int>(1 + damage.Pick(2)));
          ASSERT_TRUE(w.ParkLeague == 0 || w.ParkLeague == 1) << w.ParkLeague;
        }});
}

// activeDir naming a season whose folder is not installed, or a folder that
// is not the season's: the schedule window is refused by name before any
// file is written (no automatic-series record, no folder).
TEST_F(DivevedReadersFuzz, TheScheduleWindowOfASeasonNotInstalledWritesNothing) {
  Start(1);
  const std::pair<int, std::string> activeDirs[] = {
      {3, "TVR96/"},  // 1996 AL: no folder in the data root
      {3, "TVR95/"},  // 1996 AL named with the 1995 folder
      {1, "TVR96/"},  // 1995 AL in a folder that is not there
      {8, "TVR95/"},  // 2002 NL named with the 1995 folder
  };
  for (const auto& [code, folder] : activeDirs) {
    SCOPED_TRACE(std::to_string(code) + " " + folder);
    WriteActiveDir(root_, {static_cast<int16_t>(code), folder});
    d_ = std::make_unique<Diveved>(root_, view_, launcher_);
    d_->random = std::make_unique<SeededRandom>(3);
    d_->state.LeagueSeasonCode = static_cast<int16_t>(code);
    d_->state.SeasonFolder = folder;
    const fs::path season95 = root_ / "TVR95";
    const Fingerprint before = FingerprintOf({root_, season95});
    ScheduleWindowModel model;
    try {
      LoadScheduleWindow(*d_, model);
      ADD_FAILURE() << "the window opened: " << model.nextGame;
    } catch (const DataFileError& e) {
      EXPECT_TRUE(NamesFileReadably(e.what(), e.File()));
      EXPECT_NE(std::string(e.what()).find("schedule file is missing"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Changed(before, FingerprintOf({root_, season95})), "");
    EXPECT_FALSE(fs::exists(root_ / "TVR96"));
  }
}

}  // namespace
}  // namespace tvr
