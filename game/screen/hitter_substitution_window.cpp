/*
 * Runs the window in which a manager changes a side's hitters: nine lineup slots with their
 * positions, the opposing pitcher's ratings and a grid of bench players. The game state is the
 * authority. A click or drop on a slot passes through the event filter to Substitute, which asks,
 * changes the game and then redraws the slots and the bench from the state. The roster buttons,
 * the bench and the slot tips share vsRight_, which Load first sets from the pitcher's throwing
 * hand. Leave checks the lineup before it lets the window close.
 */
#include "game/screen/hitter_substitution_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <exception>

#include "common/formats/game_side.h"
#include "common/formats/number_format.h"
#include "common/formats/player_files.h"
#include "common/storage/file_io.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "game/boxscore/game_start_data.h"
#include "game/engine/season_rules.h"
#include "game/lineups/bench_listing.h"
#include "game/lineups/manual_substitutions.h"
#include "game/lineups/starting_lineups.h"
#include "game/screen/card_view_window.h"
#include "game/screen/season_stats_window.h"

namespace tvr {
namespace {

constexpr int kBenchGridRows = 39;  // below the heading row

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Characters 2 and 3 of a rating column's first cell; blank reads "4".
std::string RatingOf(const std::string& cell) {
  // The size test keeps substr within the string, so an empty or one-character cell counts as
  // blank. A cell " 7 " gives "7", and one of three blanks gives "4".
  const std::string value = TrimBlanks(cell.size() > 1 ? cell.substr(1, 2) : std::string());
  return value.empty() ? "4" : value;
}

QString LabelStyle(const char* background) {
  return QString("QLabel { color: black; background: ") + background + "; }";
}

// The label's background by the player's batter status; none for a status
// the roster does not define, which leaves the colour the label had.
const char* StatusBackground(int16_t status) {
  static constexpr const char* kBackgrounds[] = {
      "rgb(0,255,0)",    // 0 available
      "rgb(255,0,0)",    // 1 does not play
      "rgb(255,255,0)",  // 2 pinch hitter only
  };
  return status >= 0 && status <= 2 ? kBackgrounds[status] : nullptr;
}

// Uses the same green, red and yellow as the slot labels, so that bench and lineup can be read
// alike; any other availability is white.
QColor RowColour(BenchAvailability a) {
  switch (a) {
    case BenchAvailability::Available:
      return QColor(0, 255, 0);
    case BenchAvailability::DoesNotPlay:
      return QColor(255, 0, 0);
    case BenchAvailability::PinchHitOnly:
      return QColor(255, 255, 0);
    default:
      return QColor(Qt::white);
  }
}

}  // namespace

// Builds the widgets, connects them and only then calls Load, which writes into the labels, boxes
// and grid and so needs them all to exist. The side given is the one whose lineup is edited; the
// pitcher shown belongs to the other side.
FrmTVR16::FrmTVR16(Game& g, Side side, QWidget* parent, bool menuButton) : QDialog(parent), g_(g), side_(side) {
  setObjectName(kId);
  setWindowTitle(kTitle);
  SetWindowFrame(*this, kCloseBoxOnly);
  setModal(true);
  setFixedSize(960, 600);
  PaintBackground(this, kDarkGreen);
  const QColor white(Qt::white), green(0, 128, 0);

  TEAMNAME = MakeLabel(this, QRect(20, 10, 330, 24), "", white, green, font());
  TEAMNAME->setObjectName("TEAMNAME");
  for (int i = 0; i < 9; ++i) {
    // Slots stand 30 pixels apart, from 44 for the first to 284 for the ninth, which ends at 308
    // and so clears the grid at 330. Index i here is batting slot i + 1 in the game state.
    const int top = 44 + i * 30;
    sh_CurrentHitter[i] = MakePanel(this, QRect(10, top + 4, 8, 16), QColor(255, 0, 0));
    sh_CurrentHitter[i]->hide();
    lb_hitter[i] = MakeLabel(this, QRect(22, top, 220, 24));
    lb_hitter[i]->setObjectName(QString("lb_hitter_%1").arg(i));
    lb_hitter[i]->setStyleSheet(LabelStyle("white"));
    lb_hitter[i]->setIndent(kBoxedTextIndent);
    // A label has no clicked signal, so its presses, releases and tips are picked up in
    // eventFilter.
    lb_hitter[i]->installEventFilter(this);
    QStringList items;
    for (int p = 1; p <= 10; ++p) items << QString::number(p);
    Pos[i] = MakeComboBox(this, items, QRect(250, top, 60, 24));
    Pos[i]->setObjectName(QString("Pos_%1").arg(i));
    Pos[i]->installEventFilter(this);
    // The activated signal comes only from a choice by the user, so setting the box in ShowSlot
    // does not write back to the state. A choice takes effect at once: index 2 stores position 3.
    connect(Pos[i], &QComboBox::activated, this,
            [this, i](int index) { Of(g_.state, side_, sides::Positions)[i + 1] = static_cast<int16_t>(index + 1); });
  }

  TEAMPIT = MakeLabel(this, QRect(340, 10, 300, 24), "", white, green, font());
  lb_Pitcher = MakeLabel(this, QRect(340, 44, 180, 24), "", white, green, font());
  lb_Pitcher->setObjectName("lb_Pitcher");
  lb_Throws = MakeLabel(this, QRect(530, 44, 40, 24), "", white, green, font());
  lb_Fatigue = MakeLabel(this, QRect(580, 44, 60, 24), "", white, green, font());
  MakeLabel(this, QRect(400, 74, 70, 20), "HIT/R", white, green, font());
  MakeLabel(this, QRect(480, 74, 70, 20), "WALK/R", white, green, font());
  MakeLabel(this, QRect(340, 98, 50, 20), "VS_L", white, green, font());
  MakeLabel(this, QRect(340, 122, 50, 20), "VS_R", white, green, font());
  lb_hitrl = MakeLabel(this, QRect(400, 98, 70, 20), "", white, green, font());
  lb_walkrl = MakeLabel(this, QRect(480, 98, 70, 20), "", white, green, font());
  lb_hitrr = MakeLabel(this, QRect(400, 122, 70, 20), "", white, green, font());
  lb_walkrr = MakeLabel(this, QRect(480, 122, 70, 20), "", white, green, font());

  flxgrdHitters = MakeListGrid(this, kBenchGridRows, kBenchColumns, QRect(10, 330, 940, 220));
  flxgrdHitters->setObjectName("flxgrdHitters");
  static constexpr int kWidths[kBenchColumns] = {1600, 300, 1200, 550, 650, 600, 600, 600, 600, 400, 600, 600};
  for (int c = 0; c < kBenchColumns; ++c) flxgrdHitters->setColumnWidth(c, Twips(kWidths[c]));

  chbIncludePitchers = MakeCheckBox(this, "Include Pitchers", QRect(660, 150, 180, 24));
  Command3 = MakeButton(this, "Roster Vs Righties", QRect(660, 180, 180, 30));
  Command4 = MakeButton(this, "Roster Vs Lefties", QRect(660, 215, 180, 30));
  Command1 = MakeButton(this, "Return to Sub Screen", QRect(660, 250, 180, 30));
  Command6 = MakeButton(this, "Return to Game", QRect(660, 285, 180, 30));
  connect(Command3, &QPushButton::clicked, this, [this] {
    // FillBench takes the hand from vsRight_, so it is set first. The true argument lists the
    // bench even when no player is selected.
    vsRight_ = true;
    FillBench(true, chbIncludePitchers->isChecked());
  });
  // Both roster buttons keep to the Include Pitchers box: a box that one of
  // them ignored would list pitchers by one hand and not the other.
  connect(Command4, &QPushButton::clicked, this, [this] {
    vsRight_ = false;
    FillBench(true, chbIncludePitchers->isChecked());
  });
  // Both ways out go through the same lineup check; they differ only in whether a return to the
  // game is asked for.
  connect(Command1, &QPushButton::clicked, this, [this] { Leave(false); });
  connect(Command6, &QPushButton::clicked, this, [this] { Leave(true); });

  // Right button on the bench: the selected player's card or season line.
  flxgrdHitters->setContextMenuPolicy(Qt::CustomContextMenu);
  mnu_hitters = new QMenu("Hitters", this);
  mnu_hitters->setObjectName("mnu_hitters");
  mnu_hittercards = mnu_hitters->addAction("Show Hitter Card");
  mnu_hitterstats = mnu_hitters->addAction("Show Player Season Stats");
  // The grid reports the point in the coordinates of its viewport, so it is mapped from there;
  // mapped from the grid itself, the menu would be off by the height of the headings.
  connect(flxgrdHitters, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { mnu_hitters->popup(flxgrdHitters->viewport()->mapToGlobal(at)); });
  connect(mnu_hittercards, &QAction::triggered, this, [this] {
    const std::string name = SelectedBenchPlayer();
    if (name.empty()) return AskForABenchPlayer();
    ShowCard(false, name, TrimBlanks(Of(g_.state, side_, sides::TeamName)));
  });
  connect(mnu_hitterstats, &QAction::triggered, this, [this] {
    const std::string name = SelectedBenchPlayer();
    if (name.empty()) return AskForABenchPlayer();
    ShowSeasonStatsWindow(g_, this, true, false, name, TrimBlanks(Of(g_.state, side_, sides::TeamName)));
  });
  lb_Pitcher->installEventFilter(this);

  // Substitute puts its yes-or-no questions through this member, so the questions can be answered
  // by another function without touching the substitution code.
  ask = [this](const std::string& question, const std::string& title) {
    return g_.screen.AskYesNo(question, title, false);
  };
  Load();
  // This comes after Load, which may already have hidden the button; nothing here shows it again.
  if (!menuButton) Command1->hide();
}

void FrmTVR16::Load() {
  GameState& s = g_.state;
  // It is enough that one side lacks hitters. The button left over reads "Done" but still runs the
  // same Leave(true) as before.
  if (s.VisitorHittersMissing || s.HomeHittersMissing) {
    Command1->hide();
    Command6->setText("Done");
  }
  // The bench's headings stand from the first pitch on; before it the grid
  // is bare until a Roster button lists the bench.
  if (s.GameStarted == 1)
    ShowBenchHeadings();
  else
    flxgrdHitters->setHorizontalHeaderLabels(QStringList(kBenchColumns, QString()));
  // Without the designated hitter the side's own pitcher bats from the
  // start: ninth, or in the slot of position 1 where a stored lineup or a
  // swap put him, so that he never takes a second slot.
  if (s.GameStarted != 1 && !IsDesignatedHitterInUse(g_)) {
    const int slot = PitcherBattingSlot(s, side_);
    // Name and position are written as a pair, and into the game state itself, so opening the
    // window can change the lineup. This has to come before the slots are shown, or the labels
    // would miss the pitcher.
    Of(s, side_, sides::Lineup)[slot] = TrimBlanks(Of(s, side_, sides::Pitcher));
    Of(s, side_, sides::Positions)[slot] = 1;
  }
  for (int i = 0; i < 9; ++i) ShowSlot(i);

  const Side other = OtherSide(side_);
  const std::string pitcher = TrimBlanks(Of(s, other, sides::Pitcher));
  lb_Pitcher->setText(Text(pitcher));
  lb_Fatigue->setText(Text(FormatRate(Of(s, other, sides::PitcherEndurance), 1)));  // "##.0": ".5"
  const std::string throws = Of(s, other, sides::PitcherThrows);
  lb_Throws->setText(Text(throws));
  // Anything other than R or r, a blank included, counts as left-handed, both for the bench list
  // and for the slot tips.
  const bool vsRight = TrimBlanks(throws) == "R" || TrimBlanks(throws) == "r";
  vsRight_ = vsRight;
  TEAMNAME->setText(Text(TrimBlanks(Of(s, side_, sides::TeamName)) + " LINEUP"));
  TEAMPIT->setText(Text(TrimBlanks(Of(s, other, sides::TeamName)) + " PITCHER"));
  const std::string otherTeam = TrimBlanks(Of(s, other, sides::TeamName));
  struct CardLabels {
    OpposingHand hand;
    QLabel* hit;
    QLabel* walk;
  };
  for (const CardLabels& c :
       {CardLabels{OpposingHand::Left, lb_hitrl, lb_walkrl}, CardLabels{OpposingHand::Right, lb_hitrr, lb_walkrr}}) {
    // Without a pitcher's name there is no card to look for, so both rows of ratings stay blank.
    if (pitcher.empty()) break;
    // The try block sits inside the loop, so a missing card against one hand does not keep the
    // other hand's ratings from being shown.
    try {
      const PitcherCard card = ReadPitcherCardFile(PitcherCardPath(g_.seasonFolder, otherTeam, c.hand, pitcher));
      c.hit->setText(Text(RatingOf(card.HitColumn[0])));
      c.walk->setText(Text(RatingOf(card.WalkColumn[0])));
    } catch (const std::exception& e) {
      // A missing card leaves the ratings blank; the window still works.
      c.hit->setToolTip(e.what());
    }
  }
}

// Redraws one slot from the game state: its name, position, at-bat marker and colour. Labels and
// boxes count from 0 while the lineup and positions count from 1, hence index + 1.
void FrmTVR16::ShowSlot(int index) {
  const GameState& s = g_.state;
  const std::string name = TrimBlanks(Of(s, side_, sides::Lineup)[index + 1]);
  lb_hitter[index]->setText(Text(name));
  const int position = Of(s, side_, sides::Positions)[index + 1];
  // Position 4 selects entry 3. A position outside 1 to 10 selects nothing and leaves the box
  // blank, so it does not pass for a real position.
  Pos[index]->setCurrentIndex(position >= 1 && position <= 10 ? position - 1 : -1);
  const int current = Of(s, side_, sides::BattingSlot);
  // The marker appears only once the game is under way. The range check on the slot comes first,
  // because the lineup is then read at that number.
  const bool atBat = s.GameStarted == 1 && current >= 1 && current <= 9 &&
                     TrimBlanks(Of(s, side_, sides::Lineup)[current]) == name && !name.empty();
  sh_CurrentHitter[index]->setVisible(atBat);
  if (!name.empty()) ColourSlot(index);
}

// Colours a slot by the status of the player whose name its label shows, so the label's text must
// be set first. The roster file is read on each call, which means a changed status appears at the
// next redraw.
void FrmTVR16::ColourSlot(int index) {
  const std::string name = lb_hitter[index]->text().toStdString();
  Roster roster;
  try {
    roster =
        ReadRoster(PlayerFileName(g_.seasonFolder, TrimBlanks(Of(g_.state, side_, sides::TeamName)), TeamFile::Roster));
  } catch (const std::exception&) {
    // An unreadable roster leaves the colour; the Roster buttons name it.
    return;
  }
  for (const RosterRecord& r : roster.Hitters) {
    if (TrimBlanks(r.BatterCode) != name) continue;
    if (const char* background = StatusBackground(r.BatterStatus))
      lb_hitter[index]->setStyleSheet(LabelStyle(background));
    // The first record with the name decides. Returning here also when the status has no colour
    // keeps the label from falling through to the white below.
    return;
  }
  // A name the roster lacks has no status: white, not the colour of another
  // player.
  lb_hitter[index]->setStyleSheet(LabelStyle("white"));
}

std::string FrmTVR16::SelectedBenchPlayer() const {
  // The current row is -1 when no cell is current, and a row below the listed players has no item;
  // both come back as an empty name, which the callers take as no choice.
  const int row = flxgrdHitters->currentRow();
  const QTableWidgetItem* item = row >= 0 ? flxgrdHitters->item(row, 0) : nullptr;
  return item ? TrimBlanks(item->text().toStdString()) : std::string();
}

void FrmTVR16::ShowBenchHeadings() {
  QStringList headings;
  for (const std::string& h : BenchHeadings()) headings << Text(h);
  flxgrdHitters->setHorizontalHeaderLabels(headings);
}

void FrmTVR16::FillBench(bool force, bool includePitchers) {
  // Unless forced, the list is refreshed only while a player is selected. The test must come
  // before the grid is cleared, because clearing removes the item that the selection is read from.
  if (!force && SelectedBenchPlayer().empty()) return;
  flxgrdHitters->clearContents();
  ShowBenchHeadings();
  GameState& s = g_.state;
  const OpposingHand hand = vsRight_ ? OpposingHand::Right : OpposingHand::Left;
  std::vector<BenchRow> rows;
  // The grid is already cleared, so when the listing fails the message appears over an empty bench
  // and not over the rows of the other hand.
  try {
    rows = ListBenchRows(s, g_.seasonFolder, TrimBlanks(Of(s, side_, sides::TeamName)), hand, includePitchers);
  } catch (const std::exception& e) {
    g_.screen.ShowMessageBox(e.what(), "TVR", GameScreen::MessageIcon::Exclamation);
  }
  // The grid has a fixed number of rows, so a longer list is cut: of 45 players the first 39 are
  // shown.
  const int shown = std::min<int>(static_cast<int>(rows.size()), kBenchGridRows);
  for (int r = 0; r < shown; ++r) {
    for (int c = 0; c < kBenchColumns; ++c) {
      // The grid takes ownership of each item, and clearContents deletes them at the next listing.
      auto* item = new QTableWidgetItem(Text(rows[r].cells[c]));
      item->setBackground(RowColour(rows[r].availability));
      item->setTextAlignment(c == 0 || c == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      flxgrdHitters->setItem(r, c, item);
    }
  }
  // No row stays selected: a click on a slot needs a fresh choice.
  PlaceCurrentCellBelowList(*flxgrdHitters, shown);
}

void FrmTVR16::AskForABenchPlayer() {
  g_.screen.ShowMessageBox(kSelectABenchPlayer, "TVR", GameScreen::MessageIcon::Exclamation);
}

void FrmTVR16::ClickSlot(int index) {
  // The label and position arrays hold nine entries, so any other index is turned away before it
  // can reach them.
  if (index < 0 || index > 8) return;
  // A click puts the bench player chosen in; with none chosen it says so
  // (a drop, which swaps slots, needs none).
  if (SelectedBenchPlayer().empty()) return AskForABenchPlayer();
  Substitute(index);
}

// Offers the chosen bench player for one slot. A no to the replacement leads to the double switch
// question, and a no to both leaves the lineup alone. With no player chosen, as a drop allows, the
// questions are skipped and only the redraw below takes place.
void FrmTVR16::Substitute(int index) {
  const std::string bench = SelectedBenchPlayer();
  if (!bench.empty()) {
    const std::string slotPlayer = lb_hitter[index]->text().toStdString();
    // The position comes from the slot's box: entry 6 gives 7, and a box with nothing selected
    // gives 0.
    const int16_t position = static_cast<int16_t>(Pos[index]->currentIndex() + 1);
    const auto alreadyInTheGame = [&] {
      g_.screen.ShowMessageBox(bench + " has already been in the game.", "TVR", GameScreen::MessageIcon::Exclamation);
    };
    if (ask("Replace " + slotPlayer + " With " + bench, "Substitution")) {
      // The call takes slots from 1 to 9, and a false result is reported as a player who was
      // already used.
      if (!ReplaceHitterByHand(g_, side_, index + 1, bench, position)) alreadyInTheGame();
    } else if (ask("Double Switch?", "TVR")) {
      // A switch that cannot be made says why, as the replacement does.
      const std::string refused = MakeDoubleSwitchByHand(g_, side_, position, bench, IsDesignatedHitterInUse(g_));
      if (!refused.empty()) g_.screen.ShowMessageBox(refused, "TVR", GameScreen::MessageIcon::Exclamation);
    }
  }
  // Every slot is shown from the lineup again, so the labels never differ
  // from what the game plays.
  for (int i = 0; i < 9; ++i) ShowSlot(i);
  // The refreshed list keeps to the Include Pitchers box, as the Roster
  // buttons do.
  FillBench(false, chbIncludePitchers->isChecked());
}

void FrmTVR16::DropSlot(int from, int to) {
  if (to < 0 || to > 8) return;
  // The substitution comes first, so a chosen bench player is offered for the target slot even
  // when the drop goes on to swap. With no one chosen this only redraws the slots.
  Substitute(to);
  if (g_.state.GameStarted == 1 || from == to) return;
  // Reached only before the game and for two different slots: a drop from label 2 on label 5 swaps
  // batting slots 3 and 6.
  SwapLineupSlotsBeforeGame(g_, side_, from + 1, to + 1);
  for (int i = 0; i < 9; ++i) ShowSlot(i);
}

void FrmTVR16::ShowCard(bool pitcher, const std::string& player, const std::string& team) {
  // An empty slot or a side without a pitcher has no card, so a right click there opens nothing.
  if (TrimBlanks(player).empty()) return;
  ShowCardImageWindow(g_, pitcher ? CardKind::Pitcher : CardKind::Hitter, TrimBlanks(player), team, this);
}

std::string FrmTVR16::SlotTip(int index) const {
  if (index < 0 || index > 8) return "";
  const GameState& s = g_.state;
  try {
    // The tip follows vsRight_, so pressing a roster button changes the hand the slot tips are
    // worked out for, not just the bench. A failure becomes the text of the tip itself.
    return LineupSlotTip(s, g_.seasonFolder, TrimBlanks(Of(s, side_, sides::TeamName)),
                         lb_hitter[index]->text().toStdString(), vsRight_ ? OpposingHand::Right : OpposingHand::Left);
  } catch (const std::exception& e) {
    return e.what();
  }
}

// Handles the events of the pitcher label, the slot labels and the position boxes. Returning true
// ends the event here, while false lets the widget go on with it. The first loop takes tips and
// right clicks, the second the focus colours and the left button.
bool FrmTVR16::eventFilter(QObject* watched, QEvent* event) {
  const bool rightPress =
      event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
  if (watched == lb_Pitcher) {
    // The opposing pitcher's card.
    const Side other = OtherSide(side_);
    if (rightPress)
      ShowCard(true, Of(g_.state, other, sides::Pitcher), TrimBlanks(Of(g_.state, other, sides::TeamName)));
    // Only the right press is used up; every other event on the pitcher label goes on to the
    // label.
    return rightPress;
  }
  for (int i = 0; i < 9; ++i) {
    if (watched != lb_hitter[i]) continue;
    if (event->type() == QEvent::ToolTip) {
      // Worked out afresh whenever the pointer rests on the label.
      lb_hitter[i]->setToolTip(Text(SlotTip(i)));
      // False lets the label treat the event in its usual way, which is what displays the text
      // just set.
      return false;
    }
    if (rightPress) {
      ShowCard(false, lb_hitter[i]->text().toStdString(), TrimBlanks(Of(g_.state, side_, sides::TeamName)));
      return true;
    }
  }
  for (int i = 0; i < 9; ++i) {
    if (watched == Pos[i]) {
      if (event->type() == QEvent::FocusIn) Pos[i]->setStyleSheet("QComboBox { background: rgb(255,255,0); }");
      if (event->type() == QEvent::FocusOut) Pos[i]->setStyleSheet("QComboBox { background: white; }");
      return false;
    }
    if (watched != lb_hitter[i]) continue;
    // Slot labels get many kinds of event, and the cast gives null for those that are not mouse
    // events. Mouse moves carry no button, so they leave here too.
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse || mouse->button() != Qt::LeftButton) return false;
    if (event->type() == QEvent::MouseButtonPress) {
      pressed_ = i;
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
      // The label under the pointer is the target: a release on the label
      // pressed is a click, on another one (before the game) a drop.
      const QPoint at = lb_hitter[i]->mapTo(this, mouse->position().toPoint());
      // Qt sends the release to the label that took the press, even when the pointer has moved
      // away, so the target is found by position in window coordinates. A release outside all nine
      // labels keeps i as the target.
      int target = i;
      for (int t = 0; t < 9; ++t) {
        if (lb_hitter[t]->geometry().contains(at)) target = t;
      }
      // When no press was recorded, the label that got the release counts as the pressed one,
      // which makes it a click if the pointer is still over it.
      const int from = pressed_ >= 0 ? pressed_ : i;
      // Cleared before the click or drop is handled, so the next press starts afresh.
      pressed_ = -1;
      if (from == target) {
        ClickSlot(target);
      } else {
        DropSlot(from, target);
      }
      return true;
    }
    return false;
  }
  return QDialog::eventFilter(watched, event);
}

// Gathers the names and positions as the window shows them and closes only if they pass the check.
// A box with no position selected hands over an empty text.
void FrmTVR16::Leave(bool toGame) {
  std::array<std::string, 9> names;
  std::array<std::string, 9> positions;
  for (int i = 0; i < 9; ++i) {
    names[i] = lb_hitter[i]->text().toStdString();
    positions[i] = Pos[i]->currentText().toStdString();
  }
  // A true result means the lineup was refused, and the window stays open for it to be corrected.
  if (CheckSubstitutionLineup(g_, names, positions)) return;
  // Before the game there is no game to go back to, so the request is dropped even when the button
  // for it was pressed.
  returnToGame_ = toGame && g_.state.GameStarted == 1;
  accept();
}

bool ShowHitterSubstitutionWindow(Game& g, int16_t side, QWidget* parent, bool menuButton) {
  FrmTVR16 window(g, SideOfNumber(side), parent, menuButton);
  // Blocks until the window closes. The answer is read afterwards, while the window object still
  // exists, and tells the caller whether to go straight back to the game.
  window.exec();
  return window.ReturnToGameRequested();
}

}  // namespace tvr
