/*
 * Builds the ballpark card as a fixed window and fills it from a card view. The constructor lays
 * out empty labels and keeps pointers to them; Fill then writes the texts, loads the two pictures
 * and marks the one result cell that applies, so the same window can be filled again for another
 * card or result. Pictures that fail to load do not stop the filling: their paths are returned to
 * the caller. The Enter key is passed on to the OnEnter callback, if one is set.
 */
#include "game/screen/ballpark_card_window.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

#include "common/storage/file_io.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

// The card's bytes are read as Latin-1, one character to a byte, so a byte above 127 cannot spoil
// the text as it could if read as UTF-8.
QString Text(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

const QColor kInk(Qt::black), kNone(0, 0, 0, 0), kResultBlue(0, 0, 255), kTitleBrown(128, 64, 0), kPaper(Qt::white);
const QColor kMarked(255, 255, 0);

QLabel* Caption(QWidget* parent, const QRect& r, const QString& text, double points = 8.25, bool bold = true,
                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  return MakeLabel(parent, r, text, kInk, kNone, MakeFont("MS Sans Serif", points, bold), align);
}

// The border can only come from the style sheet, which therefore states the text and background
// colours as well.
QLabel* Boxed(QWidget* parent, const QRect& r, const QColor& fore, Qt::Alignment align) {
  QLabel* l = MakeLabel(parent, r, "", fore, kPaper, MakeFont("MS Sans Serif", 8.25, true), align);
  l->setStyleSheet(QString("color: %1; background-color: white; border: 1px solid #808080;").arg(fore.name()));
  return l;
}

// A picture of the data root stretched over its frame; false when it cannot
// be loaded.
bool LoadPicture(QLabel* frame, const fs::path& file) {
  // A picture that was never loaded is null, so an empty path and a failed load end the same way:
  // the frame is cleared and shows no earlier picture.
  QPixmap picture;
  if (!file.empty()) picture.load(QString::fromStdString(file.string()));
  if (picture.isNull()) {
    frame->clear();
    return false;
  }
  frame->setPixmap(picture);
  return true;
}

}  // namespace

// Every label is a child of the window, so Qt deletes them with it and the stored pointers last as
// long as the window does.
FrmTVR59::FrmTVR59(QWidget* parent) : QDialog(parent) {
  setObjectName(kId);
  setWindowTitle(kTitle);
  SetWindowFrame(*this, {.movable = false});
  // Above every other window while it shows, so that no window of the game
  // (nor another program's) hides the card a range check reads.
  setWindowFlag(Qt::WindowStaysOnTopHint);
  // Not modal, so the other windows keep taking input while the card is up.
  setModal(false);
  setFixedSize(TwipsSize(10785, 8670));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, kPaper);
  setPalette(p);

  lblCaption1 = MakeLabel(this, QRect(0, 4, width(), 36), "", kTitleBrown, kNone,
                          MakeFont("Times New Roman", 21.75, true), Qt::AlignCenter);
  lblCaption1->setObjectName("lblCaption1");

  img_ballparks = new QLabel(this);
  img_ballparks->setObjectName("img_ballparks");
  img_ballparks->setGeometry(12, 46, 340, 196);
  // The picture is stretched to the frame whatever its own proportions.
  img_ballparks->setScaledContents(true);
  img_ballparks->setStyleSheet("border: 1px solid #808080;");
  imgBPDiagram = new QLabel(this);
  imgBPDiagram->setObjectName("imgBPDiagram");
  imgBPDiagram->setGeometry(367, 46, 340, 196);
  imgBPDiagram->setScaledContents(true);

  // Left: home-run ratings, peculiarities, field dimensions.
  Caption(this, QRect(12, 250, 340, 18), "HOME RUN RATINGS", 9.75, true, Qt::AlignCenter);
  lblHrLefties = Boxed(this, QRect(52, 270, 260, 20), kInk, Qt::AlignCenter);
  lblHrLefties->setObjectName("lblHrLefties");
  lblHrRighties = Boxed(this, QRect(52, 292, 260, 20), kInk, Qt::AlignCenter);
  lblHrRighties->setObjectName("lblHrRighties");

  Caption(this, QRect(12, 322, 340, 18), "* BALLPARK PECULIARITIES", 9.75, true);
  // Blocks 32 high at steps of 34 start at 342, 376 and 410, so the last ends at 442, just above
  // the table headings at 450. A longer text wraps within its block.
  for (int i = 0; i < 3; ++i) {
    lblPecularity[i] = MakeLabel(this, QRect(12, 342 + 34 * i, 340, 32), "", kResultBlue, kNone,
                                 MakeFont("MS Sans Serif", 8.25, false), Qt::AlignLeft | Qt::AlignTop);
    lblPecularity[i]->setWordWrap(true);
    lblPecularity[i]->setObjectName(QString("lblPecularity%1").arg(i));
  }

  static const char* kFields[5] = {"LF", "LC", "CF", "RC", "RF"};
  Caption(this, QRect(52, 450, 60, 16), "Field");
  Caption(this, QRect(122, 450, 80, 16), "Distance");
  Caption(this, QRect(212, 450, 80, 16), "Wall Ht");
  for (int i = 0; i < 5; ++i) {
    Caption(this, QRect(52, 468 + 19 * i, 60, 18), kFields[i]);
    lb_dis[i] = Boxed(this, QRect(122, 468 + 19 * i, 80, 18), kResultBlue, Qt::AlignCenter);
    lb_dis[i]->setObjectName(QString("lb_dis%1").arg(i));
    lb_wt[i] = Boxed(this, QRect(212, 468 + 19 * i, 80, 18), kResultBlue, Qt::AlignCenter);
    lb_wt[i]->setObjectName(QString("lb_wt%1").arg(i));
  }

  // Right: the optional park results, one row per BP value from +4 down.
  Caption(this, QRect(367, 250, 340, 18), "OPTIONAL BALL PARK AFFECTS", 9.75, true, Qt::AlignCenter);
  static const char* kHeads[3] = {"   Singles    NFB's, GB's", "   Doubles    LongFlys", "Triples"};
  static const char* kRows[9] = {"4", "3", "2", "1", "0", "-1", "-2", "-3", "-4"};
  // Pointers to the three member arrays let one loop build all the columns; Fill goes through them
  // in the same order.
  std::array<QLabel*, 9>* columns[3] = {&Result1, &Result2, &Result3};
  for (int k = 0; k < 3; ++k) {
    const int x = 367 + 116 * k;
    QLabel* head = Caption(this, QRect(x, 272, 112, 30), kHeads[k], 8.25, true, Qt::AlignCenter);
    head->setWordWrap(true);
    for (int n = 0; n < 9; ++n) {
      const int y = 304 + 28 * n;
      // Row n stands for the BP value 4 - n, so row 0 is 4 and row 8 is -4. Fill finds the marked
      // row by the same rule, and the two must change together.
      Caption(this, QRect(x, y, 20, 26), kRows[n], 8.25, true, Qt::AlignRight | Qt::AlignVCenter);
      QLabel* cell = Boxed(this, QRect(x + 24, y, 88, 26), kResultBlue, Qt::AlignCenter);
      cell->setFont(MakeFont("MS Sans Serif", 7.5, true));
      cell->setWordWrap(true);
      cell->setObjectName(QString("Result%1_%2").arg(k + 1).arg(n));
      (*columns[k])[n] = cell;
    }
  }
}

// Column counts from 1 to 3 and bpValue runs from -4 to 4; anything outside marks no cell. The
// result lists the pictures that were asked for but could not be loaded; a card without an image
// id adds nothing to it.
std::vector<fs::path> FrmTVR59::Fill(const BallParkCardView& card, int column, int bpValue, const fs::path& dataRoot) {
  std::vector<fs::path> missing;
  lblCaption1->setText(Text(card.Caption));
  // A long park name is set smaller until it fits across the card.
  QFont captionFont = MakeFont("Times New Roman", 21.75, true);
  // Each call starts again from full size, so a short name after a long one is large again. The
  // size drops a point at a time and the test is made before the step, so 10.75 can still become
  // 9.75, the smallest possible, even if the name is still too wide.
  while (captionFont.pointSizeF() > 10 &&
         QFontMetrics(captionFont).horizontalAdvance(lblCaption1->text()) > lblCaption1->width() - 8)
    captionFont.setPointSizeF(captionFont.pointSizeF() - 1);
  lblCaption1->setFont(captionFont);
  if (!card.ImageId.empty()) {
    // An id of 12 asks for bp12.bmp in the BallParks folder, with differences in letter case
    // allowed for.
    const fs::path file = ResolveCaseInsensitive(dataRoot, fs::path("BallParks") / ("bp" + card.ImageId + ".bmp"));
    if (!LoadPicture(img_ballparks, file)) missing.push_back(file);
  } else {
    img_ballparks->clear();
  }
  if (!card.DiagramImageId.empty()) {
    const fs::path file =
        ResolveCaseInsensitive(dataRoot, fs::path("Ball Park Diagrams") / ("bpd" + card.DiagramImageId + ".bmp"));
    if (!LoadPicture(imgBPDiagram, file)) missing.push_back(file);
  }
  lblHrLefties->setText(Text(card.HrLefties));
  lblHrRighties->setText(Text(card.HrRighties));
  std::array<QLabel*, 9>* columns[3] = {&Result1, &Result2, &Result3};
  for (int k = 0; k < 3; ++k)
    for (int n = 0; n < 9; ++n) {
      QLabel* cell = (*columns[k])[n];
      cell->setText(Text(card.Results[k][n]));
      // Column 2 with a BP value of 3 marks k = 1, n = 1, the cell beside the 3 under Doubles.
      const bool marked = column == k + 1 && bpValue >= -4 && bpValue <= 4 && n == 4 - bpValue;
      // All 27 cells are styled on every call, which wipes the mark of the previous one. A new
      // style sheet replaces the old one whole, so the colour and border are repeated here.
      cell->setStyleSheet(QString("color: #0000ff; background-color: %1; border: 1px solid #808080;")
                              .arg(marked ? kMarked.name() : kPaper.name()));
    }
  for (int i = 0; i < 3; ++i) lblPecularity[i]->setText(Text(card.Peculiarities[i]));
  for (int i = 0; i < 5; ++i) {
    lb_dis[i]->setText(Text(card.Distances[i]));
    lb_wt[i]->setText(Text(card.WallHeights[i]));
  }
  return missing;
}

// Both Enter keys stop here even when no callback is set, so QDialog never gets to press a default
// button with them. Other keys go on to QDialog, which closes the card on Escape.
void FrmTVR59::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (OnEnter) OnEnter();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tvr
