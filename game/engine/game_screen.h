#pragma once
// Everything GAME's logic shows, plays, waits for or asks a person goes
// through this interface: play-by-play lines, pauses, pictures, sounds,
// prompts, dialogs and the manual dice window. The windows implement it in
// game/screen; HeadlessScreen serves quick play and tests.
//
// The logic keeps its own quick-play checks and calls the screen only where
// a game on the screen would show or wait; an implementation need not know
// whether the game is in quick play.
//
// Every call is pure: a screen says what it does with each, so a window
// that a screen lacks is a compile error, not a silent no-op.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tvr {

struct FieldingFlipCardRow;
struct HittingFlipCard;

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
  std::array<bool, 9> AtBat{};           // the name is the side's batter (shown in red)
};
struct ComputerManagerContents {
  ComputerManagerSide Visitor;
  ComputerManagerSide Home;
  std::string Message;  // COMMESG
  // What the window takes of these: a change that writes one column alone
  // (the pitcher it has just brought in) leaves the rest as it stands.
  bool FillVisitor = true;
  bool FillHome = true;
  bool FillMessage = true;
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

  // ---- Charts and the quick-play windows.
  // Shows chart `chartNumber` of the chart table in the Charts window.
  virtual void ShowChart(int16_t chartNumber) = 0;
  // Inverts a rectangle of the shown chart's picture (pixels) to mark a row.
  virtual void InvertChartRectangle(int left, int top, int width, int height) = 0;
  // Unloads the Charts window.
  virtual void CloseChart() = 0;
  // Closes the Quick Play Linescore window and releases the substitution menu.
  virtual void CloseQuickPlayWindows() = 0;

  // ---- The plate-appearance loop (main window).
  // Waits until a control of the panel delivers a decision. Where no person
  // can answer, the computer manager's plain choice is taken: pitch, hit away.
  virtual DecisionInput WaitForDecisionClick(DecisionPanel panel) = 0;
  virtual void SetDecisionButtons(const DecisionButtons& buttons) = 0;
  // The DEFS or OFFS caption; an empty text clears it.
  virtual void ShowDecisionCaption(DecisionPanel panel, std::string_view text) = 0;
  // A pause of the announcer or chart speed; returns early only when the
  // program is being closed.
  virtual void Pause(int32_t milliseconds) = 0;
  // The covering frames over the player cards.
  virtual void SetCardCoversVisible(bool visible) = 0;
  virtual void ShowDefensePanel() = 0;
  virtual void ShowScoreboard() = 0;
  // The text of the base box BASE1 or BASE2 (base 1 or 2) alone.
  virtual void ShowBaseBoxText(int base, std::string_view text) = 0;
  virtual void RefreshGameScreen() = 0;
  // Loads the Quick Play Linescore window as a quick game starts; the next
  // refresh fills it.
  virtual void LoadQuickPlayLinescore() = 0;
  virtual void RefreshQuickPlayLinescore() = 0;
  // Empties the play-by-play box's rolling text and the log of the last play
  // (the box keeps what it shows).
  virtual void ClearAnnouncerLog() = 0;
  virtual void ClearPitcherSheetHighlight() = 0;
  // A message box with an OK button.
  virtual void ShowMessage(std::string_view text, std::string_view title) = 0;
  // The backdrop and the main window, shown for a game on the screen.
  virtual void ShowMainWindow() = 0;
  // The Settings/Exit window, modal. Returns when it closes.
  virtual void ShowSettingsExitWindow() = 0;
  // The Hitter Substitution window for a side (0 visitors, 1 home), modal,
  // to put a starting lineup right; false when no person can (headless).
  virtual bool ShowHitterSubstitutionWindow(int16_t side) = 0;
  // The substitution menu window, modal.
  virtual void ShowSubstitutionMenu() = 0;
  // The user asked to close GAME; the loop stops at the next decision point.
  virtual bool CloseRequested() const = 0;

  // ---- Cards and flip card of the plate appearance (card-result routing).
  // Moves the current cell of a card grid to this row and column (a
  // coordinate left out stays as it is) and paints it yellow, or white to
  // clear it. The pitcher grid remembers the cell for
  // ClearPitcherSheetHighlight.
  virtual void PaintCardSheetCell(CardSheet sheet, std::optional<int> row, std::optional<int> column,
                                  bool highlight) = 0;
  // HitterSheet and PitcherSheet visible or hidden.
  virtual void SetCardSheetsVisible(bool visible) = 0;
  // frmPlayerCardPrompt ("Press Enter to show Player Cards") loaded or
  // unloaded.
  virtual void ShowPlayerCardPrompt(bool visible) = 0;
  // Yellow background for a label of the hitting flip card, by control name
  // and index: "P1" .. "P4" (items 1..8 the cells), "SBA_R1", "SBA_SP_R1",
  // "SBA_SP_R2" (items 0..2), "PDie" (item 0 the number or face, 10 the face).
  virtual void HighlightFlipCardLabel(std::string_view control, int index) = 0;
  // frmInfieldIn ("Bring Infield In?"), modal; true for "Yes". Where no
  // person can answer, "No".
  virtual bool AskBringInfieldIn() = 0;

  // ---- Lineups and the end of the game. A window that has no person to
  // answer it reports false instead of waiting.
  enum class MessageIcon { None, Information, Exclamation };
  // A message box with an OK button and an icon.
  virtual void ShowMessageBox(std::string_view text, std::string_view title, MessageIcon icon) = 0;
  // The Pitcher Substitution window for a side (0 visitors, 1 home), modal,
  // to name a starter the stored lineup left open; false when no person can.
  virtual bool ShowPitcherSubstitutionWindow(int16_t side) = 0;
  // frmTVR11, the notice of a defensive change: the side in the field over
  // the ballpark diagram; from the second inning on the name at
  // FielderPosition[0] blinks three times, an announcer pause each way.
  // Closed again before it returns.
  virtual void ShowDefensiveChangeNotice() = 0;
  // The closing line's look: the play-by-play box in the winner's colours,
  // its text centred at 12 points and typed out character by character.
  virtual void StartEndOfGameDisplay(std::string_view winnerTeamName) = 0;
  // The Settings/Exit window after a finished game: the lineup items,
  // "Continue Current Game" and "Defense" disabled, "Stat Program" enabled.
  // Modal; returns when it closes.
  virtual void ShowSettingsExitWindowAfterGame() = 0;

  // ---- Manager questions and the Computer Manager window. Where no person
  // can answer, the computer manager's letter stands. The caller keeps the
  // answer in DecisionLetter.
  // A Yes/No question of its window, modal: "Y" or "N".
  virtual std::string AskManagerQuestion(ManagerQuestion window, std::string_view question,
                                         std::string_view computerLetter) = 0;
  // The double-steal window (frmTVR22), modal: "2" or "3".
  virtual std::string AskDoubleStealBase(std::string_view question, std::string_view computerLetter) = 0;
  // frmTVR63: a throw-through question of a double steal, the question as
  // the window's caption, answered Yes or No. Where no person is asked, the
  // computer manager's answer is taken.
  virtual bool AskStealQuestion(std::string_view question, bool computerAnswer) = 0;
  // Shows the Computer Manager window without waiting; the caller then waits
  // (WaitForEnter with manual charts on, else the chart pause) and closes it.
  virtual void ShowComputerManagerWindow(const ComputerManagerContents& contents) = 0;
  virtual void CloseComputerManagerWindow() = 0;

  // ---- The Ball Park Card window (frmTVR59) and the card views.
  // Shows the home park's card without waiting, the cell of the column (1
  // Singles, 2 Doubles, 3 Triples) for the BP value -4..4 marked yellow;
  // column 0 marks nothing.
  virtual void ShowBallParkCard(int column, int bpValue) = 0;
  // Unloads the Ball Park Card window; nothing when it is not shown.
  virtual void CloseBallParkCard() = 0;
  // The flip cards of the main window: the hitting card just drawn, its
  // colours reset (the ballpark picture stays); the fielding card just
  // drawn, over the ballpark picture, its steal line only when an automatic
  // steal option is on. Neither waits.
  virtual void ShowHittingFlipCard(const HittingFlipCard& card, bool pitcherDieOffFlipCardOn) = 0;
  virtual void ShowFieldingFlipCard(const FieldingFlipCardRow& row, bool autoStealShown) = 0;
};

}  // namespace tvr
