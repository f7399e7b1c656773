// Damaged record files: schedules, the automatic-series file, weather
// records, rosters, statistics files and cards. Every reader either takes
// the file or refuses it by name with a readable message, and never writes.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "common/formats/card_files.h"
#include "common/formats/damaged_file_test_support.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/formats/weather_record.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::Damage;
using testing_support::NamesFileReadably;

// Gives each test its own empty folder and a table of readers, each paired with a writer that
// makes a good file for it. A test writes the good file, changes bytes in it, and hands the same
// path back to the reader.
class RecordFilesFuzz : public ::testing::Test {
 protected:
  void SetUp() override {
    // A parameterized test's name holds a slash: one folder, not two.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    // The process id keeps two runs at the same time apart, and the test name keeps the tests of
    // one run apart. With the slash replaced, parameter 3 gives a single folder name ending in
    // "_3".
    folder_ = fs::temp_directory_path() / ("tvr_record_fuzz_" + std::to_string(::getpid()) + "_" + name);
    // Clears what an earlier run with the same process id may have left, since the damage test
    // counts the folder's entries and expects exactly one.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // One kind of file under test. The name is also the key by which the tables of cases further
  // down pick their reader, so renaming an entry means renaming it there too.
  struct Reader {
    const char* name;
    size_t recordLength;
    std::function<void(const fs::path&)> writeGood;
    // Drops whatever the reader returns: a return means the file was taken, an exception that it
    // was refused.
    std::function<void(const fs::path&)> read;
  };

  // The order counts: DamagedRecordFiles picks an entry by its index, so the range in
  // INSTANTIATE_TEST_SUITE_P must grow with this list. The good values count as well, because
  // later cases overwrite single bytes of them at fixed offsets.
  static std::vector<Reader> Readers() {
    return {
        {"schedule", kScheduleRecordLength,
         [](const fs::path& f) {
           std::vector<ScheduleRecord> games;
           // Both clubs stay within 1 to 12 and never meet themselves, the home number running
           // five ahead: n = 12 gives visitor 1 and home 6. Months run from 3 to 10.
           for (int16_t n = 1; n <= 40; ++n)
             games.push_back({static_cast<int16_t>(1 + n % 12), static_cast<int16_t>(1 + (n + 5) % 12),
                              static_cast<int16_t>(3 + n % 8), static_cast<int16_t>(1 + n % 2)});
           // A record without a game after the 40 played ones, so the good file also shows that 0
           // is accepted as a club number.
           games.push_back({});
           WriteSchedule(f, games);
         },
         [](const fs::path& f) { ReadSchedule(f); }},
        {"schedule game", kScheduleRecordLength,
         [](const fs::path& f) {
           WriteSchedule(f, {{1, 2, 4, 1}, {3, 4, 5, 2}, {5, 6, 9, 2}});
         },
         [](const fs::path& f) {
           // Numbers 0 and 4 lie outside the three games written and must give an empty record,
           // not an error. The file itself is still read in full for them, so a bad size is
           // refused at n = 0 already.
           for (int n = 0; n <= 4; ++n) ReadScheduleGame(f, n);
         }},
        {"automatic series", kAutoSeriesRecordLength,
         [](const fs::path& f) {
           // Fills records 5 and 6 one at a time. The later cases find record 5 at byte 4 * 31,
           // after four records this writer never fills itself.
           WriteAutoSeries(f, 5, {12, "TIGERS", "YANKEES", "ORIOLES", 30});
           WriteAutoSeries(f, 6, {1, "CUBS", "METS", "", 0});
         },
         [](const fs::path& f) {
           ReadAutoSeries(f, 5);
           ReadAutoSeries(f, 6);
         }},
        {"weather", kWeatherRecordLength,
         [](const fs::path& f) {
           WeatherRecord w;
           w.HomeClub = "TIGERS";
           w.VisitorClub = "YANKEES";
           w.ParkName = "TIGER STADIUM";
           w.WindDirection = 3;
           w.Temperature = 71;
           w.TimeOfDay = "NIGHT";
           w.WindSpeed = 12;
           WriteWeatherRecord(f, 3, w);
         },
         [](const fs::path& f) { ReadGameWeatherRecord(f, 3); }},
        {"roster", kRosterRecordLength,
         [](const fs::path& f) {
           Roster roster;
           // Four hitters fill records 1 to 4, so the pitcher lands in record 5. Record 2 holds
           // "HITTER 1", which the cases with the batter code rely on.
           for (int k = 0; k < 4; ++k) {
             RosterRecord r;
             r.BatterCode = "HITTER " + std::to_string(k);
             r.Positions[1] = static_cast<int16_t>(2 + k);
             r.BatterStatus = static_cast<int16_t>(k % 3);
             roster.Hitters.push_back(r);
           }
           RosterRecord p;
           p.PitcherCode = "PITCHER";
           p.PitcherStatus = 1;
           p.PTHROWS = "L";
           roster.Pitchers.push_back(p);
           WriteRoster(f, roster);
         },
         [](const fs::path& f) {
           // The first call that throws ends the lambda, so the single-record and the counts
           // readers see just those files that ReadRoster has taken.
           ReadRoster(f);
           ReadRosterRecord(f, 2);
           ReadRosterCounts(f);
         }},
        {"batting", kBattingRecordLength,
         [](const fs::path& f) {
           BattingRecord r;
           r.SeasonAtBats = 321;
           WriteBattingRecord(f, r, true);
         },
         [](const fs::path& f) { ReadBattingRecord(f); }},
        {"pitching", kPitchingRecordLength,
         [](const fs::path& f) {
           PitchingRecord r;
           r.SeasonInningsPitched = 88.1f;
           WritePitchingRecord(f, r, true);
         },
         [](const fs::path& f) { ReadPitchingRecord(f); }},
        {"team", kTeamRecordLength, [](const fs::path& f) { WriteTeamRecord(f, TeamRecord{}, true); },
         [](const fs::path& f) { ReadTeamRecord(f); }},
        {"hitter card", kHitterCardLength,
         [](const fs::path& f) {
           HitterCard card;
           card.Name = "J.ABLE";
           card.RatingLevel = 3;
           // Cells count from 1. The odd ones hold "SNG 7" and the even ones "K", which is why a
           // later case can expect a K at the start of cell 2.
           for (int k = 1; k <= kHitterCardCellCount; ++k) card.Cells[k] = k % 2 ? "SNG 7" : "K";
           WriteHitterCardFile(f, card);
         },
         [](const fs::path& f) { ReadHitterCardFile(f); }},
        {"pitcher card", kPitcherCardLength,
         [](const fs::path& f) {
           PitcherCard card;
           card.Name = "B.BAKER";
           card.HitColumn[2] = "HG2";
           WritePitcherCardFile(f, card);
         },
         [](const fs::path& f) { ReadPitcherCardFile(f); }},
    };
  }

  fs::path folder_;
};

// The parameter is an index into Readers(), which makes every reader a test of its own, with its
// own folder and its own failure.
class DamagedRecordFiles : public RecordFilesFuzz, public ::testing::WithParamInterface<int> {};

// A few thousand damaged copies of each kind of file.
TEST_P(DamagedRecordFiles, AreRefusedByNameAndNothingIsWritten) {
  const fs::path file = folder_ / "FILE";
  {
    // Has to be a copy: the vector returned by Readers() is gone at the end of this statement, and
    // a reference into it would dangle.
    const Reader reader = Readers()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(reader.name);
    fs::remove(file);
    reader.writeGood(file);
    const std::string good = ReadWholeFile(file);
    // Without this check a reader that refused everything would pass the loop below with a perfect
    // count.
    ASSERT_NO_THROW(reader.read(file)) << "the good file is refused";
    Damage damage(20261213);
    int refused = 0;
    const int cases = 2000;
    for (int i = 0; i < cases; ++i) {
      // Each case damages the untouched good bytes again, so damage does not pile up and case i
      // stands by itself.
      const std::string bytes = damage.Binary(good, i, reader.recordLength);
      WriteFileWhole(file, bytes, false);
      // Only DataFileError counts as a refusal. Any other exception leaves the test body and
      // GoogleTest reports it as a failure.
      try {
        reader.read(file);
      } catch (const DataFileError& e) {
        ++refused;
        ASSERT_EQ(e.File(), file) << i;
        ASSERT_TRUE(NamesFileReadably(e.what(), file)) << i;
      }
      // Checked after a refusal and after an accepted file alike: reading must leave the bytes as
      // they were, with no repair or padding.
      ASSERT_EQ(ReadWholeFile(file), bytes) << i;
      // FILE must still be the only entry, so a reader may not leave a temporary or backup file
      // beside it.
      ASSERT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1) << i;
    }
    // Most cuts and additions show.
    EXPECT_GT(refused, cases / 5);
  }
}

INSTANTIATE_TEST_SUITE_P(EachReader, DamagedRecordFiles, ::testing::Range(0, 10));

// What is no regular file is refused without waiting on it or reading it.
TEST_F(RecordFilesFuzz, PipesDevicesAndFoldersAreRefusedByName) {
  const fs::path file = folder_ / "FILE";
  const std::pair<const char*, std::function<void()>> makes[] = {
      {"a pipe", [&] { ::mkfifo(file.c_str(), 0600); }},
      {"/dev/zero", [&] { fs::create_symlink("/dev/zero", file); }},
      {"a folder", [&] { fs::create_directory(file); }},
  };
  for (const auto& [what, make] : makes)
    for (const Reader& reader : Readers()) {
      SCOPED_TRACE(std::string(what) + ", " + reader.name);
      // Needed before every reader, because neither a pipe nor a link can be made where one
      // already exists. For a link this removes the link and leaves its target alone.
      fs::remove_all(file);
      make();
      try {
        reader.read(file);
        ADD_FAILURE() << "taken";
      } catch (const DataFileError& e) {
        EXPECT_EQ(e.File(), file);
        EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
      }
    }
}

// Each message names the record and the item, what was found and what was expected.
TEST_F(RecordFilesFuzz, MessagesNameTheRecordTheItemAndWhatWasExpected) {
  const fs::path file = folder_ / "FILE";
  // Returns the message without its leading path and the two characters after it, so the expected
  // texts need not know the temporary folder. The min keeps substr from throwing when a message is
  // shorter than that. An accepted file gives "(taken)", which matches no expected message.
  auto refusal = [&](const std::function<void()>& read) {
    try {
      read();
    } catch (const DataFileError& e) {
      const std::string what = e.what();
      return what.substr(std::min(what.size(), file.string().size() + 2));
    }
    return std::string("(taken)");
  };
  // Stores the low byte first: -3 becomes FD FF. The cases also use it to set two characters at
  // once, the first in the low byte, so '"' | 'E' << 8 writes a quote and then an E.
  auto setI16 = [&](size_t offset, int16_t v) {
    std::string bytes = ReadWholeFile(file);
    bytes[offset] = static_cast<char>(v & 0xff);
    bytes[offset + 1] = static_cast<char>((v >> 8) & 0xff);
    WriteFileWhole(file, bytes, false);
  };
  struct Case {
    const char* reader;
    std::function<void()> damage;
    std::string message;
  };
  // Offsets are (record - 1) * record length + the field's place in the record. 2 * 73 + 71 is
  // therefore the league field of weather record 3, and 16 + 2 the home club of schedule record 3.
  const Case cases[] = {
      {"schedule game", [&] { setI16(16 + 2, -3); },
       "game 3 (record 3): the home club's number holds -3, expected 1 to 30, or 0 for no game"},
      {"schedule", [&] { WriteFileWhole(file, std::string(8 * 32768, '\0'), false); },
       "the file is larger than 262136 bytes, more than this file can hold"},
      {"weather", [&] { setI16(2 * 73 + 71, 2); },
       "record 3: the park's league holds 2, expected 0 (American League) or 1 (National League)"},
      {"weather",
       [&] {
         std::string b = ReadWholeFile(file);
         // Twelve blanks replace exactly the twelve bytes of the home club, so the size and all
         // later fields stay good and the blank name is the one thing to refuse.
         b.replace(2 * 73, 12, std::string(12, ' '));
         WriteFileWhole(file, b, false);
       },
       "record 3: the home club is blank; DIVEVED writes both clubs before a game is played"},
      {"weather",
       [&] {
         std::string b = ReadWholeFile(file);
         b[2 * 73 + 1] = '\x1b';
         WriteFileWhole(file, b, false);
       },
       "record 3: the home club holds \"T\\x1BGERS      \", expected printable text without a double quote"},
      {"weather",
       [&] {
         std::string b = ReadWholeFile(file);
         b[2 * 73 + 58 + 1] = '\r';
         WriteFileWhole(file, b, false);
       },
       "record 3: the time of day holds \"N\\x0DGHT\", expected no line break or double quote"},
      {"roster", [&] { setI16(105 * 1 + 50, 12); }, "record 2: position 1 holds 12, expected 0 (none) or 1 to 9"},
      // A double quote in a name the game-state file keeps.
      {"roster", [&] { setI16(105 * 1 + 62 + 3, '"' | 'E' << 8); },
       "record 2: the batter code holds \"HIT\"ER 1            \", expected printable text without a double quote"},
      {"weather", [&] { setI16(2 * 73 + 12, '"' | 'A' << 8); },
       "record 3: the visiting club holds \"\"ANKEES     \", expected printable text without a double quote"},
      {"roster",
       [&] {
         std::string b = ReadWholeFile(file);
         // Cut at a record boundary on purpose: 99 * 105 bytes pass the test for whole records,
         // and the refusal comes from the missing record 100.
         b.resize(99 * 105);
         WriteFileWhole(file, b, false);
       },
       "record 100 with the roster counts is missing (the file holds 99)"},
      {"batting", [&] { WriteFileWhole(file, ReadWholeFile(file) + std::string(66, '\0'), false); },
       "the file is larger than 66 bytes, more than this file can hold"},
      {"batting", [&] { WriteFileWhole(file, ReadWholeFile(file).substr(0, 60), false); },
       "the file is damaged: its size 60 is not a whole number of 66-byte records"},
      // Cell 2 reads "K" and blanks: a CR after the K.
      {"hitter card", [&] { setI16(66 + 15 + 1, '\r' | ' ' << 8); },
       "result cell 2 holds \"K\\x0D             \", expected no line break or double quote (a saved game keeps the "
       "cell's text)"},
      {"automatic series", [&] { setI16(4 * 31, -2); },
       "record 5: the next game number holds -2, expected 0 (none yet) or a game number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    for (const Reader& reader : Readers()) {
      if (std::string(reader.name) != c.reader) continue;
      fs::remove(file);
      reader.writeGood(file);
      // Comes after writeGood because the damage edits the bytes of the file just written.
      c.damage();
      // Compares the whole text, so rewording a message in a reader means changing it here as
      // well.
      EXPECT_EQ(refusal([&] { reader.read(file); }), c.message);
    }
  }
}

// Values the games know what to do with, though no season data holds them,
// are taken as they stand: a schedule's month or day-or-night code outside
// its table, a weather record's wind direction, negative speed or unknown
// time of day, a roster's status outside those it defines, a series club
// with a control character.
TEST_F(RecordFilesFuzz, ValuesTheGamesHandleAreTakenAsTheyStand) {
  const fs::path file = folder_ / "FILE";
  auto setI16 = [&](size_t offset, int16_t v) {
    std::string bytes = ReadWholeFile(file);
    bytes[offset] = static_cast<char>(v & 0xff);
    bytes[offset + 1] = static_cast<char>((v >> 8) & 0xff);
    WriteFileWhole(file, bytes, false);
  };
  // Overwrites as many bytes as the text has and never changes the file's size. "DUSK " needs its
  // trailing blank to cover all of "NIGHT"; without it the field would read "DUSKT".
  auto setText = [&](size_t offset, const std::string& text) {
    std::string bytes = ReadWholeFile(file);
    bytes.replace(offset, text.size(), text);
    WriteFileWhole(file, bytes, false);
  };
  struct Case {
    const char* reader;
    std::function<void()> change;
    // Goes through the real reader instead of the raw bytes, which shows that the value was
    // neither refused nor replaced on the way.
    std::function<bool()> readBack;  // reads the file and tells whether the value came back
  };
  const Case cases[] = {
      {"schedule game", [&] { setI16(8 + 4, 11); }, [&] { return ReadScheduleGame(file, 2).MonthNumber == 11; }},
      {"schedule game", [&] { setI16(6, 0); }, [&] { return ReadScheduleGame(file, 1).DayNightCode == 0; }},
      {"weather", [&] { setI16(2 * 73 + 54, 9); }, [&] { return ReadGameWeatherRecord(file, 3).WindDirection == 9; }},
      {"weather", [&] { setI16(2 * 73 + 67, -4); }, [&] { return ReadGameWeatherRecord(file, 3).WindSpeed == -4; }},
      {"weather", [&] { setText(2 * 73 + 58, "DUSK "); },
       [&] { return ReadGameWeatherRecord(file, 3).TimeOfDay == "DUSK "; }},
      {"weather", [&] { setText(2 * 73 + 24, "\x01"); },
       [&] { return ReadGameWeatherRecord(file, 3).ParkName.front() == '\x01'; }},
      {"roster", [&] { setI16(105 * 1 + 0, 5); }, [&] { return ReadRosterRecord(file, 2).BatterStatus == 5; }},
      {"roster", [&] { setI16(105 * 4 + 2, -1); }, [&] { return ReadRoster(file).Pitchers[0].PitcherStatus == -1; }},
      {"automatic series", [&] { setText(4 * 31 + 2, "\x1b"); },
       [&] { return ReadAutoSeries(file, 5).SeriesHomeTeam.front() == '\x1b'; }},
  };
  for (const Case& c : cases) {
    for (const Reader& reader : Readers()) {
      if (std::string(reader.name) != c.reader) continue;
      fs::remove(file);
      reader.writeGood(file);
      c.change();
      try {
        EXPECT_TRUE(c.readBack()) << c.reader;
      } catch (const std::exception& e) {
        ADD_FAILURE() << c.reader << ": " << e.what();
      }
    }
  }
}

// A blank name names no file: it is not reported as a missing ".BST".
TEST(PlayerFileNames, ABlankPlayerNameIsNamedAsSuch) {
  // Nothing has to exist here: the blank name must be refused while the path is being made.
  const fs::path season = "/tmp/no_such_season";
  for (const auto& make : std::vector<std::function<void()>>{
           [&] { PlayerFileName(season, "ATHLETICS", "   ", PlayerFile::Batting); },
           [&] { HitterCardPath(season, "ATHLETICS", OpposingHand::Left, ""); },
           [&] { PitcherCardPath(season, "ATHLETICS", OpposingHand::Right, "  "); },
       }) {
    try {
      make();
      ADD_FAILURE() << "a blank name named a file";
    } catch (const DataFileError& e) {
      EXPECT_NE(std::string(e.what()).find("a player with a blank name"), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).find(".BST:"), std::string::npos) << e.what();
    }
  }
}

// A huge or binary team name is shown cut and escaped, never as an empty name.
TEST(PlayerFileNames, AnUnfitTeamNameIsShownReadably) {
  // The second name needs its explicit length of 4, since a plain literal would end at the first
  // zero byte and give an empty name.
  const std::string names[] = {std::string(1'000'000, 'A') + "/", std::string("\0\0/x", 4), "..", "A\x1b[2J/B"};
  for (const std::string& name : names) {
    try {
      TeamFolder("/tmp", name);
      ADD_FAILURE() << "taken";
    } catch (const std::invalid_argument& e) {
      const std::string what = e.what();
      EXPECT_LT(what.size(), 300u);
      EXPECT_EQ(what.find("team name \"\""), std::string::npos) << what;
      // Accepts 0x20 to 0x7E. Bytes from 0x80 up fail whether char is signed (they are negative)
      // or unsigned (they are above 0x7F).
      for (char ch : what) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << what;
    }
  }
}

}  // namespace
}  // namespace tvr
