#include "diveved/ui/team_windows.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "common/database.h"
#include "common/file_io.h"
#include "common/player_files.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_units.h"
#include "diveved/season/play_modes.h"
#include "diveved/teams/all_star_draft.h"
#include "diveved/teams/player_ratings.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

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

QLabel* Caption(QWidget* parent, const QRect& geometry, const QString& text) {
  return MakeLabel(parent, geometry, text, BgrColor(kYellow), Qt::transparent, MakeFont("MS Sans Serif", 8.25, true));
}

// Every club of the league-season as the Teams rows list it.
std::vector<std::string> SeasonClubs(DivevedUi& ui) {
  Database db(ui.dv.DatabaseFile());
  std::vector<std::string> clubs;
  for (const DbRow& row : db.Query("SELECT Team FROM Teams WHERE LeagueID = ? ORDER BY rowid",
                                   {int64_t{ui.dv.state.LeagueSeasonCode}}, "Teams"))
    clubs.push_back(row.Text("Team"));
  return clubs;
}

QString Selected(const QListWidget* list) { return list->currentItem() ? list->currentItem()->text() : QString(); }

}  // namespace

// ---- Roster Management.

RosterManagementWindow::RosterManagementWindow(DivevedUi& ui, QWidget* parent)
    : QDialog(parent, kFixedDialog), ui_(ui) {
  setObjectName("frmPre3");
  setWindowTitle("Roster Management");
  setModal(true);
  setFixedSize(TwipsSize(11400, 6600));
  PaintBackground(this, kDarkGreen);
  Rosters = MakeList(this, "Rosters", TwipsRect(200, 200, 2200, 5800));
  TEAMLIST1 = MakeList(this, "TEAMLIST1", TwipsRect(2600, 200, 2400, 5800));
  Caption(this, TwipsRect(5200, 100, 2000, 300), "Batters");
  Batters = MakeList(this, "Batters", TwipsRect(5200, 400, 2400, 2600));
  Caption(this, TwipsRect(5200, 3100, 2000, 300), "Pitchers");
  Pitchers = MakeList(this, "Pitchers", TwipsRect(5200, 3400, 2400, 2600));
  auto* kind = new QButtonGroup(this);
  BATTER1 = MakeRadioButton(this, kind, "BATTER", TwipsRect(7900, 200, 1500, 330));
  PITCHER1 = MakeRadioButton(this, kind, "PITCHER", TwipsRect(9500, 200, 1500, 330));
  Caption(this, TwipsRect(7900, 650, 3000, 300), "PLAYER'S NAME");
  PLAYERSN = MakeBox(this, "PLAYERSN", TwipsRect(7900, 950, 3200, 360));
  DRBATTER = MakeButton(this, "Draft", TwipsRect(7900, 1450, 1500, 450));
  DELPLAYER = MakeButton(this, "Delete Player", TwipsRect(9600, 1450, 1500, 450));
  DeleterRoster = MakeButton(this, "Delete Roster", TwipsRect(7900, 2050, 3200, 450));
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
  const auto folder = [this] { return ui_.dv.SeasonFolderPath(); };
  connect(Rosters, &QListWidget::currentTextChanged, this, [this](const QString& club) {
    ui_.dv.state.CurrentTeam = Cp1252(club);
    LoadRosterLists();
  });
  connect(TEAMLIST1, &QListWidget::currentTextChanged, this, [this](const QString& code) {
    PLAYERSN->setText(code.trimmed());
    TRADEP->setText(code.trimmed());
  });
  TRADEP->setReadOnly(true);
  connect(DRBATTER, &QPushButton::clicked, this, [this, folder] {
    if (!BATTER1->isChecked() && !PITCHER1->isChecked()) return;
    ui_.Guarded(this, [&] {
      Report((BATTER1->isChecked() ? DraftBatter : DraftPitcher)(folder(), ui_.dv.state.CurrentTeam,
                                                                 Cp1252(PLAYERSN->text())));
    });
    PLAYERSN->setFocus();
  });
  connect(DELPLAYER, &QPushButton::clicked, this, [this, folder] {
    if (!BATTER1->isChecked() && !PITCHER1->isChecked()) return;
    ui_.Guarded(this, [&] {
      Report((BATTER1->isChecked() ? DeleteRosterBatter : DeleteRosterPitcher)(folder(), ui_.dv.state.CurrentTeam,
                                                                               Cp1252(PLAYERSN->text())));
    });
    PLAYERSN->setFocus();
  });
  connect(DeleterRoster, &QPushButton::clicked, this, [this, folder] {
    if (ui_.dv.state.CurrentTeam.empty()) return;
    // A roster deleted is gone: ask first.
    if (QMessageBox::question(this, kDivevedProgramName,
                              Text("Delete the roster of " + TrimBlanks(ui_.dv.state.CurrentTeam) + "?")) !=
        QMessageBox::Yes)
      return;
    ui_.Guarded(this,
                [&] { fs::remove(PlayerFileName(folder(), TrimBlanks(ui_.dv.state.CurrentTeam), TeamFile::Roster)); });
    TEAMLIST1->clear();
    PLAYERSN->setFocus();
  });
  connect(TRADEPT, &QPushButton::clicked, this, [this, folder] {
    ui_.Guarded(this, [&] {
      Report(
          TradeRosterPlayer(folder(), ui_.dv.state.CurrentTeam, Cp1252(Selected(TEAMLIST1)), Cp1252(Selected(teams))));
    });
    PLAYERSN->clear();
    TRADEP->clear();
  });
  connect(CmdStats, &QPushButton::clicked, this, [this, folder] {
    std::string message;
    ui_.Guarded(this, [&] { message = TransferTeamStats(folder(), ui_.dv.state.CurrentTeam); });
    if (!message.empty()) QMessageBox::information(this, kDivevedProgramName, Text(message));
  });
}

void RosterManagementWindow::Report(RosterChange change) {
  const std::string message = RosterChangeMessage(change);
  if (!message.empty()) QMessageBox::warning(this, kDivevedProgramName, Text(message));
  if (change == RosterChange::Done) PLAYERSN->clear();
  LoadRosterLists();
}

void RosterManagementWindow::LoadRosterLists() {
  TEAMLIST1->clear();
  ui_.Guarded(this, [&] {
    const fs::path file =
        PlayerFileName(ui_.dv.SeasonFolderPath(), TrimBlanks(ui_.dv.state.CurrentTeam), TeamFile::Roster);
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

PlayerRatingsWindow::PlayerRatingsWindow(DivevedUi& ui, QWidget* parent) : QDialog(parent, kFixedDialog), ui_(ui) {
  setObjectName("frmPre4");
  setWindowTitle("Player Ratings");
  setFixedSize(TwipsSize(13200, 7200));
  PaintBackground(this, kDarkGreen);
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
  const struct {
    const char* box;
    const char* heading;
    int left, top;
  } batterBoxes[] = {{"BRRS", "SP", 5500, 1100},     {"BRRN", "NSP", 6700, 1100},    {"BRLS", "SP", 8300, 1100},
                     {"BRLN", "NSP", 9500, 1100},    {"POS1", "POS #1", 5500, 2000}, {"POS2", "POS #2", 6700, 2000},
                     {"POS3", "POS #3", 7900, 2000}, {"POS4", "POS #4", 9100, 2000}};
  for (const auto& b : batterBoxes) {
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
  Caption(this, TwipsRect(5500, 3950, 1300, 300), "ROLE");
  Caption(this, TwipsRect(5500, 4450, 1300, 300), "RANKING");
  Caption(this, TwipsRect(5500, 4950, 1300, 300), "FATIGUE");
  for (int i = 0; i < 7; ++i) {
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
  connect(TEAMLIST2, &QListWidget::currentTextChanged, this, [this] { ShowPlayer(false); });
  connect(TEAMLIST3, &QListWidget::currentTextChanged, this, [this] { ShowPlayer(true); });
  connect(SaveRatings, &QPushButton::clicked, this, [this] { Save(); });
}

void PlayerRatingsWindow::ShowPlayer(bool pitcher) {
  const QString code = Selected(pitcher ? TEAMLIST3 : TEAMLIST2);
  if (code.isEmpty()) return;
  ui_.Guarded(this, [&] {
    const fs::path file =
        PlayerFileName(ui_.dv.SeasonFolderPath(), TrimBlanks(ui_.dv.state.CurrentTeam), TeamFile::Roster);
    auto record = FindRatedPlayer(file, Cp1252(code), pitcher);
    if (!record) return;
    if (pitcher) {
      for (const char* box : kPitcherBoxes) boxes[box]->setText(Text(FormatRating(RatingField(*record, box))));
      PTHROWS->setText(Text(record->PTHROWS));
    } else {
      for (const char* box : kBatterBoxes) boxes[box]->setText(Text(FormatRating(RatingField(*record, box))));
    }
  });
}

void PlayerRatingsWindow::Save() {
  if (!BATTER2->isChecked() && !PITCHER2->isChecked()) return;
  const bool pitcher = PITCHER2->isChecked();
  const QString code = Selected(pitcher ? TEAMLIST3 : TEAMLIST2);
  if (code.isEmpty()) return;
  std::vector<std::string> values;
  if (pitcher)
    for (const char* box : kPitcherBoxes) values.push_back(Cp1252(boxes[box]->text()));
  else
    for (const char* box : kBatterBoxes) values.push_back(Cp1252(boxes[box]->text()));
  ui_.Guarded(this, [&] {
    const fs::path file =
        PlayerFileName(ui_.dv.SeasonFolderPath(), TrimBlanks(ui_.dv.state.CurrentTeam), TeamFile::Roster);
    const auto refused = SavePlayerRatings(file, Cp1252(code), pitcher, values, Cp1252(PTHROWS->text()));
    if (refused && !refused->empty())
      QMessageBox::information(this, kDivevedTitle,
                               Text("Input Error: Please Input New Settings (" + *refused + " is out of range)"));
  });
}

// ---- All Star Draft.

AllStarDraftWindow::AllStarDraftWindow(DivevedUi& ui, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), ui_(ui) {
  setObjectName("frmPre15");
  setWindowTitle("All Star Draft");
  setModal(true);
  setFixedSize(TwipsSize(10800, 6900));
  PaintBackground(this, kDarkGreen);
  MakeGroupBox(this, "Select All Star Roster", TwipsRect(100, 100, 5300, 6600));
  Caption(this, TwipsRect(300, 400, 1600, 300), "Select Team");
  Rosters = MakeList(this, "Rosters", TwipsRect(300, 700, 1600, 5800));
  Caption(this, TwipsRect(2000, 400, 1600, 300), "Hitters");
  Batters = MakeList(this, "Batters", TwipsRect(2000, 700, 1600, 5800));
  Caption(this, TwipsRect(3700, 400, 1600, 300), "Pitchers");
  Pitchers = MakeList(this, "Pitchers", TwipsRect(3700, 700, 1600, 5800));
  MakeGroupBox(this, "All Star Roster", TwipsRect(5500, 100, 5200, 6600));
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
  for (QPushButton* b : {DRBATTER, Command1}) FitCaption(b);

  ui_.Guarded(this, [&] {
    for (const std::string& club : SeasonClubs(ui_))
      if (club != kAmericanAllStars && club != kNationalAllStars) Rosters->addItem(Text(club));
  });
  ShowAllStarRosterLists();
  const auto folder = [this] { return ui_.dv.SeasonFolderPath(); };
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
  const auto draft = [this, folder, code](bool pitcher) {
    const QString player = Selected(pitcher ? Pitchers : Batters);
    if (player.isEmpty() || !Rosters->currentItem()) return;
    ui_.Guarded(this, [&] {
      const AllStarDraft result = (pitcher ? DraftAllStarPitcher : DraftAllStarBatter)(
          folder(), code(), Cp1252(Selected(Rosters)), Cp1252(player));
      if (result != AllStarDraft::Drafted)
        QMessageBox::warning(this, kDivevedProgramName, Text(AllStarDraftMessage(result)));
    });
    ShowAllStarRosterLists();
  };
  connect(Batters, &QListWidget::itemDoubleClicked, this, [draft] { draft(false); });
  connect(Pitchers, &QListWidget::itemDoubleClicked, this, [draft] { draft(true); });
  connect(DRBATTER, &QPushButton::clicked, this, [this, folder, code] {
    const std::string player = TrimBlanks(Cp1252(Selected(AllStarHitters)));
    if (!player.empty()) ui_.Guarded(this, [&] { RemoveAllStarBatter(folder(), code(), player); });
    ShowAllStarRosterLists();
  });
  connect(Command1, &QPushButton::clicked, this, [this, folder, code] {
    const std::string player = TrimBlanks(Cp1252(Selected(AllStarPitchers)));
    if (!player.empty()) ui_.Guarded(this, [&] { RemoveAllStarPitcher(folder(), code(), player); });
    ShowAllStarRosterLists();
  });
}

void AllStarDraftWindow::ShowAllStarRosterLists() {
  ui_.Guarded(this, [&] {
    const AllStarLists lists = tvr::ShowAllStarRosterLists(ui_.dv.SeasonFolderPath(), ui_.dv.state.LeagueSeasonCode);
    lblRosterSize->setText(QString::number(lists.rosterSize));
    AllStarHitters->clear();
    AllStarPitchers->clear();
    for (const std::string& h : lists.hitters) AllStarHitters->addItem(Text(h));
    for (const std::string& p : lists.pitchers) AllStarPitchers->addItem(Text(p));
  });
}

}  // namespace tvr
