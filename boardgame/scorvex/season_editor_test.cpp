#include "boardgame/scorvex/season_editor.h"

#include <gtest/gtest.h>

#include <cstring>

#include "boardgame/scorvex/board_test_support.h"
#include "common/storage/file_io.h"

namespace tvr::board {
namespace {

using namespace testing_support;

// Every byte of a file but those of [from, from + length).
void ExpectSameBytesExcept(const std::string& before, const std::string& after, size_t from, size_t length) {
  ASSERT_EQ(before.size(), after.size());
  for (size_t i = 0; i < before.size(); ++i) {
    if (i < from || i >= from + length) {
      EXPECT_EQ(before[i], after[i]) << "byte " << i;
    }
  }
}

// A record whose every byte is set, so that a field written by mistake shows;
// its 16-bit numbers stay small enough for sums of them.
std::string Filled(size_t size, char seed) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 2 == 0 ? seed + i % 7 : i % 3);
  return bytes;
}

class SeasonEditor : public ::testing::Test {
 protected:
  fs::path Batting() const { return PlayerFileName(s.Season(), "YANKEES", "DMATTNGL", PlayerFile::Batting); }
  fs::path Pitching() const { return PlayerFileName(s.Season(), "YANKEES", "JKEY", PlayerFile::Pitching); }
  fs::path Team() const { return PlayerFileName(s.Season(), "YANKEES", TeamFile::Team); }

  BoardSeason s{"editor"};
};

TEST_F(SeasonEditor, ListsTheRosterInRecordOrder) {
  EXPECT_EQ(ListTeamPlayers(s.Season(), "YANKEES", true),
            (std::vector<std::string>{"DMATTNGL", "BWILLIAM", "POWEILL"}));
  EXPECT_EQ(ListTeamPlayers(s.Season(), "YANKEES", false),
            (std::vector<std::string>{"JKEY", "JWETTELAND", "SSTARTER"}));
  EXPECT_THROW(ListTeamPlayers(s.Season(), "NOBODY", true), DataFileError);
  EXPECT_FALSE(LoadHitterSeasonLine(s.Season(), "YANKEES", "JKEY"));  // a pitcher is no hitter
}

TEST_F(SeasonEditor, HitterSaveWritesOnlyTheFieldChanged) {
  WriteFileAtomically(Batting(), Filled(66, 'a'));
  const std::string before = ReadWholeFile(Batting());
  const auto loaded = LoadHitterSeasonLine(s.Season(), "YANKEES", " DMATTNGL ");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Code, "DMATTNGL");
  // Unchanged boxes write back what was read, byte for byte.
  ASSERT_TRUE(SaveHitterSeasonLine(s.Season(), "YANKEES", "DMATTNGL", loaded->Boxes).Saved);
  EXPECT_EQ(ReadWholeFile(Batting()), before);
  // One box changed: runs (offset 54).
  HitterSeasonTexts boxes = loaded->Boxes;
  boxes[1] = "77";
  ASSERT_TRUE(SaveHitterSeasonLine(s.Season(), "YANKEES", "DMATTNGL", boxes).Saved);
  ExpectSameBytesExcept(before, ReadWholeFile(Batting()), 54, 2);
  EXPECT_EQ(ReadBattingRecord(Batting()).SeasonRunsScored, 77);
}

TEST_F(SeasonEditor, HitterBoxesDeriveAtBatsAndSingles) {
  BattingRecord b;
  b.SeasonAtBats = 500, b.SeasonWalks = 60;
  b.SeasonSingles = 100, b.SeasonDoubles = 30, b.SeasonTriples = 5, b.SeasonHomeRuns = 20;
  b.GamesPlayed = 155;  // longer than the two characters the box admits
  HitterSeasonTexts boxes = HitterSeasonBoxes(b);
  EXPECT_EQ(boxes[0], "440");
  EXPECT_EQ(boxes[2], "155");
  EXPECT_EQ(boxes[14], "155");
  BattingRecord same = b;
  EXPECT_EQ(ApplyHitterSeasonBoxes(boxes, same), "");
  EXPECT_EQ(same, b);
  boxes[2] = "160";
  boxes[3] = "";  // an empty box counts 0
  EXPECT_EQ(ApplyHitterSeasonBoxes(boxes, same), "");
  EXPECT_EQ(same.SeasonSingles, 105);
  EXPECT_EQ(same.SeasonDoubles, 30);
  EXPECT_EQ(same.SeasonRunsBattedIn, 0);
  EXPECT_EQ(same.SeasonAtBats, 500);
}

TEST_F(SeasonEditor, BadBoxesAreRefusedAndNothingIsWritten) {
  const std::string hitterBefore = ReadWholeFile(Batting());
  const auto hitter = LoadHitterSeasonLine(s.Season(), "YANKEES", "DMATTNGL");
  HitterSeasonTexts boxes = hitter->Boxes;
  boxes[2] = "5", boxes[4] = "4", boxes[5] = "2", boxes[6] = "1";
  SaveOutcome out = SaveHitterSeasonLine(s.Season(), "YANKEES", "DMATTNGL", boxes);
  EXPECT_FALSE(out.Saved);
  EXPECT_EQ(out.Message,
            "H (5) is fewer than 2B + 3B + HR (7), which would leave a negative number of singles; "
            "nothing was saved.");
  EXPECT_EQ(ReadWholeFile(Batting()), hitterBefore);

  const std::string pitcherBefore = ReadWholeFile(Pitching());
  const auto pitcher = LoadPitcherSeasonLine(s.Season(), "YANKEES", "JKEY");
  ASSERT_TRUE(pitcher);
  for (const char* innings : {"4.5.1", "99999", "-"}) {
    PitcherSeasonTexts p = pitcher->Boxes;
    p[0] = innings;
    out = SavePitcherSeasonLine(s.Season(), "YANKEES", "JKEY", p);
    EXPECT_FALSE(out.Saved) << innings;
    EXPECT_NE(out.Message.find("The IP box (\""), std::string::npos) << out.Message;
  }
  EXPECT_EQ(ReadWholeFile(Pitching()), pitcherBefore);

  // A player the roster no longer holds: nothing written, nothing said.
  out = SaveHitterSeasonLine(s.Season(), "YANKEES", "NOBODY", boxes);
  EXPECT_FALSE(out.Saved);
  EXPECT_EQ(out.Message, "");
  // A missing file is named, never created.
  fs::remove(Batting());
  try {
    SaveHitterSeasonLine(s.Season(), "YANKEES", "DMATTNGL", hitter->Boxes);
    ADD_FAILURE() << "a missing file was not refused";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("DMATTNG"), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(Batting()));
}

TEST_F(SeasonEditor, PitcherSaveWritesOnlyTheFieldChanged) {
  std::string bytes = Filled(72, 'A');
  // Season innings 45.67 at offset 24, so that a save without change keeps them.
  const float innings = 45.67f;
  std::memcpy(bytes.data() + 24, &innings, 4);
  WriteFileAtomically(Pitching(), bytes);
  const auto loaded = LoadPitcherSeasonLine(s.Season(), "YANKEES", "JKEY");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Boxes[0], "45.67");
  ASSERT_TRUE(SavePitcherSeasonLine(s.Season(), "YANKEES", "JKEY", loaded->Boxes).Saved);
  EXPECT_EQ(ReadWholeFile(Pitching()), bytes);
  PitcherSeasonTexts boxes = loaded->Boxes;
  boxes[12] = "9";  // complete games, offset 52
  ASSERT_TRUE(SavePitcherSeasonLine(s.Season(), "YANKEES", "JKEY", boxes).Saved);
  ExpectSameBytesExcept(bytes, ReadWholeFile(Pitching()), 52, 2);
  EXPECT_EQ(ReadPitchingRecord(Pitching()).CompleteGames, 9);
}

// Every box typed with a number of its own is saved, and shown again as typed
// when the player is loaded once more: no box is left out of the save or
// lands in another's field.
TEST_F(SeasonEditor, EveryBoxTypedIsSavedAndShownAgain) {
  const HitterSeasonTexts hitter = {"401", "51", "121", "61", "21", "5", "11", "45",
                                    "81",  "13", "4",   "6",  "3",  "2", "131"};
  ASSERT_TRUE(SaveHitterSeasonLine(s.Season(), "YANKEES", "DMATTNGL", hitter).Saved);
  EXPECT_EQ(LoadHitterSeasonLine(s.Season(), "YANKEES", "DMATTNGL")->Boxes, hitter);

  const PitcherSeasonTexts pitcher = {"45.33", "52", "19", "23", "15", "41", "8",  "2", "6",
                                      "9",     "7",  "3",  "4",  "1",  "5",  "11", "27"};
  ASSERT_TRUE(SavePitcherSeasonLine(s.Season(), "YANKEES", "JKEY", pitcher).Saved);
  EXPECT_EQ(LoadPitcherSeasonLine(s.Season(), "YANKEES", "JKEY")->Boxes, pitcher);

  const TeamSeasonTexts team = {"50", "44", "1043", "121"};
  ASSERT_TRUE(SaveTeamSeasonTotals(s.Season(), "YANKEES", team).Saved);
  EXPECT_EQ(LoadTeamSeasonTotals(s.Season(), "YANKEES"), team);
}

TEST_F(SeasonEditor, TypedInningsAreStoredInThirds) {
  // Read from the typed text, so 5.2 and 45.2 agree, as do 12.9 and 45.9.
  const std::pair<const char*, float> cases[] = {
      {"45.1", 45.0f},  {"45.3", 45.33f}, {"45.33", 45.33f}, {"45.5", 45.67f}, {"45.6", 45.67f},
      {"45.95", 46.0f}, {"45.45", 45.0f}, {"45.8", 45.0f},   {"45.2", 45.33f}, {"5.2", 5.33f},
      {"45.9", 46.0f},  {"12.9", 13.0f},  {"", 0.0f},
  };
  PitchingRecord r;
  PitcherSeasonTexts boxes = PitcherSeasonBoxes(r);
  for (const auto& [typed, stored] : cases) {
    boxes[0] = typed;
    ASSERT_EQ(ApplyPitcherSeasonBoxes(boxes, r), "") << typed;
    EXPECT_FLOAT_EQ(r.SeasonInningsPitched, stored) << typed;
  }
  // Shown to two places, without a digit before the point below 1.
  const std::pair<float, const char*> shown[] = {{45.999f, "46.00"}, {0.333f, ".33"}, {7.0f, "7.00"}};
  for (const auto& [value, text] : shown) {
    r.SeasonInningsPitched = value;
    EXPECT_EQ(PitcherSeasonBoxes(r)[0], text);
  }
}

TEST_F(SeasonEditor, TeamSaveWritesOnlyTheFourTotals) {
  WriteFileAtomically(Team(), Filled(338, '0'));
  TeamRecord t = ReadTeamRecord(Team());
  t.SeasonLeftOnBase = 1043;
  WriteTeamRecord(Team(), t);
  const std::string before = ReadWholeFile(Team());
  TeamSeasonTexts boxes = LoadTeamSeasonTotals(s.Season(), "YANKEES");
  EXPECT_EQ(boxes[2], "1043");  // whole, though the box admits two characters
  ASSERT_TRUE(SaveTeamSeasonTotals(s.Season(), "YANKEES", boxes).Saved);
  EXPECT_EQ(ReadWholeFile(Team()), before);
  boxes[0] = "50";
  ASSERT_TRUE(SaveTeamSeasonTotals(s.Season(), "YANKEES", boxes).Saved);
  ExpectSameBytesExcept(before, ReadWholeFile(Team()), 0, 2);
  EXPECT_EQ(ReadTeamRecord(Team()).Wins, 50);
  boxes[3] = "-3";  // double plays admit a minus
  ASSERT_TRUE(SaveTeamSeasonTotals(s.Season(), "YANKEES", boxes).Saved);
  EXPECT_EQ(ReadTeamRecord(Team()).SeasonDoublePlays, -3);
}

}  // namespace
}  // namespace tvr::board
