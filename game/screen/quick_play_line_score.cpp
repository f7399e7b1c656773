/*
 * Keeps a small line score window up to date during quick play. Load makes the window once and
 * fixes the team names, Refresh loads it if needed and copies in totals and innings, and Close
 * destroys it so that the next Load starts afresh. The inning boxes are kept between refreshes,
 * because each update works on the page the last one left. QuickPlayScreen passes its calls on to
 * this object once it has a game.
 */
#include "game/screen/quick_play_line_score.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>

#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "game/engine/game.h"

namespace tvr {

namespace {

// The board colour of the scoreboard: RGB(66, 107, 74).
const QColor kBoardColour(66, 107, 74);

// The style sheet draws the border and repeats the colours, so text, ground and border are set in
// one place.
QLabel* Box(QWidget* parent, const QRect& r, const QFont& font, const QString& name) {
  QLabel* l = MakeLabel(parent, r, "", Qt::white, kBoardColour, font, Qt::AlignCenter);
  l->setStyleSheet(QString("color: white; background-color: %1; border: 1px solid #c8c8c8;").arg(kBoardColour.name()));
  l->setObjectName(name);
  return l;
}

}  // namespace

// Positions inside the board are fixed pixels. The labels are children of Picture1, which deletes
// them with the window.
FrmTVR53::FrmTVR53(QWidget* parent) : QDialog(parent) {
  setObjectName("frmTVR53");
  setWindowTitle("Quick Play Linescore");
  // Fixed border, a caption and no box to minimize, maximize or close.
  SetWindowFrame(*this, kNoControlBox);
  setFixedSize(TwipsSize(6945, 1140));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);

  Picture1 = new QFrame(this);
  Picture1->setObjectName("Picture1");
  Picture1->setGeometry(2, 2, 459, 62);
  Picture1->setAutoFillBackground(true);
  QPalette board = Picture1->palette();
  board.setColor(QPalette::Window, kBoardColour);
  Picture1->setPalette(board);

  const QFont font = MakeFont("Bookman Old Style", 8.25, true);
  const QFont heading = MakeFont("MS Sans Serif", 8, true);
  const QColor yellow(255, 255, 0), clear(0, 0, 0, 0);
  static constexpr std::array<const char*, 10> kInnings = {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", " 0"};
  constexpr int kInningLeft = 124, kInningStep = 22;
  for (int i = 0; i < 10; ++i) {
    // Boxes of 21 in steps of 22 leave one pixel between them: the first starts at 124, the tenth
    // at 322.
    const int x = kInningLeft + i * kInningStep;
    MakeLabel(Picture1, QRect(x, 1, 21, 14), kInnings[i], yellow, clear, heading, Qt::AlignCenter);
    VI[i] = Box(Picture1, QRect(x, 16, 21, 21), font, QString("VI%1").arg(i));
    HI[i] = Box(Picture1, QRect(x, 39, 21, 21), font, QString("HI%1").arg(i));
  }
  VISITORT = Box(Picture1, QRect(4, 16, 116, 21), font, "VISITORT");
  HOMET = Box(Picture1, QRect(4, 39, 116, 21), font, "HOMET");
  // 124 + 220 + 6 = 350, so the three totals columns start at 350, 382 and 414, and the last ends
  // at 444 within the board's 459.
  const int totals = kInningLeft + 10 * kInningStep + 6;
  const std::array<const char*, 3> heads = {" R ", " H ", " E "};
  // Pairs of member pointers, visitor first and home second, let one loop create the boxes and
  // assign them to their named members.
  const std::array<std::pair<QLabel * FrmTVR53::*, QLabel * FrmTVR53::*>, 3> columns = {
      {{&FrmTVR53::RV, &FrmTVR53::RH}, {&FrmTVR53::HV, &FrmTVR53::HH}, {&FrmTVR53::EV, &FrmTVR53::EH}}};
  for (int c = 0; c < 3; ++c) {
    const int x = totals + c * 32;
    MakeLabel(Picture1, QRect(x, 1, 30, 14), heads[c], yellow, clear, heading, Qt::AlignCenter);
    this->*(columns[c].first) = Box(Picture1, QRect(x, 16, 30, 21), font, "");
    this->*(columns[c].second) = Box(Picture1, QRect(x, 39, 30, 21), font, "");
  }
  RV->setObjectName("RV");
  RH->setObjectName("RH");
  HV->setObjectName("HV");
  HH->setObjectName("HH");
  EV->setObjectName("EV");
  EH->setObjectName("EH");

  // Has no height, so it can hold the keyboard focus without being seen.
  txtFocus = new QLineEdit(this);
  txtFocus->setObjectName("txtFocus");
  txtFocus->setGeometry(2, 64, 40, 0);
  txtFocus->setReadOnly(true);
}

QuickPlayLineScore::QuickPlayLineScore() = default;
QuickPlayLineScore::~QuickPlayLineScore() = default;

// Does nothing while a window exists, so the names stay those read when it was made, until Close.
void QuickPlayLineScore::Load(Game& g) {
  if (window_) return;
  const GameState& s = g.state;
  window_ = std::make_unique<FrmTVR53>();
  boxes_ = LineScoreBoxes{};
  visitorName_ = ScoreboardTeamName(g, s.VisitorTeamName);
  homeName_ = ScoreboardTeamName(g, s.HomeTeamName);
  window_->VISITORT->setText(Text(visitorName_));
  window_->HOMET->setText(Text(homeName_));
  // For an out-of-town game the window is made and filled but not shown.
  if (!s.OutOfTownFlag) {
    CentreOnScreen(window_.get());
    window_->show();
  }
  // Lets the window paint now, without waiting for the game to return to the event loop.
  QCoreApplication::processEvents();
}

// Calling Load first guarantees a window, so a refresh also works after Close. In TeamRuns, index
// 0 is the visitors and 1 the home team.
void QuickPlayLineScore::Refresh(Game& g) {
  const GameState& s = g.state;
  Load(g);
  FrmTVR53& w = *window_;
  if (!s.OutOfTownFlag) w.txtFocus->setFocus();
  w.VISITORT->setText(Text(visitorName_));
  w.HOMET->setText(Text(homeName_));
  w.RV->setText(QString::number(s.TeamRuns[0]));
  w.RH->setText(QString::number(s.TeamRuns[1]));
  w.HV->setText(QString::number(s.VisitorHits));
  w.HH->setText(QString::number(s.HomeHits));
  w.EV->setText(QString::number(s.VisitorErrors));
  w.EH->setText(QString::number(s.HomeErrors));
  // Must come before the loop, which copies the updated boxes into the labels.
  UpdateLineScorePage(g, boxes_);
  for (size_t i = 0; i < 10; ++i) {
    w.VI[i]->setText(Text(boxes_.Visitor[i]));
    w.HI[i]->setText(Text(boxes_.Home[i]));
  }
  QCoreApplication::processEvents();
}

void QuickPlayLineScore::Close() { window_.reset(); }

void QuickPlayScreen::LoadQuickPlayLinescore() {
  // Without a game there is nothing to show, and the call is ignored.
  if (g_ != nullptr) lineScore_.Load(*g_);
}

void QuickPlayScreen::RefreshQuickPlayLinescore() {
  if (g_ != nullptr) lineScore_.Refresh(*g_);
}

void QuickPlayScreen::CloseQuickPlayWindows() { lineScore_.Close(); }

void QuickPlayScreen::ProcessEvents() { QCoreApplication::processEvents(); }

void QuickPlayScreen::ShowMessage(std::string_view text, std::string_view title) {
  // The lengths are passed because a string_view need not end in a null character. Writing to
  // stderr keeps a message from stopping the game for a click.
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(), static_cast<int>(text.size()),
               text.data());
}

}  // namespace tvr
