#pragma once
// Everything GAME's logic shows, plays, waits for or asks a person goes
// through this interface: play-by-play lines, pauses, pictures, sounds,
// prompts, dialogs and the manual dice window. The windows implement it in
// game/screen; HeadlessScreen serves quick play and tests.
//
// The logic keeps its own quick-play checks and calls the screen only where
// a game on the screen would show or wait; an implementation need not know
// whether the game is in quick play.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tvr {

// The four dice pictures of the main window: DICE1 .. DICE4.
enum class DiceImage { White, Black, Decision, Pitcher };

// Which lists of the Manual Dice window (frmTVR20) are enabled.
enum class ManualDiceLists {
  WhiteBlackRed,  // DecisionDie, PitcherDie and BlackDie all False
  BlackOnly,      // BlackDie True
  RedOnly,        // DecisionDie True
  PitcherOnly,    // PitcherDie True
};

// The values accepted with "Accept Roll". Only the enabled lists count.
struct ManualDiceRoll {
  int16_t White = 1;               // 1..6
  int16_t Black = 1;               // 1..6
  int16_t Red = 0;                 // 0..9
  std::string PitcherFace = "-3";  // "-3" .. "R"
};

// The two decision panels of the main window.
enum class DecisionPanel { Defense, Offense };

// The two card grids of the main window: HitterSheet and PitcherSheet.
enum class CardSheet { Hitter, Pitcher };

// What a click of the decision panels (or a key, a toolbar button or a
// dialog) delivered to a decision wait.
struct DecisionInput {
  std::string Letter;             // "D", "F", "Z", "I", "H", "R", "B", "S", "C", "W", "E", "X" or empty
  bool NormalPlayChosen = false;  // the Normal Play button: "D" now and "H" without a second wait
  bool RunOnContact = false;      // the Run on Contact button chose "H"
  bool ToolbarInterrupt = false;  // a view was opened and closed
};

// The three Yes/No windows of a manager's question ("Manager Decision?").
enum class ManagerQuestion {
  Advance,           // frmTVR9: the base-running throw and advance questions
  DoubleSteal,       // frmTVR24: "DOUBLE STEAL"
  StretchForTriple,  // frmTVR25: "STRETCH FOR TRIPLE?"
};

// What the Computer Manager window (frmTVR14) shows of one side.
struct ComputerManagerSide {
  std::array<std::string, 9> Names;      // SVIS(0..8) / SHOM(0..8), batting order
  std::array<std::string, 9> Positions;  // CMPV(0..8) / CMPH(0..8)
  std::string Pitcher;                   // SPVIS / SPHOM
  std::string Throws;                    // VPTHROWS / HPTHROWS
  std::string Fatigue;                   // CMFV / CMFH
};
struct ComputerManagerContents {
  ComputerManagerSide Visitor;
  ComputerManagerSide Home;
  std::string Message;  // COMMESG
};

// Which controls of the decision panels and the toolbar are enabled.
struct DecisionButtons {
  bool Roster = false;
  // Defense: cmdPitch, CmdFieldIn, CmdCornersIn, CmdIntentionalWalk, cmdNormalPlay, "Erase Last Play".
  bool Defense = false;
  // Offense: CmdHitaway and CmdOffIntentionalWalk; the rest by the base state.
  bool Offense = false;
  bool HitAndRun = false;
  bool Steal = false;
  bool Bunt = false;
  bool RunOnContact = false;
  bool OutOfTownScoreboard = false;
};

class GameScreen {
 public:
  virtual ~GameScreen() = default;

  // ---- Play-by-play
  // One line of play-by-play (the screen upper-cases it, shows it when the
  // text is on and makes the announcer pause).
  virtual void WriteAnnouncerLine(std::string_view line) = 0;

  // ---- Prompts
  // A Yes/No question box. Where no person is asked (quick play without a
  // window), the computer manager's answer is taken.
  virtual bool AskYesNo(std::string_view question, std::string_view title, bool computerAnswer) = 0;

  // ---- Dice
  // Loads a picture file of the program folder into a dice image.
  virtual void ShowDicePicture(DiceImage image, std::string_view pictureFile) = 0;
  // All four dice images to no picture.
  virtual void ClearDicePictures() = 0;
  // Marks and restores the cell of a roll 11..66 on the hitter card grid.
  virtual void HighlightHitterCardCell(int16_t diceRoll) = 0;
  virtual void ClearHitterCardCell(int16_t diceRoll) = 0;
  // The Manual Dice window, modal. Nothing when no person can roll (a
  // headless game): the caller then rolls the dice itself.
  virtual std::optional<ManualDiceRoll> EnterDiceManually(ManualDiceLists lists) = 0;

  // ---- Sounds and waits
  // Plays a sound file of the program folder and returns when it has ended;
  // a missing file or no audio device plays nothing.
  virtual void PlaySound(std::string_view soundFile) = 0;
  // Lets pending window events run.
  virtual void ProcessEvents() = 0;
  // One tick of the dice timer: a pause of this many milliseconds.
  virtual void WaitDiceTimer(int16_t milliseconds) = 0;
  // "Press 'Enter' to Continue": with manual charts on, waits for the Enter
  // key (F turns the flip card meanwhile); otherwise shows and clears the
  // prompt at once.
  virtual void WaitForEnter(bool manualChartsOn) = 0;

  // ---- Charts and the quick-play windows (added for the fatigue charts and
  // the end of a quick-played stretch; a no-op by default so that test
  // screens need not override them).
  // Shows chart `chartNumber` of the chart table in the Charts window.
  virtual void ShowChart(int16_t chartNumber) {}
  // Inverts a rectangle of the shown chart's picture (pixels) to mark a row.
  virtual void InvertChartRectangle(int left, int top, int width, int height) {}
  // Unloads the Charts window.
  virtual void CloseChart() {}
  // Closes the Quick Play Linescore window and releases the substitution menu.
  virtual void CloseQuickPlayWindows() {}

  // ---- The plate-appearance loop (main window). Defaults do nothing, so a
  // headless game and test screens need not override them.
  // Waits until a control of the panel delivers a decision. Where no person
  // can answer, the computer manager's plain choice is taken: pitch, hit away.
  virtual DecisionInput WaitForDecisionClick(DecisionPanel panel) {
    return DecisionInput{panel == DecisionPanel::Defense ? "D" : "H"};
  }
  virtual void SetDecisionButtons(const DecisionButtons& buttons) {}
  // The DEFS or OFFS caption; an empty text clears it.
  virtual void ShowDecisionCaption(DecisionPanel panel, std::string_view text) {}
  // A pause of the announcer or chart speed; returns early only when the
  // program is being closed.
  virtual void Pause(int32_t milliseconds) {}
  // The covering frames over the player cards.
  virtual void SetCardCoversVisible(bool visible) {}
  virtual void ShowDefensePanel() {}
  virtual void ShowScoreboard() {}
  virtual void RefreshGameScreen() {}
  virtual void RefreshQuickPlayLinescore() {}
  // Empties the play-by-play box's rolling text and the log of the last play
  // (the box keeps what it shows).
  virtual void ClearAnnouncerLog() {}
  // Empties what the play-by-play box shows; the log of the last play stays
  // for the "Last Play" button.
  virtual void EmptyAnnouncerBox() {}
  virtual void ClearPitcherSheetHighlight() {}
  // A message box with an OK button.
  virtual void ShowMessage(std::string_view text, std::string_view title) {}
  // The backdrop and the main window, shown for a game on the screen.
  virtual void ShowMainWindow() {}
  // The Settings/Exit window, modal. Returns when it closes.
  virtual void ShowSettingsExitWindow() {}
  // The Hitter Substitution window for a side (0 visitors, 1 home), modal,
  // to put a starting lineup right; false when no person can (headless).
  virtual bool ShowHitterSubstitutionWindow(int16_t side) { return false; }
  // The substitution menu window, modal.
  virtual void ShowSubstitutionMenu() {}
  // The user asked to close GAME; the loop stops at the next decision point.
  virtual bool CloseRequested() const { return false; }

  // ---- Cards and flip card of the plate appearance (card-result routing).
  // Defaults do nothing.
  // Moves the current cell of a card grid to this row and column (a
  // coordinate left out stays as it is) and paints it yellow, or white to
  // clear it. The pitcher grid remembers the cell for
  // ClearPitcherSheetHighlight.
  virtual void PaintCardSheetCell(CardSheet sheet, std::optional<int> row, std::optional<int> column,
                                  bool highlight) {}
  // HitterSheet and PitcherSheet visible or hidden.
  virtual void SetCardSheetsVisible(bool visible) {}
  // frmPlayerCardPrompt ("Press Enter to show Player Cards") loaded or
  // unloaded.
  virtual void ShowPlayerCardPrompt(bool visible) {}
  // Yellow background for a label of the hitting flip card, by control name
  // and index: "P1" .. "P4" (items 1..8 the cells), "SBA_R1", "SBA_SP_R1",
  // "SBA_SP_R2" (items 0..2), "PDie" (item 0 the number or face, 10 the face).
  virtual void HighlightFlipCardLabel(std::string_view control, int index) {}
  // frmInfieldIn ("Bring Infield In?"), modal; true for "Yes".
  virtual bool AskBringInfieldIn() { return false; }

  // ---- Lineups and the end of the game. Defaults open nothing: a window
  // that has no person to answer it reports false instead of waiting.
  enum class MessageIcon { None, Information, Exclamation };
  // A message box with an OK button and an icon.
  virtual void ShowMessageBox(std::string_view text, std::string_view title, MessageIcon icon) {
    ShowMessage(text, title);
  }
  // The Pitcher Substitution window for a side (0 visitors, 1 home), modal,
  // to name a starter the stored lineup left open; false when no person can.
  virtual bool ShowPitcherSubstitutionWindow(int16_t side) { return false; }
  // The closing line's look: the play-by-play box in the winner's colours,
  // its text centred at 12 points and typed out character by character.
  virtual void StartEndOfGameDisplay(std::string_view winnerTeamName) {}
  // The Settings/Exit window after a finished game: the lineup items,
  // "Continue Current Game" and "Defense" disabled, "Stat Program" enabled.
  // Modal; returns when it closes.
  virtual void ShowSettingsExitWindowAfterGame() { ShowSettingsExitWindow(); }

  // ---- Manager questions and the Computer Manager window. Where no person
  // can answer, the computer manager's letter stands. The caller keeps the
  // answer in DecisionLetter.
  // A Yes/No question of its window, modal: "Y" or "N".
  virtual std::string AskManagerQuestion(ManagerQuestion window, std::string_view question,
                                         std::string_view computerLetter) {
    return std::string(computerLetter);
  }
  // The double-steal window (frmTVR22), modal: "2" or "3".
  virtual std::string AskDoubleStealBase(std::string_view question, std::string_view computerLetter) {
    return std::string(computerLetter);
  }
  // Shows the Computer Manager window without waiting; the caller then waits
  // (WaitForEnter with manual charts on, else the chart pause) and closes it.
  virtual void ShowComputerManagerWindow(const ComputerManagerContents& contents) {}
  virtual void CloseComputerManagerWindow() {}
};

}  // namespace tvr
