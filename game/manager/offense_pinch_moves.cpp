// The offense computer manager's substitutions: a pinch runner for a slow
// runner in the ninth, a pinch hitter for a hitter from the seventh on, and
// the call for a pinch hitter for the pitcher due up. The bench is the
// batting side's roster, scanned in record order.

#include <string>
#include <string_view>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/player_files.h"
#include "common/storage/file_io.h"
#include "game/engine/full_lists.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/lineups/cm_lineup_changes.h"
#include "game/lineups/cm_pitcher_choice.h"
#include "game/manager/offense_manager.h"
#include "rules/offense_pinch_tables.h"

namespace tvr {

namespace {

constexpr int kSubstituteListSize = 10;
constexpr int16_t kDoesNotPlay = 1;  // batter status "DNP"
constexpr int16_t kAvailable = 0;    // batter status "AVB"
constexpr int kWorstRankingWeighed = 10;
constexpr const char* kNoPinchHitter = "the computer manager sends up no pinch hitter";

std::shared_ptr<const Roster> ReadSideRoster(const Game& g, Side side) {
  return ReadSharedRoster(
      PlayerFileName(g.seasonFolder, TrimBlanks(Of(g.state, side, sides::TeamName)), TeamFile::Roster));
}

std::string Code(const RosterRecord& r) { return TrimBlanks(r.BatterCode); }

bool PlaysPosition(const RosterRecord& r, int16_t position) {
  for (int k = 1; k <= 4; ++k)
    if (r.Positions[k] == position) return true;
  return false;
}

// Not in the game yet, on the active roster, not already waiting on the
// side's substitute list.
bool OnTheBench(const GameState& s, Side side, const RosterRecord& r) {
  if (r.ActiveRosterFlag == 0) return false;
  const std::string_view code = TrimmedBlanks(r.BatterCode);
  return !code.empty() && !IsPlayerUsed(s, code) && !IsQueued(s, side, code);
}

// The side's substitute list has no room for the move's fielder: told once,
// with the move that is not made.
bool SubstituteListFull(Game& g, Side side, std::string_view notDone) {
  const GameState& s = g.state;
  if (Of(s, side, sides::PinchPlayerCount) < kSubstituteListSize) return false;
  ReportFullList(g, FixedList::Substitutes,
                 "The " + TrimBlanks(Of(s, side, sides::TeamName)) + " substitute list is full (" +
                     std::to_string(kSubstituteListSize) + " players): " + std::string(notDone) + ".");
  return true;
}

void AppendSubstitute(GameState& s, Side side, const std::string& name, int16_t position) {
  // A fielder already waits for this position (the pinch hitter run for now
  // was given one): a second would come in only to be replaced at once.
  if (IsPositionQueued(s, side, position)) return;
  int16_t& count = Of(s, side, sides::PinchPlayerCount);
  count = static_cast<int16_t>(count + 1);
  Of(s, side, sides::PinchPlayers)[count] = TrimBlanks(name);
  Of(s, side, sides::PinchPlayerPositions)[count] = position;
}

// The side's hitter card of a player against the fielding pitcher's hand.
void ReadBatterCard(Game& g, Side side, std::string_view player) {
  const GameState& s = g.state;
  const std::string hand = ToUpperAscii(TrimBlanks(Of(s, OtherSide(side), sides::PitcherThrows)));
  g.HitterCardBuffer = *SharedHitterCardOf(g.seasonFolder, TrimBlanks(Of(s, side, sides::TeamName)),
                                           hand == "L" ? OpposingHand::Left : OpposingHand::Right, player);
}

// A semi-computer side is asked before the move. Quick play asks nobody: it
// runs without a person at the screen and must never wait for an answer.
bool SideAllows(Game& g, Side side, const std::string& question, std::string_view title) {
  if (IsQuickPlay(g) || !Of(g.state, side, sides::SemiComputer)) return true;
  return g.screen.AskYesNo(question, title, true);
}

// A person kept the batter: the side is the person's until the next batter.
void RefusePinchHitter(GameState& s, Side side) {
  s.DecisionLetter.clear();
  s.CmOffensiveSubPending = 0;
  Of(s, side, sides::SemiComputer) = false;
  Of(s, side, sides::ComputerManaged) = false;
  s.SemiComputerRestorePending[SideNumber(side)] = true;
}

bool PitcherDueUp(const GameState& s, Side side) {
  const int slot = Of(s, side, sides::BattingSlot);
  return slot >= 1 && slot <= 9 && Of(s, side, sides::Positions)[slot] == 1;
}

// ------------------------------------------------------------ pinch runner

void BringInPinchRunner(Game& g, Side side, int slot, const std::string& cover, const RosterRecord& runner) {
  GameState& s = g.state;
  const std::string code = Code(runner);
  const bool onFirst = s.BaseState == 1;
  if (Of(s, side, sides::Positions)[slot] == 1) {
    // He takes the pitcher's place in the order, as a pinch hitter for the
    // pitcher does: the side's next half-inning in the field then begins
    // with a pitching change, and no bench player is brought in as pitcher
    // only to be replaced by it.
    Of(s, side, sides::Lineup)[slot] = code;
  } else {
    AppendSubstitute(s, side, cover, Of(s, side, sides::Positions)[slot]);
  }
  (onFirst ? s.RunnerNameFirst : s.RunnerNameSecond) = code;
  // He has been in the game, so he never comes back; the box score and the
  // score sheet list him with the slot he ran for.
  if (AppendPlayerUsed(g, code)) RecordSubstitute(g, side, code, slot, kCameInToPinchRun);
  ReadBatterCard(g, side, code);
  if (!IsQuickPlay(g)) {
    // His base's box: his name cut to nine letters and his steal rating;
    // the next refresh of the board shows him as it shows every runner.
    g.screen.ShowBaseBoxText(onFirst ? 1 : 2,
                             ShownName(code).substr(0, 9) + " " + std::to_string(g.HitterCardBuffer.StealRating));
    Say(g, TrimBlanks(Of(s, side, sides::TeamName)) + " WILL BRING " + ShownName(code) +
               (onFirst ? " IN TO RUN AT FIRST" : " IN TO RUN AT SECOND"));
    CheckGameOverAndYield(g);
  }
  Of(s, side, sides::CmPinchRunnerUsed) = 1;
}

// ------------------------------------------------------------ pinch hitter

// The batter's ranking and the bench hitters' in the same situation.
struct PinchHitScan {
  const Roster& roster;
  int16_t batterRanking;
  int16_t baseState;
  std::string hand;

  int16_t RankingOf(const RosterRecord& r) const { return SituationRanking(r, baseState, hand); }
};

// The best bench ranking 1..10 that beats the batter's by two or more; ties
// go to the earlier roster record. The ranking is looked at first: it is
// cheap, and whether a player is on the bench is not.
template <typename Eligible>
const RosterRecord* BestBat(const PinchHitScan& scan, Eligible eligible) {
  for (int k = 1; k <= kWorstRankingWeighed; ++k) {
    if (scan.batterRanking - k < 2) return nullptr;
    for (const RosterRecord& r : scan.roster.Hitters)
      if (scan.RankingOf(r) == k && eligible(r)) return &r;
  }
  return nullptr;
}

// The pinch hitter takes the batter's slot; a cover who can play the
// batter's position waits on the substitute list for the field.
void BringInPinchHitter(Game& g, Side side, const std::string& hitter, int16_t position, const std::string& cover) {
  GameState& s = g.state;
  if (SubstituteListFull(g, side, kNoPinchHitter) || PlayersUsedFull(g, kNoPinchHitter)) return;
  if (!SideAllows(g, side, "CM wants to bring in " + ShownName(hitter) + " to pinch hit, allow?", "TVR"))
    return RefusePinchHitter(s, side);
  s.CmPinchMoveThisBatter = 1;
  s.DecisionLetter = "C";
  s.CmOffensiveSubPending = 1;
  AppendSubstitute(s, side, cover, position);
  auto& entry = Of(s, side, sides::Lineup)[Of(s, side, sides::BattingSlot)];
  entry = hitter;
  AppendPlayerUsed(g, entry);
}

// A fielder who plays the batter's position and keeps it.
void BringInFieldingPinchHitter(Game& g, Side side, const std::string& hitter) {
  GameState& s = g.state;
  if (PlayersUsedFull(g, kNoPinchHitter)) return;
  if (!SideAllows(g, side, "CM wants to bring in " + ShownName(hitter) + " to pinch hit, allow?", "TVR"))
    return RefusePinchHitter(s, side);
  auto& entry = Of(s, side, sides::Lineup)[Of(s, side, sides::BattingSlot)];
  entry = hitter;
  AppendPlayerUsed(g, entry);
  s.CmPinchMoveThisBatter = 1;
  s.DecisionLetter = "C";
  s.CmOffensiveSubPending = 1;
}

void ChooseBenchBat(Game& g, Side side, const PinchHitScan& scan, int16_t position) {
  const GameState& s = g.state;
  const RosterRecord* hitter =
      BestBat(scan, [&](const RosterRecord& r) { return OnTheBench(s, side, r) && r.BatterStatus != kDoesNotPlay; });
  if (hitter == nullptr) return;
  if (PlaysPosition(*hitter, position)) return BringInPinchHitter(g, side, Code(*hitter), position, Code(*hitter));
  for (const RosterRecord& r : scan.roster.Hitters)
    if (OnTheBench(s, side, r) && PlaysPosition(r, position))
      return BringInPinchHitter(g, side, Code(*hitter), position, Code(r));
  // Nobody could take his position afterwards: no pinch hitter.
}

void ChooseFieldingPinchHitter(Game& g, Side side, const PinchHitScan& scan, int16_t position) {
  const GameState& s = g.state;
  const RosterRecord* hitter = BestBat(scan, [&](const RosterRecord& r) {
    return OnTheBench(s, side, r) && r.BatterStatus == kAvailable && PlaysPosition(r, position);
  });
  if (hitter != nullptr) BringInFieldingPinchHitter(g, side, Code(*hitter));
}

}  // namespace

void ChoosePinchRunner(Game& g, Side side) {
  GameState& s = g.state;
  if (s.BaseState != 1 && s.BaseState != 2) return;
  const std::string runner = s.BaseState == 1 ? s.RunnerNameFirst : s.RunnerNameSecond;
  s.RunnerName = runner;
  ReadRunnerSpeed(g);
  // Only a runner rated C makes way, and never the third or fourth hitter.
  if (s.RunnerSpeedLetter != 'C') return;
  const auto& lineup = Of(s, side, sides::Lineup);
  const std::string name = TrimBlanks(runner);
  if (name == TrimBlanks(lineup[3]) || name == TrimBlanks(lineup[4])) return;
  int slot = 0;
  for (int k = 1; k <= 9 && slot == 0; ++k)
    if (TrimBlanks(lineup[k]) == name) slot = k;
  if (slot == 0) return;

  const std::shared_ptr<const Roster> heldRoster = ReadSideRoster(g, side);
  const Roster& roster = *heldRoster;
  const int16_t position = Of(s, side, sides::Positions)[slot];
  // A bench player who does not play, or is off the active roster, takes
  // neither role: he is not the club's to use in this game, as he is not
  // for a pinch hitter either.
  auto free = [&](const RosterRecord& r) { return OnTheBench(s, side, r) && r.BatterStatus != kDoesNotPlay; };
  // A fielder for his position after the half-inning; the pitcher's place
  // goes to a new pitcher instead, and a position whose fielder is already
  // waiting needs none.
  const RosterRecord* cover = nullptr;
  for (const RosterRecord& r : roster.Hitters)
    if (cover == nullptr && free(r) && PlaysPosition(r, position)) cover = &r;
  const bool coverNeeded = position != 1 && !IsPositionQueued(s, side, position);

  // The bench is read for speed whether or not a fielder was found: the
  // speed letter is left at the last man read, and a batter rated D meets
  // the hit and run with it.
  const RosterRecord* fast = nullptr;
  for (const char wanted : {'A', 'B'}) {
    for (const RosterRecord& r : roster.Hitters) {
      if (!free(r)) continue;
      s.RunnerName = r.BatterCode;
      ReadRunnerSpeed(g);
      if (s.RunnerSpeedLetter == wanted) {
        fast = &r;
        break;
      }
    }
    if (fast != nullptr) break;
  }
  if (fast == nullptr || (cover == nullptr && coverNeeded)) return;
  if (SubstituteListFull(g, side, "the computer manager brings in no pinch runner")) return;
  BringInPinchRunner(g, side, slot, cover != nullptr ? Code(*cover) : std::string(), *fast);
}

void DecideCmPinchHitter(Game& g) {
  const GameState& s = g.state;
  const Side side = BattingSide(s);
  if (!Of(s, side, sides::ComputerManaged) || PitcherDueUp(s, side)) return;
  if (PinchHitterSituation(CurrentOffenseSituation(g))) PlanPinchHitter(g, side);
}

void PlanPinchHitter(Game& g, Side side) {
  const GameState& s = g.state;
  const std::shared_ptr<const Roster> heldRoster = ReadSideRoster(g, side);
  const Roster& roster = *heldRoster;
  const int slot = Of(s, side, sides::BattingSlot);
  if (slot < 1 || slot > 9) return;
  const std::string batter = TrimBlanks(Of(s, side, sides::Lineup)[slot]);
  const RosterRecord* own = nullptr;
  for (const RosterRecord& r : roster.Hitters)
    if (own == nullptr && Code(r) == batter) own = &r;
  // A batter the roster does not list cannot be ranked: he bats.
  if (own == nullptr) return;
  const std::string hand = ToUpperAscii(TrimBlanks(Of(s, OtherSide(side), sides::PitcherThrows)));
  const PinchHitScan scan{roster, SituationRanking(*own, s.BaseState, hand), s.BaseState, hand};
  if (scan.batterRanking == 1) return;
  if (!Of(s, side, sides::ComputerManaged) || PitcherDueUp(s, side)) return;
  const int16_t position = Of(s, side, sides::Positions)[slot];
  switch (ChoosePinchHitChooser(CurrentOffenseSituation(g))) {
    case PinchHitChooser::BenchBat:
      return ChooseBenchBat(g, side, scan, position);
    case PinchHitChooser::Fielding:
      return ChooseFieldingPinchHitter(g, side, scan, position);
    case PinchHitChooser::None:
      return;
  }
}

// ------------------------------------------------------- pitcher due up

void DecideCmPinchHitForPitcher(Game& g) {
  GameState& s = g.state;
  const Side side = BattingSide(s);
  if (!PitcherDueUp(s, side)) return;
  if (PinchHitForPitcher(CurrentOffenseSituation(g))) s.DecisionLetter = "C";
  if (s.DecisionLetter == "C" && !SideAllows(g, side, "Allow Pinch Hitter for Pitcher?", "GAME"))
    s.DecisionLetter.clear();
}

void DecideCmPinchHitForCloser(Game& g) {
  const GameState& s = g.state;
  const Side side = BattingSide(s);
  if (PitcherDueUp(s, side) && Of(s, side, sides::CmReliefCalled) != 1 &&
      PinchHitForCloserSituation(CurrentOffenseSituation(g)))
    FindAvailableCloser(g, side);
}

void FindAvailableCloser(Game& g, Side side) {
  GameState& s = g.state;
  // A letter already "C" was asked about (or needed no question) by the
  // tired-pitcher step; the same move is not put to the person twice.
  const bool alreadyCalled = s.DecisionLetter == "C";
  const std::shared_ptr<const Roster> heldRoster = ReadSideRoster(g, side);
  const Roster& roster = *heldRoster;
  const std::string current = TrimBlanks(Of(s, side, sides::Pitcher));
  bool closerReady = false;
  for (const RosterRecord& r : roster.Pitchers) {
    const std::string code = TrimBlanks(r.PitcherCode);
    if (r.PitcherStatus == 1 && code != current && r.ActiveRosterFlag == 1 && !HasPitched(s, side, code) &&
        (r.PCR == 1 || r.PCL == 1))
      closerReady = true;
  }
  if (!closerReady || alreadyCalled) return;
  s.DecisionLetter = "C";
  if (!SideAllows(g, side, "Allow Pinch Hitter for Pitcher?", "GAME")) s.DecisionLetter.clear();
}

}  // namespace tvr
