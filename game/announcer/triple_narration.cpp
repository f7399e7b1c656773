// The announcer's triples: the drive and the chase, then with the bases
// empty the closing line and the batter's triple count; the code in every
// mode.

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <optional>
#include <string>

#include "common/formats/player_files.h"
#include "common/storage/file_io.h"
#include "game/announcer/hit_narration.h"
#include "game/announcer/narration.h"
#include "game/engine/score_sheet.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

namespace {

// Position numbers handed to LoadFielder; TellTriple also writes them into the score sheet code,
// so a triple to left is recorded as "TPL 7".
constexpr int16_t kLeftField = 7;
constexpr int16_t kCenterField = 8;
constexpr int16_t kRightField = 9;
constexpr size_t kPlayerFileStemLength = 7;
// LF, LC, CF, RC, RF in the park card's wall heights.
constexpr size_t kCenterFieldWall = 2;

// A line; `fielder` (when not 0) is loaded before it. {S} is the batter's
// shown name, {F} the fielder loaded last.
struct TLine {
  // Null marks an unused slot of the fixed five, which SayLines skips, so shorter tellings need no
  // count.
  const char* text = nullptr;
  // 0 keeps whichever fielder was loaded before, so a change made by one line lasts for the lines
  // after it.
  int16_t fielder = 0;
};
using TLines = std::array<TLine, 5>;
// `last` is the highest roll of the band, inclusive. The lowest is one past the band before, so
// the bands of a table must stand in ascending order.
struct TBand {
  int16_t last;
  TLines lines;
};

// Both names are fetched again for every line, after any fielder load, so {F} can change within
// one telling. In kBehindCenterFielder the first {F} is the center fielder and the last, loaded by
// its own line, is the left fielder.
void SayLines(Game& g, const TLines& lines) {
  for (const TLine& line : lines) {
    if (line.text == nullptr) continue;
    if (line.fielder != 0) LoadFielder(g, line.fielder);
    Announce(g, Compose(line.text, {{"{S}", ShownBatterName(g)}, {"{F}", FielderShownName(g)}}));
  }
}

// The first band whose edge is not below the roll wins: with kCenterClosing a roll of 30 passes 24
// and stops at 49. A roll above the last band says nothing.
template <size_t N>
void SayBand(Game& g, const std::array<TBand, N>& bands, int16_t roll) {
  for (const TBand& b : bands)
    if (roll <= b.last) return SayLines(g, b.lines);
}

// ---- Triples to center.
constexpr int16_t kAnyBp = -99;
struct ParkRow {
  const char* club;
  std::array<int16_t, 4> seasons;  // league-season codes; all 0: any season
  int16_t bp;                      // the flip card's BP, or kAnyBp
  TLines lines;                    // none: no description at all
};
constexpr TLines kBehindCenterFielder = {{{"LONG DRIVE, CENTER FIELD"},
                                          {"{F} RACES BACK"},
                                          {"IT'S OFF THE WALL!"},
                                          {"IT GOES BEHIND {F}"},
                                          {"{F} PLAYS IT BACK IN", kLeftField}}};
constexpr TLines kIntoTheGap = {{{"DRIVEN DEEP INTO THE GAP!"},
                                 {"IT'S GOING IN BETWEEN THEM!"},
                                 {"IT ROLLS TO THE FENCE"},
                                 {"{S} IS AROUND SECOND AND HEADING FOR THIRD!"}}};
// Tried in order; the first row that fits the home club, the season and the
// BP tells a starred triple.
constexpr std::array<ParkRow, 12> kParkRows = {{
    {"MARLINS",
     {},
     kAnyBp,
     {{{"DRIVEN DEEP INTO THE GAP!"},
       {"IT'S GOING IN BETWEEN THEM!"},
       {"IT ROLLS ALL THE WAY TO THE 434ft CREVICE"},
       {"{S} IS EASILY INTO THIRD"}}}},
    {"GIANTS",
     {7, 8, 13, 14},
     kAnyBp,
     {{{"DEEP DRIVE TO RIGHT CENTER!"},
       {"IT ROLLS INTO 'DEATH VALLEY'. . ."},
       {"ALL THE WAY TO THE 420ft MARK"},
       {"{S} GETS A TRIPLE"}}}},
    {"GIANTS",
     {21, 22},
     kAnyBp,
     {{{"DEEP DRIVE TO CENTER!"}, {"IT ROLLS TOWARDS THE CLUBHOUSE"}, {"{S} GETS A TRIPLE"}}}},
    {"YANKEES", {21, 22}, 1, kBehindCenterFielder},
    {"YANKEES",
     {21, 22},
     2,
     {{{"DRIVEN DEEP INTO THE RIGHT CENTER FIELD GAP!"},
       {"IT'S GOING IN BETWEEN THEM!"},
       {"IT ROLLS TO THE FENCE"},
       {"{S} IS AROUND SECOND AND HEADING FOR THIRD!"}}}},
    {"YANKEES", {21, 22}, kAnyBp, {}},
    {"TIGERS",
     {21, 22},
     kAnyBp,
     {{{"DRIVEN DEEP INTO RIGHT CENTER!"},
       {"IT'S GOING IN BETWEEN THEM!"},
       {"IT ROLLS TO THE WALL"},
       {"{S} IS AROUND SECOND AND HEADING FOR THIRD!"}}}},
    {"DODGERS", {21, 22}, kAnyBp, {{{"DRIVE INTO RIGHT CENTER!"}, {"IT ROLLS TO THE 404 FOOT CREVICE!"}}}},
    {"PHILLIES", {21, 22}, kAnyBp, {{{"DRIVE OVER {F}'S HEAD!"}, {"IT ROLLS TO DEEP CENTER FIELD!"}}}},
    {"PIRATES", {21, 22}, 0, {{{"DRIVE TO RIGHT CENTER FIELD"}, {"IT ROLLS TO THE VAST EMPTY AREA"}}}},
    {"PIRATES", {21, 22}, 2, {{{"DRIVE TO LEFT CENTER FIELD"}, {"IT ROLLS TO THE 457 FOOT CREVICE"}}}},
    {"PIRATES", {21, 22}, kAnyBp, {}},
}};

// Returns a pointer into the constant table, or null when no row fits. Since the first fit wins, a
// club's kAnyBp row must follow its rows for a particular BP: for the YANKEES in season 21 a BP of
// 3 passes the rows for 1 and 2 and lands on the row without lines. That row means silence, while
// null sends the caller back to the roll.
const ParkRow* ParkRowOf(const Game& g) {
  const std::string club = TrimBlanks(g.state.HomeTeamName);
  const int16_t season = g.state.LeagueSeasonCode;
  const int16_t bp = g.FieldingCard.RangeCheckCard[kBpValue];
  for (const ParkRow& row : kParkRows) {
    if (club != row.club) continue;
    bool inSeason = row.seasons[0] == 0;
    // A list such as {21, 22} is padded with zeros to four entries; the test for 0 keeps a season
    // code of 0 from matching the padding.
    for (int16_t s : row.seasons) inSeason = inSeason || (s != 0 && s == season);
    if (inSeason && (row.bp == kAnyBp || row.bp == bp)) return &row;
  }
  return nullptr;
}

// The number a text starts with, blanks before it skipped; 0 when none.
double LeadingNumber(const std::string& text) {
  // Reads an optional sign, digits and at most one point, and stops at the first other character:
  // "  12.5 ft" gives 12.5 and "1.2.3" gives 1.2.
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  size_t end = i;
  if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
  bool digits = false, point = false;
  for (; end < text.size(); ++end) {
    const unsigned char c = static_cast<unsigned char>(text[end]);
    if (std::isdigit(c)) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // std::stod throws when it finds no number, so a text that is empty or holds only a sign or a
  // point must be answered with 0 here.
  return digits ? std::stod(text.substr(i, end - i)) : 0.0;
}

// The table stops at 84 on purpose; NarrateTripleToCenter compares the roll with this last edge
// and lets the wall height choose the lines above it.
constexpr std::array<TBand, 4> kCenterDescription = {{
    {14, kBehindCenterFielder},
    {34, kIntoTheGap},
    {49,
     {{{"A LINE SHOT INTO LEFT CENTER!"},
       {"IT'S GOING INTO THE ALLEY!"},
       {"IT ROLLS TO THE FENCE"},
       {"{F} IS HAVING TROUBLE CORRALLING THE BALL!"},
       {"{S} IS AROUND SECOND AND HEADING FOR THIRD!"}}}},
    {84,
     {{{"LINED INTO RIGHT CENTER FIELD"},
       {"IT GETS BY {F}"},
       {"IT ROLLS TO THE FENCE"},
       {"{F} FINALLY PLAYS IT IN OFF THE FENCE", kCenterField}}}},
}};
// The rolls past the table, by the center-field wall.
constexpr int16_t kHighWallFeet = 10;
constexpr TLines kOffTheHighWall = {{{"THIS IS HIT WELL INTO THE ALLEY!"},
                                     {"{F} IS AFTER IT"},
                                     {"HE LEAPS"},
                                     {"IT'S OFF THE WALL!"},
                                     {"{S} IS TRYING FOR THREE!"}}};
// Differs from the band ending at 84 only in the final word, WALL in place of FENCE.
constexpr TLines kOffTheLowWall = {{{"LINED INTO RIGHT CENTER FIELD"},
                                    {"IT GETS BY {F}"},
                                    {"IT ROLLS TO THE FENCE"},
                                    {"{F} FINALLY PLAYS IT IN OFF THE WALL", kCenterField}}};

constexpr std::array<TBand, 4> kCenterClosing = {{
    {24, {{{"A TRIPLE FOR {S}!"}}}},
    {49, {{{"{S} SLIDES INTO THIRD WITH A TRIPLE!"}}}},
    {74, {{{"A THREE BASE HIT FOR {S}"}}}},
    {99, {{{"A STAND UP TRIPLE"}}}},
}};

// ---- Triples to left and right.
constexpr std::array<TBand, 3> kLeftOpener = {{
    {32, {{{"RIPPED DOWN THE LINE!"}}}},
    {65, {{{"LONG DRIVE! LEFT FIELD"}}}},
    {99, {{{"THIS IS HAMMERED INTO LEFT!"}}}},
}};
constexpr std::array<TBand, 3> kRightOpener = {{
    {32, {{{"RIPPED DOWN THE LINE!"}}}},
    {65, {{{"LONG DRIVE! RIGHT FIELD"}}}},
    {99, {{{"THIS IS HAMMERED INTO RIGHT!"}}}},
}};
constexpr TLines kDivesAndMisses = {
    {{"HERE COMES {F}"}, {"HE DIVES!"}, {"HE DOESN'T HAVE IT!"}, {"IT GETS BY HIM!"}, {"{S} IS AROUND SECOND!"}}};
// The first three lines speak of the corner fielder already loaded; the last loads the center
// fielder, who stays loaded afterwards. Left and right can share the lines because no side is
// named.
constexpr TLines kOffTheWallToCenter = {
    {{"{F} RACES BACK"}, {"IT'S OFF THE WALL!"}, {"IT BOUNCES BEHIND {F}!"}, {"{F} THROWS IT IN", kCenterField}}};
constexpr std::array<TBand, 4> kLeftChase = {{
    {29, {{{"IT'S A FAIR BALL!"}, {"IT BOUNCES AWAY FROM {F}!"}, {"{S} IS GOING TO THIRD!"}}}},
    {59, kOffTheWallToCenter},
    {89, {{{"{F} IS WAY IN LEFT CENTER"}, {"IT'S HEADED FOR THE FENCE!"}, {"{S} WILL RUN FOR AWHILE!"}}}},
    {99, kDivesAndMisses},
}};
// Rolls 70 to 84 have an empty band, so the opener is followed by no chase. The band must stay, or
// those rolls would fall into the one ending at 99.
constexpr std::array<TBand, 6> kRightChase = {{
    {19, {{{"IT'S A FAIRBALL!"}, {"IT BOUNCES AWAY FROM {F}!"}, {"{S} IS GOING TO THIRD!"}}}},
    {44,
     {{{"THIS IS A FAIRBALL! DOWN THE LINE"}, {"{F} IS HAVING TROUBLE DIGGING IT OUT"}, {"{S} IS AROUND SECOND!"}}}},
    {59, kOffTheWallToCenter},
    {69, {{{"{F} IS WAY IN RIGHT CENTER"}, {"IT'S HEADED FOR THE FENCE!"}, {"{S} WILL RUN FOR AWHILE!"}}}},
    {84, {}},
    {99, kDivesAndMisses},
}};
constexpr std::array<TBand, 3> kCornerClosing = {{
    {39, {{{"IT'S A TRIPLE!"}}}},
    {59, {{{"HE HAS A STAND UP TRIPLE!"}}}},
    {99, {{{"HE SLIDES INTO THIRD WITH A TRIPLE!"}}}},
}};

// The one count remark: a second triple today, the first of the year, or
// (in a day game) the season's number.
void SayTripleCount(Game& g, int16_t gameTriples, int16_t seasonTriples) {
  // The order of the tests matters, as a second triple today takes precedence over the season's
  // number. With 1 in the game and 11 in the season figure, a day game announces number 12 and a
  // night game says nothing. Two today with a time that is neither DAY nor NIGHT also stays
  // silent.
  const std::string name = ShownBatterName(g);
  const std::string time = TrimBlanks(g.state.DayNight);
  const int total = gameTriples + seasonTriples;
  if (gameTriples == 2 && time == "DAY") {
    Announce(g, name + " NOW HAS TWO TRIPLES IN TODAYS GAME!");
  } else if (gameTriples == 2 && time == "NIGHT") {
    Announce(g, name + " NOW HAS TWO TRIPLES IN TONIGHTS GAME!");
  } else if (total == 1) {
    Announce(g, name + " HAS HIS FIRST TRIPLE OF THE YEAR!");
  } else if (total > 1 && time == "DAY") {
    Announce(g, "THAT IS TRIPLE NUMBER " + std::to_string(total) + " FOR " + name + " ON THE SEASON");
  }
}

// The frame of the three triples: names, the first roll, the fielder, the
// batter's counts, the description, and with the bases empty the closing
// and the count remark.
template <class Describe, size_t N>
void TellTriple(Game& g, int16_t field, Describe describe, const std::array<TBand, N>& closing) {
  // Quick play skips the whole telling, including the reading of the batter's file, but still
  // reaches the score sheet code below.
  if (!IsQuickPlay(g)) {
    LoadBatterName(g);
    const int16_t first = PhraseRoll(g);
    LoadFielder(g, field);
    // Read before the description, so a message about an unreadable file comes ahead of the lines.
    // An empty result drops only the count remark.
    const std::optional<BattingRecord> record = ReadBatterRecordForRemarks(g);
    describe(first);
    // With runners on, the telling ends after the description: neither the closing nor the count
    // is given.
    if (g.state.BaseState == 0) {
      SayBand(g, closing, PhraseRoll(g));
      if (record) SayTripleCount(g, record->GameTriples, record->SeasonTriples);
    }
  }
  // Kept outside the quick play test so that every mode records the play, for example "TPL 8" for
  // center.
  RecordScoreSheetCode(g, "TPL " + std::to_string(field), 0);
}

// Supplies the description for left and right: the first roll picks the opener and another call of
// PhraseRoll picks the chase. The lambda may capture by reference because TellTriple calls it
// before returning.
template <size_t N, size_t M>
void TellCornerTriple(Game& g, int16_t field, const std::array<TBand, N>& opener, const std::array<TBand, M>& chase) {
  TellTriple(
      g, field,
      [&](int16_t first) {
        SayBand(g, opener, first);
        SayBand(g, chase, PhraseRoll(g));
      },
      kCornerClosing);
}

}  // namespace

std::optional<BattingRecord> ReadBatterRecordForRemarks(Game& g) {
  GameState& s = g.state;
  const std::string batter = TrimBlanks(s.CurrentBatterName);
  // The shared length is held to seven while the file is read and set to the full trimmed length
  // afterwards: an eleven-letter name gives 7, then 11. The catch below lets a failed read reach
  // that second assignment too.
  s.CurrentBatterNameLength = static_cast<int16_t>(std::min<size_t>(batter.size(), kPlayerFileStemLength));
  std::optional<BattingRecord> record;
  try {
    record =
        ReadBattingRecord(PlayerFileName(g.seasonFolder, BattingTeamName(g), s.CurrentBatterName, PlayerFile::Batting));
  } catch (const std::exception& e) {
    // A missing or damaged file costs the remark, not the game.
    g.screen.ShowMessage(e.what(), "TVR");
  }
  s.CurrentBatterNameLength = static_cast<int16_t>(batter.size());
  return record;
}

void NarrateTripleToCenter(Game& g, int16_t starredParkPlay) {
  TellTriple(
      g, kCenterField,
      [&](int16_t first) {
        // A nonzero starredParkPlay tries the park's own lines first. A fitting row ends the
        // description even when it has no lines; only when no row fits does the ordinary roll
        // decide.
        if (starredParkPlay != 0) {
          if (const ParkRow* row = ParkRowOf(g)) return SayLines(g, row->lines);
        }
        if (first <= kCenterDescription.back().last) return SayBand(g, kCenterDescription, first);
        // Reached by rolls above 84. A height of 10 or more gives the high wall lines, so "10" is
        // high and "9.5" low; a text with no leading number counts as 0 and is low too.
        const double wall = LeadingNumber(g.ParkCard.WallHeights[kCenterFieldWall]);
        SayLines(g, wall >= kHighWallFeet ? kOffTheHighWall : kOffTheLowWall);
      },
      kCenterClosing);
}

// An opener roll of 40 gives the long drive to left, a chase roll of 70 the run into left center,
// and "TPL 7" is recorded at the end.
void NarrateTripleToLeft(Game& g) { TellCornerTriple(g, kLeftField, kLeftOpener, kLeftChase); }
void NarrateTripleToRight(Game& g) { TellCornerTriple(g, kRightField, kRightOpener, kRightChase); }

}  // namespace tvr
