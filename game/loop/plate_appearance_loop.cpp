#include "game/loop/plate_appearance_loop.h"

#include "common/formats/game_state_backup.h"
#include "common/formats/game_state_file.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "game/announcer/weather_report.h"
#include "game/boxscore/end_of_game.h"
#include "game/boxscore/game_start_data.h"
#include "game/cards/weather.h"
#include "game/engine/dice.h"
#include "game/engine/inherited_runners.h"
#include "game/engine/matchup_letters.h"
#include "game/engine/outs.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/take_back.h"
#include "game/engine/waits.h"
#include "game/lineups/starting_lineups.h"
#include "game/manager/computer_manager.h"
#include "game/plays/card_result.h"
#include "game/plays/home_runs.h"
#include "game/plays/running_game.h"
#include "game/plays/wild_plays.h"

namespace tvr {

namespace {

// A game that ended: EndGame hands it over (GAME ends) or, in game mode 0,
// returns; then no further play is made.
LoopStep AfterGameOver(Game& g) {
  g.PlayUnderWay = false;
  // A game won in the middle of a half-inning leaves its runners on base;
  // after a third out the bases are empty and nothing is added.
  AddLeftOnBase(g);
  CheckInheritedRunnerRuns(g);
  if (EndGame(g)) return LoopStep::ProgramEnds;
  return IsQuickPlay(g) ? LoopStep::GameOverInMenu : LoopStep::GameOverHold;
}

// Semi-computer sides confirm the computer's choice; on No the side is
// managed by a person for this decision, which starts again, and is given
// back to the computer at the next batter. The batting side's Yes asks for
// that too; the fielding side's Yes changes nothing.
bool ConfirmCmChoice(Game& g, Side side) {
  GameState& s = g.state;
  if (IsQuickPlay(g) || !Of(s, side, sides::SemiComputer)) return true;
  bool yes = g.screen.AskYesNo(Of(s, side, sides::TeamName) + " continue with CM decision?", "TVR", true);
  if (!yes) {
    Of(s, side, sides::ComputerManaged) = false;
    Of(s, side, sides::SemiComputer) = false;
  }
  if (!yes || side == BattingSide(s)) s.SemiComputerRestorePending[SideNumber(side)] = true;
  return yes;
}

void ApplyDecisionInput(GameState& s, const DecisionInput& in) {
  s.DecisionLetter = in.Letter;
  if (in.NormalPlayChosen) s.NormalPlayChosen = true;
  if (in.RunOnContact) s.RunOnContact = true;
  if (in.ToolbarInterrupt) s.ToolbarInterrupt = 1;
}

// "E": restore the one-play backup and bring the same batter up again.
std::optional<LoopStep> TryTakeBack(Game& g) {
  // Before the first play of this run (a game begun or taken up again) the
  // backup holds no play of it: the person is told, not left wondering.
  if (!IsQuickPlay(g) && !g.StatUndo.armed) {
    g.screen.ShowMessageBox(kNoPlayToTakeBack, "TVR", GameScreen::MessageIcon::Information);
    return std::nullopt;
  }
  if (!TakeBackLastPlay(g)) return std::nullopt;
  g.state.PitcherCardReloadPending = true;
  g.state.NormalPlayChosen = false;
  return LoopStep::NextBatter;
}

}  // namespace

void EnableDecisionButtons(Game& g, bool roster, bool defense, bool offense) {
  GameState& s = g.state;
  DecisionButtons b;
  b.Roster = roster;
  b.Defense = defense;
  b.OutOfTownScoreboard = s.OutOfTownScoreboardOn;
  if (offense) {
    UpdateBaseState(g);
    b.Offense = true;
    b.HitAndRun = s.BaseState != 0;
    b.Steal = s.BaseState != 0;
    b.Bunt = s.BaseState != 0 && s.Outs != 2;
    b.RunOnContact = s.BaseState == 3 || s.BaseState == 6;
  }
  g.screen.SetDecisionButtons(b);
  g.screen.ProcessEvents();
}

bool IsPitcherReplacementNeeded(const Game& g) {
  const GameState& s = g.state;
  if (IsDesignatedHitterInUse(g)) return false;
  if (Fielding(s, sides::ComputerManaged)) return false;
  const auto& lineup = Fielding(s, sides::Lineup);
  const auto& positions = Fielding(s, sides::Positions);
  const std::string& pitcher = Fielding(s, sides::Pitcher);
  for (int slot = 1; slot <= 9; ++slot) {
    if (positions[slot] != 1) continue;
    return lineup[slot].substr(0, 7) != pitcher.substr(0, 7);
  }
  // No pitcher in the batting order at all: he must be put in before the pitch.
  return true;
}

void CopyStartingLineups(Game& g) {
  GameState& s = g.state;
  for (int slot = 1; slot <= 9; ++slot) {
    s.VisitorStartingLineup[slot] = s.VisitorLineup[slot];
    s.VisitorStartingPositions[slot] = s.VisitorPositions[slot];
    s.HomeStartingLineup[slot] = s.HomeLineup[slot];
    s.HomeStartingPositions[slot] = s.HomePositions[slot];
  }
}

void RecordBatterFacingPitcher(Game& g) {
  GameState& s = g.state;
  // Rows 1..12 by pitcher number; a 13th pitcher of one side has no row.
  const int row = Fielding(s, sides::PitchersUsedCount), slot = Batting(s, sides::BattingSlot);
  if (row >= 1 && row <= 12 && slot >= 1 && slot <= 9)
    Fielding(s, sides::BattersFacedByPitchers)[row][slot] = Batting(s, sides::Lineup)[slot];
}

void RecordPitcherFacedBySlot(Game& g) {
  GameState& s = g.state;
  // Kept under the batter's own slot (1..9), the range the state file saves.
  const int slot = Batting(s, sides::BattingSlot);
  if (slot >= 1 && slot <= 9) Batting(s, sides::PitcherFacedBySlot)[slot] = TrimBlanks(Fielding(s, sides::Pitcher));
}

void ChargePlayError(Game& g) {
  GameState& s = g.state;
  if ((s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2) && s.PlayErrorCharged) {
    s.ErrorCheckFlag = 0;
    // The side whose fielder made the error, even when the play's third out
    // has changed sides since.
    const Side charged = g.play.ErrorChargedSide >= 0 ? SideOfNumber(g.play.ErrorChargedSide) : FieldingSide(s);
    Of(s, charged, sides::PitcherEndurance) -= 1;
    Of(s, charged, sides::Errors) += 1;
  }
  s.PlayErrorCharged = false;
  g.play.ErrorChargedSide = -1;
}

void OpenRequestedWindow(Game& g) {
  GameState& s = g.state;
  if (s.SettingsWindowRequested) {
    g.screen.ShowSettingsExitWindow();
    s.SettingsWindowRequested = false;
  } else if (s.SubstitutionMenuRequested) {
    if (s.VisitorSemiComputer || s.HomeSemiComputer) g.screen.ShowSubstitutionMenu();
    s.SubstitutionMenuRequested = false;
  }
}

LoopStep NextBatter(Game& g) {
  GameState& s = g.state;
  g.PlayUnderWay = false;
  for (Side side : {Side::Visitors, Side::Home}) {
    if (!s.SemiComputerRestorePending[SideNumber(side)]) continue;
    s.SemiComputerRestorePending[SideNumber(side)] = false;
    Of(s, side, sides::ComputerManaged) = true;
    Of(s, side, sides::SemiComputer) = true;
  }
  // The side in the field has its batting flag cleared.
  Fielding(s, sides::Batting) = 0;
  int16_t& slot = Batting(s, sides::BattingSlot);
  EndBackToBackChainUnlessHomered(g, slot);
  slot = static_cast<int16_t>(slot + 1);
  if (slot > 9) slot = 1;
  const std::string batter = Batting(s, sides::Lineup)[slot];
  if (batter != s.LastBatterUp) s.HalfInningBatterCount = static_cast<int16_t>(s.HalfInningBatterCount + 1);
  s.LastBatterUp = batter;

  CheckInheritedRunnerRuns(g);
  if (s.GameOver == 1) {
    if (EndGame(g)) return LoopStep::ProgramEnds;
    // Game mode 0: no play is made past the end of the game.
    return IsQuickPlay(g) ? LoopStep::GameOverInMenu : LoopStep::GameOverHold;
  }
  SetScoreSheetInningBase(g);
  s.SubstitutionRequested = 0;
  if (!IsQuickPlay(g)) {
    if (s.SettingsWindowRequested || s.SubstitutionMenuRequested) OpenRequestedWindow(g);
    if (s.InningValue == 6.5f && s.HalfInningStart == 1 && s.Outs == 0 && s.HomeBatting == 1 &&
        s.TeamRuns[0] > s.TeamRuns[1])
      PlayRallySounds(g);
  }
  if (s.GameStarted == 0) CopyStartingLineups(g);
  s.GameStarted = 1;
  return LoopStep::AwaitDefenseDecision;
}

LoopStep AwaitDefenseDecision(Game& g) {
  GameState& s = g.state;
  const bool quick = IsQuickPlay(g);
  g.PlayUnderWay = false;
  s.NormalPlayChosen = false;
  // The game stands at a decision and is saved so before anything else, also
  // when it is left right here (a resumed game closed at once): left for
  // later, it is continued from here.
  if (s.ResumeMarker != 1) {
    s.ResumeMarker = 100;
    SaveGameState(s, g.dataRoot);
    // On the screen every decision is a unit on the disk; quick play keeps
    // the whole game as one.
    if (!quick) CommitOpenFileUnit();
  }
  if (g.screen.CloseRequested()) return LoopStep::CloseRequested;
  if (!quick) {
    g.screen.SetCardCoversVisible(s.HidePlayerCardsOn);
    g.screen.ShowDefensePanel();
    g.screen.ShowScoreboard();
  }
  g.screen.ProcessEvents();
  if (!quick) {
    g.screen.ShowDecisionCaption(DecisionPanel::Defense, "");
    g.screen.ShowDecisionCaption(DecisionPanel::Offense, "");
    if (s.DecisionLetter != "W") g.screen.RefreshGameScreen();
  }
  // The screen refresh sets these on screen; they are set in every mode so
  // that the managers decide alike whether the game is shown or not.
  SetMatchupLetters(g);
  s.DecisionLetter.clear();
  s.ToolbarInterrupt = 0;
  s.SubstitutionRequested = 0;

  const Side fielding = FieldingSide(s);
  const bool fielderHuman = !Of(s, fielding, sides::ComputerManaged);
  if (fielderHuman) {
    auto& marks = s.PositionWarnings[SideNumber(fielding)];
    if (!marks[3] && CheckOutOfPosition(g)) {
      for (int m = 1; m <= 3; ++m)
        if (!marks[m]) {
          marks[m] = true;
          break;
        }
    }
    s.HalfInningStart = 0;
    EnableDecisionButtons(g, true, true, false);
    ApplyDecisionInput(s, g.screen.WaitForDecisionClick(DecisionPanel::Defense));
    EnableDecisionButtons(g, true, false, false);
    if (g.screen.CloseRequested()) return LoopStep::CloseRequested;
    if (s.NormalPlayChosen) s.DecisionLetter = "D";
    const std::string& letter = s.DecisionLetter;
    if (letter == "D" || letter == "F" || letter == "I" || letter == "Z") {
      if (IsPitcherReplacementNeeded(g)) {
        g.screen.ShowMessageBox(Of(s, fielding, sides::TeamName) + " need to replace your pitcher", "TVR",
                                GameScreen::MessageIcon::Information);
        return LoopStep::AwaitDefenseDecision;
      }
      if (letter != "D") return LoopStep::DispatchOffenseDecision;
      if (s.InfieldIn != 1 && !s.CornersIn) ShowDefenseChoice(g, "Normal Infield");
      return LoopStep::AwaitOffenseDecision;
    }
    if (letter == "E") return TryTakeBack(g).value_or(LoopStep::AwaitDefenseDecision);
    if (letter == "W") {
      AnnounceWeatherOnRequest(g);
      return LoopStep::AwaitDefenseDecision;
    }
    if (letter == "C") {
      s.SubstitutionRequested = 1;
      ManageLineups(g);
    }
    // "C", "X", a view that was opened, or a letter the defense does not
    // take: the decision is asked again.
    return LoopStep::AwaitDefenseDecision;
  }

  if (!quick) EnableDecisionButtons(g, false, false, false);
  if (IsOlderSeason(g))
    DecideCmDefenseOlderSeasons(g);
  else
    DecideCmDefense(g);
  if (!s.DecisionLetter.empty()) return LoopStep::DispatchOffenseDecision;
  if (s.InfieldIn != 1 && !s.CornersIn) ShowDefenseChoice(g, "Normal Infield");
  return LoopStep::AwaitOffenseDecision;
}

LoopStep AwaitOffenseDecision(Game& g) {
  GameState& s = g.state;
  s.DecisionLetter.clear();
  s.ToolbarInterrupt = 0;
  s.SubstitutionRequested = 0;
  if (!Batting(s, sides::ComputerManaged)) {
    EnableDecisionButtons(g, true, false, true);
    if (s.NormalPlayChosen)
      s.DecisionLetter = "H";
    else
      ApplyDecisionInput(s, g.screen.WaitForDecisionClick(DecisionPanel::Offense));
    EnableDecisionButtons(g, true, false, false);
    if (g.screen.CloseRequested()) return LoopStep::CloseRequested;
    const std::string& letter = s.DecisionLetter;
    if (letter == "C") {
      s.SubstitutionRequested = 1;
      ManageLineups(g);
      return LoopStep::AwaitDefenseDecision;
    }
    if (letter == "X") return LoopStep::AwaitDefenseDecision;
    if (letter == "E") return TryTakeBack(g).value_or(LoopStep::AwaitDefenseDecision);
    if (letter == "W") {
      AnnounceWeatherOnRequest(g);
      return LoopStep::AwaitOffenseDecision;
    }
    if (s.ToolbarInterrupt == 1) return LoopStep::AwaitDefenseDecision;
    return LoopStep::DispatchOffenseDecision;
  }
  if (!IsQuickPlay(g)) EnableDecisionButtons(g, false, false, false);
  DecideCmOffense(g);
  return LoopStep::DispatchOffenseDecision;
}

LoopStep DispatchOffenseDecision(Game& g) {
  GameState& s = g.state;
  const bool quick = IsQuickPlay(g);
  RecordBatterFacingPitcher(g);
  ClearUndoMarks(g);
  SaveGameStateBackup(s, g.dataRoot);
  g.PlayUnderWay = !quick;
  if (!quick) EnableDecisionButtons(g, false, false, false);

  const std::string letter = s.DecisionLetter;
  const Side batting = BattingSide(s);
  const Side fielding = OtherSide(batting);
  if (letter == "H") {
    if (!quick) ShowOffenseChoice(g, s.RunOnContact ? "Run On Contact" : "Hit Away");
    if (s.StealCheckDone != 1 && CheckAutoSteal(g)) {
      ShowOffenseChoice(g, "Auto Steal");
      s.AutoStealActive = true;
      ResolveStealAttempt(g);
      if (s.StealAttemptMade == 1) {
        s.DecisionLetter.clear();
        if (!quick) {
          ClearDicePictures(g);
          g.screen.ClearAnnouncerLog();
        }
        ChargePlayError(g);
        if (s.GameOver == 1) return AfterGameOver(g);
        if (s.InningEndedOnBases) {
          s.InningEndedOnBases = false;
          s.StrikeoutOnPlayFlag = 0;
          s.NormalPlayChosen = false;
          s.StealCheckDone = 0;
          return LoopStep::NextBatter;
        }
        s.StealCheckDone = 0;
        return LoopStep::AwaitDefenseDecision;
      }
      if (!quick) {
        g.screen.RefreshGameScreen();
        g.screen.ClearAnnouncerLog();
        ClearDicePictures(g);
      }
      ChargePlayError(g);
      return LoopStep::AwaitOffenseDecision;
    }
    s.StealCheckDone = 0;
    AddBatterAtBat(g);
  } else if (letter == "R") {
    ShowOffenseChoice(g, "Hit and Run");
    if (!ConfirmCmChoice(g, batting)) return LoopStep::AwaitDefenseDecision;
    s.StealCheckDone = 0;
    AddBatterAtBat(g);
    s.HitAndRunOn = 1;
  } else if (letter == "C") {
    if (s.CmOffensiveSubPending == 1) ShowOffenseChoice(g, "Offensive Sub");
    if (s.CmSubstitutionPending == 1) ShowDefenseChoice(g, "Defensive Sub");
    s.StealCheckDone = 0;
    ManageLineups(g);
    if (s.CmOffensiveSubPending == 1) {
      s.CmOffensiveSubPending = 0;
      return LoopStep::AwaitDefenseDecision;
    }
    if (s.CmSubstitutionPending == 1) {
      s.CmSubstitutionPending = 0;
      return LoopStep::AwaitDefenseDecision;
    }
  } else if (letter == "B") {
    UpdateBaseState(g);
    ShowOffenseChoice(g, "Bunt");
    if (!ConfirmCmChoice(g, batting)) return LoopStep::AwaitDefenseDecision;
    s.StealCheckDone = 0;
    AddBatterAtBat(g);
    ResolveBunt(g);
    if (!quick) CheckGameOverAndYield(g);
    CheckGameOver(g);
    if (s.GameOver == 1) return AfterGameOver(g);
    ClearDicePictures(g);
    ChargePlayError(g);
    s.NormalPlayChosen = false;
    return LoopStep::NextBatter;
  } else if (letter == "S") {
    s.StealChosenByManager = !Of(s, batting, sides::ComputerManaged) || Of(s, batting, sides::SemiComputer);
    UpdateBaseState(g);
    if (!s.AutoStealActive || s.StealChosenByManager)
      ShowOffenseChoice(g, "Steal");
    else
      ShowOffenseChoice(g, "Auto Steal");
    if (!ConfirmCmChoice(g, batting)) return LoopStep::AwaitDefenseDecision;
    ResolveStealAttempt(g);
    s.StealChosenByManager = false;
    if (s.GameOver == 1) return AfterGameOver(g);
    if (s.InningEndedOnBases) {
      s.InningEndedOnBases = false;
      s.StrikeoutOnPlayFlag = 0;
      ClearDicePictures(g);
      s.NormalPlayChosen = false;
      return LoopStep::NextBatter;
    }
    s.DecisionLetter.clear();
    ClearDicePictures(g);
    ChargePlayError(g);
    return LoopStep::AwaitDefenseDecision;
  } else if (letter == "I") {
    ShowDefenseChoice(g, "Intentional Walk");
    if (!ConfirmCmChoice(g, batting)) return LoopStep::AwaitDefenseDecision;
    s.StealCheckDone = 0;
    AddBatterAtBat(g);
    RecordBatterFacingPitcher(g);
    ResolveIntentionalWalk(g);
    return LoopStep::EndPlateAppearance;
  } else if (letter == "F") {
    ShowDefenseChoice(g, "Infield In");
    if (!ConfirmCmChoice(g, fielding)) return LoopStep::AwaitDefenseDecision;
    s.InfieldIn = 1;
    return LoopStep::AwaitOffenseDecision;
  } else if (letter == "Z") {
    ShowDefenseChoice(g, "Corners In");
    if (!ConfirmCmChoice(g, fielding)) return LoopStep::AwaitDefenseDecision;
    s.CornersIn = true;
    return LoopStep::AwaitOffenseDecision;
  }

  s.RangeCheckMark = 0;
  if (!quick && s.VisitorComputerManaged && s.HomeComputerManaged)
    for (int i = 0; i < 3; ++i) WaitChartDelay(g);
  return LoopStep::ResolvePlateAppearance;
}

LoopStep EndPlateAppearance(Game& g) {
  GameState& s = g.state;
  const bool quick = IsQuickPlay(g);
  if (s.HalfInningStart == 1) s.OneTwoThreeInning = false;
  if (!quick) CheckGameOverAndYield(g);
  // A player a wild play took out of the game (ejected, hurt, or a pitcher
  // after a long delay) is replaced before the next pitch.
  if (s.GameOver != 1) {
    for (int element : {kReplaceNamedPlayer, kReplaceInjuredPitcher, kReplaceBothPitchers, kReplaceBattingSidePlayer})
      if (s.PlayEventFlags[element] == 1) {
        ManageLineups(g);
        break;
      }
  }
  for (int i = 1; i <= 9; ++i) s.PlayEventFlags[i] = 0;
  ChargePlayError(g);
  ClearCurrentPlay(g);
  if (!quick) {
    // The play's lines stay in the box while the next decision waits (the
    // next play's first line replaces them): emptied here, they were gone
    // one play-by-play pause after the last of them, before a listener had
    // read them.
    g.screen.ShowDecisionCaption(DecisionPanel::Defense, "");
    g.screen.ShowDecisionCaption(DecisionPanel::Offense, "");
    g.screen.CloseChart();
    g.screen.ClearPitcherSheetHighlight();
    ClearDicePictures(g);
  }
  RecordPitcherFacedBySlot(g);
  CheckGameOver(g);
  // The line score is kept in every mode, so a quick game's files hold it too.
  UpdateLineScore(g);
  if (quick && !s.OutOfTownFlag) g.screen.RefreshQuickPlayLinescore();
  if (s.GameOver == 1) return AfterGameOver(g);
  return LoopStep::NextBatter;
}

LoopStep RunLoopStep(Game& g, LoopStep step) {
  switch (step) {
    case LoopStep::NextBatter:
      return NextBatter(g);
    case LoopStep::AwaitDefenseDecision:
      return AwaitDefenseDecision(g);
    case LoopStep::AwaitOffenseDecision:
      return AwaitOffenseDecision(g);
    case LoopStep::DispatchOffenseDecision:
      return DispatchOffenseDecision(g);
    case LoopStep::ResolvePlateAppearance:
      ResolvePlateAppearance(g);
      return LoopStep::EndPlateAppearance;
    case LoopStep::EndPlateAppearance:
      return EndPlateAppearance(g);
    case LoopStep::GameOverHold:
      if (g.screen.CloseRequested()) return LoopStep::CloseRequested;
      if (EndGame(g)) return LoopStep::ProgramEnds;
      return IsQuickPlay(g) ? LoopStep::GameOverInMenu : LoopStep::GameOverHold;
    case LoopStep::ProgramEnds:
    case LoopStep::GameOverInMenu:
    case LoopStep::CloseRequested:
      return step;
  }
  return step;
}

LoopOutcome RunPlateAppearanceLoop(Game& g, LoopStep step) {
  for (;;) {
    // The person left the game in a window opened during the step (deleted
    // it, or left it for later) and DIVEVED has the root: nothing more is
    // played or saved.
    if (g.ProgramEndRequested) return LoopOutcome::ProgramEnds;
    switch (step) {
      case LoopStep::ProgramEnds:
        return LoopOutcome::ProgramEnds;
      case LoopStep::GameOverInMenu:
        return LoopOutcome::GameOverInMenu;
      case LoopStep::CloseRequested:
        return LoopOutcome::CloseRequested;
      default:
        step = RunLoopStep(g, step);
    }
  }
}

}  // namespace tvr
