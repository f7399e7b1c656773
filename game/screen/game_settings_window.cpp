/*
 * Builds the modal settings dialog and carries its values between the controls, the shared
 * GameState and the play speed file. Every show event reloads the controls, first managers and
 * dice, then speeds, then options. Changes reach the game by two routes: option boxes and the
 * steal choice write on the click, while managers, dice and speeds wait for "Apply Settings".
 * Closing the window any other way therefore drops the second kind but keeps the first.
 */
#include "game/screen/game_settings_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <exception>
#include <functional>

#include "common/storage/file_io.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "game/engine/play_speed.h"
#include "game/engine/timings.h"

namespace tvr {

namespace {

// Vertical distance in pixels from one row of controls to the next within a frame.
constexpr int kLine = 22;

// The window's rows: radio buttons 170 pixels wide, check boxes across their
// frame.
QRadioButton* Radio(QWidget* frame, QButtonGroup* group, const char* text, int left, int top) {
  return MakeRadioButton(frame, group, text, QRect(left, top, 182, 20));
}

// The width is taken from the frame, so the frame must already have its final geometry when this
// is called.
QCheckBox* Check(QWidget* frame, const char* text, int top) {
  return MakeCheckBox(frame, text, QRect(12, top, frame->width() - 20, 20));
}

// An arrow click and a page click move the bar by the same step, but dragging can stop between
// steps. The minimum is only a starting value until LoadSpeedSettings puts in the game's speed.
QScrollBar* SpeedBar(QWidget* frame, int top) {
  auto* bar = new QScrollBar(Qt::Horizontal, frame);
  bar->setGeometry(12, top, frame->width() - 24, 18);
  bar->setRange(kMinPlaySpeed, kMaxPlaySpeed);
  bar->setSingleStep(kPlaySpeedStep);
  bar->setPageStep(kPlaySpeedStep);
  bar->setValue(kMinPlaySpeed);
  return bar;
}

}  // namespace

std::string SpeedSeconds(int milliseconds) {
  // "#.0": tenths of a second, rounded, with no leading zero.
  const int tenths = (milliseconds + 50) / 100;
  const int whole = tenths / 10;
  return (whole == 0 ? std::string() : std::to_string(whole)) + "." + std::to_string(tenths % 10) + " Seconds";
}

FrmTVR4::FrmTVR4(Game& g, QWidget* parent) : QDialog(parent), g_(g) {
  setObjectName("FrmTVR4");
  setWindowTitle(kTitle);
  SetWindowFrame(*this, {.movable = false});
  setModal(true);
  setFixedSize(TwipsSize(11205, 7950));
  CentreOnScreen(this);  // not over Settings/Exit, wherever that was moved

  // Team settings: the dice pair and the three managers of each side.
  QGroupBox* team = MakeGroupBox(this, " Team Settings", QRect(8, 6, 360, 252));
  // The members are references to the dialog's own pointers, so one loop can create the controls
  // of both sides and store them in the right members.
  struct SideControls {
    QLabel*& name;
    QRadioButton*& manualDice;
    QRadioButton*& computerDice;
    QRadioButton*& computerManager;
    QRadioButton*& semiComputerManager;
    QRadioButton*& humanManager;
    int top;
  };
  for (const SideControls& side :
       {SideControls{VISITORM, ManualDiceRollVisitor, ComputerDiceVisitor, VisitorComputerManager,
                     VisitorSemiComputerManager, VisitorHumanManager, 22},
        SideControls{HOMEM, ManualDiceRollhome, ComputerDiceHome, HomeComputerManager, HomeSemiComputerManager,
                     HomeHumanManager, 138}}) {
    side.name = MakeLabel(team, QRect(12, side.top, 336, 20));
    QFont bold = side.name->font();
    bold.setBold(true);
    side.name->setFont(bold);
    // Dice and managers need a group each: radio buttons under the same parent would otherwise
    // exclude one another, and picking a manager would clear the dice choice.
    auto* dice = new QButtonGroup(team);
    side.manualDice = Radio(team, dice, "Manual Dice Roll", 12, side.top + kLine);
    side.computerDice = Radio(team, dice, "Computer Dice Roll", 12, side.top + 2 * kLine);
    auto* managers = new QButtonGroup(team);
    side.computerManager = Radio(team, managers, "Computer Manager", 180, side.top + kLine);
    side.semiComputerManager = Radio(team, managers, "Semi Computer Manager", 180, side.top + 2 * kLine);
    side.humanManager = Radio(team, managers, "Human Manager", 180, side.top + 3 * kLine);
  }

  QGroupBox* speeds = MakeGroupBox(this, "Play by Play and Chart Speeds", QRect(376, 6, 363, 252));
  LblGames = MakeLabel(speeds, QRect(12, 22, 300, 18));
  GAMES = SpeedBar(speeds, 42);
  LblCharts = MakeLabel(speeds, QRect(12, 72, 300, 18));
  CHARTS = SpeedBar(speeds, 92);
  // Connected only after both bars and both labels exist, because ShowSpeedCaptions reads and
  // writes all four whichever bar moved.
  connect(GAMES, &QScrollBar::valueChanged, this, [this] { ShowSpeedCaptions(); });
  connect(CHARTS, &QScrollBar::valueChanged, this, [this] { ShowSpeedCaptions(); });
  chkPlayByPlayText = Check(speeds, "Play by Play Text", 130);
  ChkChartControl = Check(speeds, "Manual Charts ", 130 + kLine);
  chbxAbbreviationchart = Check(speeds, "Abbreviation Chart ", 130 + 2 * kLine);

  QGroupBox* park = MakeGroupBox(this, "Ball Park Affects", QRect(8, 264, 232, 94));
  ChkOBPA = Check(park, "Park Affects", 22);
  chbxHomerunLocatorCharts = Check(park, "Homerun Locator Charts", 22 + kLine);
  chbxHRReroll = Check(park, "Homerun Reroll", 22 + 2 * kLine);
  QGroupBox* color = MakeGroupBox(this, "Color", QRect(246, 264, 232, 94));
  chkHighColor = Check(color, "High Color Setting(>256)", 22);
  ckbx_teamcolors = Check(color, "Team Colors", 22 + kLine);
  chkbxNormalPlay = Check(MakeGroupBox(this, "Normal Play", QRect(8, 364, 232, 48)), "Normal Play as default", 20);
  chkPlayerCards = Check(MakeGroupBox(this, "Player Cards", QRect(246, 364, 232, 48)), "Hide Player Cards", 20);
  ck_diceanimation = Check(MakeGroupBox(this, "Animation", QRect(8, 418, 232, 48)), "Computer Dice Animation", 20);
  chbx_boxscore = Check(MakeGroupBox(this, "Box Score", QRect(246, 418, 232, 48)), "Box Score Prompt", 20);

  QGroupBox* optional = MakeGroupBox(this, "Optional Settings", QRect(484, 264, 255, 118));
  chbxPitcherDieOffFlipcard = Check(optional, "Pitcher Die off Flipcard", 22);
  auto* steal = new QButtonGroup(optional);
  rbtAutoStealOff = Radio(optional, steal, "Auto Steal Off", 12, 22 + kLine);
  rbtAutoSteal = Radio(optional, steal, "Auto Steal ( Full Description )", 12, 22 + 2 * kLine);
  rbtAutoStealMin = Radio(optional, steal, "Auto Steal ( Minimal Description )", 12, 22 + 3 * kLine);
  // The steal captions are longer than the others, so these buttons are widened beyond what Radio
  // gives.
  for (QRadioButton* radio : {rbtAutoStealOff, rbtAutoSteal, rbtAutoStealMin}) radio->setFixedWidth(240);

  DMANAGERS = MakeButton(this, "Apply Settings", QRect(532, 424, 160, 36));
  // The dialog closes even if the speeds could not be written, since SavePlaySpeed reports that
  // failure itself and returns normally.
  connect(DMANAGERS, &QPushButton::clicked, this, [this] {
    ApplyManagerSettings();
    SavePlaySpeed();
    accept();
  });

  // Option boxes write their item as soon as they are clicked.
  GameState& s = g_.state;
  // Pairs each box with the address of its flag in the game's state, so the Game must outlive this
  // dialog. A new option needs an entry here and in LoadOptionSettings, or it will be saved but
  // not shown, or the reverse.
  const std::pair<QCheckBox*, bool*> options[] = {
      {chkPlayByPlayText, &s.AnnouncerTextOn},
      {ChkChartControl, &s.ManualChartsOn},
      {chbxAbbreviationchart, &s.AbbreviationChartOn},
      {ChkOBPA, &s.ParkEffectsOn},
      {chbxHomerunLocatorCharts, &s.HomerunLocatorChartsOn},
      {chbxHRReroll, &s.HomerunRerollOn},
      {chkHighColor, &s.HighColorOn},
      {ckbx_teamcolors, &s.TeamColorsOn},
      {chkbxNormalPlay, &s.NormalPlayDefault},
      {chkPlayerCards, &s.HidePlayerCardsOn},
      {ck_diceanimation, &s.DiceAnimationOn},
      {chbx_boxscore, &s.BoxScorePromptOn},
      {chbxPitcherDieOffFlipcard, &s.PitcherDieOffFlipCardOn},
  };
  // `clicked` comes from the user, not from setChecked, so loading the boxes never writes back to
  // the state. The lambda copies the pointer because the table is gone once the constructor
  // returns.
  for (const auto& [box, item] : options) connect(box, &QCheckBox::clicked, this, [item](bool on) { *item = on; });
  // The three steal buttons set both flags each time, so at most one is on after a click; "off" is
  // both false.
  connect(rbtAutoSteal, &QRadioButton::clicked, this, [&s] {
    s.AutoStealFull = true;
    s.AutoStealMinimal = false;
  });
  connect(rbtAutoStealMin, &QRadioButton::clicked, this, [&s] {
    s.AutoStealFull = false;
    s.AutoStealMinimal = true;
  });
  connect(rbtAutoStealOff, &QRadioButton::clicked, this, [&s] {
    s.AutoStealFull = false;
    s.AutoStealMinimal = false;
  });
  // The bars got their first value before the signals were connected, so the captions have to be
  // filled once by hand.
  ShowSpeedCaptions();
}

// Manager, dice and speed choices that were not applied are overwritten here by what the game
// holds.
void FrmTVR4::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  LoadManagerSettings();
  LoadSpeedSettings();
  LoadOptionSettings();
}

void FrmTVR4::keyPressEvent(QKeyEvent* event) {
  // Escape does not close the window; its close box does.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FrmTVR4::LoadManagerSettings() {
  const GameState& s = g_.state;
  VISITORM->setText(Text(TrimBlanks(s.VisitorTeamName)));
  HOMEM->setText(Text(TrimBlanks(s.HomeTeamName)));
  (s.VisitorManualDice ? ManualDiceRollVisitor : ComputerDiceVisitor)->setChecked(true);
  (s.HomeManualDice ? ManualDiceRollhome : ComputerDiceHome)->setChecked(true);
  // The semi flag counts only together with the computer flag: computer and semi gives the semi
  // button, computer alone the full one, and without computer the side is human whatever the semi
  // flag says.
  auto manager = [](bool computer, bool semi, QRadioButton* c, QRadioButton* sc, QRadioButton* h) {
    return computer ? (semi ? sc : c) : h;
  };
  manager(s.VisitorComputerManaged, s.VisitorSemiComputer, VisitorComputerManager, VisitorSemiComputerManager,
          VisitorHumanManager)
      ->setChecked(true);
  manager(s.HomeComputerManaged, s.HomeSemiComputer, HomeComputerManager, HomeSemiComputerManager, HomeHumanManager)
      ->setChecked(true);
  // Lets pending events run before LoadSpeedSettings reads the file and possibly opens a message
  // box.
  QApplication::processEvents();
}

void FrmTVR4::ShowSpeedCaptions() {
  LblGames->setText(Text("Play by Play Speed: " + SpeedSeconds(GAMES->value())));
  LblCharts->setText(Text("Chart Book Speed: " + SpeedSeconds(CHARTS->value())));
}

// Shows the message through the game's screen interface, as a warning that changes no setting
// itself.
void FrmTVR4::Refuse(const std::string& message) {
  g_.screen.ShowMessageBox(message, "TVR", GameScreen::MessageIcon::Exclamation);
}

void FrmTVR4::LoadSpeedSettings() {
  // A bar set to the value it already has sends no signal, so the captions are not left to the
  // bars alone.
  ShowSpeedCaptions();
  // The speeds of the file replace the game's; a missing file is passed over
  // silently and a damaged one is named. A file holding the play-by-play speed
  // alone gives that one, silently, and the game keeps its chart speed. A
  // speed outside 100..5000 is refused and named, and the game keeps its own:
  // a pause of zero or of minutes is never taken.
  GameState& s = g_.state;
  // This takes place on showing, so speeds from the file are in force even when the window is
  // closed without applying.
  const PlaySpeedFile file = ReadPlaySpeedFile(g_.dataRoot);
  if (file.status == PlaySpeedFile::Status::Damaged) Refuse(file.Problem + "; the game keeps its speeds.");
  if (file.status == PlaySpeedFile::Status::Read || file.status == PlaySpeedFile::Status::FirstOnly) {
    std::string refused;
    // Takes over a speed in range, otherwise leaves `item` alone and adds a line to `refused`. Two
    // bad speeds are thereby reported in one message box instead of two.
    const auto take = [&](int32_t value, int32_t& item, const char* which) {
      if (IsPlaySpeedInRange(value))
        item = value;
      else
        refused += (refused.empty() ? "" : "\n") + PlaySpeedOutOfRangeMessage(file.file, which, value);
    };
    take(file.Announcer, s.AnnouncerSpeed, "play-by-play");
    // With FirstOnly the file has no chart speed, so `file.Chart` must not be looked at.
    if (file.status == PlaySpeedFile::Status::Read) take(file.Chart, s.ChartSpeed, "chart");
    if (!refused.empty()) Refuse(refused);
  }
  // The bars show the game's speeds; one they cannot hold (quick play) leaves
  // its bar as it was.
  for (const auto& [value, bar] : {std::pair{s.AnnouncerSpeed, GAMES}, std::pair{s.ChartSpeed, CHARTS}})
    if (IsPlaySpeedInRange(value)) bar->setValue(value);
}

void FrmTVR4::LoadOptionSettings() {
  const GameState& s = g_.state;
  const std::pair<QCheckBox*, bool> options[] = {
      {chkPlayByPlayText, s.AnnouncerTextOn},
      {ChkChartControl, s.ManualChartsOn},
      {chbxAbbreviationchart, s.AbbreviationChartOn},
      {ChkOBPA, s.ParkEffectsOn},
      {chbxHomerunLocatorCharts, s.HomerunLocatorChartsOn},
      {chbxHRReroll, s.HomerunRerollOn},
      {chkHighColor, s.HighColorOn},
      {ckbx_teamcolors, s.TeamColorsOn},
      {chkbxNormalPlay, s.NormalPlayDefault},
      {chkPlayerCards, s.HidePlayerCardsOn},
      {ck_diceanimation, s.DiceAnimationOn},
      {chbx_boxscore, s.BoxScorePromptOn},
      {chbxPitcherDieOffFlipcard, s.PitcherDieOffFlipCardOn},
  };
  // Only `clicked` is connected, so setting the boxes here does not run the handlers that write
  // the state.
  for (const auto& [box, on] : options) box->setChecked(on);
  // Should both flags be on, the full description wins and the minimal one is not shown as chosen.
  if (s.AutoStealFull)
    rbtAutoSteal->setChecked(true);
  else if (s.AutoStealMinimal)
    rbtAutoStealMin->setChecked(true);
  else
    rbtAutoStealOff->setChecked(true);
}

// The inverse of LoadManagerSettings. A semi computer manager sets both flags, a full one only the
// computer flag and a human neither, so code that asks just for the computer flag sees both
// computer kinds.
void FrmTVR4::ApplyManagerSettings() {
  GameState& s = g_.state;
  s.VisitorComputerManaged = VisitorComputerManager->isChecked() || VisitorSemiComputerManager->isChecked();
  s.VisitorSemiComputer = VisitorSemiComputerManager->isChecked();
  s.HomeComputerManaged = HomeComputerManager->isChecked() || HomeSemiComputerManager->isChecked();
  s.HomeSemiComputer = HomeSemiComputerManager->isChecked();
  s.HomeManualDice = ManualDiceRollhome->isChecked();
  s.VisitorManualDice = ManualDiceRollVisitor->isChecked();
}

void FrmTVR4::SavePlaySpeed() {
  GameState& s = g_.state;
  // The state takes whatever the bars show. A game speed the bars could not hold is therefore
  // replaced on applying by the value its bar was left at.
  s.AnnouncerSpeed = GAMES->value();
  s.ChartSpeed = CHARTS->value();
  try {
    // Written after the state is set, so a failure here leaves the game already running at the new
    // speeds.
    WritePlaySpeed(g_.dataRoot, s.AnnouncerSpeed, s.ChartSpeed);
  } catch (const std::exception& e) {
    // The game goes on at the chosen speeds; only the file keeps its old ones.
    Refuse(std::string("The play speeds could not be saved: ") + e.what());
  }
  QApplication::processEvents();
}

// exec blocks until the window closes, so the dialog can live on the stack. Its result is ignored
// because the handlers have already written the choices into `g`.
void ShowGameSettingsWindow(Game& g, QWidget* parent) {
  FrmTVR4 window(g, parent);
  window.exec();
}

}  // namespace tvr
