/*
 * Carries out the game logic's screen requests on Qt widgets: text, cards, dice and panels go into
 * the main window, while questions, charts and cards open windows of their own. Requests that take
 * time or need a click or key block in waits_.WaitUntil on a flag that a timer, signal or input
 * handler sets. Those conditions also end on Closing(), so a close request releases the caller,
 * who must then look at CloseRequested(). Attach has to come first, because the drawing methods
 * read g_ unchecked. PlayGameOnScreen at the end runs the game and decides whether a close request
 * ends it or play goes on.
 */
#include "game/screen/qt_game_screen.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSoundEffect>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextOption>
#include <QTimer>
#include <QUrl>
#include <filesystem>

#include "common/formats/game_side.h"
#include "common/formats/weather_record.h"
#include "common/storage/file_io.h"
#include "common/ui/backdrop_window.h"
#include "common/ui/message_boxes.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_units.h"
#include "game/boxscore/end_of_game.h"
#include "game/boxscore/season_strips.h"
#include "game/cards/ballpark_card.h"
#include "game/cards/weather.h"
#include "game/engine/game.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/timings.h"
#include "game/loop/startup.h"
#include "game/plays/card_lookup.h"
#include "game/screen/ballpark_card_window.h"
#include "game/screen/base_running_question_window.h"
#include "game/screen/card_sheets.h"
#include "game/screen/card_view_window.h"
#include "game/screen/chart_window.h"
#include "game/screen/computer_manager_window.h"
#include "game/screen/defensive_ratings_window.h"
#include "game/screen/double_steal_question_window.h"
#include "game/screen/double_steal_throw_window.h"
#include "game/screen/exit_game_window.h"
#include "game/screen/game_panels.h"
#include "game/screen/hitter_substitution_window.h"
#include "game/screen/infield_in_window.h"
#include "game/screen/main_window.h"
#include "game/screen/manual_dice_window.h"
#include "game/screen/pitcher_substitution_window.h"
#include "game/screen/play_by_play.h"
#include "game/screen/player_card_prompt.h"
#include "game/screen/quick_play_line_score.h"
#include "game/screen/screen_colour.h"
#include "game/screen/season_stats_window.h"
#include "game/screen/settings_exit_window.h"
#include "game/screen/steal_question_window.h"
#include "game/screen/stretch_for_triple_window.h"
#include "game/screen/substitution_menu_window.h"
#include "rules/chart_table.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

QColor ToQColor(const Rgb& c) { return QColor(c.red, c.green, c.blue); }

// A die drawn in place of a picture file that is missing: its colour and
// the face it shows.
QPixmap DrawnDie(DiceImage image, const GameState& s) {
  struct Look {
    QColor face, pips;
    QString text;
  };
  Look look;
  switch (image) {
    case DiceImage::White:
      look = {Qt::white, Qt::black, QString::number(s.WhiteDieValue)};
      break;
    case DiceImage::Black:
      look = {Qt::black, Qt::white, QString::number(s.BlackDieValue)};
      break;
    case DiceImage::Decision:
      look = {QColor(200, 0, 0), Qt::white, QString::number(s.DecisionDieValue)};
      break;
    case DiceImage::Pitcher:
      look = {QColor(0, 0, 160), Qt::white, Text(s.PitcherDieFace)};
      break;
  }
  // The clear ground lets the label show through at the rounded corners. The square runs from 2 to
  // 46 and its 2-pixel outline reaches 1 pixel further, so nothing is cut off at 48.
  QPixmap pm(48, 48);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::darkGray, 2));
  p.setBrush(look.face);
  p.drawRoundedRect(QRectF(2, 2, 44, 44), 8, 8);
  p.setPen(look.pips);
  p.setFont(MakeFont("Arial", 18, true));
  p.drawText(QRect(2, 2, 44, 44), Qt::AlignCenter, look.text);
  return pm;
}

}  // namespace

// The main window gets the same waits_ object this class blocks on, so both sides work on one set
// of waits. The window makers are registered here, before a windows_.Make call can ask for one by
// its id.
QtGameScreen::QtGameScreen() : window_(std::make_unique<FrmTVR1>(waits_)) { RegisterGameWindows(windows_); }

QtGameScreen::~QtGameScreen() = default;

// Keeps only the game's address, so the game must stay alive as long as this screen is used. The
// two callbacks let the main window ask for redraws that need this class.
void QtGameScreen::Attach(Game& g) {
  g_ = &g;
  window_->Attach(g);
  window_->RedrawLineupPanel = [this] { ShowLineupPanel(); };
  window_->ShowHitterCardImage = [this](const std::string& player, const std::string& team) {
    ShowCardImageWindow(player, team);
  };
}

// True while at least one WaitForEnter is blocking; a count, not a flag, because such waits can
// nest.
bool QtGameScreen::WaitingForEnter() const { return enterWaits_ > 0; }

// Joins the two ways a session ends: the person closing the main window, and the logic asking for
// the program's end. The null test lets it be called before Attach.
bool QtGameScreen::Closing() const { return window_->CloseRequested || (g_ != nullptr && g_->ProgramEndRequested); }

bool QtGameScreen::CloseRequested() const { return Closing(); }

void QtGameScreen::ProcessEvents() { QCoreApplication::processEvents(); }

// Starts the given timer and blocks until fired is set, which the timer's own handler does. The
// flag is cleared before the start, or the timeout of an earlier wait would end this one at once.
// A negative time counts as 0. Once closing, it returns without waiting, so a chain of pauses runs
// out quickly.
void QtGameScreen::TimedWait(QTimer& timer, bool& fired, int milliseconds) {
  if (Closing()) return;
  fired = false;
  timer.start(std::max(milliseconds, 0));
  waits_.WaitUntil([&] { return fired || Closing(); });
  // A wait ended by closing leaves the timer running; stopped here, it cannot set the flag later.
  timer.stop();
}

void QtGameScreen::Pause(int32_t milliseconds) {
  TimedWait(window_->AnnouncerTimer, window_->AnnouncerTimerFired, milliseconds);
}

void QtGameScreen::WaitDiceTimer(int16_t milliseconds) {
  TimedWait(window_->Dice_Timer, window_->DiceTimerFired, milliseconds);
}

void QtGameScreen::WaitAnnouncerDelay() {
  // Quick play never pauses for the announcer. Otherwise AnnouncerSpeed is used directly as
  // milliseconds.
  if (IsQuickPlay(*g_)) return;
  Pause(g_->state.AnnouncerSpeed);
}

// ------------------------------------------------------------ play-by-play

void QtGameScreen::SetBoxText(const std::string& text) {
  QTextEdit* box = window_->txtPlayByPlay;
  box->setPlainText(Text(WithLineFeeds(text)));
  // Long lines take two rows, so the newest line may stand below the box's
  // last row: the box shows its end.
  box->moveCursor(QTextCursor::End);
  box->ensureCursorVisible();
}

// Shows one commentary line in one of three ways: blanked when the text is off, typed out and then
// wiped in typewriter mode, or added to the rolling log and shown with the lines before it. The
// last two end with the announcer's delay.
void QtGameScreen::WriteAnnouncerLine(std::string_view line) {
  FrmTVR1& w = *window_;
  GameState& s = g_->state;
  w.txtPlayByPlay->show();
  ProcessEvents();
  const std::string written = AnnouncerWrittenForm(line);
  // Counted ahead of the branches, so the count also grows for lines that are not shown or not
  // logged.
  w.AnnouncerLog.CountLine();
  if (!s.AnnouncerTextOn) {
    SetBoxText("");
    ProcessEvents();
    return;
  }
  if (s.TypewriterMode) {
    // Typed out a character at a time, the leading line break included; the
    // logs keep nothing of it.
    for (size_t i = 1; i <= written.size(); ++i) {
      // The box is rewritten with a longer beginning each time: a text of 3 characters is set as
      // its first 1, then 2, then 3. Once closing, TimedWait returns at once and the rest appears
      // without delay.
      SetBoxText(written.substr(0, i));
      ProcessEvents();
      TimedWait(w.AnnouncerTimer, w.AnnouncerTimerFired, kTypewriterCharacter);
    }
    WaitAnnouncerDelay();
    SetBoxText("");
    return;
  }
  w.AnnouncerLog.AddRollingLine(written);
  SetBoxText(w.AnnouncerLog.RollingText());
  ProcessEvents();
  WaitAnnouncerDelay();
}

void QtGameScreen::ClearAnnouncerLog() {
  if (IsQuickPlay(*g_)) return;
  window_->AnnouncerLog.Clear();
}

// Sets the box up for the closing commentary and then draws the final scoreboard. Colours, size
// and centring belong to the box and its document, not to a piece of text, so they also apply to
// lines written later.
void QtGameScreen::StartEndOfGameDisplay(std::string_view winnerTeamName) {
  QTextEdit* box = window_->txtPlayByPlay;
  const CommentaryColours c = CommentaryTeamColours(g_->state.TeamColorsOn, TrimBlanks(winnerTeamName));
  box->setStyleSheet(QString("color: %1; background-color: %2;").arg(ToQColor(c.text).name(), ToQColor(c.back).name()));
  QFont f = box->font();
  f.setPointSize(12);
  box->setFont(f);
  box->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  ShowFinalScoreboard();
}

// ----------------------------------------------------------- message boxes

bool QtGameScreen::AskYesNo(std::string_view question, std::string_view title, bool) {
  return tvr::AskYesNo(DialogParent(), QMessageBox::Question, Text(title), Text(question));
}

void QtGameScreen::ShowMessage(std::string_view text, std::string_view title) {
  ShowMessageBox(text, title, MessageIcon::None);
}

// Blocks until the box is answered. Icons other than Information and Exclamation give a box
// without a picture.
void QtGameScreen::ShowMessageBox(std::string_view text, std::string_view title, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Information   ? QMessageBox::Information
                  : icon == MessageIcon::Exclamation ? QMessageBox::Warning
                                                     : QMessageBox::NoIcon,
                  Text(title), Text(text), QMessageBox::Ok, DialogParent());
  box.exec();
}

// ------------------------------------------------------------------- dice

void QtGameScreen::ShowDicePicture(DiceImage image, std::string_view pictureFile) {
  // The name is matched to the disk without regard to case, so a picture is also found where the
  // file system tells upper and lower case apart.
  const fs::path file = ResolveCaseInsensitive(g_->dataRoot, fs::path(std::string(pictureFile)));
  QPixmap picture(QString::fromStdString(file.string()));
  // A pixmap is null both when the file is missing and when it cannot be decoded; either way the
  // die is drawn from the values in the state.
  if (picture.isNull()) picture = DrawnDie(image, g_->state);
  // The enumerator serves as the index into DICE, so the order of DiceImage and the order of the
  // labels must stay the same.
  QLabel* box = window_->DICE[static_cast<size_t>(image)];
  box->setPixmap(picture.scaled(box->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void QtGameScreen::ClearDicePictures() {
  for (QLabel* box : window_->DICE) box->clear();
}

// The roll's cell lies in the half of the card for the fielding pitcher's hand.
void QtGameScreen::MarkHitterCardCell(int16_t diceRoll, bool highlight) {
  // The cell is worked out afresh from the roll and the current fielding pitcher's hand. To clear
  // a highlight, pass the same roll while a pitcher of the same hand is fielding; otherwise
  // another cell is painted white.
  const SheetCell cell =
      HitterCardGridCell(diceRoll, ToUpperAscii(TrimBlanks(Fielding(g_->state, sides::PitcherThrows))));
  PaintCardSheetCell(CardSheet::Hitter, cell.row, cell.column, highlight);
}

void QtGameScreen::HighlightHitterCardCell(int16_t diceRoll) { MarkHitterCardCell(diceRoll, true); }

void QtGameScreen::ClearHitterCardCell(int16_t diceRoll) { MarkHitterCardCell(diceRoll, false); }

std::optional<ManualDiceRoll> QtGameScreen::EnterDiceManually(ManualDiceLists lists) {
  // Nobody rolls by hand in quick play: the logic rolls the dice itself.
  if (IsQuickPlay(*g_)) return std::nullopt;
  // The window lives only for this statement: Roll runs it to its answer, then the temporary owner
  // destroys it.
  return windows_.Make<FrmTVR20>(FrmTVR20::kId, *g_, window_.get())->Roll(lists);
}

// ------------------------------------------------------------------ sounds

std::optional<fs::path> FindSoundFile(const fs::path& dataRoot, std::string_view soundFile) {
  const fs::path file = ResolveCaseInsensitive(dataRoot, fs::path(std::string(soundFile)));
  // With the error code, a path that cannot be examined counts as no sound file instead of
  // throwing.
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

// Plays a sound to its end before returning. The wait ends when playing stops, when loading fails,
// when the time limit runs out or when the program is closing. A missing file or output device
// makes it return at once, without that wait.
void QtGameScreen::PlaySound(std::string_view soundFile) {
  const std::optional<fs::path> file = FindSoundFile(g_->dataRoot, soundFile);
  if (!file || QMediaDevices::audioOutputs().isEmpty()) return;
  // The handlers below hold references to these locals. That works because the function stays in
  // the wait while they can fire, and the connections go when effect and limit are destroyed.
  QSoundEffect effect;
  bool ended = false;
  QObject::connect(&effect, &QSoundEffect::playingChanged, [&] {
    // The signal also comes when playing starts, so the state is tested and only the change to
    // silence counts as the end.
    if (!effect.isPlaying()) ended = true;
    waits_.Notify();
  });
  QObject::connect(&effect, &QSoundEffect::statusChanged, [&] {
    // A file that fails to load never starts playing and so never reports a stop; without this
    // test the wait would last until the limit.
    if (effect.status() == QSoundEffect::Error) ended = true;
    waits_.Notify();
  });
  // Backstop for a sound that reports neither an end nor an error, so that the game cannot hang on
  // it.
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [&] {
    ended = true;
    waits_.Notify();
  });
  effect.setSource(QUrl::fromLocalFile(QString::fromStdString(file->string())));
  effect.play();
  limit.start(kLongestSound);
  waits_.WaitUntil([&] { return ended || Closing(); });
  effect.stop();
}

// ---------------------------------------------------------- the decisions

DecisionInput QtGameScreen::WaitForDecisionClick(DecisionPanel panel) {
  // Blocks until a button handler has filled Pending and set DecisionMade, then hands the choice
  // over and empties both for the next decision.
  FrmTVR1& w = *window_;
  // A click made while no decision was awaited does not count.
  w.Pending = DecisionInput{};
  w.DecisionMade = false;
  // The focus goes to the usual choice, so the space bar picks it: on defense normal play or the
  // pitch, depending on NormalPlayDefault, and on offense hitting away.
  if (panel == DecisionPanel::Defense)
    (g_->state.NormalPlayDefault ? w.cmdNormalPlay : w.cmdPitch)->setFocus();
  else
    w.CmdHitaway->setFocus();
  // Holds a value only during the wait, so other code can tell whether a decision is awaited and
  // for which panel.
  awaitedDecision_ = panel;
  waits_.WaitUntil([&] { return w.DecisionMade || Closing(); });
  awaitedDecision_.reset();
  // Copied before the reset. If closing ended the wait without a click, this is still the empty
  // DecisionInput set at the top, and the caller must not take it for a choice.
  DecisionInput input = w.Pending;
  w.Pending = DecisionInput{};
  w.DecisionMade = false;
  return input;
}

void QtGameScreen::SetDecisionButtons(const DecisionButtons& buttons) { window_->SetDecisionButtons(buttons); }

void QtGameScreen::ShowDecisionCaption(DecisionPanel panel, std::string_view text) {
  (panel == DecisionPanel::Defense ? window_->DEFS : window_->OFFS)->setText(Text(text));
}

// Shows the caption and, with manualChartsOn, blocks until Enter is pressed. With it false there
// is no wait, and the caption is taken away again straight after its events are processed.
void QtGameScreen::WaitForEnter(bool manualChartsOn) {
  FrmTVR1& w = *window_;
  // An Enter pressed before the wait does not count.
  w.EnterPressed = false;
  ProcessEvents();
  w.lbl_continue->setText("Press 'Enter' to Continue");
  ProcessEvents();
  if (manualChartsOn) {
    // Events handled during a wait can start a second one. The count then goes from 1 to 2, and
    // when the inner wait ends it is 1 again, so WaitingForEnter stays true for the outer one;
    // only at 0 does it turn false.
    ++enterWaits_;
    w.WaitingForEnter = true;
    waits_.WaitUntil([&] { return w.EnterPressed || Closing(); });
    w.WaitingForEnter = --enterWaits_ > 0;
  }
  w.lbl_continue->setText("");
  w.EnterPressed = false;
  ProcessEvents();
}

// ------------------------------------------------------------- the cards

void QtGameScreen::DrawSheet(QTableWidget& grid, const CardSheetModel& m) { FillCardGrid(grid, m); }

void QtGameScreen::PaintCardSheetCell(CardSheet sheet, std::optional<int> row, std::optional<int> column,
                                      bool highlight) {
  // Slot 0 of currentCell_ belongs to the hitter's sheet and slot 1 to the pitcher's, so each
  // sheet remembers its own position.
  const size_t which = sheet == CardSheet::Hitter ? 0 : 1;
  std::pair<int, int>& cell = currentCell_[which];
  // A row or column left out keeps its last value. After a call with row 5 and column 2, a call
  // with column 3 alone paints row 5, column 3.
  if (row) cell.first = *row;
  if (column) cell.second = *column;
  QTableWidget* grid = sheet == CardSheet::Hitter ? window_->HitterSheet : window_->PitcherSheet;
  // item() is null for a position outside the grid or a cell never filled. Nothing is painted
  // then, but the position is still remembered.
  if (QTableWidgetItem* item = grid->item(cell.first, cell.second))
    item->setBackground(BgrColor(highlight ? colours::kYellow : colours::kWhite));
  // Kept apart from the current cell, which may move on before ClearPitcherSheetHighlight has to
  // find the yellow one again.
  if (sheet == CardSheet::Pitcher && highlight) pitcherSheetHighlightCell_ = cell;
}

void QtGameScreen::ClearPitcherSheetHighlight() {
  if (!pitcherSheetHighlightCell_) return;
  // Makes the cleared cell the current one, so a later call that gives only a row or a column
  // counts from it. The remembered highlight stays set; a second call merely paints the same cell
  // white again.
  currentCell_[1] = *pitcherSheetHighlightCell_;
  if (QTableWidgetItem* item = window_->PitcherSheet->item(currentCell_[1].first, currentCell_[1].second))
    item->setBackground(BgrColor(colours::kWhite));
}

void QtGameScreen::SetCardSheetsVisible(bool visible) {
  window_->HitterSheet->setVisible(visible);
  window_->PitcherSheet->setVisible(visible);
}

void QtGameScreen::SetCardCoversVisible(bool visible) {
  for (QFrame* cover : {window_->PitcherCover, window_->HitterCover}) {
    cover->setVisible(visible);
    // A cover hides its sheet only if it is stacked above it, so it is brought to the front each
    // time it is shown.
    if (visible) cover->raise();
  }
}

// ----------------------------------------------------- scoreboard, panels

void QtGameScreen::ShowLineupHeaders() {
  FrmTVR1& w = *window_;
  w.lb_rankings[0]->setText(Text(DefenseHeader(g_->state)));
  // A click on the label switches it between the batting club's division
  // standings and its averages. A club in no division list (an all-star
  // side) leaves the standings as they were.
  if (w.lb_rankings[1]->property(kTeamAveragesShown).toBool())
    w.lb_rankings[1]->setText(Text(TeamAveragesText(*g_, TrimBlanks(Batting(g_->state, sides::TeamName)))));
  else if (const auto standings = ShowDivisionStandings(*g_))
    w.lb_rankings[1]->setText(Text(*standings));
  ProcessEvents();
}

// Also run from the main window through RedrawLineupPanel. ReplayAveragesShown decides which
// averages the rows carry.
void QtGameScreen::ShowLineupPanel() {
  FrmTVR1& w = *window_;
  const std::array<LineupRow, 9> rows = LineupPanel(*g_, w.ReplayAveragesShown);
  for (int i = 0; i < 9; ++i) {
    // The colour is set for all nine rows on each call, which is what turns the previous batter's
    // green row white again.
    const QColor fore = BgrColor(rows[i].AtPlate ? colours::kGreen : colours::kWhite);
    const QString css = QString("color: %1;").arg(fore.name());
    w.lup[i]->setText(Text(rows[i].Player));
    w.bavg[i]->setText(Text(rows[i].Average));
    w.lup[i]->setStyleSheet(css);
    w.bavg[i]->setStyleSheet(css);
  }
}

void QtGameScreen::ShowDefensePanel() {
  FrmTVR1& w = *window_;
  const std::array<DefenseRow, 9> rows = DefensePanel(*g_);
  for (int k = 0; k < 9; ++k) w.ShowDefenseRow(k, Text(rows[k].Player), Text(rows[k].Ratings));
}

void QtGameScreen::ShowScoreboard() {
  PostLineScore();
  ShowScoreboardTexts();
}

void QtGameScreen::ShowBaseBoxText(int base, std::string_view text) {
  FrmTVR1& w = *window_;
  // Only first and second base are written here; another base number changes nothing. Third base
  // gets its text in ShowScoreboardTexts.
  if (base == 1) w.BASE1->setText(Text(text));
  if (base == 2) w.BASE2->setText(Text(text));
}

void QtGameScreen::PostLineScore() {
  FrmTVR1& w = *window_;
  // lineScore_ is kept between calls, so the update starts from the page shown last. The page
  // holds ten columns for each team.
  UpdateLineScorePage(*g_, lineScore_);
  for (int i = 0; i < 10; ++i) {
    w.VI[i]->setText(Text(lineScore_.Visitor[i]));
    w.HI[i]->setText(Text(lineScore_.Home[i]));
  }
}

void QtGameScreen::ShowFinalScoreboard() {
  GameState& s = g_->state;
  // Posted before the state is turned back below, so the line score comes from the real end of the
  // game in both cases.
  PostLineScore();
  // A game that ended with a third out has already turned to the next
  // half-inning. The screen shows the half-inning as it ended: three outs,
  // the side that batted last and the pitcher who got the last out.
  const bool endedWithThirdOut = s.GameOver == 1 && s.HalfInningStart == 1 && s.Outs == 0 && s.InningValue >= 0.5f;
  // A game that stops with the half-inning still open, as on a winning run, fails the test and is
  // drawn as it stands. The test for 0.5 keeps the step back below from making InningValue
  // negative.
  if (!endedWithThirdOut) {
    ShowScoreboardTexts();
    ShowLineupPanel();
    ShowDefensePanel();
    return;
  }
  // Copies the whole state and puts it back when the function is left, by an exception too. The
  // logic thus never sees the values set below, and anything else written to the state before then
  // is undone as well.
  struct Restore {
    GameState& state;
    const GameState kept;
    ~Restore() { state = kept; }
  } restore{s, s};
  // The sides have already changed, so the side now fielding is the one that batted last. If the
  // home team made the last out, the state has the visitors at bat, and this puts the home team
  // back at the plate.
  SetBattingSide(s, FieldingSide(s));
  // Half an inning is 0.5 here, so 10.0 goes back to 9.5.
  s.InningValue -= 0.5f;
  s.Outs = 3;
  // The headers name the two sides, so they are redrawn here, where the sides have been swapped
  // back.
  ShowLineupHeaders();
  ShowLineupPanel();
  ShowScoreboardTexts();
  ShowDefensePanel();
}

void QtGameScreen::ShowCardImageWindow(const std::string& player, const std::string& team) {
  tvr::ShowCardImageWindow(*g_, CardKind::Hitter, player, team, DialogParent());
}

void QtGameScreen::ShowScoreboardTexts() {
  FrmTVR1& w = *window_;
  const ScoreboardTexts t = ScoreboardFor(*g_);
  // BASE is indexed by the base's own number, hence 1 to 3 and not 0 to 2.
  w.BASE1->setText(Text(t.BASE[1]));
  w.BASE2->setText(Text(t.BASE[2]));
  w.BASE3->setText(Text(t.BASE[3]));
  w.VISITORT->setText(Text(t.VISITORT));
  w.HOMET->setText(Text(t.HOMET));
  w.RV->setText(Text(t.RV));
  w.RH->setText(Text(t.RH));
  w.HV->setText(Text(t.HV));
  w.HH->setText(Text(t.HH));
  w.EV->setText(Text(t.EV));
  w.EH->setText(Text(t.EH));
  w.TOUTS->setText(Text(t.TOUTS));

  const StatPanels p = BatterPitcherPanels(*g_);
  w.ShowStatPanels(p);
  std::array<std::string, 3> plays = p.Plays;
  // With no play of this game yet, the batter's line of ten games back.
  if (plays[0].empty() && plays[1].empty() && plays[2].empty()) {
    const std::vector<std::string> back = ShowLastTenGames(*g_);
    // Three lines fit, so further ones are dropped, and with fewer the remaining lines stay empty.
    for (size_t i = 0; i < back.size() && i < plays.size(); ++i) plays[i] = back[i];
  }
  w.picPlays->setText(Text(plays[0] + "\n" + plays[1] + "\n" + plays[2]));
  ProcessEvents();
}

void QtGameScreen::ShowBallpark() {
  FrmTVR1& w = *window_;
  GameState& s = g_->state;
  w.pic_ballpark->show();
  // The picture's name comes from the database: only letters and digits
  // may form it, so it cannot lead out of the BallParks folder.
  const std::string& id = g_->ParkCard.ImageId;
  // An id of 12 passes and leads to bp12.bmp. An empty id, or one with a dot or slash, fails; no
  // file is then looked for and the picture box is cleared. The lambda takes unsigned char because
  // isalnum is undefined for negative values.
  const bool safeName =
      !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
  QPixmap picture;
  if (safeName) {
    const fs::path file = ResolveCaseInsensitive(g_->dataRoot, fs::path("BallParks") / ("bp" + id + ".bmp"));
    picture.load(QString::fromStdString(file.string()));
  }
  if (picture.isNull())
    w.pic_ballpark->clear();
  else
    w.pic_ballpark->setPixmap(picture);

  // Works on a copy. If the read throws, the assignment does not take place and the copy keeps the
  // game's own record; g_->Weather is not changed in either case.
  WeatherRecord weather = g_->Weather;
  try {
    weather = ReadWeatherRecord(WeatherFilePath(g_->seasonFolder, s.HomeTeamName), s.LeagueSeasonCode);
  } catch (const std::exception&) {
    // The record read at the start of the game stands in.
  }
  w.lblWeather->setText(Text(weather.ParkName) + "\n" + Text(GetWindText(weather)) + "\n" +
                        " Temperature: " + QString::number(weather.Temperature) + QChar(0xB0));
}

// Redraws the whole screen from the state. The hitter's sheet is filled each time, the pitcher's
// only when something calls for it, so that its highlight otherwise survives.
void QtGameScreen::RefreshGameScreen() {
  FrmTVR1& w = *window_;
  Game& g = *g_;
  GameState& s = g.state;

  const CommentaryColours c = CommentaryTeamColours(s.TeamColorsOn, TrimBlanks(BattingTeamName(g)));
  w.txtPlayByPlay->setStyleSheet(
      QString("color: %1; background-color: %2;").arg(ToQColor(c.text).name(), ToQColor(c.back).name()));
  ShowLineupHeaders();
  // Also brings back the ballpark picture that ShowFieldingFlipCard hides; the flip card itself is
  // put away just below.
  ShowBallpark();
  w.Frame3->hide();
  w.flipc[0]->hide();
  w.flipc[2]->hide();

  // The pitcher on view belongs to the side in the field, so with the home team at bat the
  // visitors' count decides. If they have used 2 pitchers and 1 was shown, a new one has come in
  // and the sheet is redrawn. A new half-inning, a pending reload, an applied starter grade and
  // the very first drawing also call for it.
  const bool redrawPitcher = (s.HomeBatting == 1 && s.VisitorPitchersUsedCount != s.ShownVisitorPitchersUsedCount) ||
                             (s.VisitorBatting == 1 && s.HomePitchersUsedCount != s.ShownHomePitchersUsedCount) ||
                             s.HalfInningStart == 1 || s.PitcherCardReloadPending || s.StarterGradeApplied != 0 ||
                             !pitcherSheetDrawn_;
  if (redrawPitcher) {
    DrawSheet(*w.PitcherSheet, PitcherCardSheet(g));
    pitcherSheetDrawn_ = true;
    // The remembered highlight belonged to the sheet just replaced. Left set, it would make the
    // next clearing touch a cell of the new one.
    pitcherSheetHighlightCell_.reset();
    // Both are requests for one redraw; left set, they would cause another on each refresh.
    s.PitcherCardReloadPending = false;
    s.StarterGradeApplied = 0;
  }
  w.PitcherSheet->setVisible(!s.HidePlayerCardsOn);
  DrawSheet(*w.HitterSheet, HitterCardSheet(g));
  w.HitterSheet->setVisible(!s.HidePlayerCardsOn);
  ShowLineupPanel();
  ShowScoreboard();
  // Stored only after the comparison above, which needs the old counts. Both are taken over even
  // when no redraw was due, since the other side's pitcher is drawn anyway when the half-inning
  // changes.
  s.ShownVisitorPitchersUsedCount = s.VisitorPitchersUsedCount;
  s.ShownHomePitchersUsedCount = s.HomePitchersUsedCount;
  ShowDefensePanel();
  ProcessEvents();
}

// ------------------------------------------------------------- windows

void QtGameScreen::ShowMainWindow() {
  FrmTVR1& w = *window_;
  // The backdrop first, behind the main window; during an out-of-town run
  // it keeps out of sight.
  if (!backdrop_) {
    // The condition is looked up when the backdrop asks, not now, and so has to allow for no game
    // being attached yet. The main window gets a plain pointer; this class remains the owner.
    backdrop_ = std::make_unique<TVRFrame>([this] { return g_ != nullptr && g_->state.OutOfTownFlag; });
    w.Backdrop = backdrop_.get();
  }
  backdrop_->ShowBackdrop();
  // Centred as it comes up; once on the screen it stays where the person put it.
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr && !w.isVisible()) {
    const QRect area = screen->availableGeometry();
    w.move(area.center() - w.rect().center());
  }
  w.show();
  w.raise();
  w.activateWindow();
  ProcessEvents();
}

// While the main window is hidden, a dialog gets no parent and stands as a window of its own.
QWidget* QtGameScreen::DialogParent() { return window_->isVisible() ? window_.get() : nullptr; }

void QtGameScreen::OpenSettingsExitWindow(bool afterGame) {
  const std::unique_ptr<FrmTVR3> window = windows_.Make<FrmTVR3>(FrmTVR3::kId, *g_, DialogParent());
  if (afterGame) {
    // Drawn before exec(), which blocks until the window closes, so the final score is already up
    // behind it.
    ShowFinalScoreboard();
    window->PrepareForFinishedGame();
  }
  window->exec();
}

void QtGameScreen::ShowSettingsExitWindow() { OpenSettingsExitWindow(false); }

void QtGameScreen::ShowSettingsExitWindowAfterGame() { OpenSettingsExitWindow(true); }

void QtGameScreen::ShowExitGameWindow() { windows_.Make<DialogExit>(DialogExit::kId, *g_, window_.get())->exec(); }

bool QtGameScreen::ShowHitterSubstitutionWindow(int16_t side) {
  tvr::ShowHitterSubstitutionWindow(*g_, side, DialogParent());
  // True whether or not a player was changed; the result tells nothing about what the person did.
  return true;
}

bool QtGameScreen::ShowPitcherSubstitutionWindow(int16_t side) {
  // Opened without the menu: no Return to Sub Screen.
  tvr::ShowPitcherSubstitutionWindow(*g_, side, DialogParent(), /*menuButton=*/false);
  return true;
}

void QtGameScreen::ShowDefensiveChangeNotice() { tvr::ShowDefensiveChangeNotice(*g_, DialogParent()); }

void QtGameScreen::ShowSubstitutionMenu() { ShowSubstitutionMenuWindow(*g_, DialogParent()); }

// ------------------------------------------------------ manager questions

std::string QtGameScreen::AskManagerQuestion(ManagerQuestion window, std::string_view question, std::string_view) {
  // The id picks the kind of window to make, which is then handled through its base class. A
  // question that is neither a double steal nor a stretch for third gets FrmTVR9.
  const char* id = window == ManagerQuestion::DoubleSteal        ? FrmTVR24::kId
                   : window == ManagerQuestion::StretchForTriple ? FrmTVR25::kId
                                                                 : FrmTVR9::kId;
  const std::unique_ptr<QuestionWindow> dialog = windows_.Make<QuestionWindow>(id, *g_, window_.get());
  // Lets the person switch the main window's flip card frames while the question waits for its
  // answer.
  dialog->SetFlipCardToggle([this] { window_->ToggleFlipCardFrames(); });
  return dialog->Ask(question);
}

std::string QtGameScreen::AskDoubleStealBase(std::string_view question, std::string_view) {
  return windows_.Make<FrmTVR22>(FrmTVR22::kId, *g_, window_.get())->Ask(question);
}

bool QtGameScreen::AskStealQuestion(std::string_view question, bool) {
  // Only the exact answer Y means yes; another one, an empty one included, means no.
  return windows_.Make<FrmTVR63>(FrmTVR63::kId, *g_, window_.get())->Ask(question) == "Y";
}

bool QtGameScreen::AskBringInfieldIn() {
  return windows_.Make<FrmInfieldIn>(FrmInfieldIn::kId, *g_, window_.get())->Ask();
}

void QtGameScreen::ShowComputerManagerWindow(const ComputerManagerContents& contents) {
  // The window of the change being made is filled again (a batting order
  // that has just changed), not made afresh.
  if (!computerManagerWindow_) {
    computerManagerWindow_ = windows_.Make<FrmTVR14>(FrmTVR14::kId, *g_, window_.get());
    // Enter pressed in this window counts as Enter in the main window, so a running WaitForEnter
    // ends whichever of the two has the keyboard.
    QObject::connect(computerManagerWindow_.get(), &FrmTVR14::EnterPressed, window_.get(), [this] {
      window_->EnterPressed = true;
      waits_.Notify();
    });
  }
  computerManagerWindow_->Fill(contents);
  computerManagerWindow_->show();
  ProcessEvents();
}

void QtGameScreen::CloseComputerManagerWindow() { computerManagerWindow_.reset(); }

// ------------------------------------------------------------ the charts

void QtGameScreen::EnterFromWindow() {
  // Shared by the chart, ballpark card and card prompt windows. The flag is set before Notify,
  // because the woken wait tests it. With no wait running the flag does no harm: WaitForEnter
  // clears it before it starts.
  window_->EnterPressed = true;
  waits_.Notify();
}

void QtGameScreen::ReportMissingPicture(const std::string& file) {
  // insert() reports false for a name already in the set, so each file is reported once in this
  // screen's lifetime, however often its window is opened.
  if (!reportedPictures_.insert(file).second) return;
  // Made with new because the modeless box outlives this call; it deletes itself when closed.
  // Being modeless, it leaves the other windows usable, also during a wait for Enter.
  auto* box = new QMessageBox(
      QMessageBox::Warning, "TVR",
      QString("The picture %1 could not be loaded; its window stays empty.").arg(QString::fromStdString(file)),
      QMessageBox::Ok, window_.get());
  box->setObjectName("MissingPictureMessage");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
}

void QtGameScreen::ShowChart(int16_t chartNumber) {
  // A window still shown keeps its place; a new one opens at the main
  // window's top-left corner.
  if (!chartWindow_) {
    chartWindow_ = std::make_unique<FrmCharts>(window_.get());
    chartWindow_->OnEnter = [this] { EnterFromWindow(); };
    chartWindow_->OnFlipCardKey = [this] { window_->ToggleFlipCardFrames(); };
    chartWindow_->move(window_->frameGeometry().topLeft());
  }
  const std::optional<ChartTableEntry> entry = LookUpChart(chartNumber);
  std::string file;
  // A chart number not in the table leaves the name empty and the size 0 by 0. The window still
  // opens, but no missing picture is reported, since none was named.
  if (entry) file = ResolveCaseInsensitive(g_->dataRoot, fs::path(entry->pictureFile)).string();
  const bool loaded = chartWindow_->ShowPicture(file, entry ? entry->clientWidth : 0, entry ? entry->clientHeight : 0);
  chartWindow_->show();
  if (entry && !loaded) ReportMissingPicture(file);
  ProcessEvents();
}

void QtGameScreen::InvertChartRectangle(int left, int top, int width, int height) {
  if (chartWindow_) chartWindow_->InvertRectangle(left, top, width, height);
}

void QtGameScreen::CloseChart() { chartWindow_.reset(); }

void QtGameScreen::ShowBallParkCard(int column, int bpValue) {
  if (g_->database == nullptr) return;
  const GameState& s = g_->state;
  BallParkCardView card;
  // Read before the window is made or filled, so a failed read leaves a card already on the screen
  // as it was.
  try {
    card = ReadBallParkCardView(*g_->database, s.HomeTeamName, s.LeagueSeasonCode, s.HomeLeague);
  } catch (const std::exception& e) {
    ReportMissingPicture(e.what());
    return;
  }
  if (!ballParkCardWindow_) {
    ballParkCardWindow_ = std::make_unique<FrmTVR59>(window_.get());
    ballParkCardWindow_->OnEnter = [this] { EnterFromWindow(); };
    ballParkCardWindow_->move(window_->frameGeometry().topLeft());
  }
  // Fill draws what it can and returns the files it could not find; each is reported while the
  // card is shown all the same.
  for (const fs::path& missing : ballParkCardWindow_->Fill(card, column, bpValue, g_->dataRoot))
    ReportMissingPicture(missing.string());
  ballParkCardWindow_->show();
  ballParkCardWindow_->raise();
  ProcessEvents();
}

void QtGameScreen::CloseBallParkCard() {
  // The Enter that dismissed the card must not be left standing for other code that looks at the
  // flag.
  window_->EnterPressed = false;
  ballParkCardWindow_.reset();
}

void QtGameScreen::ShowBallParkCardFromMenu() { ShowBallParkCard(0, 0); }

void QtGameScreen::HighlightFlipCardLabel(std::string_view control, int index) {
  window_->FlipCards.SetLabelBackground(control, index, QColor(255, 255, 0));
  ProcessEvents();
}

void QtGameScreen::ShowHittingFlipCard(const HittingFlipCard& card, bool pitcherDieOffFlipCardOn) {
  FrmTVR1& w = *window_;
  w.Frame3->show();
  w.Frame3->raise();
  // Both frames are hidden while the card is filled, and only the hitting frame comes back, so the
  // two kinds of card never show together.
  w.flipc[0]->hide();
  w.flipc[2]->hide();
  w.FlipCards.FillHitting(card, pitcherDieOffFlipCardOn);
  w.flipc[2]->show();
  ProcessEvents();
}

void QtGameScreen::ShowFieldingFlipCard(const FieldingFlipCardRow& row, bool autoStealShown) {
  FrmTVR1& w = *window_;
  w.FlipCards.FillFielding(row, autoStealShown);
  w.Frame3->show();
  w.Frame3->raise();
  w.flipc[2]->hide();
  w.flipc[0]->show();
  // The picture stays hidden until ShowBallpark runs again, which happens at the next
  // RefreshGameScreen. The hitting card leaves it alone.
  w.pic_ballpark->hide();
  ProcessEvents();
}

void QtGameScreen::ShowPlayerCardPrompt(bool visible) {
  if (!visible) {
    // Destroyed, not just hidden; the next request builds a new prompt and connects its Enter key
    // again.
    playerCardPrompt_.reset();
    return;
  }
  if (!playerCardPrompt_) {
    playerCardPrompt_ = std::make_unique<FrmPlayerCardPrompt>(window_.get());
    playerCardPrompt_->OnEnter = [this] { EnterFromWindow(); };
  }
  playerCardPrompt_->ShowCentred();
  ProcessEvents();
}

// ---------------------------------------------------------- quick play

void QtGameScreen::LoadQuickPlayLinescore() { quickPlayLineScore_.Load(*g_); }

void QtGameScreen::RefreshQuickPlayLinescore() { quickPlayLineScore_.Refresh(*g_); }

void QtGameScreen::CloseQuickPlayWindows() { quickPlayLineScore_.Close(); }

// ------------------------------------------------------------------ game

LoopOutcome PlayGameOnScreen(Game& g, QtGameScreen& screen) {
  // Runs the game until it ends or a close request stops it. Each close request leads to the Exit
  // Game window, and unless that sets ProgramEndRequested, play goes on.
  LoopOutcome outcome = StartGameProgram(g);
  while (outcome == LoopOutcome::CloseRequested && !g.ProgramEndRequested) {
    // The Exit Game window's two ways out both end GAME.
    screen.ShowExitGameWindow();
    if (g.ProgramEndRequested) break;
    // Must be cleared before play resumes. With it still set, Closing() would stay true, each wait
    // would return at once and no decision could be made.
    screen.Window().CloseRequested = false;
    // Play resumes at the defense's decision, so a choice cut short by the close request is asked
    // for again.
    outcome = RunPlateAppearanceLoop(g, LoopStep::AwaitDefenseDecision);
  }
  // Comes before close(), so that this closing is let through and not taken as one more request
  // from the person.
  screen.Window().AllowClose();
  screen.Window().close();
  return outcome;
}

}  // namespace tvr
