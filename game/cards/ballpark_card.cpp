/*
 * Turns the stored rows of a home park into cell texts for play and ready text for a window, and
 * works out what a cell means. LoadBallParkCard fills the ParkCardResults that ParkCardCell
 * indexes; a cell split by die suits ChooseParkResultByDie, a starred one ApplyStarredParkResult,
 * which searches a rule table. A starred cell's outcome comes back as a value, so the caller has
 * to apply it. Showing and closing the window need the same quick-play flag, or the two calls
 * would not pair up.
 */
#include "game/cards/ballpark_card.h"

#include <cctype>
#include <cstdint>
#include <stdexcept>

#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "common/storage/team_city.h"
#include "game/cards/weather.h"

namespace tvr {

namespace {

// Both arrays run in the order of ParkCardResults::WallHeights, so one index picks the column, its
// alias and its slot. Reordering one means reordering all three.
constexpr const char* kWallAliases[5] = {"LFWH", "LCWH", "CFWH", "RCWH", "RFWH"};
constexpr const char* kWallColumns[5] = {"LF_WallHt", "LC_WallHt", "CF_WallHt", "RC_WallHt", "RF_WallHt"};

// The card with its four joined rows; every value is bound.
const std::string& CardQuery() {
  static const std::string sql = [] {
    std::string s = "SELECT BallParkCards.ImageID AS ImageID";
    for (int k = 1; k <= 3; ++k)
      for (int n = 0; n <= 8; ++n) {
        // k is the table and n the row of the card: Results2.R4 comes back as R2_4, the Doubles
        // cell for BP 0. LoadBallParkCard rebuilds the same alias to read it.
        const std::string kn = std::to_string(k), nn = std::to_string(n);
        s += ", Results" + kn + ".R" + nn + " AS R" + kn + "_" + nn;
      }
    for (int i = 0; i < 5; ++i) s += std::string(", BallParkData.") + kWallColumns[i] + " AS " + kWallAliases[i];
    // Read once a game: the join order is given (CROSS JOIN), the one the
    // planner picks for these tables anyway, so that preparing the statement
    // does not weigh the orders of six tables every game.
    s += " FROM BallParkCards"
         " CROSS JOIN Results1 ON BallParkCards.ResultsID = Results1.ResultsID"
         " CROSS JOIN Results2 ON BallParkCards.ResultsID = Results2.ResultsID"
         " CROSS JOIN Results3 ON BallParkCards.ResultsID = Results3.ResultsID"
         " CROSS JOIN BallParkPeculiarities ON BallParkCards.ResultsID = BallParkPeculiarities.ResultsID"
         " CROSS JOIN BallParkData ON BallParkCards.ResultsID = BallParkData.ResultsID"
         " WHERE BallParkCards.CardYear = ? AND BallParkCards.Team = ? AND BallParkCards.League = ?"
         " ORDER BY BallParkCards.rowid LIMIT 1";
    // BallParkPeculiarities gives this query no column, yet its join still demands a row there.
    // Should several cards match, the one with the lowest rowid is taken.
    return s;
  }();
  return sql;
}

// Searches on from the last cut, so a match formed across a cut can stay: "fftt" leaves "ft".
// `what` must not be empty, because an empty match removes nothing and the loop would not end.
std::string RemoveAll(std::string text, std::string_view what) {
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p)) text.erase(p, what.size());
  return text;
}

// The picture is found by this id under the ballpark picture folder, so it
// must not name a path of its own.
bool IsSafeImageId(std::string_view id) {
  return !id.empty() && id.find('/') == std::string_view::npos && id.find('\\') == std::string_view::npos &&
         id.find("..") == std::string_view::npos;
}

// --------------------------------------------------------- starred results

constexpr uint32_t Seasons(std::initializer_list<int> codes) {
  // Sets bit c for each code c, so {9, 10} gives 512 + 1024 = 1536. A code has to lie in 0..31 to
  // have a bit.
  uint32_t mask = 0;
  for (int c : codes) mask |= 1u << c;
  return mask;
}
constexpr uint32_t kAnySeason = 0;

enum class Effect {
  FoulPopToCatcher,
  FoulPopToFirstOrThird,  // 1977: to first; other seasons by the decision die
  FoulPopToFirst,
  FoulPopToThird,
  SingleByDie,
  Double,  // to the field of `fielder`
  TripleToCenter,
};

// Text, club and season must all fit for a rule to be played. `fielder` counts only for
// Effect::Double; SingleByDie takes its position from a die band instead.
struct StarredRule {
  const char* text;     // the cell text, or
  const char* altText;  // its other spelling ("*DOUBLE" and "DOUBLE*")
  const char* club;     // the home club; nullptr for any club
  uint32_t seasons;     // league-season codes; kAnySeason for all
  Effect effect;
  int16_t fielder = 0;
  const char* doubleAdvanceCode = nullptr;
};

// Tried in order; the first rule that fits the text, the home club and the
// league-season is played.
const StarredRule kStarredRules[] = {
    {"OUT*", nullptr, "YANKEES", kAnySeason, Effect::FoulPopToCatcher},
    {"OUT*", nullptr, "GIANTS", Seasons({9, 10}), Effect::FoulPopToFirstOrThird},
    {"OUT*", nullptr, nullptr, Seasons({1, 2, 3, 4, 5, 6, 11, 12, 15, 16, 19, 20, 21, 22}),
     Effect::FoulPopToFirstOrThird},
    {"OUT*", nullptr, nullptr, Seasons({7, 8, 13, 14}), Effect::FoulPopToFirst},
    {"OUT**", nullptr, "ATHLETICS", Seasons({5, 6}), Effect::FoulPopToThird},
    {"OUT**", nullptr, nullptr, Seasons({1, 2, 3, 4, 7, 8, 13, 14, 15, 16}), Effect::FoulPopToThird},
    {"SINGLE*", nullptr, "ROCKIES", Seasons({3, 4}), Effect::SingleByDie},
    {"SINGLE*", nullptr, nullptr, Seasons({1, 2, 7, 8, 13, 14}), Effect::SingleByDie},
    {"*DOUBLE", "DOUBLE*", "RED SOX", Seasons({21, 22}), Effect::Double, 7, "33"},
    {"*DOUBLE", "DOUBLE*", "RED SOX", kAnySeason, Effect::Double, 7},
    {"*DOUBLE", "DOUBLE*", "INDIANS", Seasons({3, 4}), Effect::Double, 7},
    {"*DOUBLE", "DOUBLE*", nullptr, Seasons({1, 2, 7, 8, 13, 14}), Effect::Double, 7},
    {"*DOUBLE", "DOUBLE*", "TWINS", Seasons({3, 4}), Effect::Double, 9},
    {"*DOUBLE", "DOUBLE*", "WHITE SOX", Seasons({21, 22}), Effect::Double, 8, "BB"},
    {"*DOUBLE", "DOUBLE*", "SENATORS", Seasons({21, 22}), Effect::Double, 9, "33"},
    {"*DOUBLE", "DOUBLE*", "REDS", Seasons({21, 22}), Effect::Double, 8, "AA"},
    {"*DOUBLE", "DOUBLE*", "DODGERS", Seasons({21, 22}), Effect::Double, 9, "33"},
    {"*DOUBLE", "DOUBLE*", "PHILLIES", Seasons({21, 22}), Effect::Double, 9, "AA"},
    {"*DOUBLE", "DOUBLE*", "PIRATES", Seasons({21, 22}), Effect::Double, 9, "33"},
    {"*DOUBLE", "DOUBLE*", "CARDINALS", Seasons({21, 22}), Effect::Double, 9, "33"},
    {"*TRIPLE", "TRIPLE*", "MARLINS", Seasons({3, 4}), Effect::TripleToCenter},
    {"*TRIPLE", "TRIPLE*", nullptr, Seasons({1, 2, 7, 8, 13, 14, 21, 22}), Effect::TripleToCenter},
};

constexpr uint32_t k1977 = Seasons({15, 16});

// Decision-die bands: the foul pops by die, then the line-drive singles.
struct DieBand {
  int16_t from;
  int16_t to;
  StarredParkPlay play;
  int16_t fielder;
};
// The bands cover 0..9 without a gap, both ends included, so a miss in FindBand means a die out of
// range. The fielder 0 is not read for a foul pop.
constexpr DieBand kFoulPopByDie[] = {
    {0, 4, StarredParkPlay::FoulPopToFirst, 0},
    {5, 9, StarredParkPlay::FoulPopToThird, 0},
};
constexpr DieBand kSingleByDie[] = {
    {0, 2, StarredParkPlay::SingleToLeft, 7},
    {3, 5, StarredParkPlay::SingleToCenter, 8},
    {6, 9, StarredParkPlay::SingleToRight, 9},
};

const DieBand* FindBand(const DieBand* begin, const DieBand* end, int16_t die) {
  for (const DieBand* b = begin; b != end; ++b)
    if (die >= b->from && die <= b->to) return b;
  return nullptr;
}

StarredParkPlay DoubleToField(int16_t fielder) {
  switch (fielder) {
    case 7:
      return StarredParkPlay::DoubleToLeft;
    case 8:
      return StarredParkPlay::DoubleToCenter;
    default:
      return StarredParkPlay::DoubleToRight;
  }
}

// Text and club compare exactly, case and blanks included, so the caller trims the club first. A
// rule for any season fits even a code outside 0..31.
bool RuleFits(const StarredRule& r, std::string_view text, std::string_view club, int code) {
  if (text != r.text && !(r.altText && text == r.altText)) return false;
  if (r.club && club != r.club) return false;
  if (r.seasons == kAnySeason) return true;
  // The range is tested first because shifting a 32-bit value by a negative count, or by 32 or
  // more, is undefined. Code 9 against the mask 1536 tests 1536 & 512 and fits.
  return code >= 0 && code < 32 && (r.seasons & (1u << code)) != 0;
}

}  // namespace

// Goes from season code to year, from club to city, and then to the joined row for year, city and
// league. The new values are gathered in a local copy and moved into `card` as the last step, so a
// throw on the way leaves the caller's card untouched.
void LoadBallParkCard(Database& db, std::string_view homeTeamName, int leagueSeasonCode, int16_t homeLeague,
                      ParkCardResults& card) {
  const std::string year = GetSeasonYear(leagueSeasonCode);
  if (year.empty())
    throw DatabaseError(db.File(), "there is no league-season " + std::to_string(leagueSeasonCode) +
                                       ", so no ballpark card can be chosen");
  const auto city = LookUpTeamCity(db, homeTeamName, leagueSeasonCode);
  if (!city) throw DatabaseError(db.File(), TeamNotFoundMessage(homeTeamName, leagueSeasonCode));

  const std::string context = "the ballpark card of " + *city + " (" + year + ")";
  auto row = db.QueryFirst(CardQuery(), {year, *city, int64_t{homeLeague}}, context);
  if (!row) {
    // Runs only after the join came back empty, to tell two failures apart: no card at all, or a
    // card whose ResultsID lacks a partner in a joined table.
    auto cardRow =
        db.QueryFirst("SELECT ResultsID FROM BallParkCards WHERE CardYear = ? AND Team = ? AND League = ? LIMIT 1",
                      {year, *city, int64_t{homeLeague}});
    if (!cardRow)
      throw DatabaseError(db.File(), "there is no ballpark card for " + *city + " in " + year + " (league " +
                                         std::to_string(homeLeague) + ") in the table BallParkCards");
    throw DatabaseError(db.File(), context +
                                       " lacks its row in BallParkPeculiarities, Results1, Results2, Results3 "
                                       "or BallParkData");
  }

  ParkCardResults loaded = card;  // wall heights the card leaves empty keep their text
  std::array<std::string, 9>* columns[3] = {&loaded.SinglesColumn, &loaded.DoublesColumn, &loaded.TriplesColumn};
  for (int k = 1; k <= 3; ++k)
    for (int n = 0; n <= 8; ++n) (*columns[k - 1])[n] = row->Text("R" + std::to_string(k) + "_" + std::to_string(n));
  // The unit is cut before the trim, since the cut can leave blanks at the end: " 8 ft " becomes "
  // 8  " and then "8".
  for (int i = 0; i < 5; ++i)
    if (auto h = row->OptionalText(kWallAliases[i])) loaded.WallHeights[i] = TrimBlanks(RemoveAll(*h, "ft"));
  loaded.ImageId = TrimBlanks(row->Text("ImageID"));
  if (!IsSafeImageId(loaded.ImageId))
    throw DatabaseError(db.File(), context + ": the image id \"" + loaded.ImageId + "\" cannot name a picture");
  card = std::move(loaded);
}

// The BP value is checked first, which keeps 4 - bpValue within 0..8. The result refers into
// `card`, so it must not outlive it.
const std::string& ParkCardCell(const ParkCardResults& card, int column, int bpValue) {
  if (bpValue < -4 || bpValue > 4) throw std::out_of_range("a BP value lies in -4..4, not " + std::to_string(bpValue));
  const int index = 4 - bpValue;
  switch (column) {
    case 1:
      return card.SinglesColumn[index];
    case 2:
      return card.DoublesColumn[index];
    case 3:
      return card.TriplesColumn[index];
  }
  throw std::out_of_range("a ballpark card has columns 1..3, not " + std::to_string(column));
}

// Skips leading blanks, then reads digits up to the first other character, so "12ft" gives 12 and
// a text without leading digits gives 0.
int WallFeet(std::string_view height) {
  int feet = 0;
  size_t i = 0;
  while (i < height.size() && height[i] == ' ') ++i;
  while (i < height.size() && std::isdigit(static_cast<unsigned char>(height[i])))
    feet = feet * 10 + (height[i++] - '0');
  return feet;
}

// False covers two cases, the second range and no range at all. A caller who must tell them apart
// has to put a known value in `parkDieResultLetter` first and see whether it changed.
bool ChooseParkResultByDie(std::string_view cellText, int16_t decisionDieValue, std::string& parkDieResultLetter) {
  // Positions count from 1, as in "(0-5)DBL (6-9)TPL": the first range's
  // bounds stand at 2 and 4, the second's right after the next "(".
  auto digitAt = [&](size_t position) -> std::optional<int> {
    if (position < 1 || position > cellText.size()) return std::nullopt;
    char c = cellText[position - 1];
    if (c < '0' || c > '9') return std::nullopt;
    return c - '0';
  };
  auto letterAfter = [&](size_t index) -> std::string {
    return index == std::string_view::npos || index + 1 >= cellText.size() ? std::string()
                                                                           : std::string(1, cellText[index + 1]);
  };
  // The first ")" closes the first range and the last one closes the second, and the character
  // after each stands for the result. "(0-5)DBL (6-9)TPL" gives D and T.
  const std::string firstLetter = letterAfter(cellText.find(')'));
  const std::string secondLetter = letterAfter(cellText.rfind(')'));

  const auto a = digitAt(2);
  const auto b = digitAt(4);
  // In "(3)SNG (9)OUT" position 4 holds S, not a digit, so the first range is a single value and
  // both its bounds become 3.
  const bool singleFirst = !b.has_value();
  const int firstFrom = a.value_or(-1), firstTo = b.value_or(firstFrom);

  std::optional<int> c, d;
  // Starting at index 3 passes over the opening "(". In "(0-5)DBL (6-9)TPL" the next one is at
  // index 9, so the bounds are read at positions 11 and 13, giving 6 and 9.
  const size_t open = cellText.size() > 3 ? cellText.find('(', 3) : std::string_view::npos;
  if (open != std::string_view::npos) {
    c = digitAt(open + 2);
    if (c == 9)
      d = 9;
    else if (c)
      d = digitAt(open + 4);
  }

  const int die = decisionDieValue;
  const bool inFirst = a && die >= firstFrom && die <= firstTo;
  // For "(3)SNG (9)OUT" this catches only the die 9; the test below adds 0..2 and 4..8.
  bool inSecond = c && d && die >= *c && die <= *d;
  // "(a)X (9)Y": every die but a goes to the second result.
  if (singleFirst && c == 9 && a && die != *a) inSecond = true;

  if (inFirst) {
    parkDieResultLetter = firstLetter;
    return true;
  }
  if (inSecond) parkDieResultLetter = secondLetter;
  return false;
}

// Finds one rule at most and translates its effect into the values of the outcome. The die is
// checked only by the effects that consult it; there a value outside 0..9 throws
// std::out_of_range.
StarredParkOutcome ApplyStarredParkResult(std::string_view cellText, int16_t hitCountAdjust,
                                          std::string_view homeTeamName, int leagueSeasonCode,
                                          int16_t decisionDieValue) {
  const std::string club = TrimBlanks(homeTeamName);
  const StarredRule* rule = nullptr;
  // The first fit ends the search, so narrow rules must stand before wide ones: RED SOX in season
  // 21 meets the rule with "33" first, and would lose that code if the club's any-season rule came
  // earlier.
  for (const StarredRule& r : kStarredRules)
    if (RuleFits(r, cellText, club, leagueSeasonCode)) {
      rule = &r;
      break;
    }
  StarredParkOutcome out;
  if (!rule) return out;

  // Outs use the first value and hits the second, so an adjustment of the other kind does nothing:
  // 1 on an out and 2 on a single both give 0.
  const int16_t lessAHit = hitCountAdjust == 2 ? -1 : 0;
  const int16_t plusAHit = hitCountAdjust == 1 ? 1 : 0;
  switch (rule->effect) {
    case Effect::FoulPopToCatcher:
      out.play = StarredParkPlay::FoulPopToCatcher;
      out.hitChange = lessAHit;
      break;
    case Effect::FoulPopToFirstOrThird: {
      out.hitChange = lessAHit;
      // In the seasons of k1977 the die is not consulted; otherwise 0..4 goes to first and 5..9 to
      // third.
      if (leagueSeasonCode >= 0 && leagueSeasonCode < 32 && (k1977 & (1u << leagueSeasonCode))) {
        out.play = StarredParkPlay::FoulPopToFirst;
      } else if (auto* band = FindBand(std::begin(kFoulPopByDie), std::end(kFoulPopByDie), decisionDieValue)) {
        out.play = band->play;
      } else {
        throw std::out_of_range("a decision die lies in 0..9, not " + std::to_string(decisionDieValue));
      }
      break;
    }
    case Effect::FoulPopToFirst:
      out.play = StarredParkPlay::FoulPopToFirst;
      out.hitChange = lessAHit;
      break;
    case Effect::FoulPopToThird:
      out.play = StarredParkPlay::FoulPopToThird;
      out.hitChange = lessAHit;
      break;
    case Effect::SingleByDie: {
      auto* band = FindBand(std::begin(kSingleByDie), std::end(kSingleByDie), decisionDieValue);
      if (!band) throw std::out_of_range("a decision die lies in 0..9, not " + std::to_string(decisionDieValue));
      out.play = band->play;
      out.fielderPosition = band->fielder;
      out.flyBallPlay = true;
      out.hitChange = plusAHit;
      break;
    }
    case Effect::Double:
      out.play = DoubleToField(rule->fielder);
      out.fielderPosition = rule->fielder;
      out.parkResultApplied = true;
      if (rule->doubleAdvanceCode) out.doubleAdvanceCode = rule->doubleAdvanceCode;
      out.hitChange = plusAHit;
      break;
    case Effect::TripleToCenter:
      out.play = StarredParkPlay::TripleToCenter;
      out.hitChange = plusAHit;
      break;
  }
  return out;
}

// Takes the same path as LoadBallParkCard, but builds text for display: wall heights keep their
// unit and blanks, and null distances, heights and home run figures become empty strings.
BallParkCardView ReadBallParkCardView(Database& db, std::string_view homeTeamName, int leagueSeasonCode,
                                      int16_t homeLeague) {
  const std::string year = GetSeasonYear(leagueSeasonCode);
  const auto city = LookUpTeamCity(db, homeTeamName, leagueSeasonCode);
  if (!city) throw DatabaseError(db.File(), TeamNotFoundMessage(homeTeamName, leagueSeasonCode));
  std::string sql =
      "SELECT BallParkCards.BallPark AS BallPark, BallParkCards.HRRight AS HRRight, BallParkCards.HRLeft AS HRLeft,"
      " BallParkCards.ImageID AS ImageID, BallParkCards.BPDiagramImageID AS BPDiagramImageID,"
      " BallParkPeculiarities.Peculiarity1 AS P1, BallParkPeculiarities.Peculiarity2 AS P2,"
      " BallParkPeculiarities.Peculiarity3 AS P3";
  for (int k = 1; k <= 3; ++k)
    for (int n = 0; n <= 8; ++n) {
      const std::string kn = std::to_string(k), nn = std::to_string(n);
      sql += ", Results" + kn + ".R" + nn + " AS R" + kn + "_" + nn;
    }
  for (const char* f : {"LF", "LC", "CF", "RC", "RF"}) sql += std::string(", BallParkData.") + f + " AS D" + f;
  for (int i = 0; i < 5; ++i) sql += std::string(", BallParkData.") + kWallColumns[i] + " AS " + kWallAliases[i];
  sql +=
      " FROM BallParkCards"
      " INNER JOIN BallParkPeculiarities ON BallParkCards.ResultsID = BallParkPeculiarities.ResultsID"
      " INNER JOIN Results1 ON BallParkCards.ResultsID = Results1.ResultsID"
      " INNER JOIN Results2 ON BallParkCards.ResultsID = Results2.ResultsID"
      " INNER JOIN Results3 ON BallParkCards.ResultsID = Results3.ResultsID"
      " INNER JOIN BallParkData ON BallParkCards.ResultsID = BallParkData.ResultsID"
      " WHERE BallParkCards.CardYear = ? AND BallParkCards.Team = ? AND BallParkCards.League = ?"
      " ORDER BY BallParkCards.rowid LIMIT 1";
  const std::string context = "the ballpark card of " + *city + " (" + year + ")";
  auto row = db.QueryFirst(sql, {year, *city, int64_t{homeLeague}}, context);
  if (!row) throw DatabaseError(db.File(), "there is no complete ballpark card for " + *city + " in " + year);

  BallParkCardView v;
  v.Caption = row->OptionalText("BallPark").value_or("") + " - " + *city + "    (" + year + ")";
  v.HrLefties = "Left Handed Batters      = " + row->OptionalText("HRLeft").value_or("");
  v.HrRighties = "Right Handed Batters     = " + row->OptionalText("HRRight").value_or("");
  for (int k = 1; k <= 3; ++k)
    for (int n = 0; n <= 8; ++n) v.Results[k - 1][n] = row->Text("R" + std::to_string(k) + "_" + std::to_string(n));
  // Without a first peculiarity the park has none.
  if (row->OptionalText("P1")) {
    v.Peculiarities[0] = *row->OptionalText("P1");
    v.Peculiarities[1] = row->OptionalText("P2").value_or("");
    v.Peculiarities[2] = row->OptionalText("P3").value_or("");
  }
  const char* fields[5] = {"LF", "LC", "CF", "RC", "RF"};
  for (int i = 0; i < 5; ++i) {
    v.Distances[i] = row->OptionalText(std::string("D") + fields[i]).value_or("");
    v.WallHeights[i] = row->OptionalText(kWallAliases[i]).value_or("");
  }
  v.ImageId = TrimBlanks(row->Text("ImageID"));
  // An unusable id is blanked here, where LoadBallParkCard throws, so the rest of the card is
  // still returned.
  if (!IsSafeImageId(v.ImageId)) v.ImageId.clear();
  if (SeasonHas(leagueSeasonCode, &SeasonFacts::fiftiesParks)) {
    v.DiagramImageId = TrimBlanks(row->OptionalText("BPDiagramImageID").value_or(""));
    if (!IsSafeImageId(v.DiagramImageId)) v.DiagramImageId.clear();
  }
  return v;
}

void ShowBallParkCard(GameScreen& screen, bool quickPlay, int column, int bpValue) {
  if (quickPlay) return;
  screen.ShowBallParkCard(column, bpValue);
}

// The wait or pause has to come before the close, or the card would vanish before it could be
// read. `chartSpeed` matters only when manual charts are off.
void CloseBallParkCard(GameScreen& screen, bool quickPlay, bool manualChartsOn, int32_t chartSpeed) {
  if (quickPlay) return;
  if (manualChartsOn)
    screen.WaitForEnter(true);
  else
    screen.Pause(chartSpeed);
  screen.CloseBallParkCard();
}

}  // namespace tvr
