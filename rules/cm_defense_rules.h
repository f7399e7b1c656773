#pragma once
// The computer manager's defensive tables: where the infield plays, when the
// batter is walked to reach the pitcher, when a tiring pitcher comes out or
// is kept, when the closer or a specialist is called. Each is a pure lookup
// on the situation; the manager draws the d100 and reads the files.
//
// Innings are InningValue (0.0 the top of the 1st, n + 0.5 the bottom of
// inning n + 1); lead and margin are the fielding side's runs minus the
// batting side's; d100 is 0..99.

#include <cstdint>

namespace tvr {

struct CmSituation {
  float inning = 0;
  int16_t baseState = 0;  // 0 empty .. 7 loaded
  int16_t outs = 0;
  int lead = 0;
};

enum class InfieldSetting { Normal, In, CornersIn };

// The infield with a runner on third and fewer than two outs; Normal
// otherwise (or where the table leaves the infield as it is).
InfieldSetting CmInfieldSetting(const CmSituation& x, int d100);

// The intentional walk to reach the pitcher, who bats next with two outs
// (the caller checks those two). `battingCloserUsed`: the batting side's
// closer has pitched.
bool CmIntentionalWalk(const CmSituation& x, int d100, bool battingCloserUsed);

// The tiring test's limits by season group.
struct TiringLimits {
  int starterRunsWithoutHomeRun;         // runs allowed, the pitcher gave up no home run
  int starterRuns;                       // runs allowed, whatever
  int relieverEarnedRunsWithoutHomeRun;  // from the 5th inning
  int relieverEarnedRuns;
};
const TiringLimits& CmTiringLimits(bool olderSeasons);

// A lead so safe that a home run cannot tie: the tiring test keeps the
// pitcher who bats soon (hold rules).
bool CmHomeRunCannotTie(int lead, int16_t baseState);

// The relief procedures keep the pitcher with this lead and runners.
bool CmSafeLeadWithRunners(int lead, int16_t baseState);

// The random early change of a tiring starter (from the 7th, endurance below
// 2.0, checked by the caller).
bool CmRandomChange(const CmSituation& x, int d100, bool olderSeasons);

// The eight save situations in which the closer is called.
bool CmCloserCallSituation(const CmSituation& x);

// The closer situations of the reliever choice (a smaller set).
bool CmCloserChoiceSituation(const CmSituation& x);

// The left-handed specialist against a left-handed batter. `inning` is the
// exact InningValue; `homeFields` the home team is in the field; the next
// two batters' sides are character codes (76 left).
bool CmLeftySpecialistCall(const CmSituation& x, bool homeFields, int16_t onDeckSide, int16_t inTheHoleSide, int d100,
                           bool olderSeasons);

}  // namespace tvr
