// The seven field calls of a home run and their three flights: the lines
// from the bat to the seats, the opposite-field remarks, the lines of some
// home clubs' parks, the crowd and the code. With the locator charts on a
// call opens the drive and the depth description tells where it landed.

#include <array>
#include <memory>
#include <string>

#include "common/storage/file_io.h"
#include "game/announcer/hit_narration.h"
#include "game/announcer/home_run_descriptions.h"
#include "game/announcer/narration.h"
#include "game/engine/phrase_objects.h"
#include "game/engine/score_sheet.h"

namespace tvr {

namespace {

constexpr int16_t kLeftField = 7;
constexpr int16_t kCenterField = 8;
constexpr int16_t kRightField = 9;
// Matched against BatterSideCode in BatsFrom. The left flight takes 'L' as its opposite-field side
// and the right flight 'R', so each remark goes to a batter whose side code matches the field.
constexpr int16_t kLeftSide = 'L';
constexpr int16_t kRightSide = 'R';
// The center flight passes this because center has no opposite field. BatsFrom refuses it
// outright, so even a BatterSideCode of 0 does not count as a match.
constexpr int16_t kNoSide = 0;
// Lies below the tables' lowest roll of 0, so `roll <= cheerUpTo` fails and a line that names no
// cheer keeps its own text.
constexpr int16_t kNoCheer = -1;
constexpr const char* kCheer = "YOU CAN PUT IT ON THE BOARD, YES!!";
constexpr const char* kCheeringClub = "WHITE SOX";

// A line; `fielder` (when not 0) is loaded before it; `phrase` (when not 0)
// is the home-run phrase told with the fielder's name instead of the text;
// the White Sox' cheer replaces the line up to roll `cheerUpTo`. {S} is the
// batter's shown name, {F} the fielder loaded last.
struct HLine {
  // An entry with neither text nor phrase is filler for the four-place array; SayLines skips it
  // and goes on to the next one.
  const char* text = nullptr;
  int16_t fielder = 0;
  int16_t phrase = 0;
  // Highest roll, inclusive, that brings the cheer. It is compared with the flight's own roll, not
  // a fresh one, so it has to lie inside the row's band: 81 in the right-side row for 79 to 83
  // cheers on 79 to 81 and leaves "HOMERUN!" on 82 and 83.
  int16_t cheerUpTo = kNoCheer;
};
using HLines = std::array<HLine, 4>;

// A home club's line told when the opposite-field remark was not.
struct ClubAlternative {
  const char* club = nullptr;
  // ClubLineFits looks at the first code alone to decide whether the season matters, so a
  // restricted list has to begin with a nonzero code. Zeros after it are filler and match nothing.
  std::array<int16_t, 10> seasons{};  // league-season codes; all 0: any season
  std::array<HLine, 2> lines{};
};

// One band of a flight's roll and all that can be told for it. The lines come first, followed by
// at most one extra: the remark, or the lines of a single club.
struct FlightRow {
  // Inclusive; the band begins one past the `last` of the row before it.
  int16_t last;
  HLines lines;
  // Null where the row has no remark; the clubs are then tried whatever side the batter hits from.
  const char* remark = nullptr;  // written for the flight's opposite-field side
  std::array<ClubAlternative, 3> alternatives{};
  // Counts as present only when its first entry has text, so a set that began with a bare phrase
  // would be passed over. In rows without one, an alley drive gets the same lines as any other.
  HLines fromTheAlley{};  // in place of all the above when the call came from an alley
};
// Rows have to stand in ascending order of `last`, because RowOf takes the first one that reaches
// the roll. The final row has to reach the highest roll, or the flight would pass without lines.
template <size_t N>
using Flight = std::array<FlightRow, N>;

// ---- The left-side flight.
constexpr HLines kLeftCornerRetreat = {{{nullptr, kLeftField, 12}, {"HE'S IN THE CORNER"}, {"HOMERUN FOR {S}!"}}};
constexpr HLines kLeftAlleyRace = {{{"{F} IS RACING BACK INTO LEFT-CENTER", kLeftField},
                                    {"HE WON'T GET IT AND IT IS A HOMERUN!"},
                                    {"{S} TAKES ONE OUT TO THE OPPOSITE FIELD!"}}};
constexpr HLines kHasAChance = {{{"THIS ONE HAS A CHANCE!"}, {"IT IS GONE!"}}};
constexpr HLines kLeftStillGoing = {{{"IT'S STILL GOING, STILL GOING,"}, {"IT'S A HOMERUN!"}}};
constexpr HLines kWayOut = {{{"IT'S WAY OUT OF HERE!"}}};
constexpr HLines kLeftBackGoes = {{{"BACK GOES {F}", kLeftField}, {"TO THE FENCE"}, {"IT'S GONE!"}}};
constexpr HLines kCouldBe = {{{"IT COULD BE!"}, {"IT IS!"}, {"HOMERUN!"}}};

constexpr const char* kDeepOpposite = "{S} HAS GONE DEEP TO THE OPPOSITE FIELD!";
constexpr const char* kOppositeBomb = "{S} HAS GONE THE OTHER WAY WITH AN OPPOSITE FIELD BOMB!";
constexpr const char* kLeftTheYard = "{S} HAS JUST LEFT THE YARD TO THE OPPOSITE FIELD!";
constexpr const char* kBombOpposite = "{S} JUST HIT A BOMB TO THE OPPOSITE FIELD!";
constexpr const char* kTakesOneOut = "{S} TAKES ONE OUT TO THE OPPOSITE FIELD!";
constexpr const char* kOppositeShot = "{S} HAS GONE THE OTHER WAY WITH AN OPPOSITE FIELD SHOT!";
constexpr const char* kOppositeHomer = "AN OPPOSITE FIELD HOMERUN!";

// On rolls 0 to 4 an alley drive gets the race into left-center instead of the corner. Rolls 5 to
// 10 and 11 to 15 share lines and remark; the split keeps the clubs' lines to the second band. On
// a 12, both lines of kHasAChance are told, then a batter of side 'L' gets kDeepOpposite, while
// for another batter a RED SOX or MARLINS home game adds its own line.
constexpr Flight<15> kLeftFlight = {{
    {0, kLeftCornerRetreat, nullptr, {}, kLeftAlleyRace},
    {4,
     {{{"{F} IS RETREATING", kLeftField}, {"HE'S IN THE CORNER"}, {"HOMERUN FOR {S}!"}}},
     nullptr,
     {},
     kLeftAlleyRace},
    {10, kHasAChance, kDeepOpposite},
    {15,
     kHasAChance,
     kDeepOpposite,
     {{{"RED SOX", {}, {{{"THAT ONE JUST GOT OVER THAT HUGE GREEN WALL AND INTO THE NETTING"}}}},
       {"MARLINS",
        {},
        {{{"THAT BALL JUST CLEARED WHAT THEY LIKE TO CALL THE TEAL MONSTER HERE AT PRO PLAYER STADIUM!"}}}}}}},
    {20, kLeftStillGoing, kOppositeBomb},
    {25,
     kLeftStillGoing,
     kOppositeBomb,
     {{{"ROCKIES",
        {},
        {{{"THAT WAS A CLASSIC COORS FIELD HOMERUN!"},
          {"IT LOOKED LIKE A ROUTINE FLY BALL OFF THE BAT AND IT ENDS UP LEAVING THE YARD!"}}}}}}},
    {36, {{{"SEE YA LATER!"}}}, kLeftTheYard},
    {46, {{{"TELL IT GOODBYE!"}}}, kOppositeHomer},
    {57, {{{"FORGET IT, IT'S GONE!"}}}, kDeepOpposite},
    {60, kWayOut, kBombOpposite, {{{"CUBS", {}, {{{"ON TO WAVELAND AVENUE!"}, {"WOW! WHAT A BLAST!"}}}}}}},
    {67, kWayOut, kBombOpposite},
    {72,
     kLeftBackGoes,
     kTakesOneOut,
     {{{"METS",
        {},
        {{{"{S} LAUNCHED THAT ONE JUST AS ONE OF THOSE FAMOUS SHEA STADUIM AIRPLANES ROARED OVER-HEAD!"}}}}}}},
    {78, kLeftBackGoes, kTakesOneOut},
    {90, {{{"{F} RACES BACK", kLeftField}, {"HE'S GONNA RUN OUT OF ROOM!"}, {"HOMERUN!"}}}, kOppositeShot},
    {99, kCouldBe, kLeftTheYard},
}};

// ---- The center flight.
constexpr HLines kSeeYa = {{{"SEE YA LATER!"}}};
// No row has a remark, so a club's line depends on the roll, the home club and, for the ASTROS,
// the season alone. A roll of 3 in a YANKEES home game adds the monuments line; a roll of 7 tells
// the same two lines without it.
constexpr Flight<12> kCenterFlight = {{
    {4,
     kHasAChance,
     nullptr,
     {{{"YANKEES", {}, {{{"THAT ONE LANDED RIGHT AMONGST THE FAMOUS YANKEE STADIUM MONUMENTS!"}}}}}}},
    {10, kHasAChance},
    {20, {{{"IT'S STILL GOING, STILL GOING"}, {"IT'S A HOMERUN!"}}}},
    {25, {{{"{F} IS RETREATING", kCenterField}, {"HE LOOKS UP"}, {"HOMERUN FOR {S}!"}}}},
    {30,
     kSeeYa,
     nullptr,
     {{{"RANGERS", {}, {{{"ON TO THE GRASSY KNOLL!"}}}},
       {"ROYALS", {}, {{{"ON TO THE GRASSY KNOLL!"}}}},
       {"ASTROS", {7, 8, 13, 14}, {{{"INTO THE FLOWER BED JUST BEYOND THE CENTER FIELD FENCE!"}}}}}}},
    {36, kSeeYa},
    {46, {{{"TELL IT GOODBYE!"}}}},
    {57, {{{"FORGET IT, IT'S GONE!"}}}},
    {67, kWayOut},
    {78, {{{"BACK GOES {F}", kCenterField}, {"TO THE FENCE"}, {"IT'S GONE!"}}}},
    {90, {{{"{F} RACES BACK", kCenterField}, {"HE'S GOING TO RUN OUT OF ROOM!"}, {"HOMERUN!"}}}},
    {99, kCouldBe},
}};

// ---- The right-side flight.
constexpr HLines kRightStillGoing = {{{"IT IS STILL GOING, STILL GOING"}, {"IT IS A HOME RUN!"}}};
constexpr HLines kRightGoodbye = {{{"TELL IT GOODBYE! "}}};
constexpr HLines kRightWayOut = {{{"IT IS WAY OUT OF HERE!"}}};
constexpr const char* kIntoTheBullpen = "INTO THE BULLPEN! THAT'LL WAKE EM' UP OUT THERE!";
// An alley call changes the lines on rolls 21 to 25 only. A club may stand in more than one row,
// as the ORIOLES do for 11 to 15 and 58 to 62. The last three rows carry the cheer, each with a
// limit inside its own band.
constexpr Flight<15> kRightFlight = {{
    {10, kHasAChance, kDeepOpposite},
    {15,
     kRightStillGoing,
     kOppositeBomb,
     {{{"TWINS", {1, 2, 3, 4, 7, 8, 13, 14, 17, 18}, {{{"THAT JUST CLEARED THE HUGE PURPLE BAGGEY IN RIGHT!"}}}},
       {"DODGERS", {}, {{{kIntoTheBullpen}}}},
       {"ORIOLES", {}, {{{"THAT WAS JUST HIGH ENOUGH TO CLEAR THE OUT OF TOWN SCOREBOARD"}}}}}}},
    {20, kRightStillGoing, kOppositeBomb},
    {25,
     {{{"{F} IS RETREATING", kRightField}, {"HE IS IN THE CORNER"}, {"HOMERUN FOR {S}!"}}},
     nullptr,
     {},
     {{{"{F} RACING, INTO RIGHT-CENTER", kRightField},
       {"HE WON'T GET IT! AND IT IS A HOMERUN!"},
       {"{S} TAKES ONE OUT TO THE OPPOSITE FIELD!"}}}},
    {30, kSeeYa, kOppositeHomer, {{{"METS", {}, {{{"INTO THE BULLPEN!"}}}}, {"DODGERS", {}, {{{kIntoTheBullpen}}}}}}},
    {36, kSeeYa, kOppositeHomer},
    {41, kRightGoodbye, kDeepOpposite},
    {46,
     kRightGoodbye,
     kDeepOpposite,
     {{{"TIGERS",
        {},
        {{{"INTO THE SECOND DECK! {S} HIT THAT INTO THAT TIGER STADIUM SECOND DECK OVER-HANG IN RIGHT-FIELD!"}}}}}}},
    {57, {{{"FORGET IT, IT IS GONE!"}}}, kTakesOneOut},
    {62,
     kRightWayOut,
     kBombOpposite,
     {{{"ORIOLES",
        {},
        {{{"{S} ABSOULUTELY CRUSHED THAT ONE! IT LOOKED LIKE HE WAS AIMING FOR THE FAMOUS B&O WAREHOUSE HERE AT "
           "CAMDEN YARDS"}}}}}}},
    {67, kRightWayOut, kBombOpposite},
    {78, {{{"BACK GOES {F}", kRightField}, {"TO THE FENCE"}, {"IT IS GONE!"}}}, kOppositeShot},
    {83,
     {{{"{F} RACES BACK", kRightField}, {"HE IS GOING TO RUN OUT OF ROOM!"}, {"HOMERUN!", 0, 0, 81}}},
     kOppositeShot,
     {{{"WHITE SOX", {}, {{{"INTO THE PICNIC AREA! {S} INTERRUPTED SOMEBODY'S HAPPY HOUR WITH THAT SHOT!"}}}},
       {"ROCKIES",
        {},
        {{{"THAT BALL BARELY MADE IT OUT OF HERE! LANDING JUST ABOVE THE OUT OF TOWN SCOREBOARD THAT JUTS UP ABOVE "
           "THE REST OF THE WALL HERE AT COORS!"}}}}}}},
    {90,
     {{{"{F} RACES BACK", kRightField}, {"HE IS GOING TO RUN OUT OF ROOM!"}, {"HOMERUN!", 0, 0, 87}}},
     kOppositeShot},
    {99, {{{"IT COULD BE!"}, {"IT IS!"}, {"HOMERUN!", 0, 0, 95}}}, kLeftTheYard},
}};

// ---- The calls' own lines.
struct CallBand {
  // Inclusive upper end of the band; OpeningOf takes the first band that reaches the roll, so the
  // order has to be ascending.
  int16_t last;
  const char* opening;  // none: the flight follows at once
};
constexpr std::array<CallBand, 8> kLeftOpenings = {{
    {10, "DEEP DRIVE!  LEFT FIELD"},
    {19, "A HIGH FLY HIT TO LEFT - DEEP TO LEFT!"},
    {29, "THIS ONE'S HIT WELL!  LEFT FIELD"},
    {44, "HIGH FLY!  LEFT FIELD"},
    {59, "A TOWERING DRIVE TO LEFT!"},
    {63, "THIS IS A MOON SHOT TO LEFT!"},
    {72, "SWUNG ON - HIT DEEP TO LEFT!"},
    {79, "BLASTED TO DEEP LEFT!"},
}};
// Rolls 10 to 18 have no opening, so NarrateHomeRunToRight has to test for null before it
// announces.
constexpr std::array<CallBand, 9> kRightOpenings = {{
    {9, "DEEP DRIVE!  RIGHT FIELD"},
    {18, nullptr},
    {19, "A HIGH FLY HIT TO RIGHT - DEEP TO RIGHT!"},
    {29, "THIS ONE'S HIT WELL!  RIGHT FIELD"},
    {44, "HIGH FLY!  RIGHT FIELD"},
    {59, "A TOWERING DRIVE TO RIGHT!"},
    {63, "THIS IS A MOON SHOT TO RIGHT!"},
    {72, "SWUNG ON - HIT DEEP TO RIGHT!"},
    {79, "BLASTED TO DEEP RIGHT!"},
}};
// The center call announces the result without a null test. Each band therefore needs a text, and
// the last one has to reach kLastFlightRoll. The same holds for kRightCenterOpenings.
constexpr std::array<CallBand, 8> kCenterOpenings = {{
    {14, "DEEP DRIVE!  CENTER FIELD"},
    {19, "A HIGH FLY HIT TO CENTER - DEEP TO CENTER!"},
    {29, "THIS ONE'S HIT WELL!  CENTER FIELD"},
    {39, "HIGH FLY!  CENTER FIELD"},
    {53, "A TOWERING DRIVE TO CENTER!"},
    {59, "THIS IS A MOON SHOT TO CENTER!"},
    {74, "BLASTED TO DEEP CENTER!"},
    {89, "SWUNG ON - HIT DEEP TO CENTER!"},
}};
constexpr std::array<CallBand, 6> kRightCenterOpenings = {{
    {14, "DEEP DRIVE!  RIGHT-CENTER FIELD"},
    {29, "THIS ONE'S HIT WELL!  RIGHT-CENTER FIELD"},
    {49, "HIGH FLY!  RIGHT-CENTER FIELD"},
    {64, "A TOWERING DRIVE TO RIGHT-CENTER!"},
    {69, "THIS IS A MOON SHOT TO RIGHT-CENTER!"},
    {89, "BLASTED TO DEEP RIGHT-CENTER!"},
}};
// The left-center openers are home-run phrases 1 to 6, by these bands.
constexpr std::array<int16_t, 6> kLeftCenterOpenerLast = {14, 29, 44, 59, 74, 89};
constexpr int16_t kLastFlightRoll = 89;   // past it the calls end without a flight
constexpr int16_t kLastOpeningRoll = 79;  // to left and right: past it the calls end on their own

// The opening lines of the locator charts.
constexpr const char* kLocatorLeftLine = "DEEP DRIVE!  LEFT FIELD LINE";
constexpr const char* kLocatorLeft = "DEEP DRIVE!  LEFT FIELD";
constexpr const char* kLocatorLeftCenter = "DEEP DRIVE!  LEFT CENTER FIELD";
constexpr const char* kLocatorCenter = "DEEP DRIVE!  CENTER FIELD";
constexpr const char* kLocatorRightCenter = "DEEP DRIVE!  RIGHT-CENTER FIELD";
constexpr const char* kLocatorRight = "DEEP DRIVE!  RIGHT FIELD";
constexpr const char* kLocatorRightLine = "DEEP DRIVE! RIGHT FIELD LINE";

// The home-run phrases of a call: made on first use, gone when the call ends.
class HomeRunPhrases {
 public:
  // Creates nothing yet, so a call told wholly in plain text does not build the phrase object.
  explicit HomeRunPhrases(Game& g) : g_(g) {}
  void Say(int16_t index, const std::string& fill) {
    // Kept for the later phrases of the same call. If creation fails the line is dropped silently,
    // and the next Say tries again.
    if (object_ == nullptr) object_ = CreatePhraseObject<ClsNRT4>(g_);
    if (object_ == nullptr) return;
    std::string text;
    const PhraseStatus status = object_->HomerunDes(index, fill, text);
    WritePhraseLine(g_, status, text);
  }

 private:
  Game& g_;
  std::unique_ptr<ClsNRT4> object_;
};

// Both names are filled in as they stand at this moment, so a fielder whom the line mentions has
// to be loaded before it is said.
void Say(Game& g, const char* line) {
  Announce(g, Compose(line, {{"{S}", ShownBatterName(g)}, {"{F}", FielderShownName(g)}}));
}

bool BatsFrom(const Game& g, int16_t side) { return side != kNoSide && g.state.BatterSideCode == side; }

void SayLines(Game& g, const HLines& lines, HomeRunPhrases& phrases, int16_t roll) {
  // The name is trimmed first, so blanks around it in the state do not spoil the comparison.
  const bool cheering = TrimBlanks(g.state.HomeTeamName) == kCheeringClub;
  for (const HLine& line : lines) {
    if (line.text == nullptr && line.phrase == 0) continue;
    // Has to come before the text or phrase, since both read the name of the fielder loaded last.
    // Later lines of the set may then use {F} without loading him again.
    if (line.fielder != 0) LoadFielder(g, line.fielder);
    if (line.phrase != 0) {
      phrases.Say(line.phrase, FielderShownName(g));
    } else if (cheering && roll <= line.cheerUpTo) {
      Announce(g, kCheer);
    } else {
      Say(g, line.text);
    }
  }
}

// Only the home team's name is compared. For the ASTROS entry with codes 7, 8, 13 and 14, a
// LeagueSeasonCode of 8 fits and 9 does not.
bool ClubLineFits(const Game& g, const ClubAlternative& alt) {
  if (alt.club == nullptr || TrimBlanks(g.state.HomeTeamName) != alt.club) return false;
  if (alt.seasons[0] == 0) return true;
  for (int16_t s : alt.seasons)
    if (s != 0 && s == g.state.LeagueSeasonCode) return true;
  return false;
}

// One flight: its lines, the opposite-field remark for a batter of
// `oppositeSide`, else the first home club's lines that fit.
void TellFlightRow(Game& g, const FlightRow& row, int16_t oppositeSide, bool fromAlley, int16_t roll) {
  HomeRunPhrases phrases(g);
  // The alley set is complete in itself: returning here leaves out the usual lines, the remark and
  // the clubs.
  if (fromAlley && row.fromTheAlley[0].text != nullptr) return SayLines(g, row.fromTheAlley, phrases, roll);
  SayLines(g, row.lines, phrases, roll);
  // The remark takes precedence over the clubs. A batter from the opposite-field side hears it and
  // the row ends, even when the home club has lines of its own here.
  if (row.remark != nullptr && BatsFrom(g, oppositeSide)) return Say(g, row.remark);
  for (const ClubAlternative& alt : row.alternatives) {
    if (!ClubLineFits(g, alt)) continue;
    for (const HLine& line : alt.lines)
      if (line.text != nullptr) Say(g, line.text);
    // Ends the row after the first club that fits, so the order of the alternatives decides should
    // two entries ever match.
    return;
  }
}

// The pointer leads into a constant table and stays valid; null means that the roll lies past the
// last row. In the left flight a roll of 4 finds the second row and a roll of 5 the third.
template <size_t N>
const FlightRow* RowOf(const Flight<N>& flight, int16_t roll) {
  for (const FlightRow& row : flight)
    if (roll <= row.last) return &row;
  return nullptr;
}

// Null has two meanings: a band that deliberately has no opening, or a roll past the last band.
template <size_t N>
const char* OpeningOf(const std::array<CallBand, N>& bands, int16_t roll) {
  for (const CallBand& band : bands)
    if (roll <= band.last) return band.opening;
  return nullptr;
}

void RecordHomeRunCode(Game& g, int16_t field) { RecordScoreSheetCode(g, "HR " + std::to_string(field), 0); }

bool LocatorCall(const Game& g) { return g.state.HomerunLocatorChartsOn; }

// The alleys' depth: pulled when the drive was the left or right fielder's.
void DescribeAlleyDepth(Game& g) {
  // An alley drive can also belong to the center fielder (8), and his keeps the die as rolled. For
  // 7 and 9 DescribeHomeRunDepth may adjust it; the flag of 0 keeps the corner wording out.
  const int16_t fielder = g.state.FielderPosition[0];
  if (fielder == kLeftField || fielder == kRightField) {
    DescribeHomeRunDepth(g, 0);
  } else {
    DescribeHomeRunDepthUnadjusted(g);
  }
}

// The calls' own endings past the flights: three lines, the crowd, the
// outfielder who could only watch, and the opposite-field remark.
void SayWatchedItGo(Game& g, int16_t fielder) {
  Announce(g, "HIT HIGH!");
  Announce(g, "HIT LONG!");
  Announce(g, "HOMERUN!");
  // The crowd is part of this ending, so callers must not play it again.
  PlayHomeRunCrowdSound(g);
  // Loaded first because the next line reads the shown name of the current fielder.
  LoadFielder(g, fielder);
  Announce(g, FielderShownName(g) + " COULD ONLY WATCH THAT ONE!");
}

void SayOppositeField(Game& g, int16_t side, const char* line) {
  if (BatsFrom(g, side)) Say(g, line);
}

}  // namespace

// Makes its own roll, separate from the one that chose the opening, so any opening can lead to any
// row. It plays the crowd but leaves the code to its caller.
void NarrateHomeRunFlightToLeft(Game& g, int16_t fromLeftCenter) {
  const int16_t r = PhraseRoll(g);
  if (const FlightRow* row = RowOf(kLeftFlight, r)) TellFlightRow(g, *row, kLeftSide, fromLeftCenter != 0, r);
  PlayHomeRunCrowdSound(g);
}

// Unlike the two side flights, this one finishes the call: it plays the crowd and writes the code,
// so a caller must do neither afterwards.
void NarrateHomeRunFlightToCenter(Game& g) {
  const int16_t r = PhraseRoll(g);
  if (const FlightRow* row = RowOf(kCenterFlight, r)) TellFlightRow(g, *row, kNoSide, false, r);
  PlayHomeRunCrowdSound(g);
  RecordHomeRunCode(g, kCenterField);
}

// Plays no crowd sound, in contrast to the left and center flights; both of its callers play it
// right after the flight returns.
void NarrateHomeRunFlightToRight(Game& g, int16_t fromRightCenter) {
  const int16_t r = PhraseRoll(g);
  if (const FlightRow* row = RowOf(kRightFlight, r)) TellFlightRow(g, *row, kRightSide, fromRightCenter != 0, r);
}

// Outside quick play the depth is told without asking whether the charts are on. The flag of -1 is
// simply nonzero, which selects the corner wording of a ball just over the wall.
void NarrateHomeRunDownLeftFieldLine(Game& g) {
  if (!IsQuickPlay(g)) {
    Announce(g, kLocatorLeftLine);
    DescribeHomeRunDepth(g, -1);
  }
  RecordHomeRunCode(g, kLeftField);
}

void NarrateHomeRunDownRightFieldLine(Game& g) {
  if (!IsQuickPlay(g)) {
    Announce(g, kLocatorRightLine);
    DescribeHomeRunDepth(g, -1);
  }
  RecordHomeRunCode(g, kRightField);
}

// Quick play makes no roll and says nothing; it falls through to the code at the end. With the
// charts on, the crowd comes from the depth description, so that branch does not play it.
void NarrateHomeRunToLeft(Game& g) {
  if (IsQuickPlay(g)) {
  } else if (LocatorCall(g)) {
    Announce(g, kLocatorLeft);
    DescribeHomeRunDepth(g, 0);
  } else {
    const int16_t r = PhraseRoll(g);
    // Rolls up to 79 get an opening and a flight, 80 to 89 a short call, and 90 and above the
    // ending in which the fielder watches. The last two tell the opposite-field remark here,
    // because no flight row is there to do it.
    if (r <= kLastOpeningRoll) {
      if (const char* opening = OpeningOf(kLeftOpenings, r)) Announce(g, opening);
      NarrateHomeRunFlightToLeft(g, 0);
    } else {
      if (r <= kLastFlightRoll) {
        Announce(g, "HIT TO LEFT");
        Say(g, "GONE!  A HOMERUN FOR {S}!");
        PlayHomeRunCrowdSound(g);
      } else {
        SayWatchedItGo(g, kLeftField);
      }
      SayOppositeField(g, kLeftSide, kTakesOneOut);
    }
  }
  RecordHomeRunCode(g, kLeftField);
}

void NarrateHomeRunToRight(Game& g) {
  if (IsQuickPlay(g)) {
  } else if (LocatorCall(g)) {
    Announce(g, kLocatorRight);
    DescribeHomeRunDepth(g, 0);
  } else {
    const int16_t r = PhraseRoll(g);
    if (r <= kLastOpeningRoll) {
      // Null for rolls 10 to 18: the flight then starts without an opening.
      if (const char* opening = OpeningOf(kRightOpenings, r)) Announce(g, opening);
      NarrateHomeRunFlightToRight(g, 0);
      // Needed here because the right flight leaves the crowd to its caller.
      PlayHomeRunCrowdSound(g);
    } else {
      if (r <= kLastFlightRoll) {
        Announce(g, "HIT TO RIGHT FIELD");
        Say(g, "GONE!  A HOMERUN FOR {S}!");
        PlayHomeRunCrowdSound(g);
      } else {
        SayWatchedItGo(g, kRightField);
      }
      SayOppositeField(g, kRightSide, "{S} TOOK IT THE OTHER WAY AND IT LEFT THE BALLPARK!");
    }
  }
  RecordHomeRunCode(g, kRightField);
}

void NarrateHomeRunToLeftCenter(Game& g) {
  if (IsQuickPlay(g)) {
  } else if (LocatorCall(g)) {
    Announce(g, kLocatorLeftCenter);
    DescribeAlleyDepth(g);
  } else {
    // Shared by all phrases of this call, so the phrase object is made once for the whole ending
    // below.
    HomeRunPhrases phrases(g);
    const int16_t r = PhraseRoll(g);
    if (r <= kLastFlightRoll) {
      // Counts up to the first band that holds the roll: 50 passes 14, 29 and 44 and stops at 59,
      // which gives phrase 4. The loop stays inside the table because the roll is at most 89, the
      // value of the last band.
      int16_t opener = 1;
      while (r > kLeftCenterOpenerLast[opener - 1]) ++opener;
      phrases.Say(opener, "");
      // The flight plays the crowd, and the 1 lets its low rolls use the left-center race.
      NarrateHomeRunFlightToLeft(g, 1);
    } else {
      // These phrases stand in for the fixed lines of SayWatchedItGo, in the same order: three
      // lines, the crowd, then the fielder, who has to be loaded before his name is passed on.
      for (int16_t phrase : {7, 8, 9}) phrases.Say(phrase, "");
      PlayHomeRunCrowdSound(g);
      LoadFielder(g, kLeftField);
      phrases.Say(10, FielderShownName(g));
      if (BatsFrom(g, kLeftSide)) phrases.Say(11, g.state.CurrentBatterName);
    }
  }
  RecordHomeRunCode(g, kLeftField);
}

// The code is written branch by branch, not once at the end as in the other calls, because the
// center flight already writes it. A common line at the end would write it twice after a flight.
void NarrateHomeRunToCenter(Game& g) {
  if (IsQuickPlay(g)) {
    RecordHomeRunCode(g, kCenterField);
  } else if (LocatorCall(g)) {
    Announce(g, kLocatorCenter);
    DescribeHomeRunDepthUnadjusted(g);
    RecordHomeRunCode(g, kCenterField);
  } else {
    const int16_t r = PhraseRoll(g);
    if (r <= kLastFlightRoll) {
      Announce(g, OpeningOf(kCenterOpenings, r));
      // The flight writes the code.
      NarrateHomeRunFlightToCenter(g);
    } else {
      SayWatchedItGo(g, kCenterField);
      RecordHomeRunCode(g, kCenterField);
    }
  }
}

// Scored to right field whichever fielder the drive came from, just as left-center is scored to
// left.
void NarrateHomeRunToRightCenter(Game& g) {
  if (IsQuickPlay(g)) {
  } else if (LocatorCall(g)) {
    Announce(g, kLocatorRightCenter);
    DescribeAlleyDepth(g);
  } else {
    const int16_t r = PhraseRoll(g);
    if (r <= kLastFlightRoll) {
      Announce(g, OpeningOf(kRightCenterOpenings, r));
      // The 1 lets rolls 21 to 25 use the race into right-center. The crowd follows here, since
      // this flight does not play it.
      NarrateHomeRunFlightToRight(g, 1);
      PlayHomeRunCrowdSound(g);
    } else {
      SayWatchedItGo(g, kRightField);
      SayOppositeField(g, kRightSide, kTakesOneOut);
    }
  }
  RecordHomeRunCode(g, kRightField);
}

}  // namespace tvr
