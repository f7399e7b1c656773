/*
 * Builds the dialogs that change a season's rosters, ratings, all-star teams, lineups and
 * eligibility flags. They share ui_.dv.state: picking a club stores it in CurrentTeam, and the
 * buttons pressed later take the club from there to find its files in the season folder. The
 * constructors lay out the widgets, fill the club lists and connect the signals; the methods below
 * them read a file into the widgets or write the widgets back. File work runs inside ui_.Guarded,
 * except that loading lineups catches a failed read itself. Text and Cp1252 convert between stored
 * strings and Qt's.
 */
#include "diveved/ui/team_windows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/formats/lineup_files.h"
#include "common/formats/number_format.h"
#include "common/formats/player_files.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/ui/grid_reports.h"
#include "common/ui/message_boxes.h"
#include "common/ui/please_wait_window.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "diveved/season/play_modes.h"
#include "diveved/teams/all_star_draft.h"
#include "diveved/teams/player_ratings.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

// A close box and no other button; the person cannot move it.
constexpr WindowFrame kFixedInPlace{.movable = false};

QListWidget* MakeList(QWidget* parent, const char* name, const QRect& geometry) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setGeometry(geometry);
  return list;
}

QLineEdit* MakeBox(QWidget* parent, const char* name, const QRect& geometry) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  return box;
}

// Yellow on a transparent ground, so it is meant for windows painted dark.
QLabel* Caption(QWidget* parent, const QRect& geometry, const QString& text) {
  return MakeLabel(parent, geometry, text, BgrColor(kYellow), Qt::transparent, MakeFont("MS Sans Serif", 8.25, true));
}

// Every club of the league-season as the Teams rows list it.
std::vector<std::string> SeasonClubs(DivevedUi& ui) {
  // The order of the rowid keeps the clubs as they were entered. The all-star teams come along if
  // they have rows, so a window that must not offer them filters them out itself.
  Database db(ui.dv.DatabaseFile());
  std::vector<std::string> clubs;
  for (const DbRow& row : db.Query("SELECT Team FROM Teams WHERE LeagueID = ? ORDER BY rowid",
                                   {int64_t{ui.dv.state.LeagueSeasonCode}}, "Teams"))
    clubs.push_back(row.Text("Team"));
  return clubs;
}

// An empty string stands for no selection, which the callers test before they act.
QString Selected(const QListWidget* list) { return list->currentItem() ? list->currentItem()->text() : QString(); }

// A command of a batter or a pitcher while neither kind is chosen.
void AskForTheKind(DivevedUi& ui, QWidget* window) {
  ui.Warn(window, kDivevedProgramName, "Please choose BATTER or PITCHER.");
}

}  // namespace

// ---- Roster Management.

RosterManagementWindow::RosterManagementWindow(DivevedUi& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName("frmPre3");
  setWindowTitle("Roster Management");
  SetWindowFrame(*this, kFixedInPlace);
  setModal(true);
  setFixedSize(TwipsSize(11400, 6600));
  PaintBackground(this, kDarkGreen);
  SetCaptionColour(this, Qt::white);  // black captions read badly on the dark green
  Rosters = MakeList(this, "Rosters", TwipsRect(200, 200, 2200, 5800));
  TEAMLIST1 = MakeList(this, "TEAMLIST1", TwipsRect(2600, 200, 2400, 5800));
  Caption(this, TwipsRect(5200, 100, 2000, 300), "Batters");
  Batters = MakeList(this, "Batters", TwipsRect(5200, 400, 2400, 2600));
  Caption(this, TwipsRect(5200, 3100, 2000, 300), "Pitchers");
  Pitchers = MakeList(this, "Pitchers", TwipsRect(5200, 3400, 2400, 2600));
  // The draft controls in their frame, which has no caption.
  Frame1 = MakeGroupBox(this, "", TwipsRect(7750, 50, 3500, 2550));
  Frame1->setObjectName("Frame1");
  // The group lets one of the two be checked at most. Neither may be, so drafting and deleting ask
  // for the kind first.
  auto* kind = new QButtonGroup(this);
  BATTER1 = MakeRadioButton(Frame1, kind, "BATTER", TwipsRect(150, 150, 1500, 330));
  PITCHER1 = MakeRadioButton(Frame1, kind, "PITCHER", TwipsRect(1750, 150, 1500, 330));
  ROSTERM = Caption(Frame1, TwipsRect(150, 600, 3000, 300), "PLAYER'S NAME");
  ROSTERM->setObjectName("ROSTERM");
  PLAYERSN = MakeBox(Frame1, "PLAYERSN", TwipsRect(150, 900, 3200, 360));
  DRBATTER = MakeButton(Frame1, "Draft", TwipsRect(150, 1400, 1500, 450));
  DELPLAYER = MakeButton(Frame1, "Delete Player", TwipsRect(1850, 1400, 1500, 450));
  DeleterRoster = MakeButton(Frame1, "Delete Roster", TwipsRect(150, 2000, 3200, 450));
  Caption(this, TwipsRect(7900, 2650, 3000, 300), "PLAYER TO TRADE");
  TRADEP = MakeBox(this, "TRADEP", TwipsRect(7900, 2950, 3200, 360));
  Caption(this, TwipsRect(7900, 3400, 3000, 300), "TEAM TRADED TO");
  teams = MakeList(this, "teams", TwipsRect(7900, 3700, 3200, 1500));
  TRADEPT = MakeButton(this, "Make Trade", TwipsRect(7900, 5350, 1500, 450));
  CmdStats = MakeButton(this, "Transfer Stats", TwipsRect(9600, 5350, 1500, 450));
  for (QPushButton* b : {DRBATTER, DELPLAYER, DeleterRoster, TRADEPT, CmdStats}) FitCaption(b);

  ui_.Guarded(this, [&] {
    for (const std::string& club : FillSelectTeamList(ui_.dv)) {
      Rosters->addItem(Text(club));
      teams->addItem(Text(club));
    }
  });
  // Works the path out at each call and not once here, so a click uses the season folder of that
  // moment. The slots keep their own copy of it, since this local ends with the constructor.
  const auto folder = [this] { return ui_.dv.SeasonFolderPath(); };
  // CurrentTeam is set before the lists are read, because LoadRosterLists takes the club from
  // there.
  connect(Rosters, &QListWidget::currentTextChanged, this, [this](const QString& club) {
    ui_.dv.state.CurrentTeam = Cp1252(club);
    LoadRosterLists();
  });
  // One click fills both the name for draft or delete and the name to trade.
  connect(TEAMLIST1, &QListWidget::currentTextChanged, this, [this](const QString& code) {
    PLAYERSN->setText(code.trimmed());
    TRADEP->setText(code.trimmed());
  });
  // Shows the choice only: the trade takes the player selected in TEAMLIST1, so typing here would
  // have no effect.
  TRADEP->setReadOnly(true);
  connect(DRBATTER, &QPushButton::clicked, this, [this, folder] {
    if (!BATTER1->isChecked() && !PITCHER1->isChecked()) return AskForTheKind(ui_, this);
    ui_.Guarded(this, [&] {
      // Batter and pitcher functions take the same arguments, so the radio button just picks which
      // one is called. Report then shows the outcome and reads the lists again.
      Report((BATTER1->isChecked() ? DraftBatter : DraftPitcher)(folder(), ui_.dv.state.CurrentTeam,
                                                                 Cp1252(PLAYERSN->text())));
    });
    PLAYERSN->setFocus();
  });
  connect(DELPLAYER, &QPushButton::clicked, this, [this, folder] {
    if (!BATTER1->isChecked() && !PITCHER1->isChecked()) return AskForTheKind(ui_, this);
    ui_.Guarded(this, [&] {
      Report((BATTER1->isChecked() ? DeleteRosterBatter : DeleteRosterPitcher)(folder(), ui_.dv.state.CurrentTeam,
                                                                               Cp1252(PLAYERSN->text())));
    });
    PLAYERSN->setFocus();
  });
  connect(DeleterRoster, &QPushButton::clicked, this, [this, folder] {
    if (TrimBlanks(ui_.dv.state.CurrentTeam).empty()) return ui_.Warn(this, kDivevedProgramName, kPleaseSelectTeam);
    // A roster deleted is gone: ask first.
    if (!AskYesNo(this, QMessageBox::Question, kDivevedProgramName,
                  Text("Delete the roster of " + TrimBlanks(ui_.dv.state.CurrentTeam) + "?")))
      return;
    // Removes the roster file alone; other files of the club are not touched here.
    ui_.Guarded(this,
                [&] { RemoveFile(PlayerFileName(folder(), TrimBlanks(ui_.dv.state.CurrentTeam), TeamFile::Roster)); });
    TEAMLIST1->clear();
    PLAYERSN->setFocus();
  });
  connect(TRADEPT, &QPushButton::clicked, this, [this, folder] {
    ui_.Guarded(this, [&] {
      // Both names come from list selections and are empty when nothing is selected; the result
      // code decides what Report says.
      Report(
          TradeRosterPlayer(folder(), ui_.dv.state.CurrentTeam, Cp1252(Selected(TEAMLIST1)), Cp1252(Selected(teams))));
    });
    PLAYERSN->clear();
    TRADEP->clear();
  });
  connect(CmdStats, &QPushButton::clicked, this, [this, folder] {
    // Declared outside the guarded call so that the text can be shown after it. It stays empty if
    // the call breaks off, and then no box appears.
    std::string message;
    ui_.Guarded(this, [&] { message = TransferTeamStats(folder(), ui_.dv.state.CurrentTeam); });
    // A plain box, whichever way the transfer ended.
    if (!message.empty()) ui_.Tell(this, kDivevedProgramName, message, QMessageBox::NoIcon);
  });
}

// Common end of draft, delete and trade. A result without a message shows no box, the name box is
// cleared here only for Done, and the lists are read again whatever the result, so they follow the
// file.
void RosterManagementWindow::Report(RosterChange change) {
  const std::string message = RosterChangeMessage(change);
  if (!message.empty()) ui_.Warn(this, kDivevedProgramName, message);
  if (change == RosterChange::Done) PLAYERSN->clear();
  LoadRosterLists();
}

// Fills the lists from the roster file of CurrentTeam. TEAMLIST1 holds the batters followed by the
// pitchers, while the two smaller lists hold one kind each.
void RosterManagementWindow::LoadRosterLists() {
  TEAMLIST1->clear();
  ui_.Guarded(this, [&] {
    const fs::path file =
        PlayerFileName(ui_.dv.SeasonFolderPath(), TrimBlanks(ui_.dv.state.CurrentTeam), TeamFile::Roster);
    // Leaves only the lambda. A club without a roster file is a normal case here and gives no
    // message.
    if (!fs::exists(file)) return;
    const Roster roster = ReadRoster(file);
    // A roster without batters shows nobody.
    if (roster.Hitters.empty()) return;
    Batters->clear();
    Pitchers->clear();
    for (const RosterRecord& r : roster.Hitters) {
      TEAMLIST1->addItem(Text(r.BatterCode));
      Batters->addItem(Text(r.BatterCode));
    }
    for (const RosterRecord& r : roster.Pitchers) {
      TEAMLIST1->addItem(Text(r.PitcherCode));
      Pitchers->addItem(Text(r.PitcherCode));
    }
  });
}

// ---- Player Ratings.

PlayerRatingsWindow::PlayerRatingsWindow(DivevedUi& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName("frmPre4");
  setWindowTitle("Player Ratings");
  SetWindowFrame(*this, kFixedInPlace);
  setFixedSize(TwipsSize(13200, 7200));
  PaintBackground(this, kDarkGreen);
  SetCaptionColour(this, Qt::white);  // black captions read badly on the dark green
  Caption(this, TwipsRect(200, 100, 2000, 300), "Pick Team");
  Rosters = MakeList(this, "Rosters", TwipsRect(200, 400, 2200, 6500));
  auto* kind = new QButtonGroup(this);
  BATTER2 = MakeRadioButton(this, kind, "BATTER", TwipsRect(2600, 100, 1500, 330));
  PITCHER2 = MakeRadioButton(this, kind, "PITCHER", TwipsRect(4200, 100, 1500, 330));
  MRT = Caption(this, TwipsRect(2600, 500, 2600, 300), "");
  TEAMLIST2 = MakeList(this, "TEAMLIST2", TwipsRect(2600, 800, 2600, 2900));
  MRT1 = Caption(this, TwipsRect(2600, 3800, 2600, 300), "");
  TEAMLIST3 = MakeList(this, "TEAMLIST3", TwipsRect(2600, 4100, 2600, 2800));

  // The batter boxes: two rankings against each hand and four positions.
  Caption(this, TwipsRect(5500, 500, 2600, 300), "RANKING VS RIGHTIES");
  Caption(this, TwipsRect(8300, 500, 2600, 300), "RANKING VS LEFTIES");
  // The box names double as keys of the boxes map. ShowPlayer and Save look the boxes up by the
  // names in kBatterBoxes and kPitcherBoxes, so a name changed here must change there too.
  const struct {
    const char* box;
    const char* heading;
    int left, top;
  } batterBoxes[] = {{"BRRS", "SP", 5500, 1100},     {"BRRN", "NSP", 6700, 1100},    {"BRLS", "SP", 8300, 1100},
                     {"BRLN", "NSP", 9500, 1100},    {"POS1", "POS #1", 5500, 2000}, {"POS2", "POS #2", 6700, 2000},
                     {"POS3", "POS #3", 7900, 2000}, {"POS4", "POS #4", 9100, 2000}};
  for (const auto& b : batterBoxes) {
    // The heading stands 300 twips above its box: "SP" at 800 for the box at 1100.
    Caption(this, TwipsRect(b.left, b.top - 300, 1100, 300), b.heading);
    boxes[b.box] = MakeBox(this, b.box, TwipsRect(b.left, b.top, 1000, 360));
  }
  // The pitcher grid: a column per role, its flag, ranking and fatigue.
  const struct {
    const char* heading;
    const char* flag;
    const char* rank;
    const char* fatigue;
  } roles[] = {{"STARTER", "PST", "SRANKING", "PFATIGUE"}, {"LONG RELIEF", "PLREL", "PLRR", "PLRF"},
               {"MID RELIEF", "PMR", "PMRR", "PMRF"},      {"SET/M VS RHB", "PSMR", "PSMRR", "PSMRF"},
               {"SET/M VS LHB", "PSML", "PSMLR", "PSMLF"}, {"CLOSER VS RHB", "PCR", "PCRR", "PCRF"},
               {"CLOSER VS LHB", "PCL", "PCLR", "PCLF"}};
  Caption(this, TwipsRect(5500, 3300, 1300, 300), "");
  Caption(this, TwipsRect(5500, 3950, 1300, 300), "");  // the roles' own row has no heading
  Caption(this, TwipsRect(5500, 4450, 1300, 300), "RANKING");
  Caption(this, TwipsRect(5500, 4950, 1300, 300), "FATIGUE");
  for (int i = 0; i < 7; ++i) {
    // Columns are 900 twips apart. The seventh starts at 6800 + 6 * 900 = 12200 and its boxes end
    // at 13000, just inside the window's 13200.
    const int left = 6800 + i * 900;
    QLabel* heading = Caption(this, TwipsRect(left, 3300, 880, 600), roles[i].heading);
    heading->setWordWrap(true);
    heading->setFont(MakeFont("MS Sans Serif", 7));
    boxes[roles[i].flag] = MakeBox(this, roles[i].flag, TwipsRect(left, 3950, 800, 360));
    boxes[roles[i].rank] = MakeBox(this, roles[i].rank, TwipsRect(left, 4450, 800, 360));
    boxes[roles[i].fatigue] = MakeBox(this, roles[i].fatigue, TwipsRect(left, 4950, 800, 360));
  }
  Caption(this, TwipsRect(5500, 5600, 1300, 300), "THROWS");
  PTHROWS = MakeBox(this, "PTHROWS", TwipsRect(6800, 5600, 800, 360));
  SaveRatings = MakeButton(this, "Save Ratings", TwipsRect(10600, 6300, 2000, 500));

  ui_.Guarded(this, [&] {
    for (const std::string& club : SeasonClubs(ui_)) Rosters->addItem(Text(club));
  });
  connect(Rosters, &QListWidget::currentTextChanged, this, [this](const QString& club) {
    // ShowPlayer and Save build the file name from this, so it has to follow the selected club.
    ui_.dv.state.CurrentTeam = Cp1252(club);
    TEAMLIST2->clear();
    TEAMLIST3->clear();
    MRT->setText(club + " BATTERS");
    ui_.Guarded(this, [&] {
      const fs::path file = PlayerFileName(ui_.dv.SeasonFolderPath(), TrimBlanks(Cp1252(club)), TeamFile::Roster);
      if (!fs::exists(file)) return;
      const Roster roster = ReadRoster(file);
      if (roster.Hitters.empty()) return;
      for (const RosterRecord& r : roster.Hitters) TEAMLIST2->addItem(Text(r.BatterCode));
      MRT1->setText(club + " PITCHERS");
      for (const RosterRecord& r : roster.Pitchers) TEAMLIST3->addItem(Text(r.PitcherCode));
    });
  });
  // The two lists keep separate selections; a click in either fills only the boxes of its own
  // kind.
  connect(TEAMLIST2, &QListWidget::currentTextChanged, this, [this] { ShowPlayer(false); });
  connect(TEAMLIST3, &QListWidget::currentTextChanged, this, [this] { ShowPlayer(true); });
  connect(SaveRatings, &QPushButton::clicked, this, [this] { Save(); });
}

// Looks the selected code up in the club's roster file and copies its ratings into the boxes. The
// record is read again at each click, so ratings saved a moment ago are shown.
void PlayerRatingsWindow::ShowPlayer(bool pitcher) {
  const QString code = Selected(pitcher ? TEAMLIST3 : TEAMLIST2);
  // Also reached while a club change clears the list: its current item goes away, and there is
  // nobody to show.
  if (code.isEmpty()) return;
  ui_.Guarded(this, [&] {
    const fs::path file =
        PlayerFileName(ui_.dv.SeasonFolderPath(), TrimBlanks(ui_.dv.state.CurrentTeam), TeamFile::Roster);
    auto record = FindRatedPlayer(file, Cp1252(code), pitcher);
    if (!record) return;
    if (pitcher) {
      // The same name picks the field of the record and the box on the window, so the order of the
      // names does not matter here. It does in Save.
      for (const char* box : kPitcherBoxes) boxes[box]->setText(Text(FormatRating(RatingField(*record, box))));
      PTHROWS->setText(Text(record->PTHROWS));
    } else {
      for (const char* box : kBatterBoxes) boxes[box]->setText(Text(FormatRating(RatingField(*record, box))));
    }
  });
}

// Sends the boxes of one player to SavePlayerRatings as typed, and leaves checking them to that
// function.
void PlayerRatingsWindow::Save() {
  if (!BATTER2->isChecked() && !PITCHER2->isChecked()) return AskForTheKind(ui_, this);
  // The radio button decides which list and which boxes count, not the list clicked last. With
  // BATTER chosen, the batter selected in TEAMLIST2 is saved even if a pitcher was looked at
  // since.
  const bool pitcher = PITCHER2->isChecked();
  const QString code = Selected(pitcher ? TEAMLIST3 : TEAMLIST2);
  if (code.isEmpty()) return ui_.Warn(this, kDivevedProgramName, "Please select a player.");
  // The values carry no names: their place in the vector follows kPitcherBoxes or kBatterBoxes,
  // and whoever reads them must count in the same order.
  std::vector<std::string> values;
  if (pitcher)
    for (const char* box : kPitcherBoxes) values.push_back(Cp1252(boxes[box]->text()));
  else
    for (const char* box : kBatterBoxes) values.push_back(Cp1252(boxes[box]->text()));
  ui_.Guarded(this, [&] {
    const fs::path file =
        PlayerFileName(ui_.dv.SeasonFolderPath(), TrimBlanks(ui_.dv.state.CurrentTeam), TeamFile::Roster);
    // The result holds a text when the input was refused, and that text goes into the message to
    // say which entry was wrong.
    const auto refused = SavePlayerRatings(file, Cp1252(code), pitcher, values, Cp1252(PTHROWS->text()));
    if (refused && !refused->empty())
      ui_.Tell(this, kDivevedTitle, "Input Error: Please Input New Settings (" + *refused + "; nothing was saved)");
  });
}

// ---- All Star Draft.

AllStarDraftWindow::AllStarDraftWindow(DivevedUi& ui, QWidget* parent) : QDialog(parent, Qt::Tool), ui_(ui) {
  setObjectName("frmPre15");
  setWindowTitle("All Star Draft");
  SetWindowFrame(*this, {.taskBar = false});
  setModal(true);
  setFixedSize(TwipsSize(10800, 6900));
  PaintBackground(this, kDarkGreen);
  // The frames' titles in the yellow of the window's other captions: black
  // reads badly on the dark green.
  SetCaptionColour(MakeGroupBox(this, "Select All Star Roster", TwipsRect(100, 100, 5300, 6600)), BgrColor(kYellow));
  Caption(this, TwipsRect(300, 400, 1600, 300), "Select Team");
  Rosters = MakeList(this, "Rosters", TwipsRect(300, 700, 1600, 5800));
  Caption(this, TwipsRect(2000, 400, 1600, 300), "Hitters");
  Batters = MakeList(this, "Batters", TwipsRect(2000, 700, 1600, 5800));
  Caption(this, TwipsRect(3700, 400, 1600, 300), "Pitchers");
  Pitchers = MakeList(this, "Pitchers", TwipsRect(3700, 700, 1600, 5800));
  SetCaptionColour(MakeGroupBox(this, "All Star Roster", TwipsRect(5500, 100, 5200, 6600)), BgrColor(kYellow));
  Caption(this, TwipsRect(5700, 400, 2200, 300), "All Star Roster Size");
  lblRosterSize = MakeLabel(this, TwipsRect(8000, 400, 700, 300), "0", Qt::black, Qt::white,
                            MakeFont("MS Sans Serif", 8.25, true), Qt::AlignCenter);
  lblRosterSize->setFrameShape(QFrame::Box);
  Caption(this, TwipsRect(5700, 800, 2400, 300), "Hitters");
  AllStarHitters = MakeList(this, "AllStarHitters", TwipsRect(5700, 1100, 2400, 4600));
  Caption(this, TwipsRect(8200, 800, 2400, 300), "Pitchers");
  AllStarPitchers = MakeList(this, "AllStarPitchers", TwipsRect(8200, 1100, 2400, 4600));
  DRBATTER = MakeButton(this, "Remove Hitter from Roster", TwipsRect(5700, 5900, 2400, 600));
  Command1 = MakeButton(this, "Remove Pitcher from Roster", TwipsRect(8200, 5900, 2400, 600));
  for (QPushButton* b : {DRBATTER, Command1}) {
    MakeGraphical(b, QStyle::SP_TrashIcon);  // a picture button, of no colour of its own
    FitCaption(b);
  }

  ui_.Guarded(this, [&] {
    // Players are drafted from the clubs into the all-star teams, so those two teams are not
    // offered as a source.
    for (const std::string& club : SeasonClubs(ui_))
      if (club != kAmericanAllStars && club != kNationalAllStars) Rosters->addItem(Text(club));
  });
  ShowAllStarRosterLists();
  const auto folder = [this] { return ui_.dv.SeasonFolderPath(); };
  // Read at each call like the folder, so that both belong to the same league-season when a player
  // is moved.
  const auto code = [this] { return static_cast<int>(ui_.dv.state.LeagueSeasonCode); };
  connect(Rosters, &QListWidget::currentTextChanged, this, [this, folder](const QString& club) {
    ui_.dv.state.CurrentTeam = Cp1252(club);
    ui_.Guarded(this, [&] {
      const ClubDraftLists lists = ShowDraftTeamRoster(folder(), Cp1252(club));
      if (lists.batters.empty() && lists.pitchers.empty()) return;
      Batters->clear();
      Pitchers->clear();
      for (const std::string& b : lists.batters) Batters->addItem(Text(b));
      for (const std::string& p : lists.pitchers) Pitchers->addItem(Text(p));
    });
  });
  // One path for both lists. It needs a player and a club, and does nothing without them; the club
  // is taken from the selection in this window.
  const auto draft = [this, folder, code](bool pitcher) {
    const QString player = Selected(pitcher ? Pitchers : Batters);
    if (player.isEmpty() || !Rosters->currentItem()) return;
    ui_.Guarded(this, [&] {
      const AllStarDraft result = (pitcher ? DraftAllStarPitcher : DraftAllStarBatter)(
          folder(), code(), Cp1252(Selected(Rosters)), Cp1252(player));
      // Every result but Drafted is explained to the user.
      if (result != AllStarDraft::Drafted) ui_.Warn(this, kDivevedProgramName, AllStarDraftMessage(result));
    });
    // Read back from the files even after a refusal, so the lists and the roster size show what is
    // stored.
    ShowAllStarRosterLists();
  };
  connect(Batters, &QListWidget::itemDoubleClicked, this, [draft] { draft(false); });
  connect(Pitchers, &QListWidget::itemDoubleClicked, this, [draft] { draft(true); });
  // A remove with nobody chosen in the all-star list says so.
  connect(DRBATTER, &QPushButton::clicked, this, [this, folder, code] {
    // The name is trimmed before it is tested, so an entry of blanks counts as no selection.
    const std::string player = TrimBlanks(Cp1252(Selected(AllStarHitters)));
    if (!player.empty())
      ui_.Guarded(this, [&] { RemoveAllStarBatter(folder(), code(), player); });
    else
      ui_.Warn(this, kDivevedProgramName, "Please select a hitter of the All Star Roster.");
    ShowAllStarRosterLists();
  });
  connect(Command1, &QPushButton::clicked, this, [this, folder, code] {
    const std::string player = TrimBlanks(Cp1252(Selected(AllStarPitchers)));
    if (!player.empty())
      ui_.Guarded(this, [&] { RemoveAllStarPitcher(folder(), code(), player); });
    else
      ui_.Warn(this, kDivevedProgramName, "Please select a pitcher of the All Star Roster.");
    ShowAllStarRosterLists();
  });
}

// Called once when the window opens and again after each draft or removal.
void AllStarDraftWindow::ShowAllStarRosterLists() {
  ui_.Guarded(this, [&] {
    // The tvr:: is needed: inside this method the plain name means the method itself, not the
    // function that reads the files. Reading comes before the clearing, so a failed read leaves
    // the old lists standing.
    const AllStarLists lists = tvr::ShowAllStarRosterLists(ui_.dv.SeasonFolderPath(), ui_.dv.state.LeagueSeasonCode);
    lblRosterSize->setText(QString::number(lists.rosterSize));
    AllStarHitters->clear();
    AllStarPitchers->clear();
    for (const std::string& h : lists.hitters) AllStarHitters->addItem(Text(h));
    for (const std::string& p : lists.pitchers) AllStarPitchers->addItem(Text(p));
  });
}

}  // namespace tvr

namespace tvr {

namespace {

constexpr const char* kSlotCaptions[] = {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9"};
// The fielding-position buttons and the code each writes.
constexpr struct {
  // The row number is the button's id in FP, and Insert uses that id to find the code. Id 4 is "
  // C" and writes "2"; id 3 is " SS" and writes "6". Rows may be reordered only whole.
  const char* caption;
  const char* code;
} kFieldingButtons[] = {{" 1B", "3"}, {" 2B", "4"}, {" 3B", "5"}, {" SS", "6"}, {" C", "2"},
                        {" LF", "7"}, {" CF", "8"}, {" RF", "9"}, {" DH", "0"}};

// Takes the check off every button of a group. Qt does not let the checked button of an exclusive
// group be unchecked, so the rule is lifted for the loop and then put back.
void ClearChoice(QButtonGroup* group) {
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

}  // namespace

// ---- Lineups.

LineupsWindow::LineupsWindow(DivevedUi& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName("frmPre5");
  setWindowTitle("Lineups");
  SetWindowFrame(*this, kFixedInPlace);
  // The frames of the batting slots and the fielding positions are as wide
  // as their bold captions; the lineup panels stand right of them.
  constexpr int kFrameWidth = 2700, kShift = kFrameWidth - 2000;
  // The shift is 2700 - 2000 = 700 twips. The frames start at 3000 and end at 5700, and the first
  // panel moves from 5300 to 6000, clear of them; the window grows by the same 700.
  setFixedSize(TwipsSize(13800 + kShift, 7600));
  PaintBackground(this, kDarkGreen);
  SetCaptionColour(this, Qt::white);  // black captions read badly on the dark green
  setFont(MakeFont("MS Sans Serif", 8.25, true));
  Caption(this, TwipsRect(200, 100, 2000, 300), "Pick Team");
  Rosters = MakeList(this, "Rosters", TwipsRect(200, 400, 2000, 3000));
  TEAM4 = Caption(this, TwipsRect(200, 3500, 2600, 300), "");
  TEAMLIST4 = MakeList(this, "TEAMLIST4", TwipsRect(200, 3800, 2600, 3500));
  auto* side = new QButtonGroup(this);
  QGroupBox* sideFrame = MakeGroupBox(this, "", TwipsRect(3000, 200, kFrameWidth, 700));
  LVSR = MakeRadioButton(sideFrame, side, "VS R", TwipsRect(100, 200, 900, 330));
  LVSL = MakeRadioButton(sideFrame, side, "VS L", TwipsRect(1000, 200, 900, 330));
  QGroupBox* slotFrame = MakeGroupBox(this, "Place in Batting order", TwipsRect(3000, 1000, kFrameWidth, 3300));
  // Each button's id is its place counted from 0, which Insert uses directly as the index into the
  // name and code boxes. Qt gives -1 when none is checked.
  BP = new QButtonGroup(this);
  for (int i = 0; i < 9; ++i)
    BP->setId(MakeRadioButton(slotFrame, BP, kSlotCaptions[i], TwipsRect(200, 250 + 330 * i, 1500, 320)), i);
  QGroupBox* positions = MakeGroupBox(this, "Fielding Position", TwipsRect(3000, 4400, kFrameWidth, 3100));
  FP = new QButtonGroup(this);
  for (int i = 0; i < 9; ++i)
    FP->setId(MakeRadioButton(positions, FP, kFieldingButtons[i].caption, TwipsRect(200, 250 + 310 * i, 1500, 300)), i);
  // Builds one lineup panel and fills the two arrays passed in by reference, so the same code
  // serves the left and the right hand. Box i of both arrays belongs to batting place i + 1.
  const auto panel = [&](const char* title, int left, std::array<QLineEdit*, 9>& names,
                         std::array<QLineEdit*, 9>& codes, const char* nameBox, const char* codeBox) {
    QFrame* frame = MakePanel(this, TwipsRect(left, 200, 4000, 4400), BgrColor(kDarkGreen));
    Caption(frame, TwipsRect(100, 50, 3000, 300), title);
    Caption(frame, TwipsRect(3100, 50, 700, 300), "POS");
    for (int i = 0; i < 9; ++i) {
      Caption(frame, TwipsRect(100, 450 + 420 * i, 500, 330), QString("   %1").arg(i + 1));
      names[static_cast<size_t>(i)] =
          MakeBox(frame, (std::string(nameBox) + std::to_string(i)).c_str(), TwipsRect(600, 450 + 420 * i, 2400, 360));
      codes[static_cast<size_t>(i)] =
          MakeBox(frame, (std::string(codeBox) + std::to_string(i)).c_str(), TwipsRect(3100, 450 + 420 * i, 700, 360));
    }
  };
  panel(" LINEUP VS LEFTIES", 5300 + kShift, LUL, PLL, "LUL", "PLL");
  panel("LINEUP VS RIGHTIES", 9500 + kShift, LUR, PRR, "LUR", "PRR");
  INSERT = MakeButton(this, "Insert Into Lineups", TwipsRect(5300 + kShift, 4900, 2600, 500));
  llineups = MakeButton(this, "Load Existing Lineups", TwipsRect(8100 + kShift, 4900, 2600, 500));
  slineups = MakeButton(this, "Save Lineups", TwipsRect(10900 + kShift, 4900, 2600, 500));
  FLINEUPS = MakeButton(this, " Done", TwipsRect(10900 + kShift, 6800, 2600, 500));
  for (QPushButton* b : {INSERT, llineups, slineups, FLINEUPS}) FitCaption(b);

  ui_.Guarded(this, [&] {
    for (const std::string& club : SeasonClubs(ui_)) Rosters->addItem(Text(club));
  });
  connect(Rosters, &QListWidget::currentTextChanged, this, [this](const QString& club) {
    // Load and Save take the club from here, not from the list.
    ui_.dv.state.CurrentTeam = Cp1252(club);
    TEAMLIST4->clear();
    TEAM4->setText(club + " BATTERS");
    ui_.Guarded(this, [&] {
      const fs::path file = PlayerFileName(ui_.dv.SeasonFolderPath(), TrimBlanks(Cp1252(club)), TeamFile::Roster);
      if (!fs::exists(file)) return;
      // Only the batters are offered, as the lineup boxes take nobody else from this list.
      for (const RosterRecord& r : ReadRoster(file).Hitters) TEAMLIST4->addItem(Text(r.BatterCode));
    });
  });
  connect(INSERT, &QPushButton::clicked, this, [this] { Insert(); });
  connect(llineups, &QPushButton::clicked, this, [this] { Load(); });
  connect(slineups, &QPushButton::clicked, this, [this] { Save(); });
  connect(FLINEUPS, &QPushButton::clicked, this, [this] {
    // Done does not save: what stands in the boxes is dropped, and the files keep what Save last
    // wrote.
    for (auto* boxes : {&LUL, &PLL, &LUR, &PRR})
      for (QLineEdit* box : *boxes) box->clear();
    close();
  });
}

// Puts the selected batter into one lineup. With VS L, place 4 and SS checked, his code goes into
// LUL[3] and "6" into PLL[3].
void LineupsWindow::Insert() {
  const bool left = LVSL->isChecked(), right = LVSR->isChecked();
  const int slot = BP->checkedId();
  // A side and a place are both required. Without them no box changes, though the choices are
  // still cleared below.
  if ((left || right) && slot >= 0) {
    auto& names = left ? LUL : LUR;
    auto& codes = left ? PLL : PRR;
    names[static_cast<size_t>(slot)]->setText(Selected(TEAMLIST4));
    // The position is optional; left out, the code already in the box stays.
    if (FP->checkedId() >= 0) codes[static_cast<size_t>(slot)]->setText(kFieldingButtons[FP->checkedId()].code);
  }
  // The group of VS R and VS L is not kept as a member, so it is reached through one of its
  // buttons.
  ClearChoice(LVSR->group());
  ClearChoice(BP);
  ClearChoice(FP);
}

// Reads the club's two lineup files into the boxes, first the one against lefties, then the one
// against righties. A file that cannot be read ends the loading with a message.
void LineupsWindow::Load() {
  const std::string team = TrimBlanks(ui_.dv.state.CurrentTeam);
  // No club picked yet (DIVEVED's start clears it): a club without files.
  if (team.empty()) {
    ui_.Warn(this, kDivevedProgramName, "No Lineups Exist For Team");
    return;
  }
  for (const char* hand : {"L", "R"}) {
    std::array<LineupFileLine, 10> lines;
    try {
      // The whole file is read before any box of that hand is changed, so a failed read does not
      // leave half a lineup in them.
      lines = ReadLineupFile(LineupFilePath(ui_.dv.SeasonFolderPath(), team, hand));
    } catch (const std::exception&) {
      ui_.Warn(this, kDivevedProgramName, "No Lineups Exist For Team");
      return;
    }
    auto& names = std::string(hand) == "L" ? LUL : LUR;
    auto& codes = std::string(hand) == "L" ? PLL : PRR;
    for (int k = 1; k <= 9; ++k) {
      names[static_cast<size_t>(k - 1)]->setText(Text(lines[k].Name));
      // Position 0 is shown as "10"; the others get a blank in front, so 6 becomes " 6".
      codes[static_cast<size_t>(k - 1)]->setText(lines[k].Position == 0 ? "10"
                                                                        : " " + QString::number(lines[k].Position));
    }
    if (std::string(hand) == "R")
      for (int k = 1; k <= 9; ++k) {
        // The state holds a single lineup, the one against righties, at places 1 to 9. Save fills
        // it from the same side.
        ui_.dv.state.LineupFileNames[static_cast<size_t>(k)] = lines[k].Name;
        ui_.dv.state.LineupFilePositions[static_cast<size_t>(k)] = lines[k].Position;
      }
  }
}

// Checks both lineups completely before it writes either. Each refusal leaves the method at once,
// so one bad entry among the righties also keeps the file against lefties as it was.
void LineupsWindow::Save() {
  const std::string team = TrimBlanks(ui_.dv.state.CurrentTeam);
  // No club picked yet: no club's files to write.
  if (team.empty()) {
    ui_.Warn(this, kDivevedProgramName, kPleaseSelectTeam);
    return;
  }
  // The first index is the side, 0 for lefties and 1 for righties; the second is the batting
  // place. Place 0 is not filled from the boxes and keeps its zeroed value.
  std::array<std::array<LineupFileLine, 10>, 2> files{};
  for (int side = 0; side < 2; ++side) {
    auto& names = side == 0 ? LUL : LUR;
    auto& codes = side == 0 ? PLL : PRR;
    bool anyName = false;
    for (int k = 1; k <= 9; ++k) {
      auto& line = files[static_cast<size_t>(side)][static_cast<size_t>(k)];
      line.Name = Cp1252(names[static_cast<size_t>(k - 1)]->text());
      // Counted for each side on its own: one name is enough, but a full lineup against lefties
      // does not make up for an empty one against righties.
      anyName |= !TrimBlanks(line.Name).empty();
      // A text that gives no number stops the save here. A number that is no lineup position is
      // caught further down, where the message can name the place.
      const auto position = ParseRating(Cp1252(codes[static_cast<size_t>(k - 1)]->text()));
      if (!position) {
        ui_.Tell(this, kDivevedTitle, "Input Error: Please Input New Settings");
        return;
      }
      line.Position = *position;
      // A line no reader takes would cost the club both lineups.
      const std::string where =
          "Place " + std::to_string(k) + " of the lineup vs " + (side == 0 ? "lefties" : "righties");
      // The name is checked first, and the position only if the name has no fault, so the message
      // reports one thing at a time.
      std::string refusal = LineupNameFault(line.Name);
      if (refusal.empty() && !IsLineupPosition(line.Position))
        refusal = "the position " + std::to_string(line.Position) + ", expected " + kLineupPositionValues;
      if (!refusal.empty()) {
        ui_.Tell(this, kDivevedTitle,
                 "Input Error: Please Input New Settings (" + where + " holds " + refusal + "; nothing was saved)");
        return;
      }
    }
    // Empty boxes would wipe the club's lineups out.
    if (!anyName) {
      ui_.Tell(this, kDivevedTitle,
               "The lineup against " + std::string(side == 0 ? "lefties" : "righties") + " is empty: " + team +
                   "'s lineups are kept.");
      return;
    }
  }
  ui_.Guarded(this, [&] {
    WriteLineupFile(LineupFilePath(ui_.dv.SeasonFolderPath(), team, "L"), files[0]);
    WriteLineupFile(LineupFilePath(ui_.dv.SeasonFolderPath(), team, "R"), files[1]);
    // Done after both files are written, so the state takes the new lineup only once it has been
    // stored.
    for (int k = 1; k <= 9; ++k) {
      ui_.dv.state.LineupFileNames[static_cast<size_t>(k)] = files[1][static_cast<size_t>(k)].Name;
      ui_.dv.state.LineupFilePositions[static_cast<size_t>(k)] = files[1][static_cast<size_t>(k)].Position;
    }
  });
}

// ---- Roster eligibility settings.

RosterSettingsWindow::RosterSettingsWindow(DivevedUi& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName("frmPre13");
  setWindowTitle("Roster Management");
  SetWindowFrame(*this, kFixedInPlace);
  setFixedSize(TwipsSize(7800, 6000));
  PaintBackground(this, kDarkGreen);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  SSTab1->setGeometry(TwipsRect(150, 150, 7500, 5700));
  // Made without a parent: addTab hands the page to SSTab1, which then owns it and deletes it. The
  // tabs made below go the same way.
  auto* general = new QWidget;
  QGroupBox* settings = MakeGroupBox(general, "Settings", TwipsRect(200, 200, 7000, 1800));
  auto* mode = new QButtonGroup(this);
  OptRostersAutomatic =
      MakeRadioButton(settings, mode, "(Automatic Rosters) Uses computer system to determine eligiblity.",
                      TwipsRect(200, 400, 6700, 400));
  OptRostersManual = MakeRadioButton(settings, mode, "(Manual Rosters) All Players for league are eligible.",
                                     TwipsRect(200, 1000, 6700, 400));
  CmdSelectTeam = MakeButton(general, "Select Team", TwipsRect(600, 2400, 2600, 500));
  CmdPrint = MakeButton(general, "Print Team Eligible List", TwipsRect(3700, 2400, 3000, 500));
  CmdPrint->setEnabled(false);
  SSTab1->addTab(general, "General");

  // Builds the hitter and the pitcher tab with the same code. The pointers come in by reference,
  // so the widgets made here land in the window's members, and pitcher tells the slots which of
  // the two sets they serve.
  const auto playerTab = [&](const char* title, QListWidget*& list, QLabel*& label, QRadioButton*& on,
                             QRadioButton*& off, const char* onText, const char* offText, bool pitcher) {
    auto* tab = new QWidget;
    list = MakeList(tab, pitcher ? "ListPitchers" : "ListHitters", TwipsRect(200, 200, 3000, 4800));
    label = MakeLabel(tab, TwipsRect(3500, 300, 3500, 400), "", Qt::black, Qt::white,
                      MakeFont("MS Sans Serif", 8.25, true), Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    QGroupBox* status = MakeGroupBox(tab, "Status", TwipsRect(3500, 1000, 3600, 1600));
    auto* group = new QButtonGroup(tab);
    on = MakeRadioButton(status, group, onText, TwipsRect(150, 350, 3300, 400));
    off = MakeRadioButton(status, group, offText, TwipsRect(150, 900, 3300, 400));
    SSTab1->addTab(tab, title);
    // The label's pointer is copied into the slot at this point, so the label has to be made
    // before the connect.
    connect(list, &QListWidget::currentTextChanged, this, [this, label, pitcher](const QString& code) {
      label->setText(code);
      ShowStatus(pitcher);
    });
    // Uses clicked and not toggled: setChecked does not send clicked, so ShowStatus can set these
    // buttons without writing the record back to the file.
    connect(on, &QRadioButton::clicked, this, [this, pitcher] { SetActive(pitcher, true); });
    connect(off, &QRadioButton::clicked, this, [this, pitcher] { SetActive(pitcher, false); });
  };
  playerTab("Hitters", ListHitters, lblHitter, OptHitterOn, OptHitterOff, "Hitter is on Active Roster",
            "Hitter is not on Active Roster", false);
  playerTab("Pitchers", ListPitchers, LblPitcher, OptPitcherOn, OptPitcherOff, "Pitcher is on Active Roster",
            "Pitcher is not on Active Roster", true);
  // No club has been shown yet. ShowClub opens both tabs and the print button together.
  SSTab1->setTabEnabled(1, false);
  SSTab1->setTabEnabled(2, false);

  connect(OptRostersAutomatic, &QRadioButton::clicked, this, [this] { SetAutomatic(); });
  connect(OptRostersManual, &QRadioButton::clicked, this, [this] { SetManual(); });
  connect(CmdSelectTeam, &QPushButton::clicked, this, [this] {
    const std::string team = ShowSelectTeamWindow(ui_, this);
    // A cancelled choice comes back empty and keeps the club chosen before, which is then shown
    // again. Only when there is none at all does nothing happen.
    if (!team.empty()) ui_.dv.state.CurrentTeam = team;
    if (TrimBlanks(ui_.dv.state.CurrentTeam).empty()) return;
    ShowClub();
  });
  // A desktop may have no default printer: the user picks one, or a file.
  AskPrinter = StandardPrintDialog(this);
  ShowError = StandardErrorBox(this);
  connect(CmdPrint, &QPushButton::clicked, this, [this] {
    ui_.Guarded(this, [&] {
      PrintReport(
          AskPrinter,
          [this](QPrinter& printer, QString* error) {
            // The roster is read when the print is made, so flags changed a moment ago are on the
            // page. It is also read before the painter starts, so a failed read begins no print
            // job.
            const std::string team = TrimBlanks(ui_.dv.state.CurrentTeam);
            const std::vector<PrintedLines> page = EligibilityListPage(
                team, ReadRoster(PlayerFileName(ui_.dv.SeasonFolderPath(), team, TeamFile::Roster)));
            QPainter painter;
            if (!painter.begin(&printer)) {
              *error = "The printer could not be started.";
              return false;
            }
            PaintEligibilityList(painter, page);
            return painter.end();
          },
          ShowError);
    });
  });
}

// Draws blocks of text placed by twips from the top and by character columns from the left. The
// scale turns twips into dots: at 600 dots to the inch it is 600 / 1440, so a block at 1440 twips
// starts 600 dots down.
void PaintEligibilityList(QPainter& painter, const std::vector<PrintedLines>& page) {
  // The device's twips: a printer's dots, 1440 to the inch.
  const double pixelsPerTwip = painter.device()->logicalDpiY() / 1440.0;
  // Each block's font is made from this one, so an underline does not run on into the next block;
  // it is put back at the end for the caller.
  const QFont own = painter.font();
  painter.setPen(Qt::black);
  for (const PrintedLines& block : page) {
    QFont font = own;
    font.setUnderline(block.underlined);
    painter.setFont(font);
    // Measured for the device being painted, since widths on a printer differ from those on the
    // screen.
    const QFontMetricsF metrics(font, painter.device());
    double top = block.top * pixelsPerTwip;
    for (const std::vector<PrintColumnText>& line : block.lines) {
      double reached = 0;
      for (const PrintColumnText& t : line) {
        // Column n is the n-th character cell from the left edge; one left
        // of where the line has got to goes on the next line.
        const double x = (t.column - 1) * metrics.averageCharWidth();
        // With cells 10 dots wide, column 21 is at x = 200. If the line has already reached 230,
        // the text moves one line down and still starts at 200, so it never overprints what is
        // there.
        if (x < reached) top += metrics.lineSpacing();
        const QString text = Text(t.text);
        // drawText takes the baseline, so the ascent is added to the top of the line.
        painter.drawText(QPointF(x, top + metrics.ascent()), text);
        reached = x + metrics.horizontalAdvance(text);
      }
      top += metrics.lineSpacing();
    }
  }
  painter.setFont(own);
}

void RosterSettingsWindow::showEvent(QShowEvent* event) {
  // Comes before the base class, so the right option is already checked when the window appears.
  Activated();
  QDialog::showEvent(event);
}

void RosterSettingsWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The event comes both when the window gains and when it loses the focus; only the gain matters,
  // as the settings may have changed while another window was in front.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
}

// Brings the option buttons into line with the stored flag of the current league-season.
void RosterSettingsWindow::Activated() {
  // Set aside beside DERIZOZ, DIVEVED writes nothing.
  if (ui_.setAside) return;
  const bool manual = ui_.dv.state.ManualRosterFlags[static_cast<size_t>(ui_.dv.state.LeagueSeasonCode)];
  showing_ = true;
  (manual ? OptRostersManual : OptRostersAutomatic)->setChecked(true);
  showing_ = false;
  // Automatic is stored again each time the window is activated. Manual is not run from here,
  // because it would activate the players of every club.
  if (!manual) SetAutomatic();
}

// The flags are kept per league-season, so this leaves the choice of the other seasons alone.
void RosterSettingsWindow::SetAutomatic() {
  ui_.dv.state.ManualRosterFlags[static_cast<size_t>(ui_.dv.state.LeagueSeasonCode)] = false;
  ui_.Guarded(this, [&] { SaveDivevedState(ui_.dv.state, ui_.dv.extras, ui_.dv.dataRoot); });
}

// Switches the league-season to manual rosters and then activates the players of all its clubs,
// with a wait window to show how far it has got.
void RosterSettingsWindow::SetManual() {
  auto& flag = ui_.dv.state.ManualRosterFlags[static_cast<size_t>(ui_.dv.state.LeagueSeasonCode)];
  // Clicking the option again while manual is already set starts no second run over the clubs.
  if (flag || showing_) return;
  // A reference into the state, so this is what SaveDivevedState stores next. The choice is on
  // disk before the first club is worked on.
  flag = true;
  ui_.Guarded(this, [&] {
    SaveDivevedState(ui_.dv.state, ui_.dv.extras, ui_.dv.dataRoot);
    const std::vector<std::string> clubs = FillSelectTeamList(ui_.dv);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A bold line over a bar that counts the clubs from 1.
    FrmSta11 wait(FrmSta11::kStatistics, this);
    wait.setObjectName("frmPre14");
    // Nothing else takes input while the players are activated: the
    // Roster Management window closed meanwhile was deleted with the wait
    // still in it.
    wait.setWindowModality(Qt::ApplicationModal);
    wait.show();
    wait.SetMessage("Activating All Players");
    // The bar runs from 1 to the number of clubs: with 14 clubs it is full at 14.
    wait.SetRange(1, static_cast<int>(clubs.size()));
    wait.SetValue(1);
    ActivateAllPlayers(ui_.dv.SeasonFolderPath(), clubs, [&](int done) {
      wait.SetValue(done);
      // The work runs in the window's own thread, so the bar is redrawn only if pending events are
      // handled between clubs.
      QApplication::processEvents();
    });
    QApplication::restoreOverrideCursor();
  });
}

// Shows the club in CurrentTeam. The caller makes sure that one is set, as the file name is built
// from it.
void RosterSettingsWindow::ShowClub() {
  SSTab1->setTabEnabled(1, true);
  SSTab1->setTabEnabled(2, true);
  CmdPrint->setEnabled(true);
  ListHitters->clear();
  ListPitchers->clear();
  ui_.Guarded(this, [&] {
    const Roster roster =
        ReadRoster(PlayerFileName(ui_.dv.SeasonFolderPath(), TrimBlanks(ui_.dv.state.CurrentTeam), TeamFile::Roster));
    // Leaves as many entries off the end of the hitters as there are pitchers: of 25 hitters with
    // 10 pitchers the first 15 are listed. The min keeps the unsigned subtraction from wrapping
    // when there are more pitchers than hitters. Since only the end is cut, row numbers still
    // match the records.
    const size_t hitters = roster.Hitters.size() - std::min(roster.Hitters.size(), roster.Pitchers.size());
    for (size_t i = 0; i < hitters; ++i) ListHitters->addItem(Text(roster.Hitters[i].BatterCode));
    for (const RosterRecord& r : roster.Pitchers) ListPitchers->addItem(Text(r.PitcherCode));
  });
  // Selecting the first row sends currentTextChanged, which fills the label and the status buttons
  // through ShowStatus.
  if (ListHitters->count() > 0) ListHitters->setCurrentRow(0);
  if (ListPitchers->count() > 0) ListPitchers->setCurrentRow(0);
}

// Checks the button that matches the stored flag of the selected player.
void RosterSettingsWindow::ShowStatus(bool pitcher) {
  const int row = (pitcher ? ListPitchers : ListHitters)->currentRow();
  // Also reached while ShowClub empties the list, when no row is current.
  if (row < 0) return;
  ui_.Guarded(this, [&] {
    const fs::path file =
        PlayerFileName(ui_.dv.SeasonFolderPath(), TrimBlanks(ui_.dv.state.CurrentTeam), TeamFile::Roster);
    const RosterCounts counts = ReadRosterCounts(file);
    // Records count from 1, hitters first and pitchers after them. With 25 hitters in the file,
    // pitcher row 2 is record 25 + 2 + 1 = 28, and hitter row 2 is record 3. The full count from
    // the file is needed here, not the shorter list on the window.
    const RosterRecord r = ReadRosterRecord(file, pitcher ? counts.Hitters + row + 1 : row + 1);
    if (r.ActiveRosterFlag == 1) (pitcher ? OptPitcherOn : OptHitterOn)->setChecked(true);
    if (r.ActiveRosterFlag == 0) (pitcher ? OptPitcherOff : OptHitterOff)->setChecked(true);
  });
}

// Writes the flag of the selected player straight to the roster file at the click; there is no
// separate save. The record number is worked out as in ShowStatus, and the two must stay alike.
void RosterSettingsWindow::SetActive(bool pitcher, bool active) {
  const int row = (pitcher ? ListPitchers : ListHitters)->currentRow();
  if (row < 0) return;
  ui_.Guarded(this, [&] {
    const fs::path file =
        PlayerFileName(ui_.dv.SeasonFolderPath(), TrimBlanks(ui_.dv.state.CurrentTeam), TeamFile::Roster);
    const RosterCounts counts = ReadRosterCounts(file);
    const int number = pitcher ? counts.Hitters + row + 1 : row + 1;
    // The record is read first and written back whole, so that changing the flag leaves the
    // player's other fields as they were.
    RosterRecord r = ReadRosterRecord(file, number);
    r.ActiveRosterFlag = active ? 1 : 0;
    WriteRosterRecord(file, number, r);
  });
}

// ---- Actual Lineups.

ActualLineupsWindow::ActualLineupsWindow(DivevedUi& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName("frmPre16");
  setWindowTitle("Actual Lineups");
  SetWindowFrame(*this, kCloseBoxOnly);
  setModal(true);
  setFixedSize(TwipsSize(4600, 5000));
  PaintBackground(this, kDarkGreen);
  SetCaptionColour(this, Qt::white);  // black captions read badly on the dark green
  QGroupBox* frame = MakeGroupBox(this, "", TwipsRect(200, 100, 4200, 4700));
  // Box, caption, league-season, whether it may be changed; rows from 1956 down to 2004.
  static constexpr struct {
    int box;
    const char* caption;
    int code;
    bool enabled;
  } kBoxes[] = {
      {18, "1956AL", 22, true},  {19, "1956NL", 21, true},  {17, "1962AL", 20, true},  {16, "1962 NL", 19, true},
      {0, "1964 AL", 9, true},   {1, "1964 NL", 10, true},  {2, "1969 AL", 12, true},  {3, "1969 NL", 11, true},
      {4, "1971 AL", 5, false},  {5, "1971 NL", 6, false},  {14, "1977 AL", 15, true}, {15, "1977 NL", 16, true},
      {6, "1995 AL", 1, true},   {7, "1995 NL", 2, true},   {8, "1996 AL", 3, false},  {9, "1996 NL", 4, false},
      {10, "2002 AL", 7, false}, {11, "2002 NL", 8, false}, {12, "2004 AL", 13, true}, {13, "2004 NL", 14, true}};
  for (size_t i = 0; i < std::size(kBoxes); ++i) {
    const auto& b = kBoxes[i];
    // Rows of the table fill two columns from left to right: entry 5 goes to column 1, row 2, at
    // 2200 across and 200 + 2 * 440 = 1080 down. The table's order is therefore the order on the
    // window.
    QCheckBox* box =
        MakeCheckBox(frame, b.caption,
                     TwipsRect(200 + 2000 * static_cast<int>(i % 2), 200 + 440 * static_cast<int>(i / 2), 1800, 400));
    box->setObjectName(QString("chb_actuallineups%1").arg(b.box));
    box->setProperty("Tag", b.code);
    box->setFont(MakeFont("MS Sans Serif", 8.25, true));
    // Set before the toggled signal is connected, so showing the stored flag does not write it
    // back. A box that may not be changed still shows its flag.
    box->setChecked(ui_.dv.state.ActualLineupFlags[static_cast<size_t>(b.code)]);
    box->setEnabled(b.enabled);
    chb_actuallineups[static_cast<size_t>(b.box)] = box;
    // A toggle changes the flag in the shared state at once; this window has no button to confirm
    // and does not write the state to disk itself.
    connect(box, &QCheckBox::toggled, this,
            [this, code = b.code](bool on) { ui_.dv.state.ActualLineupFlags[static_cast<size_t>(code)] = on; });
  }
}

}  // namespace tvr
