/*
 * Judges whether a fielder errs by setting his rating against one value of a fielding flip card.
 * The rating read finds the player at FielderPosition[0], loads his hitter card and leaves the
 * number in FielderErrorRating, where the decision picks it up, so the read has to come first. The
 * decision chooses the error-line value from the check flags, the credited hit or the play-code
 * table. Its answer goes back through ErrorCheckFlag, and an error is charged to the fielder
 * before it returns.
 */
#include "game/errors/error_decision.h"

#include <array>
#include <string>

#include "common/formats/card_files.h"
#include "common/formats/player_files.h"
#include "common/storage/file_io.h"
#include "game/announcer/grounder_narration_support.h"
#include "game/cards/flip_card_showing.h"
#include "game/engine/card_readers.h"
#include "game/engine/fielder_ratings.h"
#include "game/engine/runner_moves.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

namespace {

// Doubles as the mark for a position nobody holds; the decision stops on it before a card is
// drawn.
constexpr int16_t kNoErrorPossible = 20;

// Base-state groups of the error columns.
enum BaseGroup : unsigned { kBasesEmpty = 1, kFirstOnly = 2, kOtherBases = 4, kAnyBases = 7 };

// Gives one bit, so that a table row can cover several groups at once. States 2 and up all fall
// into kOtherBases.
unsigned GroupOf(int16_t baseState) {
  if (baseState == 0) return kBasesEmpty;
  if (baseState == 1) return kFirstOnly;
  return kOtherBases;
}

// The play codes judged by each error-line value, by base-state group; a
// code of a family missing from its group gets no error there. Tried in
// the order GB, FB, POP, STL.
struct ErrorColumnRow {
  ErrorLinePart part;
  unsigned groups;
  // Sized for the longest row, the first FB one. Shorter rows end in empty entries, which the
  // lookup has to skip.
  std::array<std::string_view, 26> codes;
};

// The same family can be judged in one base state and not in another: "HG3/BTR" finds GB with the
// bases empty but nothing with a runner on, while "BTR/HG2" is the reverse.
constexpr ErrorColumnRow kErrorColumns[] = {
    {kErrorGB, kAnyBases, {"SN-inf",  "HG1",     "HG2",     "HG3",     "HG4",     "RG1",     "RG2",     "RG3",
                           "SG1",     "SG2",     "SG3",     "SG4",     "RNG-HG1", "RNG-HG2", "RNG-HG3", "RNG-HG4",
                           "RNG-RG1", "RNG-RG2", "RNG-RG3", "RNG-SG1", "RNG-SG2", "RNG-SG3", "RNG-SG4"}},
    {kErrorGB, kBasesEmpty | kFirstOnly, {"HG2-SPH", "HG3-SPH", "RG2-SPH", "RG3-SPH", "SG2-SPH", "SG3-SPH"}},
    {kErrorGB, kBasesEmpty, {"HG3/BTR", "RG3/BTR", "SG3/BTR"}},
    {kErrorGB, kFirstOnly | kOtherBases, {"BTR/HG2", "BTR/RG2", "BTR/SG2"}},
    {kErrorFB, kAnyBases, {"DFO1",    "DFO2",    "DFM1",    "DFM2",    "DFL1",    "DFL2",    "LF1",     "LF2",    "LF3",
                           "LF4",     "NF1",     "NF2",     "NF3",     "NF4",     "SF1",     "SF2",     "SF3",    "SF4",
                           "RNG-LF1", "RNG-LF2", "RNG-LF3", "RNG-LF4", "RNG-NF1", "RNG-NF2", "RNG-NF3", "RNG-NF4"}},
    {kErrorFB, kBasesEmpty | kFirstOnly, {"LF2-SPH", "LF3-SPH", "NF2-SPH", "NF3-SPH", "SF2-SPH", "SF3-SPH"}},
    {kErrorFB, kBasesEmpty, {"LF3/BTR", "NF3/BTR", "SF3/BTR"}},
    {kErrorFB, kFirstOnly | kOtherBases, {"BTR/LF2", "BTR/NF2", "BTR/SF2"}},
    {kErrorPOP, kAnyBases, {"PU1", "PU2", "FP1", "FP2"}},
    {kErrorPOP, kBasesEmpty | kFirstOnly, {"PU1-SPH", "PU2-SPH", "FP1-SPH", "FP2-SPH", "FP2/BTR"}},
    {kErrorPOP, kBasesEmpty, {"PU2/BTR"}},
    {kErrorPOP, kFirstOnly | kOtherBases, {"BTR/PU1", "BTR/FP1"}},
    {kErrorSTL, kAnyBases, {"PKOFF"}},
};

// How the drawn card's value is compared.
enum class Comparison { None, GroundBall, SacrificeFlyRule, PopUp, Hit, PickoffThrow, DroppedThrow, StealThrow };

Comparison ComparisonOf(const ErrorLinePart part) {
  switch (part) {
    case kErrorGB:
      return Comparison::GroundBall;
    case kErrorFB:
      return Comparison::SacrificeFlyRule;
    case kErrorPOP:
      return Comparison::PopUp;
    case kErrorHIT:
      return Comparison::Hit;
    case kErrorSTL:
      return Comparison::PickoffThrow;
  }
  return Comparison::None;
}

// The order decides. The check flags win over the play code, which may be blank on a steal, and a
// credited hit wins over the table: "SN-inf" is listed under GB but is compared with HIT once the
// hit is credited.
Comparison ChooseComparison(const Game& g) {
  const GameState& s = g.state;
  const PerPlayValues::ErrorCheckKindFlags& kind = g.play.ErrorCheckKind;
  if (kind.Bunt != 0) return Comparison::GroundBall;
  if (kind.Steal != 0) return Comparison::StealThrow;
  if (kind.DroppedThrow != 0) return Comparison::DroppedThrow;
  if (s.HitCredited == 1) return Comparison::Hit;
  if (s.DeepFlyHitPending == 1) return Comparison::SacrificeFlyRule;
  const std::string code = TrimBlanks(g.play.CurrentPlayCode);
  // This code has no row in the table, so the kind of ball put in play picks the value.
  if (code == "RP/+WP") {
    if (s.GroundBallPlay == 1) return Comparison::GroundBall;
    if (s.FlyBallPlay == 1) return Comparison::SacrificeFlyRule;
    if (s.PopUpPlay == 1 || s.FoulPopPlay == 1) return Comparison::PopUp;
    return Comparison::None;
  }
  const std::optional<ErrorLinePart> column = ErrorColumnFor(code, s.BaseState);
  return column ? ComparisonOf(*column) : Comparison::None;
}

ErrorLinePart PartOf(Comparison comparison) {
  switch (comparison) {
    case Comparison::GroundBall:
      return kErrorGB;
    case Comparison::SacrificeFlyRule:
      return kErrorFB;
    case Comparison::PopUp:
      return kErrorPOP;
    case Comparison::Hit:
      return kErrorHIT;
    // Pickoff, dropped throw and steal share the STL value. None never gets here, because the
    // caller has returned.
    default:
      return kErrorSTL;
  }
}

// A sacrifice fly on the batter's card: "SF" as the cell's fourth and fifth
// characters, or at its end.
bool CardCellIsSacrificeFly(std::string_view cell) {
  // The size test guards substr; a shorter cell can still match by its ending.
  return (cell.size() >= 5 && cell.substr(3, 2) == "SF") || cell.ends_with("SF");
}

// Where this is false a marked value gives only a one-base error, as with a marked FB value when
// the batter's cell is a sacrifice fly.
bool MarkerCounts(const Game& g, Comparison comparison) {
  switch (comparison) {
    case Comparison::StealThrow:
    case Comparison::DroppedThrow:
      return false;
    case Comparison::SacrificeFlyRule:
      return !CardCellIsSacrificeFly(g.state.CardCellText);
    default:
      return true;
  }
}

// The side's player at the position: the pitcher under the designated
// hitter, otherwise the first batting slot that plays it.
std::optional<std::string> FielderAt(const Game& g, Side side, int16_t position) {
  const GameState& s = g.state;
  // The pitcher is taken directly here, since under the designated hitter he need not hold a
  // batting slot.
  if (position == 1 && IsDesignatedHitterInUse(g)) return Of(s, side, sides::Pitcher);
  const auto& positions = Of(s, side, sides::Positions);
  for (int slot = 1; slot <= 9; ++slot)
    if (positions[slot] == position) return Of(s, side, sides::Lineup)[slot];
  return std::nullopt;
}

void ReadErrorRating(Game& g, Side side, int16_t quiet) {
  GameState& s = g.state;
  const std::optional<std::string> name = FielderAt(g, side, s.FielderPosition[0]);
  if (!name || TrimBlanks(*name).empty()) {
    s.FielderErrorRating = kNoErrorPossible;
    return;
  }
  // The hitter card is picked by the throwing hand of the other side's pitcher. Anything not
  // starting with L, a blank included, counts as right-handed.
  const std::string throws = TrimBlanks(Of(s, OtherSide(side), sides::PitcherThrows));
  const OpposingHand hand =
      !throws.empty() && (throws[0] == 'L' || throws[0] == 'l') ? OpposingHand::Left : OpposingHand::Right;
  // Overwrites the shared buffer, so a card that a caller left there is gone after a rating read.
  g.HitterCardBuffer = *SharedHitterCardOf(g.seasonFolder, TrimBlanks(Of(s, side, sides::TeamName)), hand, *name);
  const HitterCard& card = g.HitterCardBuffer;
  int16_t rating = card.ErrorRating;
  // A second rating of -1 means he has none. Otherwise it applies at every position but his first:
  // a man listed first at 5 keeps the first rating there and takes the second at 3 or 9.
  if (HasSecondPositionRatings(g) && card.SecondErrorRating != -1) {
    // A player the roster lacks is taken to be at his first position.
    const int16_t secondRating = card.SecondErrorRating;
    const std::optional<RosterRecord> record = FindFieldingRosterRecord(g, *name);
    if (record && record->Positions[1] != s.FielderPosition[0]) rating = secondRating;
  }
  s.FielderErrorRating = rating;
  const std::string trimmed = TrimBlanks(*name);
  // Holds the fielder's name length from here on, not the batter's.
  s.CurrentBatterNameLength = static_cast<int16_t>(trimmed.size());
  if (quiet == 0)
    SayForced(g,
              (trimmed.size() > 2 ? trimmed.substr(2) : std::string()) + " ERROR RATING = " + std::to_string(rating));
}

}  // namespace

// Compares exactly, so the caller trims the code first. The first matching row wins.
std::optional<ErrorLinePart> ErrorColumnFor(std::string_view playCode, int16_t baseState) {
  const unsigned group = GroupOf(baseState);
  for (const ErrorColumnRow& row : kErrorColumns) {
    if ((row.groups & group) == 0) continue;
    for (std::string_view code : row.codes)
      if (!code.empty() && code == playCode) return row.part;
  }
  return std::nullopt;
}

void ReadHomeFielderErrorRating(Game& g, int16_t quiet) { ReadErrorRating(g, Side::Home, quiet); }
void ReadVisitorFielderErrorRating(Game& g, int16_t quiet) { ReadErrorRating(g, Side::Visitors, quiet); }
void ReadFieldingSideErrorRating(Game& g, int16_t quiet) { ReadErrorRating(g, FieldingSide(g.state), quiet); }

void DecideFieldingError(Game& g) {
  GameState& s = g.state;
  // Reset before the early returns, so that each of them means no error.
  s.ErrorCheckFlag = 0;
  if (s.FielderErrorRating == kNoErrorPossible) return;
  const Comparison comparison = ChooseComparison(g);
  if (comparison == Comparison::None) return;
  // Without a database nothing is drawn, and the card already in g.FieldingCard is used.
  if (g.database != nullptr)
    DrawFieldingFlipCard(*g.database, g.rng, std::nullopt, g.FieldingCard, s.PhraseRollValue, FlipCardShowingOf(g));
  const ErrorLineValues& line = g.FieldingCard.ErrorLine;
  const ErrorLinePart part = PartOf(comparison);
  const int16_t value = line.Values[part];
  if (comparison == Comparison::StealThrow)
    Say(g, "STOLEN BASE ERROR IF " + std::to_string(s.FielderErrorRating) + " < " + std::to_string(value));
  // An error needs a rating strictly below the value: against 9, a rating of 8 errs and a rating
  // of 9 does not.
  if (s.FielderErrorRating >= value) return;
  s.ErrorCheckFlag = line.TwoBase[part] && MarkerCounts(g, comparison) ? 2 : 1;

  // The batter reached on the error, unless he reached on a hit or is still
  // at the plate (a throw on a steal or a pickoff).
  const PerPlayValues::ErrorCheckKindFlags& kind = g.play.ErrorCheckKind;
  // Bunts and dropped throws do add the batter, as neither flag is excluded here.
  if (s.HitCredited != 1 && kind.Pickoff == 0 && kind.Steal == 0) AddUnearnedRunner(g, BatterAtPlate(g));
  // A grounder's check moved to the pivot man covering second rates him;
  // the error is the fielder's who fielded the ball, as the call and the
  // score sheet tell it.
  const int16_t rated = s.FielderPosition[0];
  // FielderPosition[0] is switched only for the charge.
  if (g.play.PivotManErrorFlag != 0 && s.GroundBallPlay == 1)
    s.FielderPosition[0] = grounder::OtherMiddleInfielder(rated);
  ChargeFieldingError(g);
  // Put back so that the outcome routines run by the caller find the rated fielder again.
  s.FielderPosition[0] = rated;
}

}  // namespace tvr
