#pragma once
// How the demo maker's cards are leaned, league-season by league-season, so
// that the games the engine plays with them come out at the real league's
// totals. The card model (club_maker.h) gives a card's rates against the
// league's average pitcher; the engine's plays (range checks, errors, the
// running game, the managers' choices) move the league's line away from it
// differently in every era. These factors close that gap. They were measured
// with the realism report (scripts/realism) on the demo root that
// make-demo-season makes by default (seed 1), each league-season on the
// pooled line of five seeds of 600 games, other game seeds than the
// report's own: move each factor toward real over simulated (realism
// --suggest), play again, repeat. The line of one seed of a few hundred
// games is too noisy to measure them by (a few per cent in the runs and
// home runs, a tenth in the steals, hit batsmen and sacrifice flies). The
// factors also take up what the maker's draws give that root's leagues (the
// clubs' strengths, the pitchers' columns and home-run ratings, the fast
// runners): a root made with another seed plays its leagues several per
// cent off in the runs and home runs, and a third or more in the steals.

namespace tvr::demo {

struct LeagueCalibration {
  // Factors on the position players' and pitchers' batting targets.
  double walk = 1;
  double single = 1;
  double dbl = 1;
  double triple = 1;
  double homeRun = 1;
  double strikeout = 1;
  // Hit batsmen per plate appearance that the cards give as hit-by-pitch
  // cells (out of the walks of the on-base target).
  double hitByPitch = 0;
  // Added to the automatic steal ratings of the league's runners.
  double stealLean = 0;
  // Factor on the share of the batters' fly outs that are long flies (the
  // flies a runner on third scores on).
  double longFly = 1;
  // Taken from the error ratings of the league's position players (lower
  // errs more): the runs that errors give.
  double errorLean = 0;
  // The share of the runners of each speed made one speed faster (0..1):
  // the extra bases taken on hits and the double plays beaten out.
  double speedLean = 0;
};

// The calibration of a league-season code 1..22; std::out_of_range for any
// other code.
const LeagueCalibration& LeagueCalibrationOf(int leagueSeasonCode);

}  // namespace tvr::demo
