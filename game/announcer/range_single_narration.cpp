/*
 * Tells a single that falls in the outfield, either a bloop or a liner, to center, left or right.
 * Each public narrator passes its field's table to a shared routine, which speaks an opening, for
 * a bloop also whether it drops, then the hit and the batter's streak. Phrase rolls pick bands
 * from the tables, and names are filled in just before a line is announced. Quick play skips the
 * talk, but the score sheet entry and the final loading of the outfielder happen either way.
 */
#include "game/announcer/range_single_narration.h"

#include <array>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "common/formats/player_files.h"
#include "common/storage/file_io.h"
#include "game/announcer/narration.h"
#include "game/engine/score_sheet.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

namespace {

constexpr int16_t kSecondBaseman = 4;
constexpr int16_t kShortstop = 6;
constexpr int16_t kLeftField = 7;
constexpr int16_t kCenterField = 8;
constexpr int16_t kRightField = 9;
constexpr int16_t kLongStreak = 4;

// One band of a phrase roll: the highest roll it takes and its lines. In a
// line {S} is the batter's shown name, {F} the outfielder of the field,
// {1} .. {9} the fielder at that position and {I} the middle infielder that
// a further roll picks (second baseman 0-49, shortstop 50-99).
struct Band {
  int16_t last;
  // A band with one line leaves the second pointer null, so code that walks the lines has to test
  // for it.
  std::array<const char*, 2> lines;
};

// The array sizes must equal the number of bands listed. A missing row would be filled with a zero
// limit and null lines, and high rolls would end there in silence.
struct RangeSingleField {
  int16_t outfielder;
  const char* code;
  std::array<Band, 5> bloopOpening;
  std::array<Band, 9> linerOpening;
};

constexpr RangeSingleField kCenter = {
    kCenterField,
    "SNG 8",
    {{{19, {"BLOOPED INTO CENTER"}},
      {39, {"TEXAS LEAGUER INTO CENTER"}},
      {59, {"LIFTED INTO SHORT CENTER"}},
      {79, {"POPPED UP, SHALLOW CENTER FIELD"}},
      {99, {"A LITTLE FLARE INTO CENTER"}}}},
    {{{19, {"LINED INTO CENTER FIELD"}},
      {29, {"LINED OVER {I} INTO CENTER FIELD"}},
      {49, {"STROKED INTO CENTER FIELD"}},
      {54, {"DRIVEN INTO CENTER"}},
      {64, {"RIPPED INTO CENTER FIELD", "{8} CUTS IT OFF"}},
      {74, {"LACED INTO CENTER FIELD"}},
      {84, {"SOFT LINER, CENTER FIELD"}},
      {89, {"LOOPING DRIVE INTO CENTER", "IT FALLS IN"}},
      {99, {"POKED INTO CENTER"}}}},
};

// A digit names a fixed position whatever the field: the roll 55 to 64 liner into left center is
// cut off by {8}, the center fielder, where {F} would give the left fielder.
constexpr RangeSingleField kLeft = {
    kLeftField,
    "SNG 7",
    {{{19, {"BLOOPED INTO LEFT"}},
      {39, {"TEXAS LEAGUER INTO LEFT CENTER"}},
      {59, {"LIFTED INTO SHORT LEFT"}},
      {79, {"POPPED UP, SHALLOW LEFT FIELD"}},
      {99, {"A LITTLE FLARE INTO LEFT CENTER"}}}},
    {{{19, {"LINED INTO LEFT FIELD"}},
      {29, {"LINED OVER {I} INTO LEFT CENTER"}},
      {49, {"STROKED INTO LEFT FIELD"}},
      {54, {"DRIVEN INTO LEFT"}},
      {64, {"RIPPED INTO LEFT CENTER", "{8} CUTS IT OFF"}},
      {74, {"LACED INTO LEFT FIELD"}},
      {84, {"SOFT LINER, LEFT FIELD"}},
      {89, {"LOOPING DRIVE INTO LEFT", "IT FALLS IN"}},
      {99, {"POKED INTO LEFT CENTER"}}}},
};

constexpr RangeSingleField kRight = {
    kRightField,
    "SNG 9",
    {{{19, {"BLOOPED INTO RIGHT"}},
      {39, {"TEXAS LEAGUER INTO RIGHT CENTER"}},
      {59, {"LIFTED INTO SHORT RIGHT"}},
      {79, {"POPPED UP, SHALLOW RIGHT FIELD"}},
      {99, {"A LITTLE FLARE INTO RIGHT CENTER"}}}},
    {{{19, {"LINED INTO RIGHT FIELD"}},
      {29, {"LINED OVER {I} INTO RIGHT CENTER"}},
      {49, {"STROKED INTO RIGHT FIELD"}},
      {54, {"DRIVEN INTO RIGHT"}},
      {64, {"RIPPED INTO RIGHT CENTER", "{9} CUTS IT OFF"}},
      {74, {"LACED INTO RIGHT FIELD"}},
      {84, {"SOFT LINER, RIGHT FIELD"}},
      {89, {"LOOPING DRIVE INTO RIGHT", "IT FALLS IN"}},
      {99, {"POKED INTO RIGHT CENTER"}}}},
};

// Whether the bloop drops, the same in every field.
constexpr std::array<Band, 4> kBloopDrops = {{
    {24, {"IT'S GONNA DROP!"}},
    {49, {"NOBODY'S GONNA CATCH UP TO IT!"}},
    {74, {"HERE COMES {F}", "HE CAN'T GET THERE!"}},
    {99, {"{I} RACES OUT", "HE CAN'T REACH IT"}},
}};

constexpr std::array<Band, 5> kBloopHit = {{
    {29, {"BASE HIT"}},
    {59, {"{S} HAS A HIT"}},
    {89, {"A SINGLE FOR {S}"}},
    {94, {"A BAD BREAK FOR {1}"}},
    {99, {"{S} CATCHES A BREAK"}},
}};

constexpr std::array<Band, 3> kLinerHit = {{
    {33, {"BASE HIT"}},
    {65, {"{S} HAS A HIT"}},
    {99, {"A SINGLE FOR {S}"}},
}};

// Takes the first band whose limit is not below the roll, so bands must be in ascending order: in
// the center bloop table a roll of 20 passes 19 and stops at 39, "TEXAS LEAGUER INTO CENTER". A
// roll above every limit gets the last band, and the span must not be empty.
const Band& BandOfRoll(std::span<const Band> bands, int16_t roll) {
  for (const Band& band : bands)
    if (roll <= band.last) return band;
  return bands.back();
}

// The name of the fielder at a position, looked up as the lines look up
// every fielder they name.
std::string FielderNamed(Game& g, int16_t position) {
  // The shown name is read from the fielder loaded in the game, so loading comes first and
  // replaces whoever was loaded before.
  LoadFielder(g, position);
  return FielderShownName(g);
}

// A line with its names filled in; a fielder is looked up only when the
// line names him.
std::string Expand(Game& g, std::string_view line, int16_t outfielder, int16_t infielder) {
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    // A token is exactly one character between braces; an unknown character there adds nothing to
    // the line.
    const bool token = line[i] == '{' && i + 2 < line.size() && line[i + 2] == '}';
    if (!token) {
      out += line[i];
      continue;
    }
    const char c = line[i + 1];
    if (c == 'S')
      out += ShownBatterName(g);
    else if (c == 'F')
      out += FielderNamed(g, outfielder);
    else if (c == 'I')
      out += FielderNamed(g, infielder);
    else if (c >= '1' && c <= '9')
      out += FielderNamed(g, static_cast<int16_t>(c - '0'));
    // Skips two characters, and the loop's own step skips the third.
    i += 2;
  }
  return out;
}

bool NamesInfielder(const Band& band) {
  for (const char* line : band.lines)
    if (line != nullptr && std::string_view(line).find("{I}") != std::string_view::npos) return true;
  return false;
}

// A fresh phrase roll picks the band; a band naming a middle infielder rolls
// again for him.
void SayBandOfRoll(Game& g, std::span<const Band> bands, int16_t outfielder) {
  const Band& band = BandOfRoll(bands, PhraseRoll(g));
  // The second roll is drawn only when the band contains {I}, so the number of rolls used depends
  // on the band. Otherwise the shortstop is a mere filler that no line reads. One choice serves
  // both lines of the band.
  const int16_t infielder = NamesInfielder(band) ? (PhraseRoll(g) < 50 ? kSecondBaseman : kShortstop) : kShortstop;
  for (const char* line : band.lines)
    if (line != nullptr) Announce(g, Expand(g, line, outfielder, infielder));
}

void SayHitLine(Game& g, std::span<const Band> bands, int16_t outfielder) {
  g.state.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(g.state.CurrentBatterName).size());
  SayBandOfRoll(g, bands, outfielder);
}

void NarrateBloop(Game& g, const RangeSingleField& field) {
  if (!IsQuickPlay(g)) {
    LoadBatterName(g);
    SayBandOfRoll(g, field.bloopOpening, field.outfielder);
    SayBandOfRoll(g, kBloopDrops, field.outfielder);
    SayHitLine(g, kBloopHit, field.outfielder);
    AnnounceHitStreak(g);
  }
  RecordScoreSheetCode(g, field.code, 0);
  // Lines may have loaded the pitcher or an infielder, and quick play loads nobody, so the
  // outfielder is loaded last to be the one left in the game state.
  LoadFielder(g, field.outfielder);
}

// Unlike the bloop, a liner has no roll for whether it drops, and its hit lines come from a table
// without the remarks about a bad break.
void NarrateLiner(Game& g, const RangeSingleField& field) {
  if (!IsQuickPlay(g)) {
    LoadBatterName(g);
    SayBandOfRoll(g, field.linerOpening, field.outfielder);
    SayHitLine(g, kLinerHit, field.outfielder);
    AnnounceHitStreak(g);
  }
  RecordScoreSheetCode(g, field.code, 0);
  LoadFielder(g, field.outfielder);
}

}  // namespace

void NarrateRangeBloopToCenter(Game& g) { NarrateBloop(g, kCenter); }
void NarrateRangeBloopToLeft(Game& g) { NarrateBloop(g, kLeft); }
void NarrateRangeBloopToRight(Game& g) { NarrateBloop(g, kRight); }
void NarrateRangeLinerToCenter(Game& g) { NarrateLiner(g, kCenter); }
void NarrateRangeLinerToLeft(Game& g) { NarrateLiner(g, kLeft); }
void NarrateRangeLinerToRight(Game& g) { NarrateLiner(g, kRight); }

void AnnounceHitStreak(Game& g) {
  // Callers outside this file can reach this directly, so it tests for quick play itself.
  if (IsQuickPlay(g)) return;
  MeasureBatterFileStem(g);
  int16_t streak = 0;
  try {
    streak =
        ReadBattingRecord(PlayerFileName(g.seasonFolder, BattingTeamName(g), BatterAtPlate(g), PlayerFile::Batting))
            .CurrentHitStreak;
  } catch (const std::exception& e) {
    // A missing or damaged file costs the line, not the game.
    g.screen.ShowMessage(e.what(), "TVR");
    return;
  }
  // The spoken number is one more than the stored streak: a stored 4 gives "5 GAMES", a stored 3
  // says nothing.
  if (streak >= kLongStreak) Announce(g, "THAT EXTENDS HIS HIT STREAK TO " + std::to_string(streak + 1) + " GAMES");
}

}  // namespace tvr
