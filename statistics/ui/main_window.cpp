/*
 * Builds the statistics program's main window and carries out its menu and toolbar commands on one
 * current season. Choosing a season in the list writes it to activeDir and to the shared
 * StatsProgram, which the commands then read. Commands that need a season or a game pass through
 * guards first, then ask for confirmation where data would change, and only then call the posting,
 * database or launcher service. Failures come back as text or exceptions and end as a message to
 * the user. Closing the window discards an all-star game's lines, lets the root go and closes the
 * backdrop, in that order.
 */
#include "statistics/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QStyle>
#include <QToolBar>
#include <exception>

#include "common/formats/game_state_file.h"
#include "common/formats/season_catalogue.h"
#include "common/process/root_lock.h"
#include "common/storage/file_io.h"
#include "common/ui/about_box.h"
#include "common/ui/box_score_window.h"
#include "common/ui/hand_back.h"
#include "common/ui/message_boxes.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "statistics/leaders/leaders_file.h"
#include "statistics/posting/box_score_page.h"
#include "statistics/reports/season_clear.h"
#include "statistics/ui/progress_window.h"
#include "statistics/ui/score_sheet_window.h"

namespace tvr::stats {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTvr = "TVR";
constexpr const char* kAreYouSure = "Are You Sure?";

// The progress window for the length of a command; the main window takes no
// input meanwhile, so no second command starts inside the first. After an
// out-of-town run it is never shown; the command writes its lines and its
// progress into it all the same.
class ProgressScope {
 public:
  ProgressScope(QWidget* owner, const char* message, bool outOfTown) : owner_(owner), window_(owner) {
    owner_->setEnabled(false);
    if (!outOfTown) window_.show();  // in the middle of the screen, wherever the main window was moved
    window_.SetMessage(message);
  }
  // Runs when the command's inner block ends, also when an exception leaves it. The commands
  // report trouble after that block, so the message appears over an enabled window with the
  // progress window gone.
  ~ProgressScope() {
    window_.close();
    owner_->setEnabled(true);
  }
  FrmSta11& Window() { return window_; }

 private:
  QWidget* owner_;
  FrmSta11 window_;
};

}  // namespace

void QtMainWindowPrompts::Inform(QWidget* parent, const QString& title, const QString& text) {
  ShowMessageBox(parent, QMessageBox::Information, title, text);
}

bool QtMainWindowPrompts::AskYesNo(QWidget* parent, const QString& title, const QString& text) {
  // The tvr:: is needed: the bare name would find this member function instead of the free one.
  return tvr::AskYesNo(parent, QMessageBox::Question, title, text);
}

std::optional<std::string> SeasonChooserText(int leagueSeasonCode) {
  const auto season = FindLeagueSeason(leagueSeasonCode);
  if (!season) return std::nullopt;
  return std::to_string(season->year) + " " + LeagueAbbreviation(season->league);
}

std::vector<std::string> SeasonChooserItems(const fs::path& dataRoot) {
  std::vector<std::string> items{FrmSta1::kSelectSeason};
  for (int year : SeasonYearsNewestFirst()) {
    const auto nl = LeagueSeasonCodeOf(year, League::National);
    const auto al = LeagueSeasonCodeOf(year, League::American);
    // A year is offered only with both of its leagues, because one season folder serves the two
    // entries added below.
    if (!nl || !al) continue;
    // Names in the data root are matched without regard to case: "tvr95" finds "TVR95".
    const std::string entry = ToLowerAscii(SeasonFolderName(*FindLeagueSeason(*nl)));
    // With an error code, exists() does not throw; a folder that cannot be examined counts as not
    // installed.
    std::error_code ec;
    if (!fs::exists(ResolveCaseInsensitive(dataRoot, entry), ec)) continue;
    items.push_back(*SeasonChooserText(*nl));
    items.push_back(*SeasonChooserText(*al));
  }
  return items;
}

FrmSta1::FrmSta1(StatsProgram& program, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), p_(program), services_(services) {
  setObjectName("FrmSta1");
  setWindowTitle(kTitle);
  SetWindowFrame(*this, {.minimizeBox = true});
  setFixedSize(TwipsSize(15270, 11220));
  CentreOnScreen(this);
  setFont(MakeFont("MS Sans Serif", 8.25, true));

  QMenuBar* bar = menuBar();
  mnuMenu = bar->addMenu("Menu");
  gstatsitem = mnuMenu->addMenu("Game Stats");
  pgstatitem = gstatsitem->addAction("Show Box Score");
  mnuScoreSheet = gstatsitem->addAction("Show Score Sheet");
  gstatsitem->addSeparator();
  sgameitem = gstatsitem->addAction("Save Game Stats");
  cgstatitem = gstatsitem->addAction("Clear Game Stats");
  mnuMenu->addSeparator();
  sitem = mnuMenu->addAction("Season Stats");
  mnuMenu->addSeparator();
  cssitem = mnuMenu->addAction("Clear Season Stats");
  mnuMenu->addSeparator();
  mnuStatsUtility = mnuMenu->addMenu("Stats Utility");
  mnuBGEdits = mnuStatsUtility->addAction("Board Game Stats / Edit Stats");
  mnuMenu->addSeparator();
  PGITEM = mnuMenu->addAction("Diveved");
  mnuMenu->addSeparator();
  mnuExit = mnuMenu->addAction("Exit");
  mnuHelp = bar->addAction("Help");
  mnuAbout = bar->addAction("About");

  // Toolbar1: buttons 1 and 3 carry no command; the two commands show their
  // picture above their name; the season chooser sits to the right of the
  // buttons.
  Toolbar1 = addToolBar("Toolbar1");
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->setMovable(false);
  Toolbar1->setFixedHeight(Twips(840));
  Toolbar1->setIconSize(QSize(24, 24));
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  Toolbar1->addSeparator();
  toolbarButtons_[2] = Toolbar1->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), "Exit");
  Toolbar1->addSeparator();
  toolbarButtons_[4] = Toolbar1->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), "Season Stats");
  auto* chooser = new QWidget(Toolbar1);
  auto* row = new QHBoxLayout(chooser);
  row->setContentsMargins(Twips(300), 0, 0, 0);
  Text1 = new QLineEdit("Select Season:", chooser);
  Text1->setObjectName("Text1");
  Text1->setReadOnly(true);
  Text1->setFrame(false);
  Text1->setFocusPolicy(Qt::NoFocus);
  Text1->setFont(MakeFont("Arial", 10.5));
  // Measured after the font is set, since the width depends on it; the 12 extra pixels leave room
  // around the text.
  Text1->setFixedWidth(QFontMetrics(Text1->font()).horizontalAdvance(Text1->text()) + 12);
  // The read-only field takes the button colour as its background, so it reads as a label beside
  // the chooser.
  QPalette face = Text1->palette();
  face.setColor(QPalette::Base, face.color(QPalette::Button));
  Text1->setPalette(face);
  ComboSeason = new QComboBox(chooser);
  ComboSeason->setObjectName("ComboSeason");
  ComboSeason->setEditable(false);
  ComboSeason->setFont(MakeFont("Arial", 10.5));
  ComboSeason->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  ComboSeason->setMinimumWidth(Twips(1800));
  row->addWidget(Text1);
  row->addWidget(ComboSeason);
  row->addStretch();
  Toolbar1->addWidget(chooser);
  // An empty widget that only marks out the area below the menu and toolbar; paintEvent takes the
  // cover's position from it, and the cover shows through it.
  setCentralWidget(new QWidget(this));

  connect(pgstatitem, &QAction::triggered, this, [this] { ShowBoxScore(); });
  connect(mnuScoreSheet, &QAction::triggered, this, [this] { ShowScoreSheet(); });
  connect(sgameitem, &QAction::triggered, this, [this] { SaveGameStats(); });
  connect(cgstatitem, &QAction::triggered, this, [this] { ClearGameStats(); });
  // The guard stands here because SeasonStats() has none of its own; the toolbar's path is guarded
  // in ToolbarClicked().
  connect(sitem, &QAction::triggered, this, [this] {
    if (SeasonGuard()) SeasonStats();
  });
  connect(cssitem, &QAction::triggered, this, [this] { ClearSeasonStats(); });
  connect(mnuBGEdits, &QAction::triggered, this, [this] { BoardGameStats(); });
  connect(PGITEM, &QAction::triggered, this, [this] { Diveved(); });
  connect(mnuExit, &QAction::triggered, this, [this] { EndProgram(); });
  connect(mnuHelp, &QAction::triggered, this, [this] { Help(); });
  connect(mnuAbout, &QAction::triggered, this, [this] { About(); });
  for (int index : {2, 4})
    connect(toolbarButtons_[index], &QAction::triggered, this, [this, index] { ToolbarClicked(index); });
  // This signal also fires when code changes the selection, not just the user. That is why
  // FillSeasonList() and SelectSeasonInList() block the chooser's signals; without that, showing a
  // season would rewrite activeDir.
  connect(ComboSeason, &QComboBox::currentTextChanged, this, [this](const QString& text) { SeasonChosen(text); });

  // Load. The cover is optional: without it the window shows its plain background.
  if (p_.handOff.OutOfTownFlag) setVisible(false);
  const fs::path coverFile = ResolveCaseInsensitive(p_.dataRoot, "TVRCoverNoTitle.gif");
  cover_.load(QString::fromStdString(coverFile.string()));
  FillSeasonList();
}

FrmSta1::~FrmSta1() = default;

// The array has five slots that start as null and only 2 and 4 are filled, so 0, 1 and 3 give
// nullptr just as an index outside the array does.
QAction* FrmSta1::Toolbar1Button(int index) const {
  if (index < 0 || index >= static_cast<int>(toolbarButtons_.size())) return nullptr;
  return toolbarButtons_[index];
}

void FrmSta1::FillSeasonList() {
  // Filling is no choice: activeDir stays as it is.
  const QSignalBlocker quiet(ComboSeason);
  ComboSeason->clear();
  for (const std::string& item : SeasonChooserItems(p_.dataRoot)) ComboSeason->addItem(Text(item));
  ComboSeason->setCurrentIndex(0);
}

// The selection also stays as it was when the code is valid but its season is not installed, as
// findText() then gives -1. The program keeps its season code in that case, yet the guard still
// asks for a choice.
void FrmSta1::SelectSeasonInList() {
  const auto text = SeasonChooserText(p_.LeagueSeasonCode);
  if (!text) return;
  const int index = ComboSeason->findText(Text(*text));
  if (index < 0) return;
  // Showing the season read at start-up chooses nothing new.
  const QSignalBlocker quiet(ComboSeason);
  ComboSeason->setCurrentIndex(index);
}

void FrmSta1::HideGamePostingItems() {
  sgameitem->setVisible(false);
  cgstatitem->setVisible(false);
}

// Goes by the text shown, not by the program's season code. After a return to "Select Season" the
// code still holds the last season, but guarded commands are refused.
bool FrmSta1::NoSeasonChosen() const { return ComboSeason->currentText() == kSelectSeason; }

void FrmSta1::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  if (cover_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(centralWidget()->geometry().topLeft(), cover_);
}

void FrmSta1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Minimising and restoring both arrive as this event, so the backdrop is told of either through
  // the one call.
  if (event->type() == QEvent::WindowStateChange && services_.backdrop != nullptr)
    services_.backdrop->FollowMainWindow(*this);
}

void FrmSta1::closeEvent(QCloseEvent* event) {
  // An all-star game is never posted: whichever way the window ends, its
  // lines are thrown away once, so they cannot leak into a later game.
  if (p_.DiscardGameFlag && !gameDiscarded_ && services_.posting != nullptr) {
    // Set before the call, so a second close event does not clear again, even if the first attempt
    // was refused.
    gameDiscarded_ = true;
    const std::string refusal = services_.posting->ClearGameStats();
    if (!refusal.empty()) Inform(kTvr, Text(refusal));
  }
  // DERIZOZ ends with this window, having written all it writes: the root
  // is let go before the windows go.
  LetRootGo();
  if (services_.backdrop != nullptr) services_.backdrop->close();
  QMainWindow::closeEvent(event);
}

void FrmSta1::Inform(const QString& title, const QString& text) {
  MainWindowPrompts& prompts = services_.prompts ? *services_.prompts : qtPrompts_;
  prompts.Inform(this, title, text);
}

bool FrmSta1::AskYesNo(const QString& title, const QString& text) {
  MainWindowPrompts& prompts = services_.prompts ? *services_.prompts : qtPrompts_;
  return prompts.AskYesNo(this, title, text);
}

// Shows the message itself, so a caller simply returns on false. Callers test it before
// GameGuard(), and the short circuit means the user sees one message at most.
bool FrmSta1::SeasonGuard() {
  if (!NoSeasonChosen()) return true;
  Inform(kTvr, "Please Select Season");
  return false;
}

bool FrmSta1::GameGuard() {
  if (!HasNoGame(p_)) return true;
  Inform(kTvr, "No Game Stats");
  return false;
}

// The window is a local of the calling command, so a replacement for exec() must be finished with
// it when it returns.
void FrmSta1::RunWindow(QDialog& window) {
  if (services_.runWindow)
    services_.runWindow(window);
  else
    window.exec();
}

void FrmSta1::ShowBoxScore() {
  if (!SeasonGuard() || !GameGuard()) return;
  FrmTVR62 window(DrawBoxScore(p_, services_.database), this);
  RunWindow(window);
}

void FrmSta1::ShowScoreSheet() {
  if (!SeasonGuard() || !GameGuard()) return;
  // A game still in progress passes GameGuard() but has no score sheet; the command then ends
  // without a message.
  if (p_.handOff.GameOver != 1) return;
  FrmSta10 window(p_.handOff, this);
  RunWindow(window);
}

void FrmSta1::SaveGameStats() {
  if (!SeasonGuard() || !GameGuard()) return;
  if (!AskYesNo("TVR Game Stats", "Up-date Stats?")) return;
  if (services_.posting == nullptr) return;
  // Declared outside the block so that the text outlives the progress window and can be shown
  // after it closes.
  std::string trouble;
  {
    ProgressScope progress(this, kSavingGameStatsLine, p_.handOff.OutOfTownFlag);
    trouble = services_.posting->SaveGameStats(progress.Window());
    const auto season = p_.SeasonPath();
    // The leaders are worked out only after a posting that returned no message, so a refused game
    // leaves the leaders file alone. The reverse does not hold: if the leaders update throws, the
    // game stays posted and only the message tells of it.
    if (trouble.empty() && season && services_.database != nullptr) {
      progress.Window().SetMessage(kUpdatingLeadersLine);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      try {
        UpdateLeaders(*services_.database, *season, p_.LeagueSeasonCode, &progress.Window());
      } catch (const std::exception& e) {
        trouble = std::string("The leaders were not updated: ") + e.what();
      }
      // Override cursors are stacked, so the one set above needs exactly one restore. The
      // exception is caught before this point so that the restore is reached on failure too.
      QApplication::restoreOverrideCursor();
    }
  }
  if (!trouble.empty()) Inform(kTvr, Text(trouble));
}

// Asks for a season but not for a game: it can clear lines even when the hand-over holds no game.
void FrmSta1::ClearGameStats() {
  if (!SeasonGuard()) return;
  if (!AskYesNo("Clear Game Stats", kAreYouSure)) return;
  if (services_.posting == nullptr) return;
  const std::string trouble = services_.posting->ClearGameStats();
  if (!trouble.empty()) Inform(kTvr, Text(trouble));
}

void FrmSta1::SeasonStats() {
  // selection_ belongs to the main window and is passed in, so the team and sort column last used
  // outlive each Season Stats window.
  if (services_.database == nullptr) return;
  // Loaded afresh each time, so its lists follow the season chosen here.
  FrmSta3 window(p_, *services_.database, selection_, services_.seasonStatsDialogs, this);
  // Calls exec() directly, so a runWindow service does not see this window.
  window.exec();
}

void FrmSta1::ClearSeasonStats() {
  if (!SeasonGuard()) return;
  if (!AskYesNo("Clear Season Stats", kAreYouSure)) return;
  // The season shown here, whatever another program wrote to activeDir since.
  const auto season = p_.SeasonPath();
  if (!season || services_.database == nullptr) return;
  std::string trouble;
  {
    ProgressScope progress(this, kClearingSeasonStatsLine, p_.handOff.OutOfTownFlag);
    // Lets the progress window paint before the work starts. The main window is already disabled,
    // so input handled here cannot start a second command in it.
    QApplication::processEvents();
    try {
      // Written in full because the member function of the same name hides the free function that
      // does the clearing.
      tvr::stats::ClearSeasonStats(*services_.database, *season, p_.LeagueSeasonCode, &progress.Window());
    } catch (const std::exception& e) {
      trouble = std::string("The season's statistics were not cleared: ") + e.what();
    }
  }
  if (!trouble.empty()) Inform(kTvr, Text(trouble));
}

void FrmSta1::BoardGameStats() {
  if (!SeasonGuard() || services_.launcher == nullptr) return;
  // Scorvex runs beside DERIZOZ, which leaves the root to it until it ends.
  const LaunchResult result = services_.launcher->LaunchBeside("Scorvex");
  // After either failure the main window stays open and usable; it is set aside only when neither
  // status came back.
  if (result.status == LaunchResult::Status::Missing || result.status == LaunchResult::Status::Failed) {
    Inform(kTvr, Text(result.message));
    return;
  }
  SetAsideUntilHandedBack(result.handBack, result.processId, nullptr);
}

// Unlike BoardGameStats(), this ends the program whether or not the launch succeeded. The failure
// is recorded before the window closes, so HandOverFailed() can be asked afterwards. With no
// launcher the window just closes and no failure is recorded.
void FrmSta1::Diveved() {
  if (!SeasonGuard()) return;
  if (services_.launcher != nullptr) {
    const LaunchResult result = services_.launcher->Launch("DIVEVED");
    if (result.status == LaunchResult::Status::Missing || result.status == LaunchResult::Status::Failed) {
      Inform(kTvr, Text(result.message));
      handOverFailed_ = true;
    }
  }
  EndProgram();
}

void FrmSta1::EndProgram() {
  // Tells an ending by command from a close by the title bar, which leaves the flag false. It is
  // set first because close() runs closeEvent() before it returns.
  programEnded_ = true;
  close();
}

void FrmSta1::Help() {
  const std::filesystem::path manual = ResolveCaseInsensitive(p_.dataRoot, kManualFile);
  std::error_code error;
  if (!std::filesystem::is_regular_file(manual, error)) {
    Inform("TVR II", Text("The manual " + manual.string() + " is not there."));
    return;
  }
  std::filesystem::path viewer;
  // The first candidate that exists as a file wins, so the order of the list is the order of
  // preference.
  for (const char* candidate : kDocumentViewers) {
    if (std::filesystem::is_regular_file(candidate, error)) {
      viewer = candidate;
      break;
    }
  }
  if (viewer.empty()) {
    Inform("TVR II", "Please Install Acrobat Reader 5.0,6.0,7.0,8.0, or 9.0");
    return;
  }
  const auto start = services_.startViewer
                         ? services_.startViewer
                         : [](const std::filesystem::path& program, const std::filesystem::path& file) {
                             // The manual's path is passed as a separate argument without a shell,
                             // so blanks in it need no quoting. Being detached, the viewer stays
                             // open after this program ends.
                             return QProcess::startDetached(QString::fromStdString(program.string()),
                                                            {QString::fromStdString(file.string())});
                           };
  if (!start(viewer, manual)) Inform("TVR II", Text("The manual could not be opened with " + viewer.string() + "."));
}

void FrmSta1::About() {
  FrmAbout about("TVR Stats", this);
  RunWindow(about);
}

void FrmSta1::ToolbarClicked(int index) {
  // The season is asked for before the button is looked at, so even Exit
  // answers "Please Select Season" while none is chosen.
  if (!SeasonGuard()) return;
  if (index == 2) EndProgram();
  if (index == 4) SeasonStats();
}

// Finds the code by building each season's text and comparing it with the choice: "1969 NL"
// matches at code 11 and gives the folder "TVR69/". "Select Season" matches no code, so the loop
// runs out and neither activeDir nor the program's season changes.
void FrmSta1::SeasonChosen(const QString& text) {
  for (int code = 1; code <= kLeagueSeasonCount; ++code) {
    if (Text(*SeasonChooserText(code)) != text) continue;
    const CurrentSeason season{static_cast<int16_t>(code), SeasonFolderName(*FindLeagueSeason(code)) + "/"};
    try {
      // A failed write is reported but does not undo the choice: this program goes on with the new
      // season, while activeDir may not name it for the other programs.
      WriteActiveDir(p_.dataRoot, season);
    } catch (const std::exception& e) {
      Inform(kTvr, Text(e.what()));
    }
    p_.LeagueSeasonCode = season.LeagueSeasonCode;
    p_.SeasonFolder = season.SeasonFolder;
    return;
  }
}

}  // namespace tvr::stats
