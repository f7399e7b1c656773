#include "diveved/availability/availability_tables.h"

#include "gtest/gtest.h"

namespace tvr {
namespace {

using Kind = AvailabilityRuleKind;

RosterRecord Batter(const std::string& code) {
  RosterRecord r;
  r.BatterCode = code;
  r.PitcherCode = code;
  r.ActiveRosterFlag = 1;
  return r;
}

TEST(BatterAvailability, EachKindTakesThePlayerOffOutsideHisTimeAndPacesHim) {
  struct Case {
    AvailabilityRow row;
    int16_t games, length;  // on entry
    int16_t flag, gamesAfter, lengthAfter;
  } cases[] = {
      // Departed after 40, Fixed 40.
      {{"JoDeparts", Kind::DepartedAfter, 0, 40, 0, 40, LengthMode::Fixed}, 40, 144, 1, 40, 40},
      {{"JoDeparts", Kind::DepartedAfter, 0, 40, 0, 40, LengthMode::Fixed}, 41, 144, 0, 41, 40},
      // Arrived at 60, offset 59, Fixed 84.
      {{"JoDeparts", Kind::ArrivedAt, 60, 0, 59, 84, LengthMode::Fixed}, 59, 144, 0, 0, 84},
      {{"JoDeparts", Kind::ArrivedAt, 60, 0, 59, 84, LengthMode::Fixed}, 60, 144, 1, 1, 84},
      {{"JoDeparts", Kind::ArrivedAt, 60, 0, 59, 84, LengthMode::Fixed}, 0, 144, 0, -59, 84},
      // Arrived at 30, Relative 30 of 162.
      {{"JoDeparts", Kind::ArrivedAt, 30, 0, 29, 30, LengthMode::Relative}, 29, 162, 0, 0, 132},
      {{"JoDeparts", Kind::ArrivedAt, 30, 0, 29, 30, LengthMode::Relative}, 100, 162, 1, 71, 132},
      // With the club from 50 to 90.
      {{"JoDeparts", Kind::WithTeamBetween, 50, 90, 49, 40, LengthMode::Fixed}, 49, 162, 0, 0, 40},
      {{"JoDeparts", Kind::WithTeamBetween, 50, 90, 49, 40, LengthMode::Fixed}, 50, 162, 1, 1, 40},
      {{"JoDeparts", Kind::WithTeamBetween, 50, 90, 49, 40, LengthMode::Fixed}, 90, 162, 1, 41, 40},
      {{"JoDeparts", Kind::WithTeamBetween, 50, 90, 49, 40, LengthMode::Fixed}, 91, 162, 0, 42, 40},
      // Away from 70 to 90.
      {{"JoDeparts", Kind::AbsentBetween, 70, 90, 0, 0, LengthMode::Relative}, 69, 162, 1, 69, 162},
      {{"JoDeparts", Kind::AbsentBetween, 70, 90, 0, 0, LengthMode::Relative}, 70, 162, 0, 70, 162},
      {{"JoDeparts", Kind::AbsentBetween, 70, 90, 0, 0, LengthMode::Relative}, 91, 162, 1, 91, 162},
  };
  for (const Case& c : cases) {
    const SeasonAvailabilityTable table{{"GIANTS", {c.row}}};
    RosterRecord r = Batter("JoDeparts           ");
    int16_t games = c.games, length = c.length;
    ApplyBatterAvailability(table, "  GIANTS ", r, games, length);
    EXPECT_EQ(r.ActiveRosterFlag, c.flag) << static_cast<int>(c.row.Kind) << " at " << c.games;
    EXPECT_EQ(games, c.gamesAfter) << static_cast<int>(c.row.Kind) << " at " << c.games;
    EXPECT_EQ(length, c.lengthAfter) << static_cast<int>(c.row.Kind) << " at " << c.games;
  }
}

TEST(BatterAvailability, OnlyTheClubsOwnSectionAndExactNamesMatchAndEveryRowApplies) {
  // Two rows of one player apply in order, the second seeing what the first left.
  const SeasonAvailabilityTable table{{"GIANTS",
                                       {{"JoBack", Kind::DepartedAfter, 0, 29, 0, 29, LengthMode::Fixed},
                                        {"JoBack", Kind::ArrivedAt, 99, 0, 98, 99, LengthMode::Relative}}},
                                      {"METS", {{"AlOther", Kind::ArrivedAt, 50, 0, 49, 50, LengthMode::Relative}}}};
  RosterRecord r = Batter("JoBack");
  int16_t games = 120, length = 162;
  ApplyBatterAvailability(table, "GIANTS", r, games, length);
  EXPECT_EQ(r.ActiveRosterFlag, 0);  // departed after 29
  EXPECT_EQ(games, 22);
  EXPECT_EQ(length, 29 - 99);

  RosterRecord padded = Batter("  JoBack");
  int16_t pg = 120, pl = 162;
  ApplyBatterAvailability(table, "GIANTS", padded, pg, pl);
  EXPECT_EQ(padded.ActiveRosterFlag, 0);  // a code with blanks before it matches its rows

  for (const char* club : {"giants", "CUBS", ""}) {
    RosterRecord other = Batter("JoBack");
    int16_t g = 120, l = 162;
    ApplyBatterAvailability(table, club, other, g, l);
    EXPECT_EQ(other.ActiveRosterFlag, 1) << club;
    EXPECT_EQ(g, 120);
    EXPECT_EQ(l, 162);
  }
}

TEST(PitcherAvailability, TestsTheGameNumberAheadAndTheClubAsked) {
  const SeasonAvailabilityTable table{{"CUBS",
                                       {{"PeArrives", Kind::ArrivedAt, 20, 0},
                                        {"PeWindow", Kind::WithTeamBetween, 12, 57},
                                        {"PeLeaves", Kind::DepartedAfter, 0, 40}}}};
  struct Case {
    const char* code;
    int16_t offset, games;
    int16_t flag;
  } cases[] = {{"PeArrives", 4, 15, 0}, {"PeArrives", 5, 15, 1}, {"PeWindow", 0, 11, 0}, {"PeWindow", 0, 12, 1},
               {"PeWindow", 0, 57, 1},  {"PeWindow", 1, 57, 0},  {"PeLeaves", 0, 40, 1}, {"PeLeaves", 0, 41, 0}};
  for (const Case& c : cases) {
    RosterRecord r = Batter(c.code);
    ApplyPitcherAvailability(table, c.offset, "CUBS", "METS", r, c.games);
    EXPECT_EQ(r.ActiveRosterFlag, c.flag) << c.code << " " << c.offset << "+" << c.games;
  }
  // The empty club stands for the current one.
  RosterRecord r = Batter("PeArrives");
  ApplyPitcherAvailability(table, 0, "", "CUBS", r, 1);
  EXPECT_EQ(r.ActiveRosterFlag, 0);
  r = Batter("PeArrives");
  ApplyPitcherAvailability(table, 0, "", "METS", r, 1);
  EXPECT_EQ(r.ActiveRosterFlag, 1);

  // The club asked is trimmed of blanks and compared exactly; blanks alone
  // are no empty text and name no club. The code is trimmed too.
  struct ClubCase {
    const char* club;
    const char* code;
    int16_t flag;
  } clubs[] = {
      {" CUBS  ", "PeArrives", 0}, {"cubs", "PeArrives", 1}, {"   ", "PeArrives", 1}, {"CUBS", "  PeArrives  ", 0}};
  for (const ClubCase& c : clubs) {
    RosterRecord p = Batter(c.code);
    ApplyPitcherAvailability(table, 0, c.club, "CUBS", p, 1);
    EXPECT_EQ(p.ActiveRosterFlag, c.flag) << '"' << c.club << "\" \"" << c.code << '"';
  }
}

TEST(Availability, ARowOnlyEverClearsTheFlagAndEachRoutineReadsItsOwnTableAndCode) {
  // The batter has a batter row only, the pitcher a pitcher row only.
  const SeasonAvailability season{{{"METS", {{"BaOnly", Kind::ArrivedAt, 99, 0, 98, 99, LengthMode::Relative}}}},
                                  {{"METS", {{"PiOnly", Kind::ArrivedAt, 99, 0}}}}};
  struct Case {
    const char* code;
    int16_t flagIn;
    int16_t batterFlag, pitcherFlag;
  } cases[] = {
      {"BaOnly", 1, 0, 1},  // off as a batter, untouched as a pitcher
      {"PiOnly", 1, 1, 0},  // untouched as a batter, off as a pitcher
      {"NoRow", 0, 0, 0},   // already off stays off when no row applies
      {"BaOnly", 0, 0, 0},  // and no row ever puts a player back on
  };
  for (const Case& c : cases) {
    RosterRecord asBatter = Batter(c.code), asPitcher = Batter(c.code);
    asBatter.ActiveRosterFlag = asPitcher.ActiveRosterFlag = c.flagIn;
    int16_t games = 10, length = 162;
    ApplyBatterAvailability(season.Batters, "METS", asBatter, games, length);
    ApplyPitcherAvailability(season.Pitchers, 0, "", "METS", asPitcher, 10);
    EXPECT_EQ(asBatter.ActiveRosterFlag, c.batterFlag) << c.code << " " << c.flagIn;
    EXPECT_EQ(asPitcher.ActiveRosterFlag, c.pitcherFlag) << c.code << " " << c.flagIn;
  }
}

}  // namespace
}  // namespace tvr
