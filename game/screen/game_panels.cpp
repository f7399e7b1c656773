/*
 * Turns the game state and the players' card, batting and pitching files into finished strings,
 * with the numbers already formatted. Player files are read through TryRead, so a record that
 * cannot be read becomes an empty optional and the texts built from it keep their defaults.
 * LineupPanel and DefensePanel fill one row per batting slot or field position.
 * BatterPitcherPanels collects the rank marks, the fatigue colour and the play lines from the
 * smaller functions here. The records keep game and season figures apart, so totals are added up
 * at the moment of showing.
 */
#include "game/screen/game_panels.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "common/formats/card_files.h"
#include "common/formats/game_side.h"
#include "common/formats/leaders_file.h"
#include "common/formats/number_format.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "game/cards/weather.h"
#include "game/engine/fielder_ratings.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/screen/screen_colour.h"

namespace tvr {

namespace {

// Indexed directly by position number, so entry 0 is only a filler: 2 gives "C", 6 gives "SS".
// FieldingRatingText also chooses its layout by these texts, so changing one here changes which
// ratings are shown.
constexpr std::array<const char*, 11> kPositionAbbreviations = {"",   "P",  "C",  "1B", "2B", "3B",
                                                                "SS", "LF", "CF", "RF", "DH"};

// After trimming and upper-casing only "L" counts as left; a blank or any other text reads as
// right.
OpposingHand FieldingPitcherHand(const GameState& s) {
  const std::string hand = ToUpperAscii(TrimBlanks(Fielding(s, sides::PitcherThrows)));
  return hand == "L" ? OpposingHand::Left : OpposingHand::Right;
}

// The displayed part of a lineup name: trimmed, without its two-character
// prefix.
std::string Shown(std::string_view name, size_t length = std::string::npos) {
  // Trimming comes first, so outer blanks never count as part of the prefix. The size test keeps
  // substr from starting past the end, which would throw; `length` counts from after the prefix.
  const std::string trimmed = TrimBlanks(name);
  return trimmed.size() > 2 ? trimmed.substr(2, length) : "";
}

// Runs `read` and turns the two failures expected of a missing or malformed file into an empty
// optional. Any other exception still passes through to the caller.
template <typename Read>
auto TryRead(Read read) -> std::optional<decltype(read())> {
  try {
    return read();
  } catch (const DataFileError&) {
  } catch (const std::invalid_argument&) {
  }
  return std::nullopt;
}

// The path is built inside the lambda as well, so a name that makes HitterCardPath throw one of
// the caught exceptions also ends as "no card".
std::optional<HitterCard> TryHitterCard(const Game& g, std::string_view team, OpposingHand hand,
                                        std::string_view player) {
  return TryRead([&] { return ReadHitterCardFile(HitterCardPath(g.seasonFolder, team, hand, player)); });
}

// The seasons whose cards print the average at offset 58.
bool AverageAtSecondField(int16_t code) { return SeasonHas(code, &SeasonFacts::averageInSecondText); }

// InningValue counts completed innings, with .5 for the bottom half: 3.0 is the top of the 4th and
// 5.5 the bottom of the 6th.
bool IsMiddleInnings(float inning) { return inning >= 3.0f && inning <= 5.5f; }

std::string Whole(int value) { return std::to_string(value); }

}  // namespace

std::array<LineupRow, 9> LineupPanel(const Game& g, bool replayAverages) {
  const GameState& s = g.state;
  // The column goes by HomeBatting, so before the first pitch (neither side
  // at bat) it shows the visitors.
  const bool homeBats = s.HomeBatting == 1;
  const Side side = homeBats ? Side::Home : Side::Visitors;
  const auto& lineup = Of(s, side, sides::Lineup);
  const std::string& team = Of(s, side, sides::TeamName);
  // A batter has one card per throwing hand, so the hand needed is that of the other side's
  // pitcher.
  const std::string pitcherHand = ToUpperAscii(TrimBlanks(Of(s, OtherSide(side), sides::PitcherThrows)));
  const OpposingHand hand = pitcherHand == "R" ? OpposingHand::Right : OpposingHand::Left;

  std::array<LineupRow, 9> rows;
  // Slots run from 1 to 9 as in the lineup table, while the rows start at 0; hence the `slot - 1`.
  for (int slot = 1; slot <= 9; ++slot) {
    LineupRow& row = rows[slot - 1];
    const std::string& name = lineup[slot];
    row.Player = GetBatterPositionAbbrev(g, static_cast<int16_t>(slot)) + " " + Shown(name, 11);
    if (replayAverages) {
      // If the batting record cannot be read, Average stays empty; a record without at-bats shows
      // a zero average instead.
      if (auto b = TryRead(
              [&] { return ReadBattingRecord(PlayerFileName(g.seasonFolder, team, name, PlayerFile::Batting)); })) {
        const int hits = b->GameSingles + b->SeasonSingles + b->GameDoubles + b->SeasonDoubles + b->GameTriples +
                         b->SeasonTriples + b->GameHomeRuns + b->SeasonHomeRuns;
        // The stored at-bats include walks, so these are taken out again. With 30 at-bats, 5 of
        // them walks, and 8 hits the average is 8 / 25 = 0.320.
        const int atBats = b->GameAtBats + b->SeasonAtBats - b->GameWalks - b->SeasonWalks;
        row.Average = FormatRate(atBats > 0 ? static_cast<double>(hits) / atBats : 0.0, 3);
      }
    } else if (auto card = TryHitterCard(g, team, hand, name)) {
      row.Average = AverageAtSecondField(s.LeagueSeasonCode) ? card->SecondAverage : card->Average;
    }
    // The batter at the plate shows green; with neither side at bat nobody does.
    if (VisitorsBat(s) || homeBats) {
      const Side atBat = VisitorsBat(s) ? Side::Visitors : Side::Home;
      const int16_t at = Of(s, atBat, sides::BattingSlot);
      // The range test must come first because `at` indexes the lineup; slot 0 marks nobody. The
      // match is by trimmed name, not by slot number.
      row.AtPlate = at >= 1 && at <= 9 && TrimBlanks(name) == TrimBlanks(Of(s, atBat, sides::Lineup)[at]);
    }
  }
  return rows;
}

std::string DefenseHeader(const GameState& s) { return Fielding(s, sides::TeamName) + " DEFENSE"; }

std::string FieldingRatingText(Game& g, std::string_view playerName, int16_t position) {
  // Keeps the index into kPositionAbbreviations within the nine field positions; the designated
  // hitter (10) has no ratings to show.
  if (position < 1 || position > 9) return "";
  const std::optional<HitterCard> card = TryHitterCard(g, FieldingTeamName(g), OpposingHand::Right, playerName);
  if (!card) return "";
  int16_t range = card->RangeRating;
  int16_t error = card->ErrorRating;
  // A pair of -1 values means the card has no second ratings. One value other than -1 is enough
  // for the pair to be considered.
  if (HasSecondPositionRatings(g.state.LeagueSeasonCode) &&
      !(card->SecondRangeRating == -1 && card->SecondErrorRating == -1)) {
    const std::optional<RosterRecord> roster = FindFieldingRosterRecord(g, playerName);
    // The second pair applies when the fielder stands somewhere other than the roster's
    // Positions[1]. Without a roster record the first pair stays.
    if (roster && roster->Positions[1] != position) {
      range = card->SecondRangeRating;
      error = card->SecondErrorRating;
    }
  }
  const std::string_view abbrev = kPositionAbbreviations[position];
  // The leading blank separates the ratings from the name before them: range 2 and error 14 give "
  // F2 E14".
  const std::string fe = " F" + Whole(range) + " E" + Whole(error);
  // The pitcher's text takes the error rating straight from the card, so the swap to the second
  // pair above does not affect it, and no range is shown.
  if (abbrev == "P") return " E" + Whole(card->ErrorRating);
  if (abbrev == "1B" || abbrev == "3B") return fe;
  if (abbrev == "2B" || abbrev == "SS") return fe + " DP " + Whole(card->DoublePlayRating);
  // Only the catcher and the three outfielders get this far, for example " F2 E14(B)" with arm
  // letter B.
  return fe + "(" + TrimBlanks(card->ArmLetter) + ")";
}

std::array<DefenseRow, 9> DefensePanel(Game& g) {
  std::array<DefenseRow, 9> rows;
  for (int16_t k = 1; k <= 9; ++k) {
    DefenseRow& row = rows[k - 1];
    const std::string name = GetFielderNameAt(g, k);
    // The name as long as the batting order shows it: cut to six letters
    // ("LF FLEMIN") it was not always the player's.
    row.Player = std::string(kPositionAbbreviations[k]) + " " + TrimBlanks(Shown(name, 11));
    // An unfilled position skips the lookup, so no card path is built from an empty name.
    if (!TrimBlanks(name).empty()) row.Ratings = FieldingRatingText(g, name, k);
  }
  return rows;
}

std::array<std::string, 4> LeaderRanks(const Game& g, std::string_view batterName, bool middleInnings) {
  // The lists of the four rank columns: average, home runs, runs batted in
  // and streak; in the middle innings average, on-base, slugging and runs.
  constexpr std::array<int, 4> kUsual = {kBattingAverageLeaders, kHomeRunLeaders, kRunsBattedInLeaders,
                                         kHittingStreakLeaders};
  // The order of both tables has to match the panel: entry 0 belongs over the average, entries 1
  // to 3 over StatPanels::Heads and Columns, which BatterPitcherPanels switches by the same
  // middle-innings flag.
  constexpr std::array<int, 4> kMiddle = {kBattingAverageLeaders, kOnBaseLeaders, kSluggingLeaders, kRunsScoredLeaders};
  std::array<std::string, 4> marks;
  const std::string wanted = TrimBlanks(batterName);
  const std::optional<size_t> half = LeadersHalfOffset(g.state.LeagueSeasonCode);
  // A blank name, or a season for which there is no half offset, ends here before the Leaders file
  // is opened.
  if (wanted.empty() || !half) return marks;
  const std::optional<LeadersRecord> record = ReadLeadersToShow(g.seasonFolder);
  if (!record) return marks;
  const std::array<int, 4>& lists = middleInnings ? kMiddle : kUsual;
  // Rank 0 means the name is not on that list and leaves the mark empty; rank 3 gives "*3*".
  for (size_t m = 0; m < marks.size(); ++m)
    if (const int rank = record->RankOf(*half, lists[m], wanted); rank != 0)
      marks[m] = "*" + std::to_string(rank) + "*";
  return marks;
}

uint32_t FatigueLightColour(float endurance) {
  if (endurance > 0) return colours::kGreen;
  if (endurance > -2) return colours::kYellow;
  return colours::kRed;
}

std::array<std::string, 3> BatterPlayLines(const GameState& s, int limit) {
  std::array<std::string, 3> lines;
  const float inning = s.InningValue;
  // The score sheet pages end with the 30th inning, whose bottom half is 29.5; later innings have
  // no page to read.
  if (inning > 29.5f || limit <= 0) return lines;
  // First inning of the current page. A value of 9.5 is the bottom of the 10th and still on page 1
  // to 10; 10.0 is the top of the 11th and starts the page at 11.
  const int first = inning <= 9.5f ? 1 : inning <= 19.5f ? 11 : 21;
  const ScoreSheetTable& sheet = Batting(s, sides::ScoreSheet);
  int slot = Batting(s, sides::BattingSlot);
  if (slot < 1 || slot > 9) slot = 1;

  struct Entry {
    std::string label, code;
  };
  std::vector<Entry> found;
  // Walks back from the page's last inning so that the limit drops the oldest plays. Innings not
  // yet played hold no codes and are skipped without using up the limit.
  for (int inn = first + 9; inn >= first && static_cast<int>(found.size()) < limit; --inn) {
    // Cells lie in runs of nine per inning with slots counted from 1: inning 3, slot 4 is cell 2 *
    // 9 + 4 = 22. One cell can hold several codes.
    for (const std::string& stored : sheet[(inn - 1) * 9 + slot]) {
      const std::string code = TrimBlanks(stored);
      if (code.empty() || static_cast<int>(found.size()) >= limit) continue;
      found.push_back({"INN " + std::to_string(inn), code});
    }
  }
  // Entry k stands at print column 7 x k: its inning, then its code up to
  // and including the first blank, then the rest ("GO " over "6-3"). A
  // longer piece runs on under the next column, which prints over it.
  constexpr size_t kColumnWidth = 7;
  for (size_t k = 0; k < found.size(); ++k) {
    // `found` holds the latest inning first, so it is read from the back: of three entries, k = 0
    // takes index 2.
    const Entry& e = found[found.size() - 1 - k];
    const size_t blank = e.code.find(' ');
    const std::string head = blank == std::string::npos ? e.code : e.code.substr(0, blank + 1);
    const std::string rest = blank == std::string::npos ? std::string() : e.code.substr(blank + 1);
    const std::string parts[3] = {e.label, head, rest};
    for (int line = 0; line < 3; ++line) {
      if (parts[line].empty()) continue;
      std::string& text = lines[line];
      const size_t column = kColumnWidth * k;
      // The padding is required, since replace throws when its start lies beyond the end of the
      // string.
      if (text.size() < column) text.resize(column, ' ');
      // Overwrites only as many characters as the new piece has and lengthens the line if needed.
      // A nine-character piece at column 0 thus loses its last two characters to a piece of two or
      // more at column 7.
      text.replace(column, parts[line].size(), parts[line]);
    }
  }
  return lines;
}

StatPanels BatterPitcherPanels(Game& g) {
  const GameState& s = g.state;
  StatPanels p;
  p.MiddleInnings = IsMiddleInnings(s.InningValue);
  const std::string batter = BatterAtPlate(g);
  const std::string& pitcher = FieldingPitcher(g);
  const std::string& battingTeam = BattingTeamName(g);
  const std::string& fieldingTeam = FieldingTeamName(g);
  int16_t slot = Batting(s, sides::BattingSlot);
  // Outside the visitors' half a slot still at 0 reads as the first batter, so the position comes
  // from a real slot.
  if (!VisitorsBat(s) && slot == 0) slot = 1;
  const std::string abbrev = GetBatterPositionAbbrev(g, slot);
  p.BatterName = Shown(batter) + "   " + abbrev;
  // A pitcher at bat carries his own side's endurance beside his name; the FATIGUE text and the
  // light below belong to the pitcher in the field.
  if (TrimBlanks(abbrev) == "P") p.BatterName += "  FTG " + FormatRate(Batting(s, sides::PitcherEndurance), 1);
  p.RankMarks = LeaderRanks(g, batter, p.MiddleInnings);

  const float fieldingEndurance = Fielding(s, sides::PitcherEndurance);
  p.PitcherName = Shown(pitcher);
  p.PitcherFatigue = "FATIGUE: " + FormatRate(fieldingEndurance, 1);
  p.FatigueLight = FatigueLightColour(fieldingEndurance);
  p.Heads = p.MiddleInnings ? std::array<std::string, 3>{"OBP%", "SLG%", "RUNS"}
                            : std::array<std::string, 3>{"HR", "RBI", "H/STRK"};

  const auto b = TryRead(
      [&] { return ReadBattingRecord(PlayerFileName(g.seasonFolder, battingTeam, batter, PlayerFile::Batting)); });
  if (b) {
    const int singles = b->GameSingles + b->SeasonSingles, doubles = b->GameDoubles + b->SeasonDoubles;
    const int triples = b->GameTriples + b->SeasonTriples, homeRuns = b->GameHomeRuns + b->SeasonHomeRuns;
    const int hits = singles + doubles + triples + homeRuns;
    const int walks = b->GameWalks + b->SeasonWalks;
    const int atBatsWithWalks = b->GameAtBats + b->SeasonAtBats;
    const int atBats = atBatsWithWalks - walks;
    // Both gates look at the season figures alone. A batter whose season at-bats are all walks, or
    // who has none, shows zero rates even with hits in this game.
    const bool seasonAtBats = b->SeasonAtBats - b->SeasonWalks > 0;
    const bool averagesShown = b->SeasonAtBats != b->SeasonWalks;
    const double average = seasonAtBats && atBats != 0 ? static_cast<double>(hits) / atBats : 0.0;
    const double onBase =
        averagesShown && atBatsWithWalks != 0 ? static_cast<double>(hits + walks) / atBatsWithWalks : 0.0;
    // Each hit already counts one base, so doubles add one more, triples two and home runs three.
    // Five singles, two doubles and a home run make 8 + 2 + 3 = 13 bases; over 25 at-bats that is
    // 0.520.
    const double slugging =
        averagesShown && atBats != 0 ? static_cast<double>(hits + doubles + 2 * triples + 3 * homeRuns) / atBats : 0.0;
    p.AtBats = Whole(atBats);
    p.Average = FormatRate(average, 3);
    if (p.MiddleInnings)
      p.Columns = {FormatRate(onBase, 3), FormatRate(slugging, 3), Whole(b->GameRunsScored + b->SeasonRunsScored)};
    else
      p.Columns = {Whole(homeRuns), Whole(b->GameRunsBattedIn + b->SeasonRunsBattedIn), Whole(b->CurrentHitStreak)};
    p.GameRunsBattedIn = Whole(b->GameRunsBattedIn);
    p.GameRuns = Whole(b->GameRunsScored);
    p.Plays = BatterPlayLines(s, b->GameAtBats + b->GameWalks + b->GameHitByPitch + b->GameSacrificeFlies);
  }

  const auto r = TryRead(
      [&] { return ReadPitchingRecord(PlayerFileName(g.seasonFolder, fieldingTeam, pitcher, PlayerFile::Pitching)); });
  if (r) {
    // Both parts are rounded before adding and the sum once more, so the innings shown and the
    // divisor of the earned-run average are the same value.
    const float innings =
        RoundInningsPitched(RoundInningsPitched(r->GameInningsPitched) + RoundInningsPitched(r->SeasonInningsPitched));
    const int earnedRuns = r->GameEarnedRuns + r->SeasonEarnedRuns;
    // Earned runs per nine innings: 20 runs in 60 innings give 3.00. A pitcher without innings
    // shows zero rather than dividing by it.
    p.Era = FormatRate(innings != 0 ? earnedRuns * 9.0 / innings : 0.0, 2);
    p.WonLostSaves = Whole(r->SeasonWins) + " - " + Whole(r->SeasonLosses) + " - " + Whole(r->SeasonSaves);
    const int gameHits = r->GameSinglesAllowed + r->GameDoublesAllowed + r->GameTriplesAllowed + r->GameHomeRunsAllowed;
    const int seasonHits =
        r->SeasonSinglesAllowed + r->SeasonDoublesAllowed + r->SeasonTriplesAllowed + r->SeasonHomeRunsAllowed;
    p.SeasonInnings = FormatRate(innings, 2);
    p.SeasonHits = Whole(gameHits + seasonHits);
    p.SeasonHomeRuns = Whole(r->GameHomeRunsAllowed + r->SeasonHomeRunsAllowed);
    p.SeasonWalks = Whole(r->GameWalks + r->SeasonWalks);
    p.SeasonStrikeouts = Whole(r->GameStrikeouts + r->SeasonStrikeouts);
    p.GameInnings = FormatRate(RoundInningsPitched(r->GameInningsPitched), 2);
    p.GameEarnedRuns = Whole(r->GameEarnedRuns);
    p.GameRunsAllowed = Whole(r->GameRunsAllowed);
    p.GameHits = Whole(gameHits);
    p.GameWalks = Whole(r->GameWalks);
    p.GameStrikeouts = Whole(r->GameStrikeouts);
  }

  // The card line: at-bats of both of the batter's cards, the rest from his
  // card for the fielding pitcher's hand.
  const OpposingHand hand = FieldingPitcherHand(s);
  const OpposingHand other = hand == OpposingHand::Left ? OpposingHand::Right : OpposingHand::Left;
  const auto otherCard = TryHitterCard(g, battingTeam, other, batter);
  const auto card = TryHitterCard(g, battingTeam, hand, batter);
  // The sum needs both cards. If the other one cannot be read, this text stays empty while the
  // rest of the line is still filled from the matching card.
  if (otherCard && card) p.CardAtBats = Whole(static_cast<int16_t>(otherCard->CardAtBats + card->CardAtBats));
  if (card) {
    p.CardAverage = card->SecondAverage;
    // In the middle innings the columns are headed OBP%, SLG% and RUNS, so the card's home runs
    // and runs batted in are left blank.
    if (!p.MiddleInnings) {
      p.CardHomeRuns = Whole(card->HomeRuns);
      p.CardRunsBattedIn = Whole(card->RunsBattedIn);
    }
  }
  return p;
}

std::optional<std::string> MainWindowCaption(const Game& g) {
  const GameState& s = g.state;
  const std::string date = TrimBlanks(s.GameDate);
  if (!date.empty()) return "Game Date: " + s.GameDate;
  // A season whose AutoSeries record is missing or damaged counts as one
  // that has not begun.
  int gameNumber = 0;
  try {
    const std::filesystem::path file = AutoSeriesFile(g.seasonFolder);
    std::error_code ec;
    // The error_code form does not throw for a path that cannot be examined; the number then stays
    // 0, which takes the branch below.
    if (std::filesystem::is_regular_file(file, ec)) gameNumber = GameNumberAtHand(g.seasonFolder, s.LeagueSeasonCode);
  } catch (const DataFileError&) {
  } catch (const std::invalid_argument&) {
  }
  if (gameNumber == 0 || s.InterleagueFlag || s.NonScheduledGameFlag) {
    const std::string home = ToUpperAscii(s.HomeTeamName);
    const std::string visitors = ToUpperAscii(s.VisitorTeamName);
    // Starting at index 1 is harmless for an empty home name, as find then returns npos. This test
    // precedes the two flags, so an All Star match wins over both of them.
    if (home.find("NL", 1) != std::string::npos || visitors.find("NL") != std::string::npos)
      return GetSeasonYear(s.LeagueSeasonCode) + " All Star Game";
    if (s.InterleagueFlag) return std::string("InterLeague Game");
    if (s.NonScheduledGameFlag) return std::string("Non Scheduled Game");
    return std::nullopt;
  }
  return "Game#: " + std::to_string(gameNumber);
}

}  // namespace tvr
