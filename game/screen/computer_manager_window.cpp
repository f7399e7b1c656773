/*
 * Builds a fixed-size dialog with two lineup columns side by side and a message panel below them,
 * and writes a caller's contents into it. The constructor lends its own label members to
 * MakeColumn, which creates the labels and stores them there, so that Fill can later hand the same
 * members to FillColumn. The two headings are set once, from the state given at construction; the
 * values arrive through Fill. Enter is reported as a signal and has no effect on the dialog
 * itself.
 */
#include "game/screen/computer_manager_window.h"

#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include "common/storage/file_io.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr {

namespace {

// Pixels, unlike the window's size, which is given in twips. Row i starts at 46 + 22 * i, so the
// nine rows start at 46 to 222, with 2 pixels between boxes.
constexpr int kRowTop = 46;
constexpr int kRowStep = 22;
constexpr int kRowHeight = 20;
// Blue is the high byte and red the low one: 0x800000 is half blue, 0x0000FF full red.
constexpr int kDarkBlue = 0x800000;  // &H00800000&
constexpr uint32_t kRed = 0x0000FF;  // colour 255

QLabel* Caption(QWidget* parent, const QString& text, int left, int top, int width) {
  QLabel* label = MakeLabel(parent, QRect(left, top, width, kRowHeight), text);
  PaintColours(label, kWhite, kDarkGreen);
  return label;
}

QLabel* Box(QWidget* parent, int left, int top, int width) {
  QLabel* box = MakeLabel(parent, QRect(left, top, width, kRowHeight));
  // Sunken, as the design's bordered labels are: a plain box would take the
  // text's colour, red for the batter.
  box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  box->setIndent(3);
  PaintColours(box, kBlack, kWhite);
  return box;
}

// Holds references to the window's pointers, not copies, so that what MakeColumn assigns lands in
// the members. MakeColumn assigns each before reading it, so they may be bound while still unset.
struct Column {
  QLabel*& heading;
  std::array<QLabel*, 9>& names;
  std::array<QLabel*, 9>& positions;
  QLabel*& pitcher;
  QLabel*& throws;
  QLabel*& fatigue;
};

void MakeColumn(QWidget* parent, int left, Column c) {
  c.heading = Caption(parent, "", left, 8, 280);
  QFont bold = c.heading->font();
  bold.setBold(true);
  c.heading->setFont(bold);
  Caption(parent, "Pos", left + 216, 26, 50);
  for (int i = 0; i < 9; ++i) {
    const int top = kRowTop + i * kRowStep;
    Caption(parent, QString(" %1").arg(i + 1), left, top, 20);
    c.names[static_cast<size_t>(i)] = Box(parent, left + 22, top, 190);
    c.positions[static_cast<size_t>(i)] = Box(parent, left + 216, top, 50);
  }
  // 46 + 198 + 6 = 250 for the pitcher; the fatigue line follows at 274 and ends at 294.
  const int pitcherTop = kRowTop + 9 * kRowStep + 6;
  Caption(parent, "Pitcher", left, pitcherTop, 50);
  c.pitcher = Box(parent, left + 52, pitcherTop, 140);
  c.throws = Box(parent, left + 196, pitcherTop, 90);  // "THROWS R"

  Caption(parent, "Fatigue", left, pitcherTop + kRowStep + 2, 50);
  c.fatigue = Box(parent, left + 52, pitcherTop + kRowStep + 2, 60);
}

void FillColumn(const ComputerManagerSide& side, const std::array<QLabel*, 9>& names,
                const std::array<QLabel*, 9>& positions, QLabel* pitcher, QLabel* throws, QLabel* fatigue) {
  for (size_t i = 0; i < 9; ++i) {
    names[i]->setText(Text(side.Names[i]));
    // The side's batter in red, the others black.
    PaintColours(names[i], side.AtBat[i] ? kRed : kBlack, kWhite);
    positions[i]->setText(Text(side.Positions[i]));
  }
  pitcher->setText(Text(side.Pitcher));
  throws->setText(Text(side.Throws));
  fatigue->setText(Text(side.Fatigue));
}

}  // namespace

FrmTVR14::FrmTVR14(const GameState& state, QWidget* parent) : QDialog(parent) {
  setObjectName("FrmTVR14");
  setWindowTitle(kTitle);
  SetWindowFrame(*this, kNoControlBox);
  setFixedSize(TwipsSize(9060, 6540));
  PaintBackground(this, kDarkGreen);
  // The waits for Enter belong to the main window; showing this window
  // leaves the keyboard there.
  setAttribute(Qt::WA_ShowWithoutActivating);

  MakeColumn(this, 10, Column{Label1, SVIS, CMPV, SPVIS, VPTHROWS, CMFV});
  // The first column's widest line, the throwing hand, ends at 10 + 196 + 90 = 296, so 307 leaves
  // a gap of 11.
  MakeColumn(this, 307, Column{Label2, SHOM, CMPH, SPHOM, HPTHROWS, CMFH});

  // 46 + 242 + 14 = 302, 8 pixels below the end of the fatigue line. A change to the rows in
  // MakeColumn must be matched here.
  const int messageTop = kRowTop + 11 * kRowStep + 14;
  Caption(this, "Computer Manager Decision:", 10, messageTop, 300);
  auto* frame = new QFrame(this);
  // width() and height() already give the final size, because setFixedSize ran above.
  frame->setGeometry(10, messageTop + kRowHeight + 2, width() - 20, height() - messageTop - kRowHeight - 12);
  frame->setFrameShape(QFrame::Box);
  frame->setLineWidth(2);
  QPalette framePalette = frame->palette();
  framePalette.setColor(QPalette::WindowText, BgrColor(kYellow));
  framePalette.setColor(QPalette::Window, BgrColor(kDarkBlue));
  frame->setPalette(framePalette);
  frame->setAutoFillBackground(true);
  COMMESG = new QLabel(frame);
  // The label is a child of the frame, so its place is relative to the frame; the inset keeps the
  // text off the 2-pixel border.
  COMMESG->setGeometry(frame->rect().adjusted(6, 4, -6, -4));
  COMMESG->setWordWrap(true);
  COMMESG->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  COMMESG->setFont(MakeFont("Bookman Old Style", 9, true));
  PaintColours(COMMESG, kWhite, kDarkBlue);

  Label1->setText(Text(TrimBlanks(state.VisitorTeamName) + " Lineup"));
  Label2->setText(Text(TrimBlanks(state.HomeTeamName) + " Lineup"));
}

// A part whose flag is off keeps what an earlier call wrote.
void FrmTVR14::Fill(const ComputerManagerContents& contents) {
  if (contents.FillVisitor) FillColumn(contents.Visitor, SVIS, CMPV, SPVIS, VPTHROWS, CMFV);
  if (contents.FillHome) FillColumn(contents.Home, SHOM, CMPH, SPHOM, HPTHROWS, CMFH);
  if (contents.FillMessage) COMMESG->setText(Text(contents.Message));
}

// Accepts every key and does not call QDialog, so no key travels on to the parent or presses a
// default button.
void FrmTVR14::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) emit EnterPressed();
  event->accept();
}

}  // namespace tvr
