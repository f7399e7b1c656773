/*
 * Announces a single and writes its score-sheet code. The public calls for left, center and right
 * each hand one field's table of lines to the liner, ground or arm-check narrator, which in quick
 * play writes the code and returns. Otherwise it loads the batter, picks a line by roll or
 * decision die, and passes control to the common ending, which writes the code and may add a
 * closing remark. The steps share the names held in the Game object, so a fielder must be loaded
 * before a line that names him. Rolls are drawn in a fixed order, and an added or dropped draw
 * shifts all later picks.
 */
#include <array>
#include <exception>
#include <string>

#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "common/storage/file_io.h"
#include "game/announcer/hit_narration.h"
#include "game/announcer/narration.h"
#include "game/engine/score_sheet.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

namespace {

constexpr int16_t kLeftSide = 'L';
constexpr int16_t kRightSide = 'R';
constexpr int16_t kSecondBaseman = 4;
constexpr int16_t kShortstop = 6;
constexpr int16_t kMostFileStem = 7;

// A line chosen by the decision die: the highest die of its band and the
// text after the batter's shown name. `marked`: the arm-check line after
// which the single ends at once.
struct DieLine {
  // Inclusive upper end of the band; the band begins just after the previous entry's end, so
  // entries must stay in ascending order.
  int16_t lastDie;
  const char* text;
  bool marked = false;
};
using DieLines = std::array<DieLine, 4>;

// Returns the first entry whose upper end is not below the die. With ends 2, 6, 8 and 9, die 5
// passes the first entry and takes the second; die 10 matches none and gives null, so callers must
// test the result. A table with fewer than four lines has a zero-filled last entry, which cannot
// match because die 0 is already taken by the first.
const DieLine* LineOfDie(const DieLines& lines, int16_t die) {
  // Without this test a negative die would be below every upper end and pick the first line.
  if (die < 0) return nullptr;
  for (const DieLine& l : lines)
    if (die <= l.lastDie) return &l;
  return nullptr;
}

// What tells a single to one field. {S} is the batter's shown name, {F} the
// fielder the line names.
struct SingleField {
  // The outfielder's position number, 7 to 9. The ending subtracts 7 from it to index the remark
  // rules, so other values get no remark from that table.
  int16_t position;
  const char* code;
  bool linerOpeningRoll;  // the liner call draws a roll first
  std::array<const char*, 3> coors;
  // The liner call's "aa" lines, by the batter's side.
  int16_t linerTestedSide;
  // Used when the batter's side equals the tested side. Any other side value takes the other
  // table, so there is no case without a table.
  DieLines linerTested;
  DieLines linerOther;
  std::array<const char*, 4> hs;  // 1-3 name the outfielder
  std::array<const char*, 5> av;  // 4 names `avFielder`
  // The infielder the ball passes over, not the outfielder who fields it. The ending loads the
  // outfielder again afterwards.
  int16_t avFielder;
  std::array<const char*, 3> bl;
  // Spoken when the hit code is none of aa, hs, av and bl.
  const char* untagged;
  // The arm-check call's lines, by the batter's side.
  int16_t armTestedSide;
  DieLines armTested;
  DieLines armOther;
};

// The tables are filled by position, so the values must keep the order of SingleField's members.
// As an example, a liner tagged aa with die 7 gives a left-handed batter the band ending at 8,
// TOWARD THE LEFT FIELD LINE, and a right-handed one the band ending at 9, PULLS IT DOWN THE LINE.
constexpr SingleField kLeft = {
    7,
    "SNG 7",
    true,
    {"SOFT LINER, LEFT FIELD", "IT FALLS IN. . .",
     "{F} WAS COMPENSATING FOR THIS HUGE COORS FIELD OUTFIELD AND COULDN'T GET THERE"},
    kLeftSide,
    {{{2, "{S} TAKES IT THE OTHER WAY INTO LEFT CENTER"},
      {6, "{S} SLICES IT INTO LEFT CENTER"},
      {8, "{S} HITS IT TOWARD THE LEFT FIELD LINE"},
      {9, "{S} SPRAYS IT DOWN THE LEFT FIELD LINE"}}},
    {{{1, "{S} DRIVES IT INTO LEFT CENTER"},
      {2, "{S} HITS IT HARD INTO LEFT CENTER"},
      {5, "{S} HITS IT DOWN THE LEFT FIELD LINE"},
      {9, "{S} PULLS IT DOWN THE LINE"}}},
    {"{S} LINES ONE INTO LEFT", "LINED INTO LEFT FIELD...IN FRONT OF {F}",
     "HARD HIT INTO LEFT FIELD - {F} CAN'T CATCH UP TO IT", "RIPPED INTO LEFT - {F} PLAYS IT ON ONE BOUNCE"},
    {"STROKED INTO LEFT FIELD", "THAT'S DRIVEN INTO LEFT", "DRIVEN INTO LEFT", "SOFT LINER, LEFT FIELD",
     "LINED, OVER {F} INTO LEFT"},
    kShortstop,
    {"A LITTLE FLARE INTO LEFT", "{S} POPS ONE INTO SHALLOW LEFT", "BLOOPED INTO LEFT"},
    "BASE HIT, LEFT FIELD",
    kRightSide,
    {{{2, "{S} TAKES IT THE OTHER WAY INTO LEFT CENTER"},
      {6, "{S} SLICES IT INTO LEFT CENTER", true},
      {8, "{S} HITS IT HARD TOWARD THE LEFT FIELD LINE"},
      {9, "{S} RIPS IT DOWN THE LEFT FIELD LINE"}}},
    {{{1, "{S} DRIVES IT INTO LEFT CENTER"},
      {2, "{S} RIPS IT INTO LEFT CENTER", true},
      {5, "{S} SMASHES IT DOWN THE LEFT FIELD LINE"},
      {9, "{S} PULLS IT DOWN THE LINE"}}},
};

// The two liner tables mirror left center and right center, but their bands differ: die 1 is still
// in the first band for a left-handed batter, while for the other side that band holds only die 0
// and die 1 already gives SLICES IT INTO RIGHT CENTER.
constexpr SingleField kCenter = {
    8,
    "SNG 8",
    true,
    {"SOFT LINER, CENTER FIELD", "IT FALLS IN. . .",
     "{F} WAS PLAYING DEEP TO COMPENSATE FOR THE VAST GROUND HERE AT COORS"},
    kLeftSide,
    {{{1, "{S} TAKES IT THE OTHER WAY INTO LEFT CENTER"},
      {2, "{S} SLICES IT INTO LEFT CENTER"},
      {6, "{S} HITS IT INTO RIGHT CENTER"},
      {9, "{S} SHOOTS IT INTO RIGHT CENTER"}}},
    {{{0, "{S} TAKES IT THE OTHER WAY INTO RIGHT CENTER"},
      {2, "{S} SLICES IT INTO RIGHT CENTER"},
      {6, "{S} HITS IT INTO LEFT CENTER"},
      {9, "{S} SHOOTS IT INTO LEFT CENTER"}}},
    {"{S} LINES ONE INTO CENTER", "LINED INTO CENTER FIELD...IN FRONT OF {F}",
     "HARD HIT INTO CENTER FIELD - {F} CAN'T CATCH UP TO IT", "RIPPED INTO CENTER - {F} PLAYS IT ON ONE BOUNCE"},
    {"STROKED INTO CENTER FIELD", "THAT'S DRIVEN INTO CENTER", "DRIVEN INTO CENTER", "SOFT LINER, LEFT CENTER",
     "LINED, OVER {F} INTO CENTER"},
    kShortstop,
    {"A LITTLE FLARE INTO CENTER", "{S} POPS ONE INTO SHALLOW CENTER", "BLOOPED INTO CENTER"},
    "BASE HIT, CENTER FIELD",
    kLeftSide,
    {{{1, "{S} RIPS IT THE OTHER WAY INTO LEFT CENTER"},
      {2, "{S} SLICES IT INTO LEFT CENTER", true},
      {6, "{S} DRIVES IT INTO RIGHT CENTER"},
      {9, "{S} SHOOTS IT INTO RIGHT CENTER"}}},
    {{{0, "{S} RIPS IT THE OTHER WAY INTO RIGHT CENTER"},
      {2, "{S} SLICES IT INTO RIGHT CENTER", true},
      {6, "{S} DRIVES IT INTO LEFT CENTER"},
      {9, "{S} SHOOTS IT INTO LEFT CENTER"}}},
};

// No opening roll is drawn for a liner here, so the first roll goes straight to choosing the
// phrase, one draw earlier than for left and center.
constexpr SingleField kRight = {
    9,
    "SNG 9",
    false,
    {"SOFT LINER, RIGHT FIELD", "IT FALLS IN. . .", "JUST TO MUCH GROUND FOR {F} TO COVER HERE AT COORS"},
    kRightSide,
    {{{2, "{S} TAKES IT THE OTHER WAY INTO RIGHT CENTER"},
      {6, "{S} SLICES IT INTO RIGHT CENTER"},
      {8, "{S} HITS IT TOWARD THE RIGHT FIELD LINE"},
      {9, "{S} SPRAYS IT DOWN THE RIGHT FIELD LINE"}}},
    {{{1, "{S} DRIVES IT INTO RIGHT CENTER"},
      {2, "{S} HITS IT HARD INTO RIGHT CENTER"},
      {5, "{S} HITS IT DOWN THE RIGHT FIELD LINE"},
      {9, "{S} PULLS IT DOWN THE LINE"}}},
    {"{S} LINES ONE INTO RIGHT", "LINED INTO RIGHT FIELD...IN FRONT OF {F}",
     "HARD HIT INTO RIGHT FIELD - {F} CAN'T CATCH UP TO IT", "RIPPED INTO RIGHT - {F} PLAYS IT ON ONE BOUNCE"},
    {"STROKED INTO RIGHT FIELD", "THAT'S DRIVEN INTO RIGHT", "DRIVEN INTO RIGHT", "SOFT LINER, RIGHT FIELD",
     "LINED, OVER {F} INTO RIGHT"},
    kSecondBaseman,
    {"A LITTLE FLARE INTO RIGHT", "{S} POPS ONE INTO SHALLOW RIGHT", "BLOOPED INTO RIGHT"},
    "BASE HIT, RIGHT FIELD",
    kRightSide,
    {{{2, "{S} TAKES IT THE OTHER WAY INTO RIGHT CENTER"},
      {6, "{S} SLICES IT INTO RIGHT CENTER", true},
      {8, "{S} HITS IT HARD TOWARD THE RIGHT FIELD LINE"},
      {9, "{S} RIPS IT DOWN THE RIGHT FIELD LINE"}}},
    {{{1, "{S} DRIVES IT INTO RIGHT CENTER"},
      {2, "{S} RIPS IT INTO RIGHT CENTER", true},
      {5, "{S} SMASHES IT DOWN THE RIGHT FIELD LINE"},
      {9, "{S} PULLS IT DOWN THE LINE"}}},
};

// The ground single's lines by roll. The second line is written always,
// only with the bases empty, or only with none out; a bad hop names a
// middle infielder after it.
enum class Then { Nothing, Always, BasesEmpty, NoneOut, BadHop };
struct GroundLine {
  // Inclusive upper end of the roll band. The last filled entry ends at 99, so a roll from 0 to 99
  // finds a line.
  int16_t last;
  const char* first;
  const char* second;
  Then then;
};
using GroundLines = std::array<GroundLine, 9>;

// Roll 90 passes the entry ending at 87 and lands in the one ending at 93; the seeing-eye line
// then follows only with none out. Seven of the nine places are filled.
constexpr GroundLines kGroundLeft = {{
    {24, "GROUNDED INTO LEFT FIELD", nullptr, Then::Nothing},
    {39, "SMASHED THRU THE HOLE INTO LEFT FIELD", nullptr, Then::Nothing},
    {62, "LINED ON ONE HOP INTO LEFT", nullptr, Then::Nothing},
    {87, "HARD HIT GROUND BALL INTO LEFT FIELD", nullptr, Then::Nothing},
    {93, "GROUND BALL, INTO LEFT FIELD", "A LITTLE SEEING-EYE GROUND BALL THAT MADE IT THRU", Then::NoneOut},
    {97, "GROUND BALL, IT IS INTO LEFT FIELD", "THAT ONE JUST MADE IT THRU", Then::BasesEmpty},
    {99, "GROUND BALL", "BAD HOP! OVER {F}", Then::BadHop},
}};
// Fills all nine places, because the ranges 63 to 87 and 88 to 93 are each split in two. Roll 95
// is the band whose second line follows whatever the bases and outs are.
constexpr GroundLines kGroundCenter = {{
    {24, "GROUNDED INTO CENTER FIELD", nullptr, Then::Nothing},
    {39, "SMASHED UP THE MIDDLE AND THRU INTO CENTER FIELD", nullptr, Then::Nothing},
    {62, "LINED ON ONE HOP INTO CENTER", nullptr, Then::Nothing},
    {79, "HARD HIT GROUND BALL INTO CENTER FIELD", nullptr, Then::Nothing},
    {87, "TAKEN UP THE MIDDLE - BASE HIT", nullptr, Then::Nothing},
    {90, "GROUND BALL, INTO CENTER FIELD", "A LITTLE SEEING, EYE GROUND BALL THAT MADE IT THRU", Then::BasesEmpty},
    {93, "GROUND BALL, IT IS INTO CENTER FIELD", "THAT ONE JUST SNOOK THRU", Then::BasesEmpty},
    {97, "GROUND BALL UP THE MIDDLE", "AND OVER THE BAG INTO CENTER FIELD", Then::Always},
    {99, "GROUND BALL", "BAD HOP! OVER {F}", Then::BadHop},
}};
// The upper ends equal those for left field, but the second line for rolls 88 to 93 depends on
// empty bases here and on the outs there.
constexpr GroundLines kGroundRight = {{
    {24, "GROUNDED INTO RIGHT FIELD", nullptr, Then::Nothing},
    {39, "SMASHED THRU THE HOLE ON THE RIGHT SIDE INTO RIGHT FIELD", nullptr, Then::Nothing},
    {62, "LINED ON ONE HOP INTO RIGHT", nullptr, Then::Nothing},
    {87, "HARD HIT GROUND BALL INTO RIGHT FIELD", nullptr, Then::Nothing},
    {93, "GROUND BALL, INTO RIGHT FIELD", "A LITTLE SEEING EYE GROUND BALL THAT MADE IT THRU", Then::BasesEmpty},
    {97, "GROUND BALL, IT IS INTO RIGHT FIELD", "THAT ONE JUST MADE IT THRU", Then::BasesEmpty},
    {99, "GROUND BALL", "A WICKED HOP OVER {F}!", Then::BadHop},
}};

// The outfielder's line after an arm-check single whose double was checked.
constexpr DieLines kCutOff = {{
    {3, "{F} CUTS IT OFF"},
    {7, "{F} GETS TO IT QUICKLY"},
    {9, "{F} FIELDS IT - HE READ IT PERFECTLY"},
}};

// The same line built for the batter and the fielder now loaded.
void SayLine(Game& g, const char* line) {
  if (line == nullptr) return;
  // Both names are looked up at the moment of speaking, so the fielder loaded last is the one who
  // appears for {F}.
  Announce(g, Compose(line, {{"{S}", ShownBatterName(g)}, {"{F}", FielderShownName(g)}}));
}

// The name is trimmed so that blank padding does not spoil the exact comparison. The park alone is
// not enough: the caller's flag must be nonzero too.
bool AtCoors(const Game& g, int16_t starredParkPlay) {
  return TrimBlanks(g.state.HomeTeamName) == "ROCKIES" && starredParkPlay != 0;
}

// The fielder is loaded first because the last of the three lines names him.
void SayCoors(Game& g, const SingleField& f) {
  LoadFielder(g, f.position);
  for (const char* line : f.coors) SayLine(g, line);
}

void NarrateLinerSingle(Game& g, const SingleField& f, int16_t starredParkPlay) {
  GameState& s = g.state;
  // Returning here also skips the ending, so quick play draws no roll, reads no batter file and
  // writes the code exactly once.
  if (IsQuickPlay(g)) {
    RecordScoreSheetCode(g, f.code, 0);
    return;
  }
  LoadBatterName(g);
  // The result is dropped on purpose of sequence alone: the draw moves the later rolls on by one,
  // so removing it would change which phrases follow.
  if (f.linerOpeningRoll) PhraseRoll(g);
  const std::string& tag = g.play.SingleHitCode;
  // Tested before the hit code, so the park lines replace the tagged line and are not added to it.
  if (AtCoors(g, starredParkPlay)) {
    SayCoors(g, f);
  } else if (tag == "aa") {
    const DieLines& lines = s.BatterSideCode == f.linerTestedSide ? f.linerTested : f.linerOther;
    if (const DieLine* line = LineOfDie(lines, s.DecisionDieValue)) SayLine(g, line->text);
  } else if (tag == "hs") {
    const int16_t k = PhraseRoll(g, 4);
    // Phrase 0 names only the batter, so the fielder is not needed for it.
    if (k != 0) LoadFielder(g, f.position);
    SayLine(g, f.hs[k]);
  } else if (tag == "av") {
    const int16_t k = PhraseRoll(g, 5);
    if (k == 4) LoadFielder(g, f.avFielder);
    SayLine(g, f.av[k]);
  } else if (tag == "bl") {
    SayLine(g, f.bl[PhraseRoll(g, 3)]);
  } else {
    SayLine(g, f.untagged);
  }
  // Needed even when a fielder is already loaded, since an "av" line may have left an infielder in
  // his place.
  NarrateSingleEnding(g, f.position);
}

void NarrateGroundSingle(Game& g, const SingleField& f, const GroundLines& lines) {
  const GameState& s = g.state;
  if (IsQuickPlay(g)) {
    RecordScoreSheetCode(g, f.code, 0);
    return;
  }
  LoadBatterName(g);
  const int16_t roll = PhraseRoll(g);
  for (const GroundLine& line : lines) {
    // Entries without a first line are the unfilled tail of the nine-place array and have nothing
    // to say.
    if (line.first == nullptr || roll > line.last) continue;
    SayLine(g, line.first);
    switch (line.then) {
      case Then::Always:
        SayLine(g, line.second);
        break;
      case Then::BasesEmpty:
        if (s.BaseState == 0) SayLine(g, line.second);
        break;
      case Then::NoneOut:
        if (s.Outs == 0) SayLine(g, line.second);
        break;
      case Then::BadHop:
        // A second roll names the infielder: 0 to 49 the second baseman, from 50 the shortstop. He
        // must be loaded before the next call, because the second line contains his name.
        LoadFielder(g, PhraseRoll(g) <= 49 ? kSecondBaseman : kShortstop);
        SayLine(g, line.second);
        break;
      case Then::Nothing:
        break;
    }
    // Leaves the loop after the first matching band; the breaks above leave only the switch.
    // Without this one, roll 10 would also satisfy the ends 39, 62 and the rest, and all their
    // lines would be told.
    break;
  }
  NarrateSingleEnding(g, f.position);
}

void NarrateArmCheckSingle(Game& g, const SingleField& f, int16_t starredParkPlay) {
  const GameState& s = g.state;
  if (IsQuickPlay(g)) {
    RecordScoreSheetCode(g, f.code, 0);
    return;
  }
  LoadBatterName(g);
  if (AtCoors(g, starredParkPlay)) {
    SayCoors(g, f);
  } else {
    const DieLines& lines = s.BatterSideCode == f.armTestedSide ? f.armTested : f.armOther;
    const DieLine* line = LineOfDie(lines, s.DecisionDieValue);
    if (line != nullptr) SayLine(g, line->text);
    // A missing line counts as unmarked. For a left-handed batter hitting to right, die 4 gives
    // the unmarked SMASHES line, and if the double was checked, the same die then picks {F} GETS
    // TO IT QUICKLY. For a right-handed one, die 4 gives the marked SLICES line and goes straight
    // to the ending.
    if (line == nullptr || !line->marked) {
      LoadFielder(g, f.position);
      if (g.play.OutfieldCheck.DoubleCheck != 0)
        if (const DieLine* cut = LineOfDie(kCutOff, s.DecisionDieValue)) SayLine(g, cut->text);
    }
  }
  NarrateSingleEnding(g, f.position);
}

// "FIRST" .. "FOURTEENTH" for the team's hits; past them the number.
constexpr std::array<const char*, 15> kHitOrdinals = {"",      "FIRST",    "SECOND",  "THIRD",      "FOURTH",
                                                      "FIFTH", "SIXTH",    "SEVENTH", "EIGHTH",     "NINTH",
                                                      "TENTH", "ELEVENTH", "TWELVTH", "THIRTEENTH", "FOURTEENTH"};

std::string HitOrdinal(int16_t hits) {
  // Index 0 is only a filler, so words are used for 1 to 14. A count of 15 comes back as "15".
  if (hits >= 1 && hits < static_cast<int16_t>(kHitOrdinals.size())) return kHitOrdinals[hits];
  return std::to_string(hits);
}

void NarrateTeamHitCount(Game& g) {
  const GameState& s = g.state;
  const int16_t t = Batting(s, sides::Hits);
  const std::string club = TrimBlanks(VisitorsBat(s) ? s.VisitorTeamName : s.HomeTeamName);
  const std::string w = HitOrdinal(t);
  const float inning = s.InningValue;
  // The order of the tests matters, since the special cases must come before the plain count. A
  // first hit in inning 2 falls through to THAT'S THE FIRST HIT; a twelfth in inning 2 gets the
  // early-stage line, but in inning 5 only the base-knock line. The team's count must already
  // include this single.
  if (inning >= 4.0f && inning < 6.0f && t == 1)
    Announce(g, "IT TOOK A WHILE BUT THE " + club + " HAVE THEIR " + w + " HIT");
  else if (inning >= 6.0f && t == 1)
    Announce(g, VisitorsBat(s) ? "THE NO HIT BID IS OVER!" : "THERE WILL NOT BE A NO HITTER HERE TODAY!");
  else if (inning < 3.0f && t >= 10)
    Announce(g, VisitorsBat(s) ? "THE " + club + " ALREADY HAVE THEIR " + w + " HIT!"
                               : "THAT GIVES THE " + club + " THEIR " + w + " HIT AT THIS EARLY STAGE OF THE BALLGAME");
  else if (t <= 9)
    Announce(g, "THAT'S THE " + w + " HIT FOR THE " + club);
  else
    Announce(g, ShownBatterName(g) + " HAS A BASE-KNOCK");
}

void NarrateBatterHitCount(Game& g, int16_t hits) {
  const std::string name = ShownBatterName(g);
  const std::string dn = TrimBlanks(g.state.DayNight);
  switch (hits) {
    case 1:
      Announce(g, name + " HAS HIS FIRST HIT OF THE " + dn);
      break;
    case 2:
      Announce(g, name + " HAS HIS SECOND HIT OF THE GAME");
      break;
    case 3:
      Announce(g, name + " HAS HIS THIRD HIT OF THE " + dn);
      break;
    case 4:
      Announce(g, name + " NOW HAS A FOUR HIT " + dn + "!");
      break;
    case 5:
      // The wording needs the exact word DAY or NIGHT; with another value nothing is said.
      if (dn == "DAY") Announce(g, name + " HAS RAPPED OUT FIVE HITS TODAY!");
      if (dn == "NIGHT") Announce(g, name + " HAS RAPPED OUT FIVE HITS TONIGHT!");
      break;
    // A count of 0, as after a batter file that could not be read, or above 5 says nothing. The
    // remark is then used up, since no later rule is tried.
    default:
      break;
  }
}

// The closing remark's rules in order: the first that holds speaks.
enum class Remark { TeamCount, BatterCount, Holds, HasASingle, OnWithASingle, HitFor, Aboard, Leadoff, OneOut, TwoOut };
struct RemarkRule {
  int16_t minHits;  // H at least this (0: any); rules 12-23 need H below 3
  bool belowThree;
  // Indexed by position minus 7.
  std::array<bool, 3> fields;  // left, center, right
  int16_t from, to;            // roll band
  Remark remark;
};
constexpr bool Y = true, N = false;
// Order decides, because bands overlap. With one hit, a single to left and roll 30, the rows for 0
// to 9 and for three hits fail, row 13 ends at 25, and row 15 (26 to 35) gives IS ABOARD. Rows 11
// and 23 cover every field and roll for three or more hits and for fewer, so they catch what is
// left and must stay behind the narrower rows of their group.
constexpr std::array<RemarkRule, 19> kRemarks = {{
    /* 3 */ {0, false, {N, Y, N}, 0, 19, Remark::BatterCount},
    /* 4 */ {0, false, {Y, N, Y}, 0, 9, Remark::BatterCount},
    /* 5 */ {3, false, {N, Y, N}, 20, 99, Remark::BatterCount},
    /* 6 */ {3, false, {Y, N, N}, 10, 35, Remark::BatterCount},
    /* 7 */ {3, false, {N, N, Y}, 10, 99, Remark::BatterCount},
    /* 8 */ {3, false, {Y, N, N}, 36, 49, Remark::Holds},
    /* 9 */ {3, false, {Y, N, N}, 50, 64, Remark::HasASingle},
    /* 10 */ {3, false, {Y, N, N}, 65, 79, Remark::OnWithASingle},
    /* 11 */ {3, false, {Y, Y, Y}, 0, 99, Remark::HitFor},
    /* 12 */ {0, true, {N, Y, N}, 35, 44, Remark::Aboard},
    /* 13 */ {0, true, {Y, N, N}, 10, 25, Remark::TeamCount},
    /* 14 */ {0, true, {N, N, Y}, 10, 29, Remark::TeamCount},
    /* 15 */ {0, true, {Y, N, N}, 26, 35, Remark::Aboard},
    /* 16 */ {0, true, {N, Y, Y}, 45, 59, Remark::Holds},
    /* 17 */ {0, true, {N, N, Y}, 30, 44, Remark::Aboard},
    /* 18 */ {0, true, {N, Y, Y}, 60, 69, Remark::HasASingle},
    /* 19 */ {0, true, {N, Y, Y}, 70, 79, Remark::OnWithASingle},
    /* 20-22: by the outs */ {0, true, {Y, Y, Y}, 80, 99, Remark::Leadoff},
    /* 23 */ {0, true, {Y, Y, Y}, 0, 99, Remark::HitFor},
}};

void SayRemark(Game& g, Remark remark, int16_t hits) {
  const std::string name = ShownBatterName(g);
  switch (remark) {
    case Remark::TeamCount:
      NarrateTeamHitCount(g);
      break;
    case Remark::BatterCount:
      NarrateBatterHitCount(g, hits);
      break;
    case Remark::Holds:
      Announce(g, name + " ROUNDS FIRST AND HE'LL HOLD WITH A SINGLE");
      break;
    case Remark::HasASingle:
      Announce(g, name + " HAS A SINGLE");
      break;
    case Remark::OnWithASingle:
      Announce(g, name + " IS ON WITH A SINGLE");
      break;
    case Remark::HitFor:
      Announce(g, "IT'LL BE A HIT FOR " + name);
      break;
    case Remark::Aboard:
      Announce(g, name + " IS ABOARD");
      break;
    case Remark::Leadoff:
    case Remark::OneOut:
    case Remark::TwoOut: {
      static constexpr std::array<const char*, 3> kByOuts = {"A LEADOFF SINGLE FOR ", "A ONE OUT SINGLE FOR ",
                                                             "A TWO OUT SINGLE FOR "};
      const int16_t outs = g.state.Outs;
      // The outs index the three texts, so a value outside 0 to 2 must not reach the array; it
      // gets the general hit line instead.
      if (outs >= 0 && outs <= 2)
        Announce(g, kByOuts[outs] + name);
      else
        Announce(g, "IT'LL BE A HIT FOR " + name);
      break;
    }
  }
}

// The batter's hits in this game, this single counted; 0 when his file
// cannot be read (named to the user).
int16_t BatterGameHits(Game& g) {
  GameState& s = g.state;
  const std::string batter = TrimBlanks(s.CurrentBatterName);
  // The length is capped at 7 here, so an eight-letter name counts as 7. The ending restores the
  // full trimmed length right after this call.
  s.CurrentBatterNameLength = static_cast<int16_t>(std::min<size_t>(batter.size(), kMostFileStem));
  try {
    const BattingRecord r =
        ReadBattingRecord(PlayerFileName(g.seasonFolder, BattingTeamName(g), s.CurrentBatterName, PlayerFile::Batting));
    // The count comes from the batter's file and not from the game state, so the single must have
    // been saved there before the announcement.
    return static_cast<int16_t>(r.GameSingles + r.GameDoubles + r.GameTriples + r.GameHomeRuns);
  } catch (const std::exception& e) {
    g.screen.ShowMessage(e.what(), "TVR");
    // With 0 the closing remark goes on under the rules for fewer than three hits.
    return 0;
  }
}

}  // namespace

void NarrateLinerSingleToLeft(Game& g, int16_t starredParkPlay) { NarrateLinerSingle(g, kLeft, starredParkPlay); }
void NarrateLinerSingleToCenter(Game& g, int16_t starredParkPlay) { NarrateLinerSingle(g, kCenter, starredParkPlay); }
void NarrateLinerSingleToRight(Game& g, int16_t starredParkPlay) { NarrateLinerSingle(g, kRight, starredParkPlay); }
// The ground calls take no park argument, so the park lines cannot occur for them.
void NarrateGroundSingleToLeft(Game& g) { NarrateGroundSingle(g, kLeft, kGroundLeft); }
void NarrateGroundSingleToCenter(Game& g) { NarrateGroundSingle(g, kCenter, kGroundCenter); }
void NarrateGroundSingleToRight(Game& g) { NarrateGroundSingle(g, kRight, kGroundRight); }
void NarrateArmCheckSingleToLeft(Game& g, int16_t starredParkPlay) { NarrateArmCheckSingle(g, kLeft, starredParkPlay); }
void NarrateArmCheckSingleToCenter(Game& g, int16_t starredParkPlay) {
  NarrateArmCheckSingle(g, kCenter, starredParkPlay);
}
void NarrateArmCheckSingleToRight(Game& g, int16_t starredParkPlay) {
  NarrateArmCheckSingle(g, kRight, starredParkPlay);
}

// Writes the code exactly once on every path: before the early return for a ground ball with
// runners on, before the remark when an error check or runners call for it, or at the very end.
void NarrateSingleEnding(Game& g, int16_t position) {
  GameState& s = g.state;
  const std::string code = "SNG " + std::to_string(position);
  LoadFielder(g, position);
  const bool runnersOn = s.BaseState != 0;
  const bool groundBall = g.play.GroundHitFlag != 0 || s.GroundBallPlay != 0;
  const bool flyBall = g.play.LinerSingleFlag != 0 || s.FlyBallPlay != 0;
  if (runnersOn && groundBall) {
    // No remark after a ground single with runners on; its code is written
    // all the same. The same play in quick play writes it (the ground call
    // does), and without it the batter's score-sheet cell would show nothing
    // for a hit that the box score and his line count.
    RecordScoreSheetCode(g, code, 0);
    return;
  }
  bool coded = false;
  if (s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2 || runnersOn) {
    RecordScoreSheetCode(g, code, 0);
    coded = true;
    // With runners on, a ball in the air and no double check, this short call is the whole ending.
    // The code has been written just above, so returning loses nothing.
    if (runnersOn && g.play.OutfieldCheck.DoubleCheck == 0 && flyBall) {
      Announce(g, "BASE HIT!");
      return;
    }
  }
  // The narrators here have already returned in quick play, but this function can also be called
  // from outside, so it tests for itself.
  if (!IsQuickPlay(g)) {
    const int16_t hits = BatterGameHits(g);
    s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.CurrentBatterName).size());
    // Drawn even when a team-hit remark goes first and ignores it, so the number of draws does not
    // depend on the score.
    const int16_t roll = PhraseRoll(g);
    const int16_t teamHits = Batting(s, sides::Hits);
    // A position below 7 becomes a huge unsigned number, so the single test against 3 below
    // rejects values on both sides.
    const size_t field = static_cast<size_t>(position - 7);
    // This and the next condition match the special cases in NarrateTeamHitCount, so from here the
    // plain count line is not reached. They come before the table because a late first hit or an
    // early tenth outranks a rolled remark.
    if (s.InningValue >= 4.0f && teamHits == 1) {
      NarrateTeamHitCount(g);
    } else if (s.InningValue < 3.0f && teamHits >= 10) {
      NarrateTeamHitCount(g);
    } else if (field < 3) {
      for (const RemarkRule& rule : kRemarks) {
        if (rule.minHits != 0 && hits < rule.minHits) continue;
        if (rule.belowThree && hits >= 3) continue;
        if (!rule.fields[field] || roll < rule.from || roll > rule.to) continue;
        SayRemark(g, rule.remark, hits);
        // Stops at the first rule that fits; otherwise the catch-all rows would add a second
        // remark.
        break;
      }
    }
  }
  if (!coded) RecordScoreSheetCode(g, code, 0);
}

}  // namespace tvr
