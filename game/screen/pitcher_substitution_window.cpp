/*
 * Runs a modal dialog that shows one side's pitcher against the opposing lineup and lets the user
 * replace him from a bullpen grid. The labels are filled from the shared game state, and the grid
 * stays empty until a roster button picks which hand's cards to list. Inserting reads the selected
 * grid row, hands the name to InsertPitcherByHand, then redraws labels and grid from the changed
 * state. ShowPitcherSubstitutionWindow blocks until the dialog closes and reports whether the
 * caller should go straight back to the game.
 */
#include "game/screen/pitcher_substitution_window.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <exception>

#include "common/formats/card_files.h"
#include "common/formats/game_side.h"
#include "common/formats/number_format.h"
#include "common/storage/file_io.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "game/lineups/bench_listing.h"
#include "game/lineups/manual_substitutions.h"
#include "game/screen/card_view_window.h"
#include "game/screen/season_stats_window.h"

namespace tvr {
namespace {

constexpr int kBullpenGridRows = 39;  // below the heading row

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Green marks an available pitcher and red one who does not play; any other availability stays
// white.
QColor RowColour(BenchAvailability a) {
  switch (a) {
    case BenchAvailability::Available:
      return QColor(0, 255, 0);
    case BenchAvailability::DoesNotPlay:
      return QColor(255, 0, 0);
    default:
      return QColor(Qt::white);
  }
}

}  // namespace

// Creates every widget before ShowPitchingMatchup runs, because that method writes to the labels
// without checking them. `g` is kept by reference, so the game must outlive the window.
FrmTVR17::FrmTVR17(Game& g, Side side, QWidget* parent, bool menuButton) : QDialog(parent), g_(g), side_(side) {
  setObjectName(kId);
  setWindowTitle(kTitle);
  SetWindowFrame(*this, kCloseBoxOnly);
  setModal(true);
  setFixedSize(960, 600);
  PaintBackground(this, kDarkGreen);
  const QColor white(Qt::white), green(0, 128, 0), black(Qt::black);

  PITFACE = MakeLabel(this, QRect(20, 10, 300, 24), "", white, green, font());
  PITFACE->setObjectName("PITFACE");
  for (int i = 0; i < 9; ++i) {
    const int top = 44 + i * 30;
    lb_hitter[i] = MakeLabel(this, QRect(22, top, 220, 24), "", black, white, font());
    lb_hitter[i]->setObjectName(QString("lb_hitter_%1").arg(i));
    lb_hitter[i]->setIndent(kBoxedTextIndent);
    // A QLabel has no click signal, so right clicks on the names are caught in eventFilter.
    lb_hitter[i]->installEventFilter(this);
    PITPOS[i] = new QLineEdit(this);
    PITPOS[i]->setObjectName(QString("PITPOS_%1").arg(i));
    PITPOS[i]->setGeometry(250, top, 40, 24);
    PITPOS[i]->setReadOnly(true);
    PITPOS[i]->setAlignment(Qt::AlignCenter);
  }

  CURRENTP = MakeLabel(this, QRect(340, 10, 300, 24), "", white, green, font());
  CURRENTP->setObjectName("CURRENTP");
  lb_Pitcher = MakeLabel(this, QRect(340, 44, 180, 24), "", white, green, font());
  lb_Pitcher->installEventFilter(this);
  lb_Throws = MakeLabel(this, QRect(530, 44, 40, 24), "", white, green, font());
  lb_Fatigue = MakeLabel(this, QRect(580, 44, 60, 24), "", white, green, font());
  MakeLabel(this, QRect(340, 84, 200, 20), "CURRENT BATTER BATS", white, green, font());
  lb_currenthitterbats = MakeLabel(this, QRect(550, 84, 90, 20), "", white, green, font());
  MakeLabel(this, QRect(340, 110, 200, 20), "ON DECK BATTER BATS", white, green, font());
  lb_ondeckhitterbats = MakeLabel(this, QRect(550, 110, 90, 20), "", white, green, font());

  flxgrdPitchers = MakeListGrid(this, kBullpenGridRows, kBullpenColumns, QRect(10, 330, 940, 220));
  flxgrdPitchers->setObjectName("flxgrdPitchers");
  flxgrdPitchers->setContextMenuPolicy(Qt::CustomContextMenu);
  // One width in twips per grid column. If kBullpenColumns grows without a new entry here, the
  // added column gets width 0.
  static constexpr int kWidths[kBullpenColumns] = {1600, 1000, 300, 1200, 600, 600, 600, 1200, 600, 600, 600};
  for (int c = 0; c < kBullpenColumns; ++c) flxgrdPitchers->setColumnWidth(c, Twips(kWidths[c]));
  QStringList headings;
  for (const std::string& h : BullpenHeadings()) headings << Text(h);
  flxgrdPitchers->setHorizontalHeaderLabels(headings);

  Command2 = MakeButton(this, "Insert New Pitcher", QRect(660, 145, 180, 30));
  Command3 = MakeButton(this, "Roster Vs Righties", QRect(660, 180, 180, 30));
  Command4 = MakeButton(this, "Roster Vs Lefties", QRect(660, 215, 180, 30));
  Command1 = MakeButton(this, "Return to Sub Screen", QRect(660, 250, 180, 30));
  Command5 = MakeButton(this, "Return to Game", QRect(660, 285, 180, 30));
  connect(Command2, &QPushButton::clicked, this, [this] { InsertNewPitcher(); });
  connect(Command3, &QPushButton::clicked, this, [this] {
    // Set before the fill, which reads vsLeft_ to choose the cards. The flag persists, so the
    // refill after an insertion lists the same hand. The fill is forced because the first press
    // finds no selection.
    vsLeft_ = false;
    FillBullpen(true);
  });
  connect(Command4, &QPushButton::clicked, this, [this] {
    vsLeft_ = true;
    FillBullpen(true);
  });
  connect(Command1, &QPushButton::clicked, this, [this] { reject(); });
  connect(Command5, &QPushButton::clicked, this, [this] { ReturnToGame(); });

  mnu_pitchers = new QMenu("Pitchers", this);
  mnu_pitchercard = mnu_pitchers->addAction("Show Pitcher Card");
  mnu_pitcherstats = mnu_pitchers->addAction("Show Pitcher Season Stats");
  // Qt reports this position in viewport coordinates for a scroll area such as the table, so the
  // viewport does the mapping; the table's own mapping would be off by the headings.
  connect(flxgrdPitchers, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { mnu_pitchers->popup(flxgrdPitchers->viewport()->mapToGlobal(at)); });
  connect(mnu_pitchercard, &QAction::triggered, this, [this] {
    // The name is read when the action fires, so the card belongs to the row current at that
    // moment.
    const std::string name = SelectedPitcher();
    if (name.empty()) return AskForABullpenPitcher();
    ShowCard(true, name, TrimBlanks(Of(g_.state, side_, sides::TeamName)));
  });
  connect(mnu_pitcherstats, &QAction::triggered, this, [this] {
    const std::string name = SelectedPitcher();
    if (name.empty()) return AskForABullpenPitcher();
    ShowSeasonStatsWindow(g_, this, false, true, name, TrimBlanks(Of(g_.state, side_, sides::TeamName)));
  });

  const GameState& s = g_.state;
  ShowPitchingMatchup();
  // Tests both sides, not just side_: while either starter is missing there is no way back to the
  // sub screen, and the remaining button still goes through ReturnToGame and its check for a
  // pitcher.
  if (s.VisitorStarterMissing || s.HomeStarterMissing) {
    Command1->hide();
    Command5->setText("Done");
  }
  if (!menuButton) Command1->hide();
}

// Works from two viewpoints. The lineup, pitcher and headings follow side_ and its opponent, while
// the batting hands below follow whichever side is batting now. With side_ at bat, those hands are
// therefore its own batters' against the opposing pitcher.
void FrmTVR17::ShowPitchingMatchup() {
  const GameState& s = g_.state;
  const Side other = OtherSide(side_);
  const auto& lineup = Of(s, other, sides::Lineup);
  const auto& positions = Of(s, other, sides::Positions);
  const int current = Of(s, other, sides::BattingSlot);
  // Batting slots run from 1 to 9. Any other value gives an empty name, and then no batter is
  // highlighted.
  const std::string atBat = current >= 1 && current <= 9 ? TrimBlanks(lineup[current]) : std::string();
  for (int i = 0; i < 9; ++i) {
    const std::string name = TrimBlanks(lineup[i + 1]);
    lb_hitter[i]->setText(Text(name));
    PITPOS[i]->setText(QString::number(positions[i + 1]));
    // The opposing batter due up stands out once the game is under way.
    const bool due = s.GameStarted == 1 && !name.empty() && name == atBat;
    lb_hitter[i]->setStyleSheet(due ? ColourStyle(QColor(255, 255, 0), QColor(128, 0, 0))
                                    : ColourStyle(QColor(Qt::black), QColor(Qt::white)));
  }
  lb_Pitcher->setText(Text(TrimBlanks(Of(s, side_, sides::Pitcher))));
  lb_Fatigue->setText(Text(FormatRate(Of(s, side_, sides::PitcherEndurance), 1)));  // "##.0": ".5"
  lb_Throws->setText(Text(Of(s, side_, sides::PitcherThrows)));
  PITFACE->setText(Text(TrimBlanks(Of(s, other, sides::TeamName)) + " LINEUP"));
  CURRENTP->setText(Text(TrimBlanks(Of(s, side_, sides::TeamName)) + " PITCHER"));
  // Before the start the two hand labels keep the blank text they were created with.
  if (s.GameStarted != 1) return;

  // The batting side's batter at the plate and the one on deck, their
  // cards for the hand of the pitcher now in the game.
  const int slot = Batting(s, sides::BattingSlot);
  if (slot < 1 || slot > 9) return;
  // The order wraps: slot 9 is followed by 1, slot 4 by 5.
  const int onDeck = slot == 9 ? 1 : slot + 1;
  // Only "L", in either case and with blanks trimmed, selects the cards against left-handers;
  // anything else, a blank included, counts as right-handed.
  const OpposingHand hand =
      ToUpperAscii(TrimBlanks(Fielding(s, sides::PitcherThrows))) == "L" ? OpposingHand::Left : OpposingHand::Right;
  const std::string team = TrimBlanks(Batting(s, sides::TeamName));
  const std::pair<int, QLabel*> batters[] = {{slot, lb_currenthitterbats}, {onDeck, lb_ondeckhitterbats}};
  for (const auto& [k, label] : batters) {
    // Each batter has his own try, so an unreadable card for the one at the plate does not keep
    // the on-deck hand from showing.
    try {
      const HitterCard card =
          ReadHitterCardFile(HitterCardPath(g_.seasonFolder, team, hand, TrimBlanks(Batting(s, sides::Lineup)[k])));
      // The batter at the plate in capitals, the one on deck as his card has it.
      const std::string bats = TrimBlanks(card.Bats);
      label->setText(Text(label == lb_currenthitterbats ? ToUpperAscii(bats) : bats));
      label->setToolTip({});
    } catch (const std::exception& e) {
      // A card that cannot be read leaves the hand blank; the tip names it.
      label->setText("");
      label->setToolTip(Text(e.what()));
    }
  }
}

// The name sits in column 0. A current row of -1 or a row below the list, which holds no item,
// both give "".
std::string FrmTVR17::SelectedPitcher() const {
  const int row = flxgrdPitchers->currentRow();
  const QTableWidgetItem* item = row >= 0 ? flxgrdPitchers->item(row, 0) : nullptr;
  return item ? TrimBlanks(item->text().toStdString()) : std::string();
}

// Without `force` the grid is refilled only when a pitcher is selected. clearContents deletes the
// old items but keeps the headings.
void FrmTVR17::FillBullpen(bool force) {
  if (!force && SelectedPitcher().empty()) return;
  flxgrdPitchers->clearContents();
  const GameState& s = g_.state;
  std::vector<BullpenRow> rows;
  try {
    rows = ListBullpenRows(s, g_.seasonFolder, TrimBlanks(Of(s, side_, sides::TeamName)),
                           vsLeft_ ? OpposingHand::Left : OpposingHand::Right);
  } catch (const std::exception& e) {
    // `rows` is still empty here, so after the message the grid stays blank instead of showing the
    // previous list.
    g_.screen.ShowMessageBox(e.what(), "TVR", GameScreen::MessageIcon::Exclamation);
  }
  // Rows beyond the grid's 39 are not shown: a list of 45 loses its last six.
  const int shown = std::min<int>(static_cast<int>(rows.size()), kBullpenGridRows);
  for (int r = 0; r < shown; ++r) {
    for (int c = 0; c < kBullpenColumns; ++c) {
      auto* item = new QTableWidgetItem(Text(rows[r].cells[c]));
      item->setBackground(RowColour(rows[r].availability));
      item->setTextAlignment(c == 0 || c == 3 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      // The table takes ownership of the item, and the next clearContents deletes it.
      flxgrdPitchers->setItem(r, c, item);
    }
  }
  // The current cell below the list: an insertion needs a fresh choice.
  PlaceCurrentCellBelowList(*flxgrdPitchers, shown);
}

void FrmTVR17::AskForABullpenPitcher() {
  g_.screen.ShowMessageBox(kSelectABullpenPitcher, "TVR", GameScreen::MessageIcon::Exclamation);
}

// An empty `refusal` means success. An exception's text is put through the same path, so either
// kind of failure shows one message and returns with labels, grid and selection untouched.
void FrmTVR17::InsertNewPitcher() {
  const std::string name = SelectedPitcher();
  if (name.empty()) return AskForABullpenPitcher();
  std::string refusal;
  try {
    refusal = InsertPitcherByHand(g_, side_, name);
  } catch (const std::exception& e) {
    refusal = e.what();
  }
  if (!refusal.empty()) {
    g_.screen.ShowMessageBox(refusal, "TVR", GameScreen::MessageIcon::Exclamation);
    return;
  }
  // Every label is shown from the game state again, so the window never
  // differs from what the game plays (a reloaded opposing lineup included).
  ShowPitchingMatchup();
  // The insertion names the new pitcher by his surname; only a starter
  // chosen before the first pitch, whose matchup is shown afresh for the
  // reloaded lineup, keeps the name as the matchup gives it.
  const GameState& s = g_.state;
  // Has to follow ShowPitchingMatchup, which sets this label from the state and would overwrite
  // it. The first two characters are cut, so "J.SMITH" shows as "SMITH"; a name of two characters
  // or fewer leaves the label blank.
  if (s.GameStarted == 1 || Of(s, side_, sides::StarterMissing))
    lb_Pitcher->setText(Text(name.size() > 2 ? name.substr(2) : std::string()));
  // The old rows were listed from the state before the insertion, so they are read again.
  FillBullpen(true);
}

// An empty name is ignored, so a right click on a blank lineup slot opens nothing.
void FrmTVR17::ShowCard(bool pitcher, const std::string& player, const std::string& team) {
  if (player.empty()) return;
  ShowCardImageWindow(g_, pitcher ? CardKind::Pitcher : CardKind::Hitter, player, team, this);
}

// Keeps the window open while the side has no pitcher. The flag is set before accept ends the
// modal loop, and only for a started game; naming a starter before the first pitch also accepts
// but leaves it false.
void FrmTVR17::ReturnToGame() {
  if (TrimBlanks(Of(g_.state, side_, sides::Pitcher)).empty()) {
    g_.screen.ShowMessageBox("Need to put in a Pitcher", "GAME", GameScreen::MessageIcon::Information);
    return;
  }
  returnToGame_ = g_.state.GameStarted == 1;
  accept();
}

// Takes only right-button presses on the pitcher and lineup labels, returning true so they go no
// further. The event type is tested before the cast, which is valid only for mouse events.
bool FrmTVR17::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::RightButton) return QDialog::eventFilter(watched, event);
  const GameState& s = g_.state;
  if (watched == lb_Pitcher) {
    ShowCard(true, TrimBlanks(Of(s, side_, sides::Pitcher)), TrimBlanks(Of(s, side_, sides::TeamName)));
    return true;
  }
  for (int i = 0; i < 9; ++i) {
    if (watched != lb_hitter[i]) continue;
    // The label already holds the trimmed name from ShowPitchingMatchup, so the card matches what
    // the user sees in that row.
    ShowCard(false, lb_hitter[i]->text().toStdString(), TrimBlanks(Of(s, OtherSide(side_), sides::TeamName)));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// exec's result is not enough here, since accept also happens before the game has started; the
// window's own flag tells the two apart.
bool ShowPitcherSubstitutionWindow(Game& g, int16_t side, QWidget* parent, bool menuButton) {
  FrmTVR17 window(g, SideOfNumber(side), parent, menuButton);
  window.exec();
  return window.ReturnToGameRequested();
}

}  // namespace tvr
