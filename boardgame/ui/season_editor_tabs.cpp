// frmScv1's season editors (tabs 1 to 3) and its box score command.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <exception>

#include "boardgame/scorvex/board_box_score.h"
#include "boardgame/scorvex/season_editor.h"
#include "boardgame/ui/board_box_score_window.h"
#include "boardgame/ui/board_window.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"

namespace tvr::board {

namespace {

using Icon = ScorvexPrompts::Icon;

// toStdString gives UTF-8, whereas list and combo texts go through Cp1252. For plain ASCII such as
// digits, minus and point both give the same bytes.
std::string Str(const QLineEdit* box) { return box->text().toStdString(); }

// The chosen entry of a list, or an empty text. A list that merely got the
// focus has a current row but nothing chosen.
std::string Chosen(const QListWidget* list) {
  // Only the first selected entry counts, so the callers treat an empty result as "nothing chosen"
  // and stop there.
  const QList<QListWidgetItem*> chosen = list->selectedItems();
  return chosen.isEmpty() ? std::string() : Cp1252(chosen.front()->text());
}

// Runs `load` whenever the user chooses an entry of the list.
template <class Load>
void OnChoice(QListWidget* list, QObject* context, Load load) {
  // The signal also fires when a selection is dropped, hence the test before `load`. Passing
  // `context` ties the connection to that object's lifetime, so the lambda and the `this` its
  // `load` captures can't be called after the form is gone.
  QObject::connect(list, &QListWidget::itemSelectionChanged, context, [list, load] {
    if (!list->selectedItems().isEmpty()) load();
  });
}

// One row describes one entry box. The builders pass all three fields to EntryBox, and the row's
// index also picks the caption and the slot in the box array.
struct BoxSpec {
  const char* name;  // the control and its index
  EntryKind kind;
  int length;
};

// In load order, with the keys each box admits and how many.
constexpr BoxSpec kHitterBoxes[kHitterSeasonBoxes] = {
    {"TxtAtBats(1)", EntryKind::Digits, 3},         {"txtRuns(1)", EntryKind::Digits, 3},
    {"TxtHits(1)", EntryKind::Digits, 3},           {"TxtRBI(1)", EntryKind::Digits, 3},
    {"TxtDouble(1)", EntryKind::Digits, 3},         {"TxtTriples(1)", EntryKind::Digits, 3},
    {"TxtHomerun(1)", EntryKind::Digits, 3},        {"TxtWalks(1)", EntryKind::Digits, 3},
    {"TxtStrikeouts(1)", EntryKind::Digits, 3},     {"TxtStolenBases(1)", EntryKind::Digits, 3},
    {"TxtCaughtStealing(1)", EntryKind::Digits, 3}, {"TxtErrors(1)", EntryKind::Digits, 3},
    {"TxtHitByPitch(1)", EntryKind::Digits, 3},     {"txtPB(1)", EntryKind::Digits, 2},
    {"txtGHitter(2)", EntryKind::Digits, 2},
};
// The order is a contract: row i shares its index with kPitcherSeasonCaptions, pitcherSeasonBoxes
// and the texts that are loaded and saved. Moving a row here alone would put a number under
// another caption's name and limits. kHitterBoxes is bound to its own captions and texts in the
// same way.
constexpr BoxSpec kPitcherBoxes[kPitcherSeasonBoxes] = {
    {"TxtInningsPitched(1)", EntryKind::DigitsMinusPoint, 6},
    {"TxtPHits(1)", EntryKind::DigitsMinus, 3},
    {"TxtEarnRuns(1)", EntryKind::DigitsMinus, 3},
    {"TxtEarnRuns(3)", EntryKind::DigitsMinus, 3},
    {"TxtPWalks(1)", EntryKind::DigitsMinus, 3},
    {"TxtPStrikeouts(1)", EntryKind::Digits, 3},
    {"TxtPDoubles(1)", EntryKind::Digits, 3},
    {"TxtPTriples(1)", EntryKind::DigitsMinus, 3},
    {"TxtPHomeruns(1)", EntryKind::Digits, 3},
    {"txtPWins", EntryKind::Digits, 2},
    {"txtPLoss", EntryKind::Digits, 2},
    {"txtPSave", EntryKind::Digits, 2},
    {"txtPCompleteGames", EntryKind::Digits, 2},
    {"txtPShutouts", EntryKind::Digits, 2},
    {"TxtPWP(0)", EntryKind::Digits, 3},
    {"TxtPGamesStart(2)", EntryKind::Digits, 3},
    {"TxtPGames(1)", EntryKind::Digits, 3},
};

// The caption goes 20 pixels above the list, so `geometry` needs that much room over it. A list at
// y 44 gets its caption at 24, which ends at 42 and leaves a gap of 2. The parent widget owns
// both.
QListWidget* MakeList(QWidget* parent, const QRect& geometry, const char* name, const QString& caption) {
  MakeLabel(parent, QRect(geometry.x(), geometry.y() - 20, geometry.width(), 18), caption);
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setGeometry(geometry);
  return list;
}

// The caption passed in is only a starting text; the season line loaders replace it with the code
// of the loaded player.
QLabel* MakePlayerLabel(QWidget* parent, const QRect& geometry, const QString& caption, const char* name) {
  QLabel* label = MakeLabel(parent, geometry, caption);
  label->setObjectName(name);
  label->setFont(MakeFont("MS Sans Serif", 10, true));
  return label;
}

}  // namespace

// ------------------------------------------------------------- the tabs

void FrmScv1::BuildHitterSeasonTab(QWidget* tab) {
  FraHitterSeasonStats = MakeGroupBox(tab, "Season Stats", QRect(5, 4, 878, 600));
  ListTeamsHitterSeason =
      MakeList(FraHitterSeasonStats, QRect(10, 44, 200, 420), "ListTeamsHitterSeason", "Select Team");
  lstRosterHitters = MakeList(FraHitterSeasonStats, QRect(225, 44, 200, 420), "lstRosterHitters", "Select Hitter");
  LblCurrentBatter1 =
      MakePlayerLabel(FraHitterSeasonStats, QRect(445, 40, 420, 24), "Current Batter", "LblCurrentBatter(1)");
  for (size_t i = 0; i < kHitterSeasonBoxes; ++i) {
    // The boxes fill rows of five. Box 7 falls in column 2 of row 1, so x is 445 + 2 * 84 = 613
    // and y is 80 + 64 = 144, with the caption at y and the box 18 below it.
    const int x = 445 + static_cast<int>(i % 5) * 84, y = 80 + static_cast<int>(i / 5) * 64;
    MakeLabel(FraHitterSeasonStats, QRect(x, y, 80, 16), kHitterSeasonCaptions[i]);
    hitterSeasonBoxes[i] = EntryBox(FraHitterSeasonStats, QRect(x, y + 18, 70, 24), kHitterBoxes[i].kind,
                                    kHitterBoxes[i].length, kHitterBoxes[i].name);
  }
  CmdUpdateBatterStats1 = MakeButton(FraHitterSeasonStats, "Update Hitter", QRect(445, 290, 170, 30));
  CmdUpdateBatterStats1->setObjectName("CmdUpdateBatterStats(1)");
  // The lists work as a chain: a chosen team fills the roster, and a chosen roster entry loads
  // that player's line into the boxes.
  OnChoice(ListTeamsHitterSeason, this, [this] { ListTeamHitters(); });
  OnChoice(lstRosterHitters, this, [this] { LoadHitterSeasonLine(); });
  connect(CmdUpdateBatterStats1, &QPushButton::clicked, this, &FrmScv1::UpdateHitterSeasonLine);
}

void FrmScv1::BuildPitcherSeasonTab(QWidget* tab) {
  FraPitcherSeasonStats = MakeGroupBox(tab, "Season Stats", QRect(5, 4, 878, 600));
  lstPitcherTeams = MakeList(FraPitcherSeasonStats, QRect(10, 44, 200, 420), "lstPitcherTeams", "Select Team");
  lstPitcherRoster = MakeList(FraPitcherSeasonStats, QRect(225, 44, 200, 420), "lstPitcherRoster", "Select Pitcher");
  LblCurrentPitcher1 =
      MakePlayerLabel(FraPitcherSeasonStats, QRect(445, 40, 420, 24), "Current Pitcher", "LblCurrentPitcher(1)");
  for (size_t i = 0; i < kPitcherSeasonBoxes; ++i) {
    // Four to a row here, with wider steps than on the hitter tab. Box 16, the last in the table,
    // starts row 4 at x 445 and y 80 + 4 * 64 = 336; its entry field ends at 378, above the button
    // at 420.
    const int x = 445 + static_cast<int>(i % 4) * 110, y = 80 + static_cast<int>(i / 4) * 64;
    MakeLabel(FraPitcherSeasonStats, QRect(x, y, 108, 16), kPitcherSeasonCaptions[i]);
    pitcherSeasonBoxes[i] = EntryBox(FraPitcherSeasonStats, QRect(x, y + 18, 90, 24), kPitcherBoxes[i].kind,
                                     kPitcherBoxes[i].length, kPitcherBoxes[i].name);
  }
  CmdUpdatePStats1 = MakeButton(FraPitcherSeasonStats, "Update Pitcher", QRect(445, 420, 170, 30));
  CmdUpdatePStats1->setObjectName("CmdUpdatePStats(1)");
  // Same chain as on the hitter tab: team, then roster, then the pitcher's line.
  OnChoice(lstPitcherTeams, this, [this] { ListTeamPitchers(); });
  OnChoice(lstPitcherRoster, this, [this] { LoadPitcherSeasonLine(); });
  connect(CmdUpdatePStats1, &QPushButton::clicked, this, &FrmScv1::UpdatePitcherSeasonLine);
}

void FrmScv1::BuildTeamSeasonTab(QWidget* tab) {
  FraTeams = MakeGroupBox(tab, "Team Stats", QRect(5, 4, 878, 600));
  lstTeamStats = MakeList(FraTeams, QRect(10, 44, 200, 420), "lstTeamStats", "Select Team");
  // `box` points at the form's member pointer, not at a widget, because the widgets don't exist
  // yet when the table is set up; the loop creates each one and stores it through this address.
  struct TeamBox {
    QLineEdit** box;
    const char* name;
    EntryKind kind;
    int length;
  };
  // The order has to match kTeamSeasonCaptions as well as the lists in LoadTeamSeasonTotals and
  // UpdateTeamSeasonTotals: wins, losses, LOB, DP.
  const TeamBox boxes[kTeamSeasonBoxes] = {{&txtTeamWins, "txtTeamWins", EntryKind::Digits, 3},
                                           {&txtTeamLosses, "txtTeamLosses", EntryKind::Digits, 3},
                                           {&txtLOB, "txtLOB", EntryKind::Digits, 2},
                                           {&txtDP, "txtDP", EntryKind::DigitsMinus, 2}};
  for (size_t i = 0; i < kTeamSeasonBoxes; ++i) {
    const int x = 240 + static_cast<int>(i) * 84;
    MakeLabel(FraTeams, QRect(x, 40, 80, 16), kTeamSeasonCaptions[i]);
    *boxes[i].box = EntryBox(FraTeams, QRect(x, 58, 70, 24), boxes[i].kind, boxes[i].length, boxes[i].name);
  }
  cmdTeamStat = MakeButton(FraTeams, "Update Team", QRect(240, 100, 170, 30));
  cmdTeamStat->setObjectName("cmdTeamStat");
  OnChoice(lstTeamStats, this, [this] { LoadTeamSeasonTotals(); });
  connect(cmdTeamStat, &QPushButton::clicked, this, &FrmScv1::UpdateTeamSeasonTotals);
}

// The index is the tab's position, 0 to 3, and the tabs must be built before the call. Any other
// value is ignored, including the -1 that Qt uses for "no current tab".
void FrmScv1::FocusFirstBoxOfTab(int index) {
  QLineEdit* first[] = {TxtAtBats, hitterSeasonBoxes[0], pitcherSeasonBoxes[0], txtTeamWins};
  if (index >= 0 && index < 4) first[index]->setFocus();
}

// Shared by the two roster fills and the team totals load. After the message it goes back to the
// first tab, unlike the player line loaders and the update commands, which report the error and
// stay where they are.
void FrmScv1::EditorLoadTrap(const std::exception& e) {
  Inform(Icon::Information, QString(kFinishInputting) + "\n\n" + Text(e.what()));
  SSTab1->setCurrentIndex(0);
}

// ------------------------------------------------------------- hitters and pitchers

void FrmScv1::ListTeamHitters() {
  // Emptied before any of the checks, so a missing season or a failed read can't leave another
  // team's players on offer.
  lstRosterHitters->clear();
  const auto season = p_.SeasonPath();
  const std::string team = Chosen(ListTeamsHitterSeason);
  if (!season || team.empty()) return;
  try {
    // The last argument picks the group: true for hitters here, false for pitchers in
    // ListTeamPitchers. The codes are fetched in full before the first is added, so an exception
    // from the read leaves the list empty, not half filled.
    for (const std::string& code : ListTeamPlayers(*season, team, true)) lstRosterHitters->addItem(Text(code));
  } catch (const std::exception& e) {
    EditorLoadTrap(e);
  }
}

void FrmScv1::ListTeamPitchers() {
  // Cleared first for the same reason as in ListTeamHitters.
  lstPitcherRoster->clear();
  const auto season = p_.SeasonPath();
  const std::string team = Chosen(lstPitcherTeams);
  if (!season || team.empty()) return;
  try {
    for (const std::string& code : ListTeamPlayers(*season, team, false)) lstPitcherRoster->addItem(Text(code));
  } catch (const std::exception& e) {
    EditorLoadTrap(e);
  }
}

void FrmScv1::LoadHitterSeasonLine() {
  const std::string player = Chosen(lstRosterHitters);
  const auto season = p_.SeasonPath();
  if (player.empty() || !season) return;
  // Blanked only once a player and a season are certain. If the read then finds nothing or throws,
  // the boxes stay empty and don't show the previous player's numbers.
  for (QLineEdit* b : hitterSeasonBoxes) b->clear();
  try {
    // The `board::` prefix is needed: inside the class the bare name finds this member function,
    // which takes no arguments. An empty result is not an error and simply leaves the boxes blank.
    if (const auto loaded = board::LoadHitterSeasonLine(*season, Chosen(ListTeamsHitterSeason), player)) {
      LblCurrentBatter1->setText(Text(loaded->Code));
      for (size_t i = 0; i < kHitterSeasonBoxes; ++i) hitterSeasonBoxes[i]->setText(Text(loaded->Boxes[i]));
    }
  } catch (const std::exception& e) {
    Inform(Icon::Critical, Text(e.what()));
  }
  // Reached after a failure too, so typing can start in the first box either way.
  hitterSeasonBoxes[0]->setFocus();
}

void FrmScv1::LoadPitcherSeasonLine() {
  const std::string player = Chosen(lstPitcherRoster);
  const auto season = p_.SeasonPath();
  if (player.empty() || !season) return;
  // As for hitters, old numbers go before the read, so an empty result or an error shows blanks.
  for (QLineEdit* b : pitcherSeasonBoxes) b->clear();
  try {
    if (const auto loaded = board::LoadPitcherSeasonLine(*season, Chosen(lstPitcherTeams), player)) {
      LblCurrentPitcher1->setText(Text(loaded->Code));
      for (size_t i = 0; i < kPitcherSeasonBoxes; ++i) pitcherSeasonBoxes[i]->setText(Text(loaded->Boxes[i]));
    }
  } catch (const std::exception& e) {
    Inform(Icon::Critical, Text(e.what()));
  }
  pitcherSeasonBoxes[0]->setFocus();
}

// The checks run from the season guard to the chosen player to the user's consent, and the boxes
// are read last. The record is picked by the current list selections, not by the name in the
// label.
void FrmScv1::UpdateHitterSeasonLine() {
  if (!SeasonGuard()) return;
  const std::string player = Chosen(lstRosterHitters);
  const auto season = p_.SeasonPath();
  if (player.empty() || !season) return;
  // Asked only when there is something to save, so a click with no player chosen ends silently. A
  // refusal leaves both the boxes and the record alone.
  if (!Ask(Icon::Information, kUpdateSeasonStats)) return;
  HitterSeasonTexts boxes;
  for (size_t i = 0; i < kHitterSeasonBoxes; ++i) boxes[i] = Str(hitterSeasonBoxes[i]);
  try {
    // Results come back in two ways: a non-empty Message is shown as a notice, while an exception
    // is shown as a critical error. An empty Message means there is nothing to report.
    const SaveOutcome out = SaveHitterSeasonLine(*season, Chosen(ListTeamsHitterSeason), player, boxes);
    if (!out.Message.empty()) Inform(Icon::Exclamation, Text(out.Message));
  } catch (const std::exception& e) {
    Inform(Icon::Critical, Text(e.what()));
  }
  hitterSeasonBoxes[0]->setFocus();
}

// Runs the same sequence as UpdateHitterSeasonLine, using the pitcher lists and boxes.
void FrmScv1::UpdatePitcherSeasonLine() {
  if (!SeasonGuard()) return;
  const std::string player = Chosen(lstPitcherRoster);
  const auto season = p_.SeasonPath();
  if (player.empty() || !season) return;
  if (!Ask(Icon::Information, kUpdateSeasonStats)) return;
  PitcherSeasonTexts boxes;
  for (size_t i = 0; i < kPitcherSeasonBoxes; ++i) boxes[i] = Str(pitcherSeasonBoxes[i]);
  try {
    const SaveOutcome out = SavePitcherSeasonLine(*season, Chosen(lstPitcherTeams), player, boxes);
    if (!out.Message.empty()) Inform(Icon::Exclamation, Text(out.Message));
  } catch (const std::exception& e) {
    Inform(Icon::Critical, Text(e.what()));
  }
  pitcherSeasonBoxes[0]->setFocus();
}

// ------------------------------------------------------------- clubs

void FrmScv1::LoadTeamSeasonTotals() {
  const std::string team = Chosen(lstTeamStats);
  const auto season = p_.SeasonPath();
  if (team.empty() || !season) return;
  try {
    // All totals are read before a box is touched, so a failed read changes none of them.
    const TeamSeasonTexts totals = board::LoadTeamSeasonTotals(*season, team);
    QLineEdit* boxes[] = {txtTeamWins, txtTeamLosses, txtLOB, txtDP};
    for (size_t i = 0; i < kTeamSeasonBoxes; ++i) boxes[i]->setText(Text(totals[i]));
    // Stays inside the try because EditorLoadTrap switches to the first tab on failure, where
    // focus on this box would be of no use.
    txtTeamWins->setFocus();
  } catch (const std::exception& e) {
    EditorLoadTrap(e);
  }
}

void FrmScv1::UpdateTeamSeasonTotals() {
  if (!SeasonGuard()) return;
  const std::string team = Chosen(lstTeamStats);
  const auto season = p_.SeasonPath();
  if (team.empty() || !season) return;
  if (!Ask(Icon::Information, kUpdateTeamStats)) return;
  try {
    // The texts are passed by position, in the order in which LoadTeamSeasonTotals fills the
    // boxes.
    const SaveOutcome out =
        SaveTeamSeasonTotals(*season, team, {Str(txtTeamWins), Str(txtTeamLosses), Str(txtLOB), Str(txtDP)});
    if (!out.Message.empty()) Inform(Icon::Exclamation, Text(out.Message));
  } catch (const std::exception& e) {
    Inform(Icon::Critical, Text(e.what()));
  }
  txtTeamWins->setFocus();
}

// ------------------------------------------------------------- box score

BoardGameEntry FrmScv1::EntryFromWindow() const {
  // Takes a copy of the window's texts as they stand, with no parsing or checking here, and
  // changes nothing in the form.
  BoardGameEntry e;
  e.GameNumber = Str(txt_game);
  e.VisitorTeam = Cp1252(cmbVisitor->currentText());
  e.HomeTeam = Cp1252(cmbHome->currentText());
  for (size_t i = 0; i < static_cast<size_t>(kInningBoxes); ++i) {
    e.VisitorInnings[i] = Str(txtVINN[i]);
    e.HomeInnings[i] = Str(txtHINN[i]);
    // A read-only inning box is passed on as locked, so the receiver can tell it from one that is
    // still open to typing.
    e.VisitorLocked[i] = txtVINN[i]->isReadOnly();
    e.HomeLocked[i] = txtHINN[i]->isReadOnly();
  }
  e.VisitorRuns = Str(txtVRuns), e.VisitorHits = Str(txtVHits), e.VisitorErrors = Str(txtVErrors);
  e.HomeRuns = Str(txtHRuns), e.HomeHits = Str(txtHHits), e.HomeErrors = Str(txtHErrors);
  e.VisitorLeftOnBase = Str(txtVLOB), e.VisitorDoublePlays = Str(txtVDP);
  e.HomeLeftOnBase = Str(txtHLOB), e.HomeDoublePlays = Str(txtHDP);
  e.Month = Cp1252(cmbMonth->currentText());
  e.DayNight = Cp1252(cmbDayNight->currentText());
  e.WindDirection = Cp1252(cmbWindDirection->currentText());
  e.WindSpeed = Str(txtMPH);
  e.Temperature = Str(txtTemperature);
  return e;
}

void FrmScv1::ShowBoxScore() {
  const auto season = p_.SeasonPath();
  if (!season) return;
  DiskBoardRecords files(*season);
  BoxScorePage page;
  try {
    // The page is drawn completely before any window is made, so an exception leads to a message
    // and no half-filled box score.
    page = DrawBoardBoxScore(p_, EntryFromWindow(), db_, files);
  } catch (const std::exception& e) {
    Inform(Icon::Critical, Text(e.what()));
    return;
  }
  // The window is made anew for every showing and draws the entry as it stands.
  FrmScv2 window(std::move(page), !p_.WinningTeam.empty(), this);
  // exec blocks until the window is closed, which is why a local object will do. It is destroyed
  // on return, before its parent form. `page` has been moved into it and must not be read again
  // here.
  window.exec();
}

}  // namespace tvr::board
