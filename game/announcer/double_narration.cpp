/*
 * Announces a double in play-by-play and records it on the score sheet. Each public narrator hands
 * TellDouble a field number and three callbacks, which it runs as opener, outfielder's play and
 * closing. The callbacks mostly turn a phrase roll into a row of a constant table, and SayDLines
 * fills in the names and announces that row's lines. Batter, fielder, base state and last roll are
 * shared through the game's state, so the order of loads and rolls matters. The wall doubles also
 * look at the home club and a starred flag to swap in lines about particular parks.
 */
#include <array>
#include <string>

#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "game/announcer/hit_narration.h"
#include "game/announcer/narration.h"
#include "game/engine/outs.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"

namespace tvr {

namespace {

// Standard baseball scoring numbers for the positions. The outfield ones also end up in the score
// sheet code, while the two infield ones serve only as fielders to load for a line.
constexpr int16_t kFirstBaseman = 3;
constexpr int16_t kThirdBaseman = 5;
constexpr int16_t kLeftField = 7;
constexpr int16_t kCenterField = 8;
constexpr int16_t kRightField = 9;

// A line of a double; `fielder` (when not 0) is loaded before it. {S} is
// the batter's shown name, {F} the fielder loaded last.
struct DLine {
  // Null marks an unused slot. A band has room for three lines, and those left out of a table row
  // are default-initialized, so shorter calls need no padding.
  const char* text = nullptr;
  int16_t fielder = 0;
};
// One row of a roll table. A band covers the rolls from one past the previous row's last up to its
// own, so rows must stand in rising order: after a row ending at 14, a row ending at 29 covers 15
// to 29.
struct DBand {
  int16_t last;
  std::array<DLine, 3> lines;
};
template <size_t N>
using DBands = std::array<DBand, N>;

// Takes the first band whose last is not below the roll, so a shared boundary cannot arise: in
// kGapCenterFielder 29 gives the second band and 30 the third. The result refers into the table
// passed in, which must outlive it; the tables here are constants.
template <size_t N>
const DBand& BandOf(const DBands<N>& bands, int16_t roll) {
  for (const DBand& b : bands)
    if (roll <= b.last) return b;
  // A roll above the last row falls back to that row instead of running off the table. A roll
  // below zero would already have matched the first row.
  return bands.back();
}

// Announces the lines in order, skipping empty slots. A fielder loaded for one line stays loaded
// for the following ones and after the call, so later {F} marks name him until someone else is
// loaded.
void SayDLines(Game& g, const std::array<DLine, 3>& lines) {
  for (const DLine& line : lines) {
    if (line.text == nullptr) continue;
    if (line.fielder != 0) LoadFielder(g, line.fielder);
    // The names are looked up afresh for each line, after any load above, so two lines of one call
    // can name two different fielders.
    Announce(g, Compose(line.text, {{"{S}", ShownBatterName(g)}, {"{F}", FielderShownName(g)}}));
  }
}

template <size_t N>
void SayBand(Game& g, const DBands<N>& bands, int16_t roll) {
  SayDLines(g, BandOf(bands, roll).lines);
}

// ---- Gap doubles.
constexpr DBands<7> kGapCenterFielder = {{
    {14, {{{"IT'S GONNA GO TO THE FENCE"}}}},
    {29, {{{"{F} CHASING . . ."}, {"HE NOT GOING TO GET IT AS IT BOUNCES ON THE TRACK AND ROLLS TO THE FENCE!"}}}},
    {44, {{{"NOBODY'S GONNA CATCH UP TO IT!"}}}},
    {64, {{{"{F} CAN'T CUT IT OFF"}}}},
    {74, {{{"{F} CUTS IT OFF"}}}},
    {89, {{{"{F} SPRINTING INTO THE ALLEY"}, {"HE WON'T GET TO IT!"}, {"IT ROLLS TO THE FENCE"}}}},
    {99, {{{"{F} ON THE MOVE, ON THE MOVE..."}, {"HE CAN'T GET IT! IT'S GONNA ROLL TO THE WALL!"}}}},
}};
// Closing tables are used only when the bases are empty, and their roll is drawn by TellDouble
// rather than by the callback.
constexpr DBands<5> kGapCenterClosing = {{
    {29, {{{"A STAND UP DOUBLE FOR {S}"}}}},
    {59, {{{"{S} SLIDES INTO SECOND WITH A TWO BASE HIT"}}}},
    {79, {{{"{S} WILL HAVE A DOUBLE"}}}},
    {89, {{{"{S} PULLS INTO SECOND, HE HAS A DOUBLE"}}}},
    {99, {{{"{S} WILL STAY AT SECOND WITH A DOUBLE"}}}},
}};
// Opener lines must not use {F}: TellDouble loads the outfielder only after the opener has run.
constexpr DBands<4> kGapLeftOpener = {{
    {24, {{{"RIPPED INTO LEFT CENTER!"}}}},
    {49, {{{"HIT WELL INTO THE GAP!"}}}},
    {74, {{{"STROKED INTO LEFT CENTER"}}}},
    {99, {{{"HIT DEEP! LEFT FIELD"}}}},
}};
constexpr DBands<4> kGapRightOpener = {{
    {24, {{{"RIPPED INTO RIGHT CENTER!"}}}},
    {49, {{{"HIT WELL INTO THE GAP!"}}}},
    {74, {{{"STROKED INTO RIGHT CENTER"}}}},
    {99, {{{"HIT DEEP! RIGHT FIELD"}}}},
}};
// Shared by the gap doubles to left and to right, so its lines must not name a side of the field.
constexpr DBands<5> kGapFielder = {{
    {24, {{{"IT'S GONNA GO TO THE FENCE"}}}},
    {44, {{{"NOBODY'S GONNA CATCH UP TO IT!"}}}},
    {64, {{{"{F} CAN'T CUT IT OFF"}}}},
    {74, {{{"{F} CUTS IT OFF"}}}},
    {99, {{{"IT BOUNCES UP AGAINST THE FENCE"}}}},
}};
constexpr DBands<4> kGapLeftClosing = {{
    {29, {{{"A STAND UP DOUBLE FOR {S}"}}}},
    {59, {{{"{S} SLIDES INTO SECOND WITH A DOUBLE"}}}},
    {89, {{{"{S} WILL HAVE A DOUBLE"}}}},
    {99, {{{"{S} WILL STAY AT SECOND WITH A DOUBLE"}}}},
}};
constexpr DBands<4> kGapRightClosing = {{
    {29, {{{"A STAND UP DOUBLE FOR {S}"}}}},
    {59, {{{"{S} SLIDES INTO SECOND, HE IS IN THERE WITH A TWO BASE HIT"}}}},
    {89, {{{"{S} WILL HAVE A DOUBLE"}}}},
    {99, {{{"{S} WILL STAY AT SECOND WITH A DOUBLE"}}}},
}};

// ---- Ground doubles down the line.
constexpr DBands<4> kGroundLeftOpener = {{
    {24, {{{"GROUNDED,"}}}},
    {49, {{{"SHARPLY HIT"}}}},
    {74, {{{"RIPPED ON THE GROUND"}}}},
    {99, {{{"LINED!"}}}},
}};
constexpr DBands<4> kGroundRightOpener = {{
    {24, {{{"GROUNDED,"}}}},
    {49, {{{"SHARPLY HIT"}}}},
    {74, {{{"RIPPED ON THE GROUND"}}}},
    {99, {{{"LINED,"}}}},
}};
// In the last two bands the infielder is loaded for the first line. For a roll of 80 the third
// baseman is named first, then the left fielder is loaded for the second line; for a roll of 60
// the third baseman is still loaded when the call ends.
constexpr DBands<4> kGroundLeftFielder = {{
    {24, {{{"DOWN THE LINE, FAIR BALL!"}, {"IT GOES INTO THE CORNER"}}}},
    {49, {{{"OVER THE BAG!"}, {"INTO FOUL TERRITORY"}}}},
    {74, {{{"OVER {F}", kThirdBaseman}, {"IT ROLLS ALL THE WAY TO THE FENCE"}}}},
    {99, {{{"PAST {F} INTO LEFT FIELD!", kThirdBaseman}, {"{F} CAN'T CUT IT OFF!", kLeftField}}}},
}};
// Mirrors the left side with the first baseman and right fielder. Rolls 50 to 74 leave the first
// baseman loaded, which NarrateGroundDoubleToRight accounts for.
constexpr DBands<4> kGroundRightFielder = {{
    {24, {{{"DOWN THE LINE, FAIR BALL!"}, {"IT GOES INTO THE CORNER"}}}},
    {49, {{{"OVER THE BAG!"}, {"INTO FOUL GROUND"}}}},
    {74, {{{"OVER {F}", kFirstBaseman}, {"IT ROLLS ALL THE WAY TO THE FENCE"}}}},
    {99, {{{"PAST {F} INTO RIGHT FIELD!", kFirstBaseman}, {"{F} CAN'T CUT IT OFF!", kRightField}}}},
}};
constexpr DBands<4> kGroundLeftClosing = {{
    {29, {{{"{S} WILL HAVE A DOUBLE"}}}},
    {59, {{{"{S} HAS A STAND UP DOUBLE"}}}},
    {69, {{{"{S} SLIDES INTO SECOND"}, {"HE'S IN THERE!"}}}},
    {99, {{{"IT'LL BE A DOUBLE"}}}},
}};
constexpr DBands<4> kGroundRightClosing = {{
    {29, {{{"{S} WILL HAVE A DOUBLE"}}}},
    {59, {{{"{S} HAS A STAND UP DOUBLE"}}}},
    {69, {{{"{S} SLIDES INTO SECOND"}, {"HE'S IN THERE!"}}}},
    {99, {{{"IT'LL BE A TWO BASE KNOCK FOR {S}"}}}},
}};

// ---- The line double to right.
constexpr DBands<5> kLineRightOpener = {{
    {9, {{{"IT'S BLOOPED DOWN THE RIGHT FIELD LINE!"}}}},
    {39, {{{"IT'S LINED DOWN THE RIGHT FIELD LINE!"}}}},
    {69, {{{"DRIVEN HARD AND FAIR! DOWN THE LINE!"}}}},
    {79, {{{"CHECK SWING, FLARE DOWN THE LINE"}}}},
    {99, {{{"THIS ONE'S HOOKING DOWN THE RIGHT FIELD LINE, FAIR BALL!"}}}},
}};
constexpr DBands<3> kLineRightFielder = {{
    {32, {{{"{F} IS AFTER IT"}, {"IT ROLLS INTO FOUL GROUND"}}}},
    {65, {{{"IT RATTLES AROUND IN THE CORNER"}, {"{F} THROWS IT BACK IN"}}}},
    {99, {{{"IT'S HEADED FOR THE CORNER"}, {"{F} CUTS IT OFF"}}}},
}};
constexpr DBands<4> kLineRightClosing = {{
    {29, {{{"A DOUBLE FOR {S}"}}}},
    {39, {{{"{S} HEADS FOR SECOND"}, {"HE'S SAFE AT SECOND!"}}}},
    {69, {{{"{S} SLIDES INTO SECOND WITH A DOUBLE"}}}},
    {99, {{{"IT'LL BE A TWO BASE HIT FOR {S}"}}}},
}};

// ---- Wall doubles.
constexpr DBands<4> kWallCenterOpener = {{
    {24, {{{"HIGH DRIVE!"}}}},
    {49, {{{"RIPPED TO CENTER"}}}},
    {74, {{{"LINE SHOT TO CENTER"}}}},
    {99, {{{"THIS ONE'S WELL HIT! CENTER FIELD"}}}},
}};
constexpr DBands<5> kWallLeftOpener = {{
    {19, {{{"HIGH DRIVE!"}}}},
    {39, {{{"RIPPED TO LEFT CENTER"}}}},
    {59, {{{"LINE SHOT TO LEFT CENTER"}}}},
    {79, {{{"THIS ONE'S WELL HIT! LEFT FIELD"}}}},
    {99, {{{"HIGH FLY BALL TO LEFT!"}}}},
}};
constexpr DBands<5> kWallRightOpener = {{
    {19, {{{"HIGH DRIVE!"}}}},
    {39, {{{"RIPPED TO RIGHT CENTER"}}}},
    {59, {{{"LINE SHOT TO RIGHT CENTER"}}}},
    {79, {{{"THIS ONE'S WELL HIT! RIGHT FIELD"}}}},
    {99, {{{"HIGH FLY BALL TO RIGHT!"}}}},
}};
constexpr DBands<4> kWallCenterFielder = {{
    {29, {{{"{F} GOES BACK"}, {"IT'S OVER HIS HEAD!"}, {"HE PLAYS IT OFF THE WALL"}}}},
    {39, {{{"{F} TURNS AND LEAPS"}, {"HE CAN'T GET IT!"}, {"IT BOUNCES OFF THE FENCE"}}}},
    {69, {{{"THIS IS GONNA BE EXTRA BASES!"}, {"{F} PLAYS IT OFF THE WALL"}}}},
    {99, {{{"{F} RACES BACK"}, {"HE WON'T HAVE A PLAY!"}, {"IT BOUNCES UP AGAINST THE FENCE"}}}},
}};
// Left and right: the first band's third line is the park's (below).
constexpr DBands<6> kWallLeftFielder = {{
    {20, {{{"{F} GOES BACK"}, {"IT'S OVER HIS HEAD!"}}}},
    {29, {{{"{F} GOES BACK"}, {"IT'S OVER HIS HEAD!"}}}},
    {39, {{{"{F} TURNS AND LEAPS"}, {"HE CAN'T GET IT!"}, {"IT BOUNCES OFF THE FENCE"}}}},
    {59, {{{"THIS IS GONNA BE EXTRA BASES!"}, {"{F} PLAYS IT OFF THE WALL"}}}},
    {79, {{{"GOING BACK ON IT IS {F}"}, {"HE LEAPS - IT'S OFF THE WALL!"}}}},
    {99, {{{"{F} RACES BACK"}, {"HE WON'T HAVE A PLAY!"}, {"IT BOUNCES UP AGAINST THE FENCE"}}}},
}};
// Unlike the left wall's table, the first band here carries its own third line, so no park line is
// added after it. Rolls 15 to 29 stop after two lines.
constexpr DBands<6> kWallRightFielder = {{
    {14, {{{"{F} GOES BACK"}, {"IT'S OVER HIS HEAD!"}, {"HE PLAYS IT OFF THE WALL"}}}},
    {29, {{{"{F} GOES BACK"}, {"IT'S OVER HIS HEAD!"}}}},
    {39, {{{"{F} TURNS AND LEAPS"}, {"HE CAN'T GET IT!"}, {"IT BOUNCES OFF THE FENCE"}}}},
    {59, {{{"THIS IS GONNA BE EXTRA BASES!"}, {"{F} PLAYS IT OFF THE WALL"}}}},
    {79, {{{"GOING BACK ON IT IS {F}"}, {"HE LEAPS - IT'S OFF THE WALL!"}}}},
    {99, {{{"{F} RACES BACK"}, {"HE WON'T HAVE A PLAY!"}, {"IT BOUNCES UP AGAINST THE FENCE"}}}},
}};
// Must stay equal to the first band's last in kWallLeftFielder. If the two drift apart, the carom
// line is added to a call that is already complete, or is missing from the one that needs it.
constexpr int16_t kWallLeftParkBandLast = 20;

// The third line of the left wall's first band, by the home club.
struct ClubLine {
  // Compared for exact equality with the trimmed home team name, so spelling and capitals must
  // match.
  const char* club;
  const char* line;
};
constexpr std::array<ClubLine, 2> kLeftWallCaroms = {{
    {"RED SOX", "IT RICOCHETS OFF THE GREEN MONSTER! {F} RETRIEVES IT"},
    {"CUBS", "IT GOES OFF THE IVY! {F} GETS IT AND FIRES IT BACK IN"},
}};
// The carom told at parks that have no entry in kLeftWallCaroms.
constexpr const char* kOffTheWall = "HE PLAYS IT OFF THE WALL";

// The starred right-field wall lines, tested in order.
struct RightWallRule {
  const char* club;
  // True needs a season that is found and has fiftiesParks set. False needs a season from 1982 on,
  // or a season code for which none is found.
  bool oldSeasonsOnly;  // 21 and 22 only; otherwise any season but the older ones
  std::array<DLine, 3> lines;
};
constexpr std::array<RightWallRule, 6> kRightWallRules = {{
    {"TWINS",
     false,
     {{{"{F} GOES BACK"}, {"IT'S OVER HIS HEAD!"}, {"IT IS GOING OFF THE PURPLE BAGGEY! {F} PLAYS THE CAROM"}}}},
    {"SENATORS", true, {{{"GOING BACK ON IT IS {F}"}, {"HE LEAPS - IT'S OFF THE WALL!"}}}},
    {"DODGERS", true, {{{"GOING BACK ON IT IS {F}"}, {"HE LEAPS - IT'S OFF THE 38 FOOT WALL!"}}}},
    {"PHILLIES", true, {{{"GOING BACK ON IT IS {F}"}, {"IT'S OFF THE DESCENDING 30 FOOT WALL!"}}}},
    {"PIRATES", true, {{{"GOING BACK ON IT IS {F}"}, {"IT'S OFF THE 24 FOOT WALL!"}}}},
    {"CARDINALS", true, {{{"GOING BACK ON IT IS {F}"}, {"IT'S OFF THE 33 FOOT WALL!"}}}},
}};
// The Twins' wall line is told of the Metrodome, their park from 1982.
constexpr int kMetrodomeOpened = 1982;

// The second and third bands say the same thing but are kept apart so that 20 to 25, the rolls
// that may earn a park line, show as a row of their own.
constexpr DBands<6> kWallCenterClosing = {{
    {19, {{{"A DOUBLE FOR {S}"}}}},
    {25, {{{"A DOUBLE FOR {S}"}}}},  // then the park line
    {29, {{{"A DOUBLE FOR {S}"}}}},
    {39, {{{"{S} HEADS FOR SECOND"}, {"HE'S SAFE AT SECOND!"}}}},
    {69, {{{"{S} SLIDES INTO SECOND WITH A DOUBLE"}}}},
    {99, {{{"IT'LL BE A TWO BASE HIT FOR {S}"}}}},
}};
// Both ends are inclusive and match the second band of kWallCenterClosing, so the park line
// follows "A DOUBLE FOR" and not one of the other closings.
constexpr int16_t kCenterParkLineFrom = 20, kCenterParkLineTo = 25;
constexpr DBands<5> kWallLeftClosing = {{
    {19, {{{"A DOUBLE FOR {S}"}}}},
    {34, {{{"{S} HEADS FOR SECOND"}, {"HE'S SAFE AT SECOND!"}}}},
    {59, {{{"{S} SLIDES INTO SECOND WITH A DOUBLE"}}}},
    {79, {{{"IT'LL BE A TWO BASE HIT FOR {S}"}}}},
    {99, {{{"GOING INTO SECOND WITH A DOUBLE IS {S}"}}}},
}};
constexpr DBands<5> kWallRightClosing = {{
    {19, {{{"A DOUBLE FOR {S}"}}}},
    {34, {{{"{S} HEADS FOR SECOND"}, {"HE'S SAFE AT SECOND!"}}}},
    {54, {{{"{S} SLIDES INTO SECOND WITH A DOUBLE"}}}},
    {79, {{{"IT'LL BE A TWO BASE HIT FOR {S}"}}}},
    {99, {{{"GOING INTO SECOND WITH A DOUBLE IS {S}"}}}},
}};
// The center wall's park lines after "A DOUBLE FOR": no starred play needed.
struct ClubLines {
  const char* club;
  std::array<DLine, 3> lines;
};
constexpr std::array<ClubLines, 2> kCenterParkLines = {{
    {"TIGERS",
     {{{"THAT BALL WENT OFF THE WALL AT THE 440 FOOT SIGN!"}, {"A HOMERUN ANYWHERE BUT HERE AT TIGER STADIUM"}}}},
    {"MARLINS",
     {{{"{S} HIT THAT TO THE FARTHEST POINT IN THE BALLPARK AROUND THE 434 FOOT MARK!"},
       {"THAT'S A HOMERUN IN JUST ABOUT EVERY OTHER BALLPARK IN THE MAJORS!"}}}},
}};
// The starred center wall's closing in place of the roll's.
constexpr std::array<ClubLines, 2> kCenterStarredClosings = {{
    {"WHITE SOX", {{{"THAT BALL WENT OFF THE 30 FOOT WALL!"}}}},
    {"REDS", {{{"THAT BALL WENT OFF THE 37 FOOT SCOREBOARD IN LEFT CENTER FIELD!"}}}},
}};

// The blanks are trimmed so the name can equal the bare club names in the tables. A name that
// matches none of them simply gets the ordinary lines.
std::string HomeClub(const Game& g) { return TrimBlanks(g.state.HomeTeamName); }

// Joins the prefix and the outfielder's number, so a double to center is recorded as "DBL 8".
void RecordDoubleCode(Game& g, int16_t field) { RecordScoreSheetCode(g, "DBL " + std::to_string(field), 0); }

// The frame of every double: opener, the outfielder's play and, with the
// bases empty, the closing; the code in every mode.
struct DoubleSteps {
  // Loaded as the play's fielder before the second step and written into the score code. The steps
  // are plain function pointers, so their lambdas cannot capture anything; the starred flag and
  // closing roll have to come in as arguments.
  int16_t field;
  void (*opener)(Game&, int16_t starred);
  void (*fielder)(Game&, int16_t starred);
  void (*closing)(Game&, int16_t starred, int16_t roll);
};

// Runs the steps in a fixed order: batter name, opener, outfielder, his play, then perhaps the
// closing. Callbacks without park lines ignore the starred value, and their narrators pass 0.
void TellDouble(Game& g, const DoubleSteps& steps, int16_t starred) {
  // Quick play skips the names, the phrase rolls and the announcements, but still reaches the
  // score code below.
  if (!IsQuickPlay(g)) {
    LoadBatterName(g);
    steps.opener(g, starred);
    LoadFielder(g, steps.field);
    steps.fielder(g, starred);
    // Read only after the first two steps, because the opener for the gap double to center updates
    // the base state. With runners on, neither the third roll nor the closing happens here.
    if (g.state.BaseState == 0) {
      // Rolled here and passed in, so the roll is made even when a starred closing ignores its
      // value.
      const int16_t r3 = PhraseRoll(g);
      LoadFielderName(g);
      steps.closing(g, starred, r3);
    }
  }
  // Uses the field from the steps, not the fielder currently loaded, so an infielder named in a
  // ground call cannot change the code.
  RecordDoubleCode(g, steps.field);
}

}  // namespace

// The only double here whose opener depends on the at-bat's own die instead of the phrase roll, so
// that the gap named agrees with the chart result.
void NarrateGapDoubleToCenter(Game& g) {
  TellDouble(g,
             {kCenterField,
              [](Game& g, int16_t) {
                // The value is not used to pick a line here; the batter's side and the die below
                // decide the wording.
                PhraseRoll(g);
                UpdateBaseState(g);
                // The cell of the gap chart: the batter's side and the die.
                const int16_t side = g.state.BatterSideCode, die = g.state.DecisionDieValue;
                // Highest die that means left center: 0 to 2 for a left-handed batter, 0 to 6 for
                // a right-handed one. A die of 5 is thus right center for 'L' but left center for
                // 'R'.
                const int16_t leftUpTo = side == 'L' ? 2 : side == 'R' ? 6 : -1;
                // An unknown side or a die outside 0 to 9 drops only the opener. The return leaves
                // the lambda, so the outfielder's play and the closing still follow.
                if (leftUpTo < 0 || die < 0 || die > 9) return;
                Announce(g, die <= leftUpTo ? "RIPPED INTO THE LEFT CENTER FIELD GAP!"
                                            : "RIPPED INTO THE RIGHT CENTER FIELD GAP!");
              },
              [](Game& g, int16_t) { SayBand(g, kGapCenterFielder, PhraseRoll(g)); },
              [](Game& g, int16_t, int16_t r3) { SayBand(g, kGapCenterClosing, r3); }},
             0);
}

// Left and right gap doubles differ in opener and closing but share the outfielder's table; {F}
// names the right man because TellDouble has loaded him by then.
void NarrateGapDoubleToLeft(Game& g) {
  TellDouble(g,
             {kLeftField, [](Game& g, int16_t) { SayBand(g, kGapLeftOpener, PhraseRoll(g)); },
              [](Game& g, int16_t) { SayBand(g, kGapFielder, PhraseRoll(g)); },
              [](Game& g, int16_t, int16_t r3) { SayBand(g, kGapLeftClosing, r3); }},
             0);
}

void NarrateGapDoubleToRight(Game& g) {
  TellDouble(g,
             {kRightField, [](Game& g, int16_t) { SayBand(g, kGapRightOpener, PhraseRoll(g)); },
              [](Game& g, int16_t) { SayBand(g, kGapFielder, PhraseRoll(g)); },
              [](Game& g, int16_t, int16_t r3) { SayBand(g, kGapRightClosing, r3); }},
             0);
}

// The calls down the line may name the infielder the ball passed; the
// outfielder is the play's fielder again afterwards.
void NarrateGroundDoubleToLeft(Game& g) {
  TellDouble(g,
             {kLeftField, [](Game& g, int16_t) { SayBand(g, kGroundLeftOpener, PhraseRoll(g)); },
              [](Game& g, int16_t) { SayBand(g, kGroundLeftFielder, PhraseRoll(g)); },
              [](Game& g, int16_t, int16_t r3) { SayBand(g, kGroundLeftClosing, r3); }},
             0);
  // Set after the whole call because a roll of 50 to 74 leaves the third baseman loaded. It runs
  // in quick play too, where TellDouble loads no fielder.
  g.state.FielderPosition[0] = kLeftField;
}

void NarrateGroundDoubleToRight(Game& g) {
  TellDouble(g,
             {kRightField, [](Game& g, int16_t) { SayBand(g, kGroundRightOpener, PhraseRoll(g)); },
              [](Game& g, int16_t) { SayBand(g, kGroundRightFielder, PhraseRoll(g)); },
              [](Game& g, int16_t, int16_t r3) { SayBand(g, kGroundRightClosing, r3); }},
             0);
  // Restores the right fielder after a call that may have ended with the first baseman loaded.
  g.state.FielderPosition[0] = kRightField;
}

void NarrateLineDoubleToRight(Game& g) {
  TellDouble(g,
             {kRightField, [](Game& g, int16_t) { SayBand(g, kLineRightOpener, PhraseRoll(g)); },
              [](Game& g, int16_t) { SayBand(g, kLineRightFielder, PhraseRoll(g)); },
              [](Game& g, int16_t, int16_t r3) { SayBand(g, kLineRightClosing, r3); }},
             0);
}

// A starred play matters here only for the Reds and the White Sox. The Tigers and Marlins lines
// depend on the closing roll and the home club, starred or not.
void NarrateWallDoubleToCenter(Game& g, int16_t starredParkPlay) {
  TellDouble(g,
             {kCenterField, [](Game& g, int16_t) { SayBand(g, kWallCenterOpener, PhraseRoll(g)); },
              [](Game& g, int16_t starred) {
                int16_t r2 = PhraseRoll(g);
                const std::string club = HomeClub(g);
                // Zero picks the first band, where the ball goes over the fielder's head and he
                // plays it off the wall, which fits the wall lines these clubs get as a starred
                // closing. The stored roll is overwritten too, so the state agrees with the line
                // told.
                if (starred != 0 && (club == "REDS" || club == "WHITE SOX")) r2 = g.state.PhraseRollValue = 0;
                SayBand(g, kWallCenterFielder, r2);
              },
              [](Game& g, int16_t starred, int16_t r3) {
                const std::string club = HomeClub(g);
                // For a matching club the starred line replaces the rolled closing, and the return
                // skips the park lines as well. Other clubs fall through to the ordinary closing.
                if (starred != 0) {
                  for (const ClubLines& c : kCenterStarredClosings)
                    if (club == c.club) return SayDLines(g, c.lines);
                }
                SayBand(g, kWallCenterClosing, r3);
                // Adds to the closing just told instead of replacing it. With the Tigers at home,
                // a roll of 22 gives "A DOUBLE FOR" the batter and then their two lines; a roll of
                // 26 gives only the first part.
                if (r3 >= kCenterParkLineFrom && r3 <= kCenterParkLineTo)
                  for (const ClubLines& c : kCenterParkLines)
                    if (club == c.club) SayDLines(g, c.lines);
              }},
             starredParkPlay);
}

// The starred flag changes the opener for the Indians and the outfielder's play for the Red Sox.
// The closing is the same either way.
void NarrateWallDoubleToLeft(Game& g, int16_t starredParkPlay) {
  TellDouble(g,
             {kLeftField,
              [](Game& g, int16_t starred) {
                int16_t r1 = PhraseRoll(g);
                // Forces the 60 to 79 band, "THIS ONE'S WELL HIT! LEFT FIELD", whatever was
                // rolled, and stores the forced value in the state as well.
                if (HomeClub(g) == "INDIANS" && starred != 0) r1 = g.state.PhraseRollValue = 75;
                SayBand(g, kWallLeftOpener, r1);
              },
              [](Game& g, int16_t starred) {
                const int16_t r2 = PhraseRoll(g);
                const std::string club = HomeClub(g);
                // Only a starred play takes this path, where one line stands for the whole
                // outfielder's play. On an unstarred one the Red Sox use the common table and get
                // their carom line for rolls up to 20.
                if (club == "RED SOX" && starred != 0) {
                  Announce(g, Compose(r2 <= 80 ? "IT IS OFF THE GREEN MONSTER! {F} RETRIEVES IT"
                                               : "IT IS . . .OFF THE TOP OF THE GREEN MONSTER! {F} RETRIEVES IT",
                                      {{"{F}", FielderShownName(g)}}));
                  return;
                }
                SayBand(g, kWallLeftFielder, r2);
                // Supplies the third line missing from the first band. A roll of 20 with the Cubs
                // at home ends on the ivy line, with another club on the plain wall line; a roll
                // of 21 ends after "IT'S OVER HIS HEAD!".
                if (r2 <= kWallLeftParkBandLast) {
                  const char* carom = kOffTheWall;
                  for (const ClubLine& c : kLeftWallCaroms)
                    if (club == c.club) carom = c.line;
                  Announce(g, Compose(carom, {{"{F}", FielderShownName(g)}}));
                }
              },
              [](Game& g, int16_t, int16_t r3) { SayBand(g, kWallLeftClosing, r3); }},
             starredParkPlay);
}

// Only the outfielder's play looks at the starred flag; opener and closing come from the tables by
// roll.
void NarrateWallDoubleToRight(Game& g, int16_t starredParkPlay) {
  TellDouble(g,
             {kRightField, [](Game& g, int16_t) { SayBand(g, kWallRightOpener, PhraseRoll(g)); },
              [](Game& g, int16_t starred) {
                // Rolled before the rules are tried, so a starred play makes the same number of
                // rolls whether or not a rule matches.
                const int16_t r2 = PhraseRoll(g);
                if (starred != 0) {
                  const std::string club = HomeClub(g);
                  const int16_t code = g.state.LeagueSeasonCode;
                  const auto season = FindLeagueSeason(code);
                  // A season code that is not found counts as not old, so the five old-park rules
                  // cannot match it.
                  const bool oldest = season && season->facts.fiftiesParks;
                  // Here a season that is not found counts as late enough, so the Twins' line can
                  // still be told. A known season of 1981 fails the test and one of 1982 passes.
                  const bool twinsSeason = !season || season->year >= kMetrodomeOpened;
                  for (const RightWallRule& rule : kRightWallRules) {
                    // Both the club and the season must fit. A starred play at a listed club's
                    // park in the wrong season ends the loop without a match and gets the rolled
                    // call below.
                    if (club != rule.club || !(rule.oldSeasonsOnly ? oldest : twinsSeason)) continue;
                    return SayDLines(g, rule.lines);
                  }
                }
                SayBand(g, kWallRightFielder, r2);
              },
              [](Game& g, int16_t, int16_t r3) { SayBand(g, kWallRightClosing, r3); }},
             starredParkPlay);
}

}  // namespace tvr
