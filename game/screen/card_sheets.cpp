/*
 * Turns a player's stored card files into a CardSheetModel, the grid of texts, colours, fonts and
 * pictures that shows his card. HitterCardSheet and PitcherCardSheet run alike: they choose the
 * player, lay out an empty framed sheet, read his cards against right- and left-handers, and fill
 * the rows. If either card cannot be read, the sheet carries the error text and nothing more is
 * filled in. Facts common to both cards are taken from the right-hand one; the left-hand one
 * supplies its own half. Later writes to a cell replace earlier ones, so the order of the steps
 * counts where they overlap.
 */
#include "game/screen/card_sheets.h"

#include <filesystem>
#include <stdexcept>

#include "common/formats/card_files.h"
#include "common/formats/number_format.h"
#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "common/storage/team_city.h"
#include "game/boxscore/season_strips.h"
#include "game/cards/weather.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/card_lookup.h"
#include "game/plays/result_codes.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

constexpr Rgb kFrameGreen{0, 128, 0};
constexpr Rgb kFrameGrey{64, 64, 64};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kDarkRed{190, 4, 4};
constexpr Rgb kBlue{0, 0, 255};

constexpr std::array<int, CardSheetModel::kColumns> kHitterColumnWidths = {50,  350, 950, 950,  450, 950,
                                                                           950, 350, 950, 1050, 200};
constexpr std::array<int, CardSheetModel::kColumns> kPitcherColumnWidths = {50,  350, 950, 950,  350, 950,
                                                                            950, 350, 950, 1050, 50};

// 1-based pieces of a text, as the card layouts count their characters.
std::string Mid(std::string_view text, size_t start, size_t length = std::string::npos) {
  // Stored fields may be shorter than their layout: a start of 0 or past the end gives an empty
  // text where substr could throw, and a length past the end is cut. Mid("ABCDE", 5, 3) is "E".
  if (start < 1 || start > text.size()) return "";
  return std::string(text.substr(start - 1, length));
}

std::string Whole(int value) { return std::to_string(value); }

// The order of the four passes decides the corners: the top right one ends green, the other three
// grey.
void Frame(CardSheetModel& m) {
  for (int r = 0; r < CardSheetModel::kRows; ++r) m.At(r, 0).Back = kFrameGreen;
  for (int c = 0; c < CardSheetModel::kColumns; ++c) m.At(0, c).Back = kFrameGrey;
  for (int r = 0; r < CardSheetModel::kRows; ++r) m.At(r, 10).Back = kFrameGreen;
  for (int c = 0; c < CardSheetModel::kColumns; ++c) m.At(22, c).Back = kFrameGrey;
}

// Runs of neighbouring columns get one text in rows marked Mergeable, so change a run as a whole.
void Set(CardSheetModel& m, int row, std::initializer_list<int> columns, const std::string& text) {
  for (int c : columns) m.At(row, c).Text = text;
}

// The player's first roster record (hitters by batter code, pitchers by
// pitcher code); nothing when the roster cannot be read or lacks him.
std::optional<RosterRecord> FindRosterRecord(const Game& g, std::string_view team, std::string_view player,
                                             bool pitcher) {
  // Both names are trimmed before comparing, but case counts. Only these two kinds of error mean
  // "no record"; others reach the caller.
  try {
    const Roster roster = ReadRoster(PlayerFileName(g.seasonFolder, team, TeamFile::Roster));
    const std::string name = TrimBlanks(player);
    for (const RosterRecord& r : pitcher ? roster.Pitchers : roster.Hitters)
      if (TrimBlanks(pitcher ? r.PitcherCode : r.BatterCode) == name) return r;
  } catch (const DataFileError&) {
  } catch (const std::invalid_argument&) {
  }
  return std::nullopt;
}

// A player without a record is listed nowhere. Slots 1 to 4 of Positions are searched, not slot 0.
bool ListedAtAnyOf(const std::optional<RosterRecord>& record, std::initializer_list<int16_t> wanted) {
  if (!record) return false;
  for (int i = 1; i <= 4; ++i)
    for (int16_t w : wanted)
      if (record->Positions[i] == w) return true;
  return false;
}

// The two logo cells of rows 3 and 4: the club's card logo when the Teams
// table names one whose picture exists, else the season year above the
// city (the club's name in an all-star game).
void LogoCells(Game& g, CardSheetModel& m, std::string_view team) {
  const GameState& s = g.state;
  // The city stays empty without a database, on a read error, or when the club has none.
  std::string city;
  if (g.database != nullptr) {
    try {
      city = LookUpTeamCity(*g.database, team, s.LeagueSeasonCode).value_or("");
    } catch (const DataFileError&) {
    }
  }
  // Half as many blanks as the city has characters: 8 characters give 4. They stand in the logo
  // cells and before the year.
  const std::string blanks(static_cast<size_t>(RoundHalfEven(city.size() / 2.0)), ' ');
  // Either club makes it an all-star game, not just the one whose card is shown.
  const bool allStarGame = IsAllStarClub(s.VisitorTeamName) || IsAllStarClub(s.HomeTeamName);
  // An empty path covers both a club without a logo name and a picture that is not on disk. The
  // error code keeps the file check from throwing.
  auto logo = [&](int side) -> std::string {
    const std::optional<std::string> stem = LoadCardLogo(g, std::string(team), side);
    if (!stem) return "";
    std::error_code ec;
    const fs::path file = ResolveCaseInsensitive(g.dataRoot, fs::path("Card Logos") / (*stem + ".gif"));
    return fs::is_regular_file(file, ec) ? file.string() : "";
  };
  const std::string top = logo(0);
  // The upper and lower halves are decided separately, so a club with only one of the two pictures
  // gets that picture beside the text for the other half.
  for (int c : {8, 9}) {
    CardSheetCell& cell = m.At(3, c);
    if (!top.empty()) {
      cell.Text = blanks;
      cell.Picture = top;
      cell.PictureAlign = CellAlign::LeftTop;
      continue;
    }
    cell.Size = 7;
    cell.Align = CellAlign::LeftTop;
    cell.Text = blanks + GetSeasonYear(s.LeagueSeasonCode);
  }
  for (int c : {8, 9}) {
    CardSheetCell& cell = m.At(4, c);
    if (const std::string bottom = logo(1); !bottom.empty()) {
      cell.Text = blanks;
      cell.Picture = bottom;
      cell.PictureAlign = CellAlign::LeftBottom;
      continue;
    }
    cell.Font = "Times New Roman";
    cell.Size = 8;
    cell.Bold = true;
    cell.Align = CellAlign::LeftTop;
    cell.Text = allStarGame ? TrimBlanks(team) : city;
  }
}

void NameRow(Game& g, CardSheetModel& m, const std::string& name) {
  // Columns 2 to 7 repeat the name for the row's merge; columns 8 and 9 are left for the bats or
  // throws text.
  for (int c = 2; c <= 7; ++c) {
    CardSheetCell& cell = m.At(1, c);
    cell.Font = "Times New Roman";
    cell.Size = 12;
    cell.Fore = g.state.HighColorOn ? kDarkRed : kRed;
    cell.Text = name;
  }
  m.Mergeable[1] = true;
}

std::string HitChartText(const HitterCard& card) {
  // The selector names the adjustment to use: "R" in either case takes the first, anything else
  // the other.
  const int16_t adjustment =
      ToUpperAscii(card.GradeSelector) == "R" ? card.GradeAdjustmentR : card.GradeAdjustmentOther;
  const std::string t = LookupPitcherGradeText(adjustment, card.GradeValue);
  // Only a plain number that rounds to 0 to 4 is a chart; empty, bracketed or other text is a
  // range. "3" gives "Hit Chart: 3" and "5" gives "Hit Range: 5". In "2-3" the number read is 2,
  // but "-3" is left over, so it is a range too.
  bool range = t.empty() || t.find('(') != std::string::npos;
  if (!range) {
    try {
      size_t used = 0;
      const long whole = RoundHalfEven(std::stod(t, &used));
      range = whole < 0 || whole > 4 || !TrimBlanks(t.substr(used)).empty();
    } catch (const std::exception&) {
      // Text that does not start with a number makes stod throw, and counts as a range.
      range = true;
    }
  }
  return (range ? "Hit Range: " : "Hit Chart: ") + t;
}

// One half of the hitter card: the statistics and ratings rows (5 and 6 for
// the left-handed half, 7 and 8 for the right-handed) and its result columns.
void HitterHalf(Game& g, CardSheetModel& m, const HitterCard& card, int16_t bothCardsAtBats, bool right) {
  const GameState& s = g.state;
  const int statsRow = right ? 7 : 5;
  Set(m, statsRow, {2, 3}, right ? "Vs Right" : "Vs Left");
  // In these seasons both halves show the at-bats of the two cards together and the second
  // average; home runs and runs batted in still come from each card.
  const bool season64Or71 = IsSeason64Or71(s.LeagueSeasonCode);
  const std::string stats = "stats: " + Whole(season64Or71 ? bothCardsAtBats : card.CardAtBats) + "  " +
                            (season64Or71 ? card.SecondAverage : card.Average) + "  " + Whole(card.HomeRuns) + "  " +
                            Whole(card.RunsBattedIn);
  for (int c = 4; c <= 7; ++c) {
    m.At(statsRow, c).Fore = kRed;
    m.At(statsRow, c).Text = stats;
  }
  m.At(statsRow, 8).Align = CellAlign::Centre;
  m.At(statsRow, 8).Text = PowerWord(card.Power);
  m.Mergeable[statsRow] = true;

  const int ratingsRow = statsRow + 1;
  m.At(ratingsRow, 5).Text = "HR: " + card.GradeLetter;
  Set(m, ratingsRow, {6, 7}, "Bnt: " + card.BuntRating);
  Set(m, ratingsRow, {8, 9}, HitChartText(card));
  m.Mergeable[ratingsRow] = true;

  // Cells 1-12 in the first result column of the pair, 13-24 in the second,
  // 25-36 in the third; rows 10 to 21.
  const int offset = right ? 1 : 0;
  // The left-handed half fills columns 2, 5 and 8, the right-handed one 3, 6 and 9. Cell numbers
  // start at 1: group 1 at row 10 reads cell 13, group 2 at row 21 reads cell 36.
  for (int group = 0; group < 3; ++group) {
    const int column = 2 + 3 * group + offset;
    m.ColumnAlign[column] = CellAlign::LeftCentre;
    for (int row = 10; row <= 21; ++row) {
      const int k = 12 * group + (row - 10) + 1;
      const std::string& stored = card.Cells[k];
      // The colour is chosen from the stored text, before it is translated for display.
      const CardColor colour = HitterCardCellColor(stored);
      CardSheetCell& cell = m.At(row, column);
      cell.Fore = Rgb{colour.red, colour.green, colour.blue};
      cell.Text = HitterResultCellText(stored, card.RatingLevel);
    }
  }
}

// One hand's three rating columns of the pitcher card into grid columns
// (HIT, WALK, K'S).
void PitcherRatings(CardSheetModel& m, const PitcherCard& card, std::array<int, 3> columns) {
  // Pointers to the card's own columns, in the order of the grid columns passed in; the card must
  // outlive the loop.
  const std::array<const std::array<std::string, kPitcherColumnEntryCount>*, 3> ratings = {
      &card.HitColumn, &card.WalkColumn, &card.StrikeoutColumn};
  for (int i = 0; i < 3; ++i) {
    m.ColumnAlign[columns[i]] = CellAlign::LeftCentre;
    // Entries 1 to 7; the eighth is never shown.
    for (int entry = 0; entry < 7; ++entry) {
      const std::string s = TrimBlanks((*ratings[i])[entry]);
      if (s.size() < 2) continue;
      // Characters 2 and 3 hold the die value, which picks the row: -3 goes to row 14, 0 to row
      // 17, 3 to row 20. Of two entries with one value the later stays.
      const std::optional<int> value = ReadLeadingInteger(Mid(s, 2, 2));
      // An entry whose die value is off the card has no row to show in.
      if (!value || *value < -3 || *value > 3) continue;
      CardSheetCell& cell = m.At(17 + *value, columns[i]);
      // The result is taken from characters 7 to 14 of the trimmed entry.
      cell.Text = MapCardCellToResultCode(Mid(s, 7, 8));
      cell.Fore = kBlue;
    }
  }
}

std::string FatigueText(const PitcherCard& card, const std::optional<RosterRecord>& roster, int16_t code) {
  // A rating of 15 or more is shown as it is; a lower one is replaced by a number worked out from
  // the roster flags.
  if (card.FatigueRating >= 15) return "Fatigue: " + Whole(card.FatigueRating);
  const RosterRecord r = roster.value_or(RosterRecord{});
  // The season matters only to the two tests below that can give 6. A pitcher rated 9 with PCR 1,
  // PLREL, PSMR and PSML 0 gets 6 in such a season and 8 in another.
  const bool shortRelief = SeasonHas(code, &SeasonFacts::shortRelieversTireSooner);
  // Tested before the other flags, so PLREL 1 gives 11 whatever they say.
  if (r.PLREL == 1) return "Fatigue: 11";
  if ((r.PCR == 1 || r.PCL == 1) && r.PSMR == 0 && r.PSML == 0) return shortRelief ? "Fatigue: 6" : "Fatigue: 8";
  if (TrimBlanks(r.PTHROWS) == "L" && r.PMR == 0 && r.PSML == 1) return shortRelief ? "Fatigue: 6" : "Fatigue: 8";
  return "Fatigue: 8";
}

CardSheetModel EmptySheet(const GameState& s, const std::array<int, CardSheetModel::kColumns>& widths) {
  CardSheetModel m;
  m.ColumnWidth = widths;
  m.ColumnAlign.fill(CellAlign::Default);
  // These columns hold the dice labels of both sheets, right-aligned against the results beside
  // them.
  for (int c : {1, 4, 7}) m.ColumnAlign[c] = CellAlign::RightCentre;
  m.WhiteBackground = !s.HighColorOn;
  return m;
}

// The reason goes both into Problem, for the caller, and in red into the name row. The frame
// already drawn stays.
void Unreadable(CardSheetModel& m, const std::string& what) {
  m.Problem = what;
  m.At(1, 2).Text = what;
  m.At(1, 2).Fore = kRed;
}

}  // namespace

std::string BatsText(std::string_view bats, std::string_view bracketWord) {
  const std::string field = ToUpperAscii(TrimBlanks(bats));
  const std::string word = TrimBlanks(bracketWord);
  // The first letter alone decides. "R" with "NORM" gives "B/Right [norm]"; a field starting with
  // another letter comes back in capitals without the bracket word.
  const char b = field.empty() ? ' ' : field[0];
  const char* side = b == 'B' ? "B/Both " : b == 'R' ? "B/Right " : b == 'L' ? "B/Left " : nullptr;
  if (side == nullptr) return field;
  return std::string(side) + "[" + (word == "NORM" ? "norm" : ToLowerAscii(word)) + "]";
}

std::string ThrowsText(std::string_view throws, std::string_view bracketWord) {
  const std::string t = ToUpperAscii(TrimBlanks(throws));
  const std::string word = TrimBlanks(bracketWord);
  // Here the whole word must match, so "R" alone gives an empty text, unlike in BatsText.
  const char* hand = t == "RIGHT" ? "T/Right  " : t == "LEFT" ? "T/Left  " : nullptr;
  if (hand == nullptr) return "";
  return std::string(hand) + "[" + (word == "NORM" ? "norm" : ToLowerAscii(word)) + "]";
}

std::string PowerWord(int16_t power) {
  // A negative rating shows nothing; 0 and 1 are Weak, 2 and 3 Norm, 4 and up Power.
  if (power < 0) return "";
  if (power <= 1) return "Weak";
  if (power <= 3) return "Norm";
  return "Power";
}

std::string HitterResultCellText(std::string_view storedCell, int16_t ratingLevel) {
  const std::string s = TrimBlanks(storedCell);
  // Characters 5 to 7 are read as a number. Zero, a missing number or a cell too short all fall
  // back to the code "0"; otherwise characters 5 to 11 and the rating mark are translated.
  const int v = ReadLeadingInteger(Mid(s, 5, 3)).value_or(0);
  std::string text = "0";
  if (v != 0) {
    const std::string code = Mid(s, 5, 7);
    text = code + GetRatingLevelMark(code, ratingLevel);
  }
  return MapCardCellToResultCode(text);
}

CardSheetModel HitterCardSheet(Game& g, std::string_view playerName, std::string_view teamName) {
  const GameState& s = g.state;
  std::string player(playerName), team(teamName);
  // An empty name means the batter at the plate, and his team then replaces any team passed in.
  if (player.empty()) {
    player = BatterAtPlate(g);
    team = BattingTeamName(g);
  }
  CardSheetModel m = EmptySheet(s, kHitterColumnWidths);
  m.RowHeight[0] = 50;
  m.RowHeight[2] = 100;
  m.RowHeight[3] = 300;
  m.RowHeight[9] = 300;
  m.RowHeight[22] = 50;
  Frame(m);

  HitterCard right, left;
  // Both cards are needed: a failure on either leaves the framed sheet with only the message.
  try {
    right = ReadHitterCardFile(HitterCardPath(g.seasonFolder, team, OpposingHand::Right, player));
    left = ReadHitterCardFile(HitterCardPath(g.seasonFolder, team, OpposingHand::Left, player));
  } catch (const std::exception& e) {
    Unreadable(m, e.what());
    return m;
  }
  // The sum is worked out here because each half sees just its own card.
  const int16_t bothCardsAtBats = static_cast<int16_t>(right.CardAtBats + left.CardAtBats);
  const std::optional<RosterRecord> roster = FindRosterRecord(g, team, player, false);

  NameRow(g, m, GetFullPlayerName(ToUpperAscii(right.Name), s.LeagueSeasonCode));
  Set(m, 1, {8, 9}, BatsText(right.Bats, right.BracketWord));

  // Fielding and error ratings: pairs in the seasons with second ratings,
  // unless the card has no second pair.
  const bool pairs =
      HasSecondPositionRatings(s.LeagueSeasonCode) && !(right.SecondRangeRating == -1 && right.SecondErrorRating == -1);
  // Catchers and outfielders, positions 2 and 7 to 9, also show their arm. Ratings 3 and 2 with
  // arm B read "F(Arm): 3/2(B)", or "F(Arm): 3(B)" without second ratings.
  std::string fielding = ListedAtAnyOf(roster, {2, 7, 8, 9}) ? "F(Arm): " : "F: ";
  fielding += Whole(right.RangeRating);
  if (pairs) fielding += "/" + Whole(right.SecondRangeRating);
  if (ListedAtAnyOf(roster, {2, 7, 8, 9})) fielding += "(" + right.ArmLetter + ")";
  std::string error = "E: " + Whole(right.ErrorRating);
  if (pairs) error += "/" + Whole(right.SecondErrorRating);
  m.At(3, 2).Text = right.PositionText;
  Set(m, 3, {3, 4}, fielding);
  m.At(3, 5).Text = error;
  // The double-play rating appears just for second basemen and shortstops, positions 4 and 6.
  if (ListedAtAnyOf(roster, {4, 6})) m.At(3, 6).Text = "DP: " + Whole(right.DoublePlayRating);
  m.Mergeable[3] = true;
  m.At(4, 2).Text = "BR: " + right.SpeedLetter;
  m.At(4, 5).Text = "SBR: " + Whole(right.StealRating);
  m.At(4, 6).Text = "SBF:" + Whole(right.AutoStealRating);
  m.Mergeable[4] = true;
  LogoCells(g, m, team);

  HitterHalf(g, m, right, bothCardsAtBats, true);
  for (int c : {2, 3, 5, 6, 8, 9}) {
    CardSheetCell& cell = m.At(9, c);
    cell.Bold = true;
    cell.Font = "Small Fonts";
    cell.Size = 6;
    cell.Fore = kFrameGreen;
    cell.Text = (c == 2 || c == 5 || c == 8) ? "Vs L" : "Vs R";
  }
  for (int row = 10; row <= 21; ++row) {
    // The labels are dice numbers with ones digits 1 to 6, so the count jumps from 16 at row 15 to
    // 21 at row 16. Column 1 runs from 11 to 26, column 4 from 31 to 46, column 7 from 51 to 66.
    const int base = row <= 15 ? row + 1 : row + 5;
    for (auto [column, add] : {std::pair{1, 0}, {4, 20}, {7, 40}}) {
      m.At(row, column).Text = Whole(base + add);
      m.At(row, column).Size = 6;
    }
  }
  HitterHalf(g, m, left, bothCardsAtBats, false);
  return m;
}

CardSheetModel PitcherCardSheet(Game& g, std::string_view pitcherName, std::string_view teamName) {
  const GameState& s = g.state;
  std::string pitcher(pitcherName), team(teamName);
  // An empty name means the pitcher now in the field, and his team replaces any team passed in.
  if (pitcher.empty()) {
    pitcher = FieldingPitcher(g);
    team = FieldingTeamName(g);
  }
  CardSheetModel m = EmptySheet(s, kPitcherColumnWidths);
  m.RowHeight[0] = 50;
  m.RowHeight[2] = 100;
  m.RowHeight[3] = 300;
  m.RowHeight[21] = 60;
  m.RowHeight[6] = 360;
  m.RowHeight[7] = 360;
  m.RowHeight[22] = 50;
  Frame(m);

  PitcherCard right, left;
  try {
    right = ReadPitcherCardFile(PitcherCardPath(g.seasonFolder, team, OpposingHand::Right, pitcher));
    left = ReadPitcherCardFile(PitcherCardPath(g.seasonFolder, team, OpposingHand::Left, pitcher));
  } catch (const std::exception& e) {
    Unreadable(m, e.what());
    return m;
  }

  NameRow(g, m, GetFullPlayerName(ToUpperAscii(TrimBlanks(right.Name)), s.LeagueSeasonCode));
  Set(m, 1, {8, 9}, ThrowsText(right.Throws, right.BracketWord));

  m.At(3, 2).Text = "P";
  // The error rating stands on the pitcher's own hitter card. Its separate try keeps a missing
  // card from spoiling the rest of the sheet.
  try {
    const HitterCard own = ReadHitterCardFile(HitterCardPath(g.seasonFolder, team, OpposingHand::Right, pitcher));
    m.At(3, 5).Text = "E: " + Whole(own.ErrorRating);
  } catch (const std::exception&) {
    // A pitcher without a hitter card shows no error rating.
  }
  m.Mergeable[3] = true;
  LogoCells(g, m, team);

  const std::array<std::pair<int, std::string>, 4> row4 = {{{2, "Games: "},
                                                            {3, Whole(right.Games)},
                                                            {5, "GS: " + Whole(right.GamesStarted)},
                                                            {6, "IP: " + Whole(right.InningsPitched)}}};
  for (const auto& [column, text] : row4) {
    m.At(4, column).Text = text;
    m.At(4, column).Fore = kRed;
  }
  m.Mergeable[4] = true;
  const std::array<std::pair<int, std::string>, 6> row5 = {
      {{2, "ERA: "}, {3, right.Era}, {5, "WL: "}, {6, right.WonLost}, {8, "SV's:"}, {9, Whole(right.Saves)}}};
  for (const auto& [column, text] : row5) {
    m.At(5, column).Text = text;
    m.At(5, column).Fore = kRed;
  }
  // Set after the loop, which fills in only text and colour.
  m.At(5, 6).Align = CellAlign::LeftCentre;
  m.At(5, 8).Align = CellAlign::RightBottom;

  m.At(6, 2).Text = "SBR: " + Whole(right.HoldRating);
  m.At(6, 3).Text = "SBF: " + Whole(right.StealAdjustment);
  // The role flags are the shown pitcher's own, read from his roster, not
  // those of whatever roster record the play read last.
  Set(m, 6, {5, 6}, FatigueText(right, FindRosterRecord(g, team, pitcher, true), s.LeagueSeasonCode));
  Set(m, 6, {8, 9}, "WP: " + Whole(right.WildPitchRating) + " BK: " + right.BalkRating);
  for (int row : {6, 8, 9, 11, 12}) m.Mergeable[row] = true;

  // In the 64 and 71 seasons row 7 stays empty.
  if (IsNotSeason64Or71(s.LeagueSeasonCode)) {
    const std::array<std::pair<int, std::string>, 4> row7 = {
        {{2, "Early:"}, {3, right.EarlyGrade}, {5, "Late:"}, {6, right.LateGrade}}};
    for (const auto& [column, text] : row7) {
      m.At(7, column).Text = text;
      m.At(7, column).Align = CellAlign::LeftTop;
    }
  }

  Set(m, 9, {2, 3}, "Vs Righties");
  m.At(9, 8).Text = "HR: " + Whole(right.HomeRunRating);
  // Each heading covers the two columns of its pair, one for each batting side.
  for (auto [first, text] : {std::pair{2, "HIT RATING"}, {5, "WALK RATING"}, {8, "K'S RATING"}}) {
    Set(m, 11, {first, first + 1}, text);
    m.At(11, first).Bold = m.At(11, first + 1).Bold = true;
    m.ColumnAlign[first] = CellAlign::LeftCentre;
  }
  for (int c : {2, 3, 5, 6, 8, 9}) {
    m.At(12, c).Bold = true;
    CardSheetCell& head = m.At(13, c);
    head.Bold = true;
    head.Font = "Small Fonts";
    head.Size = 6;
    head.Fore = kFrameGreen;
    head.Text = (c == 2 || c == 5 || c == 8) ? "Vs L" : "Vs R";
  }
  for (int row = 14; row <= 20; ++row) {
    // The labels must agree with PitcherRatings, which puts a value at row 17 plus the value: row
    // 14 reads -3 and row 20 reads 3.
    const std::string label = Whole(row - 17);
    for (int column : {1, 4, 7}) {
      // Two labels are left out: -3 in the walk columns and 3 in the strikeout columns.
      if ((column == 4 && row == 14) || (column == 7 && row == 20)) continue;
      m.At(row, column).Text = label;
      m.At(row, column).Size = 6;
    }
  }
  // Right-handed batters take the second column of each pair, under "Vs R"; the left card below
  // takes the first.
  PitcherRatings(m, right, {3, 6, 9});

  Set(m, 8, {2, 3}, "Vs Lefties");
  m.At(8, 8).Text = "HR: " + Whole(left.HomeRunRating);
  PitcherRatings(m, left, {2, 5, 8});
  return m;
}

}  // namespace tvr
