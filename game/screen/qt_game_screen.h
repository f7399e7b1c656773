#pragma once
// The screen of a game played by hand: the GameScreen that GAME's logic
// talks to, shown in the main window frmTVR1 and the small windows around
// it. Every wait is a nested event loop ended by a timer, a key or a button
// (EventWaits); none polls. Closing the main window during a play takes
// effect at the loop's next decision point.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "game/engine/game_screen.h"
#include "game/loop/plate_appearance_loop.h"
#include "game/screen/event_waits.h"
#include "game/screen/game_windows.h"
#include "game/screen/quick_play_line_score.h"
#include "game/screen/scoreboard.h"

class QTableWidget;
class QTimer;

namespace tvr {

class FrmCharts;
class FrmPlayerCardPrompt;
class FrmTVR1;
class FrmTVR14;
class FrmTVR59;
class TVRFrame;
struct CardSheetModel;

class QtGameScreen : public GameScreen {
 public:
  // A QApplication must exist.
  QtGameScreen();
  ~QtGameScreen() override;
  QtGameScreen(const QtGameScreen&) = delete;
  QtGameScreen& operator=(const QtGameScreen&) = delete;

  // The game shown; set right after the Game is made with this screen.
  void Attach(Game& g);

  FrmTVR1& Window() { return *window_; }
  // The backdrop behind the game's windows, once the main window is shown.
  TVRFrame* Backdrop() const { return backdrop_.get(); }
  // The windows the screen opens by id.
  const GameWindows& Windows() const { return windows_; }
  EventWaits& Waits() { return waits_; }
  // The decision panel whose wait is running, if one is.
  std::optional<DecisionPanel> AwaitedDecision() const { return awaitedDecision_; }
  // True while a wait for Enter runs.
  bool WaitingForEnter() const;

  // ---- GameScreen
  void WriteAnnouncerLine(std::string_view line) override;
  bool AskYesNo(std::string_view question, std::string_view title, bool computerAnswer) override;
  void ShowDicePicture(DiceImage image, std::string_view pictureFile) override;
  void ClearDicePictures() override;
  void HighlightHitterCardCell(int16_t diceRoll) override;
  void ClearHitterCardCell(int16_t diceRoll) override;
  std::optional<ManualDiceRoll> EnterDiceManually(ManualDiceLists lists) override;
  void PlaySound(std::string_view soundFile) override;
  void ProcessEvents() override;
  void WaitDiceTimer(int16_t milliseconds) override;
  void WaitForEnter(bool manualChartsOn) override;

  void ShowChart(int16_t chartNumber) override;
  void InvertChartRectangle(int left, int top, int width, int height) override;
  void CloseChart() override;
  void CloseQuickPlayWindows() override;

  DecisionInput WaitForDecisionClick(DecisionPanel panel) override;
  void SetDecisionButtons(const DecisionButtons& buttons) override;
  void ShowDecisionCaption(DecisionPanel panel, std::string_view text) override;
  void Pause(int32_t milliseconds) override;
  void SetCardCoversVisible(bool visible) override;
  void ShowDefensePanel() override;
  void ShowScoreboard() override;
  void ShowBaseBoxText(int base, std::string_view text) override;
  void RefreshGameScreen() override;
  void LoadQuickPlayLinescore() override;
  void RefreshQuickPlayLinescore() override;
  void ClearAnnouncerLog() override;
  void ClearPitcherSheetHighlight() override;
  void ShowMessage(std::string_view text, std::string_view title) override;
  void ShowMainWindow() override;
  void ShowSettingsExitWindow() override;
  bool ShowHitterSubstitutionWindow(int16_t side) override;
  void ShowSubstitutionMenu() override;
  bool CloseRequested() const override;

  void PaintCardSheetCell(CardSheet sheet, std::optional<int> row, std::optional<int> column, bool highlight) override;
  void SetCardSheetsVisible(bool visible) override;
  void ShowPlayerCardPrompt(bool visible) override;
  void HighlightFlipCardLabel(std::string_view control, int index) override;
  bool AskBringInfieldIn() override;

  void ShowMessageBox(std::string_view text, std::string_view title, MessageIcon icon) override;
  bool ShowPitcherSubstitutionWindow(int16_t side) override;
  void ShowDefensiveChangeNotice() override;
  void StartEndOfGameDisplay(std::string_view winnerTeamName) override;
  void ShowSettingsExitWindowAfterGame() override;

  std::string AskManagerQuestion(ManagerQuestion window, std::string_view question,
                                 std::string_view computerLetter) override;
  std::string AskDoubleStealBase(std::string_view question, std::string_view computerLetter) override;
  bool AskStealQuestion(std::string_view question, bool computerAnswer) override;
  void ShowComputerManagerWindow(const ComputerManagerContents& contents) override;
  void CloseComputerManagerWindow() override;

  void ShowBallParkCard(int column, int bpValue) override;
  void CloseBallParkCard() override;
  void ShowHittingFlipCard(const HittingFlipCard& card, bool pitcherDieOffFlipCardOn) override;
  void ShowFieldingFlipCard(const FieldingFlipCardRow& row, bool autoStealShown) override;
  // The Help menu's "Ball Park Card": the card with no cell marked, left
  // open until the user closes it.
  void ShowBallParkCardFromMenu();
  // The chart, ballpark card and player-card prompt windows while shown.
  FrmCharts* ChartWindow() const { return chartWindow_.get(); }
  FrmTVR59* BallParkCardWindow() const { return ballParkCardWindow_.get(); }
  FrmPlayerCardPrompt* PlayerCardPrompt() const { return playerCardPrompt_.get(); }

  // The Exit Game window, after the user closed the main window.
  void ShowExitGameWindow();

  // `ShowLineupPanel` and `ShowLineupHeaders`.
  void ShowLineupPanel();
  void ShowLineupHeaders();
  // The scoreboard and panels at the end of the game, as the last play left
  // them.
  void ShowFinalScoreboard();

 private:
  // A pause on one of the window's timers; it ends early only when GAME is
  // being closed.
  void TimedWait(QTimer& timer, bool& fired, int milliseconds);
  void WaitAnnouncerDelay();
  void SetBoxText(const std::string& text);
  void ShowBallpark();
  void DrawSheet(QTableWidget& grid, const CardSheetModel& model);
  void MarkHitterCardCell(int16_t diceRoll, bool highlight);
  bool Closing() const;
  // The page steps of the line score (ShowScoreboard's first part) and the
  // rest of the scoreboard with the batter and pitcher panels.
  void PostLineScore();
  void ShowScoreboardTexts();
  // The Card Image window: a player's hitter card, shown modally.
  void ShowCardImageWindow(const std::string& player, const std::string& team);
  // Tells once per file that a picture could not be loaded, without
  // stopping the game.
  void ReportMissingPicture(const std::string& file);
  // Enter pressed in one of the small windows counts as in the main window.
  void EnterFromWindow();
  // The parent of a dialog: the main window once it shows, else none (the
  // Settings/Exit window opens before it).
  QWidget* DialogParent();
  void OpenSettingsExitWindow(bool afterGame);

  Game* g_ = nullptr;
  EventWaits waits_;
  GameWindows windows_;
  // Made before the main window and gone after it, which refers to it.
  std::unique_ptr<TVRFrame> backdrop_;
  std::unique_ptr<FrmTVR1> window_;
  std::unique_ptr<FrmTVR14> computerManagerWindow_;
  std::unique_ptr<FrmCharts> chartWindow_;
  std::unique_ptr<FrmTVR59> ballParkCardWindow_;
  std::unique_ptr<FrmPlayerCardPrompt> playerCardPrompt_;
  std::set<std::string> reportedPictures_;
  std::optional<DecisionPanel> awaitedDecision_;
  int enterWaits_ = 0;
  LineScoreBoxes lineScore_;
  // The current cell of each card grid (Hitter, Pitcher) and the pitcher
  // grid's last yellow cell (PitcherSheetHighlightCell).
  std::array<std::pair<int, int>, 2> currentCell_{};
  std::optional<std::pair<int, int>> pitcherSheetHighlightCell_;
  bool pitcherSheetDrawn_ = false;
  // The Quick Play Linescore window of a game switched to quick play.
  QuickPlayLineScore quickPlayLineScore_;
};

// A sound's file in the data root, its name matched without regard to case;
// none when there is no such file.
std::optional<std::filesystem::path> FindSoundFile(const std::filesystem::path& dataRoot, std::string_view soundFile);

// Plays the game in the game-state file on the screen (game modes 0 and 1):
// start-up, the loop and, when the user closes the main window, the Exit
// Game window. Returns how the loop ended.
LoopOutcome PlayGameOnScreen(Game& g, QtGameScreen& screen);

}  // namespace tvr
