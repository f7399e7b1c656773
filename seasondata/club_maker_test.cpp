#include "seasondata/club_maker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include "common/formats/card_files.h"
#include "common/formats/number_format.h"
#include "common/formats/player_files.h"
#include "common/formats/text_form.h"
#include "common/storage/file_io.h"
#include "seasondata/flip_card_tables.h"
#include "seasondata/league_calibration.h"
#include "seasondata/league_rates.h"

namespace tvr::demo {
namespace {

namespace fs = std::filesystem;

// ----------------------------------------------------------------- mapping

// The card-cell numbers and their result codes, written out from the
// mapping table of the card rules: the test's own copy, so that a maker
// that writes a number the game cannot play fails here.
std::optional<std::string> MapCellNumber(const std::string& number) {
  static const std::map<std::string, std::string> kCodes = [] {
    std::map<std::string, std::string> m;
    auto set = [&](std::initializer_list<int> numbers, const char* code) {
      for (int n : numbers) m[std::to_string(n)] = code;
    };
    m["0"] = m["00"] = "RP/+WP";
    set({1}, "HR");
    set({2, 3, 4}, "DFH1");
    set({5, 6, 7}, "DFH2");
    set({12}, "TP1");
    set({13, 15}, "TP1/DB2");
    set({14, 16}, "DB2/TP1");
    set({17, 18, 19}, "DB1");
    set({20, 21, 22, 26, 27, 28}, "DB2");
    set({23, 24, 25}, "DB3");
    set({29}, "SN-inf");
    set({30}, "SN1");
    set({31}, "SN1-gb");
    set({32, 36}, "SN2");
    set({33, 37}, "SN2-gb");
    set({34}, "SN3");
    set({35}, "SN3-gb");
    set({38}, "SN2/HBP");
    set({39}, "HBP/SN2");
    set({40}, "HBP");
    set({41, 42, 43}, "DFO1");
    set({44, 45, 46}, "DFO2");
    set({47}, "DFM1");
    set({48}, "DFM2");
    set({49}, "DFL1");
    set({50}, "DFL2");
    set({51}, "HG1");
    set({52, 57}, "HG2");
    set({53, 58}, "HG3");
    set({54}, "HG4");
    set({55}, "BTR/HG2");
    set({56}, "HG3/BTR");
    set({59}, "RG1");
    set({60, 64}, "RG2");
    set({61, 65}, "RG3");
    set({62}, "BTR/RG2");
    set({63}, "RG3/BTR");
    set({66}, "SG1");
    set({67, 72}, "SG2");
    set({68, 73}, "SG3");
    set({69}, "SG4");
    set({70}, "BTR/SG2");
    set({71}, "SG3/BTR");
    set({74}, "LF1");
    set({75, 80}, "LF2");
    set({76}, "LF4");
    set({77, 81}, "LF3");
    set({78}, "BTR/LF2");
    set({79}, "LF3/BTR");
    set({82}, "NF1");
    set({83, 88}, "NF2");
    set({84}, "NF4");
    set({85, 89}, "NF3");
    set({86}, "BTR/NF2");
    set({87}, "NF3/BTR");
    set({90}, "SF1");
    set({91, 96}, "SF2");
    set({92}, "SF4");
    set({93, 97}, "SF3");
    set({94}, "BTR/SF2");
    set({95}, "SF3/BTR");
    set({98, 102}, "PU1");
    set({99, 103}, "PU2");
    set({100}, "BTR/PU1");
    set({101}, "PU2/BTR");
    set({104, 108}, "LO2");
    set({105, 109}, "LO1");
    set({106}, "BTR/LO1");
    set({107}, "LO2/BTR");
    set({110, 114}, "FP1");
    set({111, 115}, "FP2");
    set({112}, "BTR/FP1");
    set({113}, "FP2/BTR");
    set({198}, "BTR/K");
    set({199}, "K/BTR");
    set({200}, "K");
    set({300}, "BB");
    for (int n = -3; n <= 2; ++n) m["200(" + std::to_string(n) + ")"] = "K(" + std::to_string(n) + ")";
    for (int n = -2; n <= 3; ++n) m["300(" + std::to_string(n) + ")"] = "BB(" + std::to_string(n) + ")";
    return m;
  }();
  std::string text = number;
  std::erase_if(text, [](char c) { return c == '*' || c == 'e' || c == 'r' || c == 's'; });
  text = TrimBlanks(text);
  const auto it = kCodes.find(text);
  if (it == kCodes.end()) return std::nullopt;
  return it->second;
}

// The result text of a stored hitter card cell: from character 5 of the trimmed cell.
std::string CellNumber(const std::string& storedCell) { return TrimBlanks(storedCell).substr(4); }

// The codes the maker is meant to use: hits, walks, strikeouts and outs in
// play to a named fielder; nothing that needs a range check, a clutch roll,
// the batter's own card or the rare-play chart.
bool IsPlainCode(const std::string& code) {
  static const std::set<std::string> kPlain = {
      "HR",     "TP1", "DB1", "DB2", "DB3", "SN-inf", "SN1", "SN1-gb", "SN2", "SN2-gb", "SN3",
      "SN3-gb", "BB",  "K",   "HG1", "HG2", "HG3",    "HG4", "RG1",    "RG2", "RG3",    "SG1",
      "SG2",    "SG3", "SG4", "LF1", "LF2", "LF3",    "LF4", "NF1",    "NF2", "NF3",    "NF4",
      "SF1",    "SF2", "SF3", "SF4", "PU1", "PU2",    "LO1", "LO2",    "FP1", "FP2",    "HBP"};
  return kPlain.count(code) > 0;
}

CellEvent EventOfCode(const std::string& code) {
  if (code == "HR") return CellEvent::HomeRun;
  if (code == "TP1") return CellEvent::Triple;
  if (code.starts_with("DB")) return CellEvent::Double;
  if (code.starts_with("SN")) return CellEvent::Single;
  if (code == "BB") return CellEvent::Walk;
  if (code == "HBP") return CellEvent::HitByPitch;
  if (code == "K") return CellEvent::Strikeout;
  return CellEvent::Out;
}

// ----------------------------------------------------------------- helpers

fs::path TempFolder(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("tvr_club_" + std::to_string(::getpid()) + "_" + name);
  fs::remove_all(dir);
  return dir;
}

std::map<std::string, std::string> FilesOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(folder)) files[e.path().filename().string()] = ReadWholeFile(e.path());
  return files;
}

// ----------------------------------------------------------------- the model

TEST(HitStandChanceTest, FollowsTheGradeTextFlipNumbersAndPitchersDie) {
  // The pitcher's die against the average card: A, B, R (unless the range
  // check goes against the batter) and the three numbers its column misses.
  const double die = (3 + 2 + (1 - ReferenceRangeCheckOutChance())) / 10.0;
  struct Case {
    float grade;
    int16_t adjustment;
    bool scoringPosition;
    double expected;
  };
  const Case cases[] = {
      {12.0f, 0, false, 0.39 + 0.61 * die},           // "61"
      {12.0f, 0, true, 0.39 + 0.61 * die},            // a plain limit holds with runners on too
      {6.0f, 0, false, die},                          // "": the die alone
      {4.5f, 0, false, die},                          // "(88)" without a runner in scoring position
      {4.5f, 0, true, 0.89 * die},                    // above 88 a scoring-position out
      {5.0f, -3, false, 0.12 + 0.88 * die},           // "88(66)"
      {5.0f, -3, true, 0.67 * die},                   // nothing above 66 stands; 88 is out of reach
      {12.0f, -1, true, (0.39 - 0.05) + 0.61 * die},  // "61(94)"
      {5.5f, -3, false, 1.0},                         // "-67": every number passes
      {2.5f, 0, false, 3.0 / 7.0},                    // low-average chart, no R face
      {2.0f, 0, false, 6.0 / 36 * (1 - ReferenceRangeCheckOutChance()) + 30.0 / 36 * 3.0 / 7.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(HitStandChance(c.grade, c.adjustment, c.scoringPosition), c.expected, 1e-9)
        << c.grade << " " << c.adjustment << " " << c.scoringPosition;
  EXPECT_NEAR(HitStandChance(12.0f, -1),
              (1 - kScoringPositionShare) * (0.39 + 0.61 * die) + kScoringPositionShare * (0.34 + 0.61 * die), 1e-9);
}

TEST(LeagueTargetsTest, ReproduceTheLeaguesLineAndSplitOffThePitchers) {
  for (int code = 1; code <= kLeagueSeasonCount; ++code) {
    const LeagueRates& real = LeagueRatesOf(code);
    const LeagueTargets t = LeagueTargetsOf(code);
    EXPECT_NEAR(t.league.Average(), real.avg, 1e-9) << code;
    EXPECT_NEAR(t.league.OnBase(), real.obp, 1e-9) << code;
    EXPECT_NEAR(t.league.Slugging(), real.slg, 1e-9) << code;
    const double plateAppearancesPerGame = t.atBatsPerGame / t.league.AtBatShare();
    EXPECT_NEAR(t.league.homeRun * plateAppearancesPerGame, real.homeRunsPerGame, 1e-9) << code;
    EXPECT_NEAR(t.league.strikeout * plateAppearancesPerGame, real.strikeoutsPerGame, 1e-9) << code;
    // Position players hit better than the league as a whole, the pitchers
    // split off (the calibration leans their singles as the league's).
    EXPECT_GT(t.positionPlayers.single, t.league.single * LeagueCalibrationOf(code).single) << code;
    EXPECT_GT(t.positionPlayers.single, 0) << code;
    // Leaned by the calibration, the cards still keep most of their cells
    // for outs.
    EXPECT_GT(t.positionPlayers.Outs(), 0.42) << code;
  }
  EXPECT_LT(LeagueTargetsOf(13).pitcherShare, 0.01);  // 2004 AL: designated hitter
  EXPECT_GT(LeagueTargetsOf(14).pitcherShare, 0.05);  // 2004 NL: pitchers bat
  EXPECT_EQ(LeagueTargetsOf(1).seasonGames, 144);
  EXPECT_EQ(LeagueTargetsOf(22).seasonGames, 154);
}

// A card's cells of each kind: the count of a kind follows its own
// expectation alone, so that the calibration's lean of one kind (here the
// singles and the walks) leaves the rare cells of the others (home runs,
// triples, hit batsmen) on the same cards; over many cards each kind comes
// out at its expectation, and the cells besides the outs stay within the
// limit.
TEST(CellCountsTest, EachKindIsRoundedOnItsOwn) {
  // Home runs, triples, doubles, singles, walks, strikeouts, hit batsmen.
  const std::vector<double> expected = {0.9, 0.4, 1.7, 6.3, 3.2, 6.0, 0.35};
  std::vector<double> leaned = expected;
  leaned[3] *= 1.06;
  leaned[4] *= 0.93;
  std::vector<double> sums(expected.size(), 0);
  constexpr int kCards = 4000;
  for (int card = 0; card < kCards; ++card) {
    SeededRandom a(card), b(card);
    const std::vector<int> counts = RoundCellCounts(expected, 32, a);
    const std::vector<int> leanedCounts = RoundCellCounts(leaned, 32, b);
    for (const size_t kind : {0, 1, 2, 5, 6}) ASSERT_EQ(counts[kind], leanedCounts[kind]) << card << " " << kind;
    for (size_t kind = 0; kind < counts.size(); ++kind) {
      EXPECT_NEAR(counts[kind], expected[kind], 1.0) << card << " " << kind;
      sums[kind] += counts[kind];
    }
  }
  for (size_t kind = 0; kind < expected.size(); ++kind) EXPECT_NEAR(sums[kind] / kCards, expected[kind], 0.03) << kind;

  // A card of the best hitter: the cells besides the outs fill the limit,
  // rounding up never passes it.
  const std::vector<double> best = {4.6, 0.7, 4.4, 9.5, 9.5, 2.6, 0.7};
  for (int card = 0; card < 500; ++card) {
    SeededRandom rng(card);
    const std::vector<int> counts = RoundCellCounts(best, 32, rng);
    EXPECT_LE(std::accumulate(counts.begin(), counts.end(), 0), 32) << card;
  }
}

TEST(CellEventTest, ReadsStoredAndTrimmedCells) {
  EXPECT_EQ(CellEventOf(" 23- 300       "), CellEvent::Walk);
  EXPECT_EQ(CellEventOf("23- 200"), CellEvent::Strikeout);
  EXPECT_EQ(CellEventOf(" 11- 1"), CellEvent::HomeRun);
  EXPECT_EQ(CellEventOf(" 11- 33"), CellEvent::Single);
  EXPECT_EQ(CellEventOf(" 11- 26"), CellEvent::Double);
  EXPECT_EQ(CellEventOf(" 11- 115"), CellEvent::Out);
  EXPECT_EQ(CellEventOf(" 11- 9"), CellEvent::Unknown);
  EXPECT_EQ(CellEventOf(""), CellEvent::Unknown);
}

// ----------------------------------------------------------------- generated clubs

// Over many clubs of one league, the cards' expected line (each cell 1/36,
// hits through the grade, weighted by the cards' at-bats) is the line the
// league's cards are drawn around: the real league's, leaned by the
// league-season's calibration (what the engine's plays make of the cards).
class LeagueOfCardsTest : public ::testing::TestWithParam<int> {};

TEST_P(LeagueOfCardsTest, ExpectedLineIsTheLeaguesRealLine) {
  const int code = GetParam();
  const LeagueRates& real = LeagueRatesOf(code);
  SeededRandom rng(1000 + code);
  double pa = 0, ab = 0, hits = 0, onBase = 0, bases = 0, homeRuns = 0, strikeouts = 0;
  const bool dh = real.league == League::American && real.year >= 1973;
  for (int c = 0; c < 60; ++c) {
    const MadeClub club = GenerateClub(ClubSpec{code, "CLUB", "unused", dh}, rng);
    for (const MadeHitter& h : club.hitters)
      for (const HitterCard* card : {&h.vsLeft, &h.vsRight}) {
        const EventRates r = ExpectedCardRates(*card);
        const double plateAppearances = card->CardAtBats / r.AtBatShare();
        pa += plateAppearances;
        ab += card->CardAtBats;
        hits += plateAppearances * r.Hits();
        onBase += plateAppearances * r.OnBase();
        bases += plateAppearances * (r.single + 2 * r.dbl + 3 * r.triple + 4 * r.homeRun);
        homeRuns += plateAppearances * r.homeRun;
        strikeouts += plateAppearances * r.strikeout;
      }
  }
  // The position players and the pitchers at bat, leaned, in their shares.
  const LeagueTargets t = LeagueTargetsOf(code);
  const auto mix = [&](double EventRates::*rate) {
    return (1 - t.pitcherShare) * t.positionPlayers.*rate + t.pitcherShare * t.pitchers.*rate;
  };
  EventRates drawn;
  for (double EventRates::*rate : {&EventRates::walk, &EventRates::single, &EventRates::dbl, &EventRates::triple,
                                   &EventRates::homeRun, &EventRates::strikeout})
    drawn.*rate = mix(rate);
  EXPECT_NEAR(hits / ab, drawn.Average(), 0.005) << code;
  EXPECT_NEAR(onBase / pa, drawn.OnBase(), 0.005) << code;
  EXPECT_NEAR(bases / ab, drawn.Slugging(), 0.008) << code;
  EXPECT_NEAR(homeRuns / pa, drawn.homeRun, 0.1 * drawn.homeRun) << code;
  EXPECT_NEAR(strikeouts / pa, drawn.strikeout, 0.05 * drawn.strikeout) << code;
}

// 1995 AL (designated hitter), 1964 NL (low scoring), 1996 AL (high), 1956 AL, 2004 NL.
INSTANTIATE_TEST_SUITE_P(Seasons, LeagueOfCardsTest, ::testing::Values(1, 10, 3, 22, 14));

TEST(GeneratedClubTest, CardsHoldOnlyPlainCodesThatFollowTheirEvents) {
  SeededRandom rng(42);
  // The pitchers' out entries by kind.
  const std::set<std::string> kOutKinds = {"HG", "RG", "LF", "NF", "SF", "PU", "FP"};
  std::map<std::string, int> pitcherOuts;
  for (int code : {2, 9, 18}) {
    const MadeClub club = GenerateClub(ClubSpec{code, "CLUB", "unused", code == 18}, rng);
    for (const MadeHitter& h : club.hitters)
      for (const HitterCard* card : {&h.vsLeft, &h.vsRight}) {
        // The averages printed on the card are the ones its cells play.
        const EventRates expected = ExpectedCardRates(*card);
        EXPECT_EQ(card->Average, FormatRate(std::min(expected.Average(), 0.999)));
        EXPECT_EQ(card == &h.vsLeft ? card->OnBaseVsLeft : card->OnBaseVsRight,
                  FormatRate(std::min(expected.OnBase(), 0.999)));
        for (int k = 1; k <= kHitterCardCellCount; ++k) {
          const std::string& cell = card->Cells[k];
          ASSERT_EQ(cell.size(), kHitterCardCellWidth);
          // One blank first, so that the lookup (from character 5 of the
          // trimmed cell) and the colour rule (characters 6-8 as stored) agree.
          EXPECT_EQ(cell[0], ' ');
          EXPECT_NE(cell[1], ' ');
          const auto code = MapCellNumber(CellNumber(cell));
          ASSERT_TRUE(code) << h.code << " cell " << k << " \"" << cell << "\"";
          EXPECT_TRUE(IsPlainCode(*code)) << *code;
          EXPECT_EQ(CellEventOf(cell), EventOfCode(*code)) << cell;
          // A hit-by-pitch cell is read as the hits are (through the grade).
          const bool hit = EventOfCode(*code) == CellEvent::Single || EventOfCode(*code) == CellEvent::Double ||
                           EventOfCode(*code) == CellEvent::Triple || EventOfCode(*code) == CellEvent::HomeRun ||
                           *code == "HBP";
          EXPECT_EQ(HitterCardCellColor(cell) == kHitCellColor, hit) << cell;
        }
      }
    for (const MadePitcher& p : club.pitchers)
      for (const PitcherCard* card : {&p.vsLeft, &p.vsRight}) {
        struct Column {
          const std::array<std::string, kPitcherColumnEntryCount>* entries;
          int low, high;
        };
        int hitEntries = 0;
        for (const Column& column : {Column{&card->HitColumn, -3, 3}, Column{&card->WalkColumn, -2, 3},
                                     Column{&card->StrikeoutColumn, -3, 2}}) {
          std::set<int> values;
          for (size_t i = 0; i < column.entries->size(); ++i) {
            const std::string entry = TrimBlanks((*column.entries)[i]);
            if (entry.size() < 2) continue;
            ASSERT_LT(i, 7u) << "only the first seven entries are read";
            // Characters 2-3: the die value; 7-14: the card cell number.
            const int value = std::stoi(entry.substr(1, 2));
            EXPECT_GE(value, column.low) << entry;
            EXPECT_LE(value, column.high) << entry;
            EXPECT_TRUE(values.insert(value).second) << entry;
            const auto code = MapCellNumber(entry.substr(6, 8));
            ASSERT_TRUE(code) << entry;
            EXPECT_TRUE(IsPlainCode(*code)) << *code;
            EXPECT_NE(*code, "BB") << entry;
            if (const std::string kind = code->substr(0, 2); kOutKinds.count(kind)) ++pitcherOuts[kind];
          }
          if (column.entries == &card->HitColumn) hitEntries = static_cast<int>(values.size());
        }
        EXPECT_EQ(hitEntries, p.hitColumnEntries);
      }
  }
  // A pitcher's outs are ground balls by his ground-ball share (about 45 %
  // over a staff), then pop-ups (12 %), foul pops (6 %) and flies.
  int outs = 0;
  for (const auto& [kind, n] : pitcherOuts) outs += n;
  ASSERT_GT(outs, 300);
  const auto share = [&](std::initializer_list<const char*> kinds) {
    int n = 0;
    for (const char* kind : kinds) n += pitcherOuts[kind];
    return static_cast<double>(n) / outs;
  };
  EXPECT_NEAR(share({"HG", "RG"}), 0.45, 0.1);
  EXPECT_NEAR(share({"PU"}), 0.12, 0.05);
  EXPECT_NEAR(share({"FP"}), 0.06, 0.04);
  EXPECT_NEAR(share({"LF", "NF", "SF"}), 0.37, 0.1);
}

TEST(GeneratedClubTest, RosterCoversEveryPositionWithRolesAndRanks) {
  SeededRandom rng(7);
  for (bool dh : {false, true}) {
    const MadeClub club = GenerateClub(ClubSpec{dh ? 13 : 14, "CLUB", "unused", dh}, rng);
    const Roster& roster = club.roster;
    const int pitchers = static_cast<int>(roster.Pitchers.size());
    const int positionPlayers = static_cast<int>(roster.Hitters.size()) - pitchers;
    EXPECT_GE(positionPlayers, 13);
    EXPECT_LE(positionPlayers, 15);
    EXPECT_GE(pitchers, 10);
    EXPECT_LE(pitchers, 12);
    EXPECT_EQ(positionPlayers + pitchers, 25);
    std::map<int, int> cover;
    for (int i = 0; i < positionPlayers; ++i)
      for (int k = 1; k <= 4; ++k) ++cover[roster.Hitters[i].Positions[k]];
    for (int pos = 2; pos <= 9; ++pos) EXPECT_GE(cover[pos], 2) << "position " << pos;
    // The pitchers' batting records close the hitters, in the order of their
    // pitching records, with the same code.
    for (int p = 0; p < pitchers; ++p) {
      const RosterRecord& batting = roster.Hitters[positionPlayers + p];
      EXPECT_EQ(batting.BatterCode, roster.Pitchers[p].PitcherCode);
      EXPECT_EQ(batting.Positions[1], 1);
      EXPECT_EQ(roster.Pitchers[p].PitcherStatus, 1);
    }
    std::map<std::string, int> roles;
    std::set<int> starterRanks;
    for (const RosterRecord& r : roster.Pitchers) {
      if (r.PST == 1) {
        starterRanks.insert(r.SRANKING);
        EXPECT_GE(r.PFATIGUE, 15);
      }
      if (r.PCR == 1 && r.PCRR == 1 && r.PCL == 1 && r.PCLR == 1) ++roles["closer"];
      if (r.PSMR == 1 && r.PSMRR >= 1) ++roles["setup right"];
      if (r.PSML == 1 && r.PSMLR >= 1) {
        ++roles["setup left"];
        EXPECT_EQ(r.PTHROWS, "L");
      }
      if (r.PMR == 1 && r.PMRR >= 1) ++roles["middle"];
      if (r.PLREL == 1 && r.PLRR >= 1) ++roles["long"];
    }
    EXPECT_EQ(starterRanks, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(roles["closer"], 1);
    EXPECT_EQ(roles["setup right"], 1);
    EXPECT_EQ(roles["setup left"], 1);
    EXPECT_GE(roles["middle"], 1);
    EXPECT_GE(roles["long"], 1);
    // Batting ranks run 1..H for each of the four situations, pitchers last.
    for (auto rank : {&RosterRecord::BRRN, &RosterRecord::BRLN, &RosterRecord::BRRS, &RosterRecord::BRLS}) {
      std::set<int> ranks;
      for (int i = 0; i < static_cast<int>(roster.Hitters.size()); ++i) {
        ranks.insert(roster.Hitters[i].*rank);
        if (i >= positionPlayers) {
          EXPECT_GT(roster.Hitters[i].*rank, positionPlayers);
        }
      }
      EXPECT_EQ(static_cast<int>(ranks.size()), positionPlayers + pitchers);
      EXPECT_EQ(*ranks.begin(), 1);
    }
    // Speeds are A to C (no chart reads D), steal numbers keep pitchers home.
    for (const MadeHitter& h : club.hitters) {
      EXPECT_NE(std::string("ABC").find(h.vsRight.SpeedLetter), std::string::npos) << h.vsRight.SpeedLetter;
      EXPECT_GE(h.vsRight.RangeRating, 1);
      EXPECT_LE(h.vsRight.RangeRating, 4);
      EXPECT_GE(h.vsRight.ErrorRating, 1);
      if (h.pitcher) {
        EXPECT_LT(h.vsRight.AutoStealRating, -1);
      }
    }
  }
}

TEST(GeneratedClubTest, SecondFieldingRatingsOnlyIn1956And1962) {
  SeededRandom rng(8);
  for (int code : {20, 3}) {
    const MadeClub club = GenerateClub(ClubSpec{code, "CLUB", "unused", false}, rng);
    bool anySecond = false;
    for (const MadeHitter& h : club.hitters) {
      anySecond = anySecond || h.vsRight.SecondRangeRating != -1;
      EXPECT_EQ(h.vsRight.SecondRangeRating == -1, h.vsRight.SecondErrorRating == -1);
    }
    EXPECT_EQ(anySecond, HasSecondPositionRatings(code)) << code;
  }
}

// ----------------------------------------------------------------- written club

class WrittenClubTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    season_ = new fs::path(TempFolder("season"));
    for (const auto& [name, dh, code] : kClubs) {
      fs::create_directories(*season_ / name);
      SeededRandom rng(99);
      MakeClub(ClubSpec{code, name, *season_ / name, dh}, rng);
    }
  }
  static void TearDownTestSuite() {
    fs::remove_all(*season_);
    delete season_;
  }
  static constexpr std::tuple<const char*, bool, int> kClubs[] = {
      {"RED SOX", true, 1}, {"CUBS", true, 2}, {"PIRATES", false, 6}};
  static fs::path* season_;
};
fs::path* WrittenClubTest::season_ = nullptr;

TEST_F(WrittenClubTest, ReadsBackWithTheProjectsReaders) {
  for (const auto& [name, dh, code] : kClubs) {
    const Roster roster = ReadRoster(PlayerFileName(*season_, name, TeamFile::Roster));
    EXPECT_EQ(ReadRosterCounts(PlayerFileName(*season_, name, TeamFile::Roster)).Hitters, 25);
    EXPECT_EQ(ReadTeamRecord(PlayerFileName(*season_, name, TeamFile::Team)), TeamRecord{});
    std::set<std::string> stems;
    for (const RosterRecord& h : roster.Hitters) {
      const std::string code7 = TrimBlanks(h.BatterCode).substr(0, 7);
      EXPECT_TRUE(stems.insert(code7).second) << "two players share " << code7;
      EXPECT_EQ(ReadBattingRecord(PlayerFileName(*season_, name, h.BatterCode, PlayerFile::Batting)), BattingRecord{});
      for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
        const HitterCard card = ReadHitterCardFile(HitterCardPath(*season_, name, hand, h.BatterCode));
        EXPECT_GT(card.CardAtBats, 0) << h.BatterCode;
        EXPECT_FALSE(TrimBlanks(card.Name).empty());
      }
    }
    for (const RosterRecord& p : roster.Pitchers) {
      const PitchingRecord stats =
          ReadPitchingRecord(PlayerFileName(*season_, name, p.PitcherCode, PlayerFile::Pitching));
      EXPECT_EQ(stats.SeasonInningsPitched, 0.0f);
      EXPECT_EQ(stats.GamesPitched, 0);
      for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
        const PitcherCard card = ReadPitcherCardFile(PitcherCardPath(*season_, name, hand, p.PitcherCode));
        EXPECT_EQ(TrimBlanks(card.Throws), p.PTHROWS == "L" ? "LEFT" : "RIGHT");
        EXPECT_GT(card.InningsPitched, 0);
      }
    }
  }
}

TEST_F(WrittenClubTest, LineupFilesFillEveryPositionOnce) {
  for (const auto& [name, dh, code] : kClubs) {
    const Roster roster = ReadRoster(PlayerFileName(*season_, name, TeamFile::Roster));
    std::set<std::string> codes;
    for (const RosterRecord& h : roster.Hitters) codes.insert(TrimBlanks(h.BatterCode));
    for (const char* hand : {"L", "R"}) {
      const fs::path file = *season_ / name / (hand + FileStem(name));
      TextFormReader reader(ReadWholeFile(file));
      std::vector<std::pair<std::string, int>> lines;
      while (auto token = reader.Next()) {
        const std::string player = TrimBlanks(TokenToText(*token));
        const auto position = reader.Next();
        ASSERT_TRUE(position) << file;
        lines.push_back({player, TokenToInt16(*position)});
      }
      ASSERT_EQ(lines.size(), 9u) << file;
      std::map<int, int> positions;
      std::set<std::string> players;
      for (size_t slot = 0; slot < 9; ++slot) {
        const auto& [player, position] = lines[slot];
        if (player.empty()) continue;
        EXPECT_TRUE(codes.count(player)) << player;
        EXPECT_TRUE(players.insert(player).second) << player;
        ++positions[position == 0 ? 10 : position];
      }
      for (int pos = 2; pos <= 9; ++pos) EXPECT_EQ(positions[pos], 1) << name << " position " << pos;
      EXPECT_EQ(positions[10], dh ? 1 : 0) << name;
      EXPECT_EQ(players.size(), dh ? 9u : 8u);
      if (!dh) {
        EXPECT_TRUE(lines[8].first.empty()) << "the pitcher bats ninth";
      }
      // A National League club plays its home games without the designated
      // hitter, reading only the first eight lines: he bats ninth.
      if (dh && code == 2) {
        EXPECT_EQ(lines[8].second, 0) << name;
      }
    }
  }
}

TEST(MadeClubTest, RefusesAnUnknownSeasonAndAClubNameThatLeavesItsFolder) {
  const fs::path season = TempFolder("refused");
  fs::create_directories(season / "CUBS");
  SeededRandom rng(1);
  EXPECT_THROW(MakeClub(ClubSpec{0, "CUBS", season / "CUBS", false}, rng), std::invalid_argument);
  EXPECT_THROW(MakeClub(ClubSpec{23, "CUBS", season / "CUBS", false}, rng), std::invalid_argument);
  for (const char* name : {"../CUBS", "..", "  ", "A\\B"})
    EXPECT_THROW(MakeClub(ClubSpec{6, name, season / "CUBS", false}, rng), std::invalid_argument) << name;
  EXPECT_TRUE(fs::is_empty(season / "CUBS"));
  fs::remove_all(season);
}

TEST(MadeClubTest, TheSameSeedMakesTheSameFiles) {
  const fs::path a = TempFolder("same_a"), b = TempFolder("same_b");
  fs::create_directories(a / "TWINS");
  fs::create_directories(b / "TWINS");
  SeededRandom first(2024), second(2024);
  MakeClub(ClubSpec{18, "TWINS", a / "TWINS", true}, first);
  MakeClub(ClubSpec{18, "TWINS", b / "TWINS", true}, second);
  const auto filesA = FilesOf(a / "TWINS");
  EXPECT_EQ(filesA, FilesOf(b / "TWINS"));
  // 25 players' two hitter cards and batting files, the pitchers' two
  // pitcher cards and pitching files, roster, team file, two lineups.
  const size_t pitchers =
      std::count_if(filesA.begin(), filesA.end(), [](const auto& f) { return f.first.ends_with(".PST"); });
  EXPECT_EQ(filesA.size(), 25 * 3 + pitchers * 3 + 4);
  fs::remove_all(a);
  fs::remove_all(b);
}

}  // namespace
}  // namespace tvr::demo
