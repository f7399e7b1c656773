#include <array>
#include <exception>

#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "common/process/phrase_library.h"
#include "common/storage/file_io.h"
#include "game/announcer/free_pass_narration.h"
#include "game/announcer/narration.h"
#include "game/announcer/out_line.h"
#include "game/engine/phrase_objects.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

constexpr int16_t kPitcher = 1;
constexpr int16_t kCatcher = 2;

// What a strikeout line is filled with: nothing, the batter's lineup name,
// FielderName (the pitcher, or the catcher after a catcher sequence) or the
// visitors' club.
enum class KFill { None, Batter, Fielder, VisitorClub };

struct KLine {
  int16_t phrase = 0;  // 0: no line
  KFill fill = KFill::None;
};

// A band of the strikeout roll: its lines in order.
struct KBand {
  int16_t last;  // highest roll of the band
  bool catcher;  // the catcher is named first
  std::array<KLine, 3> lines;
  bool count;  // the pitcher's strikeout count follows
};

constexpr KFill E = KFill::None, B = KFill::Batter, F = KFill::Fielder;

constexpr std::array<KBand, 35> kBands = {{
    /* 0 */ {0, false, {{{3, E}, {4, B}}}, false},
    /* 1 */ {1, false, {{{5, E}, {6, E}, {7, E}}}, false},
    /* 2 */ {2, false, {{{8, E}, {9, B}}}, false},
    /* 3 */ {3, false, {{{10, F}, {11, E}}}, false},
    /* 4-5 */ {5, false, {{{12, B}}}, false},
    /* 6-10 */ {10, false, {{{13, E}}}, true},
    /* 11 */ {11, false, {{{14, E}, {15, E}}}, false},
    /* 12 */ {12, false, {{{62, E}, {63, F}}}, false},
    /* 13-16 */ {16, false, {{{16, E}, {17, B}}}, false},
    /* 17-18 */ {18, false, {{{64, E}, {65, E}}}, false},
    /* 19-26 */ {26, false, {{{18, E}, {19, B}}}, false},
    /* 27 */ {27, false, {{{20, B}, {21, F}}}, false},
    /* 28 */ {28, false, {{{22, E}, {23, B}}}, false},
    /* 29-30 */ {30, false, {{{24, E}, {25, B}}}, false},
    /* 31 */ {31, false, {{{26, E}}}, false},
    /* 32 */ {32, false, {{{27, E}}}, false},
    /* 33-41 */ {41, false, {{{28, B}}}, true},
    /* 42 */ {42, false, {{{29, B}, {30, F}}}, false},
    /* 43 */ {43, false, {{{31, E}, {32, B}}}, false},
    /* 44-45 */ {45, false, {{{33, B}, {34, E}}}, false},
    /* 46-47: with the bases empty the dropped third strike below instead */
    {47, false, {{{35, B}}}, false},
    /* 48-52 */ {52, false, {{{38, B}}}, false},
    /* 53-54 */ {54, false, {{{39, E}, {40, E}, {41, B}}}, false},
    /* 55 */ {55, false, {{{66, E}, {67, B}, {68, B}}}, false},
    /* 56 */ {56, false, {{{42, B}, {43, E}, {44, E}}}, false},
    /* 57 */ {57, false, {{{69, B}, {70, E}, {71, B}}}, false},
    /* 58-62 */ {62, false, {{{45, E}, {46, B}}}, false},
    /* 63-64 */ {64, false, {{{47, E}, {48, F}}}, false},
    /* 65-71 */ {71, false, {{{49, B}}}, false},
    /* 72-74 */ {74, false, {{{72, E}, {73, B}}}, false},
    /* 75-76 */ {76, false, {{{50, B}, {51, F}}}, false},
    /* 77-86 */ {86, false, {{{52, E}}}, true},
    /* 87-88 */ {88, false, {{{74, E}}}, true},
    /* 89-90 */ {90, false, {{{53, B}, {54, E}}}, false},
    /* 91-92 */ {92, false, {{{75, E}, {76, F}}}, false},
}};
// The bands above 92, after the table's last.
constexpr std::array<KBand, 3> kHighBands = {{
    /* 93-96 */ {96, false, {{{55, F}}}, false},
    /* 97-98 */ {98, true, {{{77, F}, {78, E}}}, false},
    /* 99 */ {99, true, {{{56, F}, {57, B}}}, false},
}};
// Rolls 46-47 with the bases empty: the third strike gets away.
constexpr KBand kDroppedThirdStrike = {47, true, {{{36, F}, {37, E}}}, false};
constexpr int16_t kDroppedThirdStrikeFirst = 46;

const KBand& BandOf(int16_t roll, int16_t baseState) {
  if (roll >= kDroppedThirdStrikeFirst && roll <= kDroppedThirdStrike.last && baseState == 0)
    return kDroppedThirdStrike;
  for (const KBand& b : kBands)
    if (roll <= b.last) return b;
  for (const KBand& b : kHighBands)
    if (roll <= b.last) return b;
  return kHighBands.back();
}

// The count words for 1 to 18; past them the number is written.
constexpr std::array<const char*, 19> kCountWords = {
    "",    "ONE",    "TWO",    "THREE",    "FOUR",     "FIVE",    "SIX",     "SEVEN",     "EIGHT",   "NINE",
    "TEN", "ELEVEN", "TWELVE", "THIRTEEN", "FOURTEEN", "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN"};

std::string CountWord(int16_t n) {
  if (n >= 1 && n < static_cast<int16_t>(kCountWords.size())) return kCountWords[n];
  return std::to_string(n);
}

// `NarrateStrikeoutCount`: the fielding pitcher's game strikeouts, this one
// counted.
void NarrateStrikeoutCount(Game& g) {
  MeasurePitcherFileStem(g);
  int16_t strikeouts = 0;
  try {
    strikeouts = ReadPitchingRecord(
                     PlayerFileName(g.seasonFolder, FieldingTeamName(g), FieldingPitcher(g), PlayerFile::Pitching))
                     .GameStrikeouts;
  } catch (const std::exception& e) {
    // A missing or damaged file costs the remark, not the game.
    g.screen.ShowMessage(e.what(), "TVR");
    return;
  }
  const std::string line = StrikeoutCountLine(strikeouts, FielderShownName(g));
  if (!line.empty()) Announce(g, line);
}

void SayStrikeoutPhrase(Game& g, ClsNRT1* phrases, const KLine& line) {
  if (phrases == nullptr || line.phrase == 0) return;
  const GameState& s = g.state;
  std::string fill;
  if (line.fill == KFill::Batter) fill = s.CurrentBatterName;
  if (line.fill == KFill::Fielder) fill = s.FielderName;
  if (line.fill == KFill::VisitorClub) fill = s.VisitorTeamName;
  std::string text;
  WritePhraseLine(g, phrases->StrikeoutDes(line.phrase, fill, text), text);
}

}  // namespace

std::string StrikeoutCountLine(int16_t strikeouts, const std::string& pitcher) {
  if (strikeouts <= 0) return {};
  if (strikeouts == 1) return "THAT'S THE FIRST STRIKEOUT FOR " + pitcher + " ";
  if (strikeouts == 2) return "SECOND STRIKEOUT FOR " + pitcher + " ";
  if (strikeouts <= 9) return pitcher + " GETS STRIKEOUT NUMBER " + CountWord(strikeouts);
  return pitcher + " NOW HAS " + CountWord(strikeouts) + " STRIKEOUTS!";
}

void NarrateStrikeout(Game& g) {
  GameState& s = g.state;
  std::unique_ptr<ClsNRT1> phrases = CreatePhraseObject<ClsNRT1>(g);
  if (phrases) phrases->DecisionDie(s.DecisionDieValue);
  LoadBatterName(g);
  LoadFielder(g, kPitcher);
  if (s.HitAndRunOn == 1) {
    // The runner is going: the strike-out part of a strike-out-throw-out.
    if (!IsQuickPlay(g)) ShowHitAndRunChart(g);
    SayStrikeoutPhrase(g, phrases.get(), {1, KFill::Batter});
    LoadFielder(g, kCatcher);
    SayStrikeoutPhrase(g, phrases.get(), {2, KFill::Fielder});
    return;
  }
  const KBand& band = BandOf(PhraseRoll(g), s.BaseState);
  if (band.catcher) LoadFielder(g, kCatcher);
  for (const KLine& line : band.lines) SayStrikeoutPhrase(g, phrases.get(), line);
  if (band.count) NarrateStrikeoutCount(g);
  // A runner left on third with fewer than two outs.
  if (s.BaseState == 3 || s.BaseState == 6 || s.BaseState == 7) {
    const bool visitors = VisitorsBat(s);
    if (s.Outs == 0)
      SayStrikeoutPhrase(g, phrases.get(), visitors ? KLine{58, KFill::VisitorClub} : KLine{59, KFill::Fielder});
    else if (s.Outs == 1)
      SayStrikeoutPhrase(g, phrases.get(), {static_cast<int16_t>(visitors ? 60 : 61), KFill::Fielder});
  }
  if (s.Outs >= 2) AnnounceOut(g);
}

}  // namespace tvr
