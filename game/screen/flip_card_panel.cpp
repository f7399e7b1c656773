/*
 * Draws a hitting and a fielding flip card as small labels in two frames the caller supplies, and
 * refills them for each card. Build must run first: it creates the labels and stores them in the
 * arrays that the fill methods and Label read. FillHitting also repaints the play and
 * singles-advance cells, so a background set there by SetLabelBackground lasts until the next
 * hitting card.
 */
#include "game/screen/flip_card_panel.h"

#include <QFrame>
#include <QLabel>

#include "common/storage/file_io.h"
#include "common/ui/widgets.h"

namespace tvr {

namespace {

// Passes the length along, since a string_view need not end in a zero. Latin-1 turns each byte
// into one character.
QString Text(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

const QColor kCardWhite(Qt::white), kCardGrey(192, 192, 192), kCardInk(Qt::black), kDieRed(255, 0, 0),
    kDieBlue(0, 0, 255);

QLabel* Cell(QWidget* parent, const QRect& r, const QString& text = {}, bool bold = false,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  QLabel* l = MakeLabel(parent, r, text, kCardInk, kCardWhite, MakeFont("MS Sans Serif", 6.75, bold), align);
  l->setAutoFillBackground(true);
  return l;
}

// The text colour must stay first in this string: SetLabelBackground searches for "color: ", which
// also occurs inside "background-color: ".
void Paint(QLabel* label, const QColor& back, const QColor& fore = kCardInk) {
  label->setStyleSheet(QString("color: %1; background-color: %2;").arg(fore.name(), back.name()));
}

// Indexed by play row 1 to 8; entry 0 only keeps the numbering, as row 0 holds the column numbers.
constexpr const char* kRowCaptions[9] = {"", "HG/RG/SG", "LF/NF/SF", "PU/LO", "FP", "DF", "SN", "DB", "TP"};

}  // namespace

void FlipCardPanel::Build(QFrame* hitting, QFrame* fielding) {
  // Hitting card: a caption column and four card columns, rows 12 pixels.
  constexpr int kRowTop = 28, kRowHeight = 12, kCaptionWidth = 52, kColumnWidth = 50;
  // Columns start at 54, 104, 154 and 204, and the last ends at 253. Each cell is one pixel
  // smaller than its step, which leaves a thin gap as the grid line.
  for (int c = 1; c <= 4; ++c) {
    const int x = 2 + kCaptionWidth + (c - 1) * kColumnWidth;
    P[c][0] = Cell(hitting, QRect(x, 16, kColumnWidth - 1, kRowHeight - 1), QString::number(c), true, Qt::AlignCenter);
    P[c][0]->setObjectName(QString("P%1_0").arg(c));
    for (int r = 1; r <= 8; ++r) {
      P[c][r] = Cell(hitting, QRect(x, kRowTop + (r - 1) * kRowHeight, kColumnWidth - 1, kRowHeight - 1));
      P[c][r]->setObjectName(QString("P%1_%2").arg(c).arg(r));
    }
  }
  for (int r = 1; r <= 8; ++r) {
    PDie[r] = Cell(hitting, QRect(2, kRowTop + (r - 1) * kRowHeight, kCaptionWidth - 1, kRowHeight - 1),
                   kRowCaptions[r], true);
    PDie[r]->setObjectName(QString("PDie%1").arg(r));
  }
  // 28 + 96 + 2 = 126, just under the eighth play row; the advance block below then starts at 142.
  const int dieTop = kRowTop + 8 * kRowHeight + 2;
  Cell(hitting, QRect(2, dieTop, kCaptionWidth - 1, 13), "P. Die", true);
  PDie[0] = Cell(hitting, QRect(56, dieTop, 76, 13), "", true, Qt::AlignCenter);
  PDie[9] = Cell(hitting, QRect(134, dieTop, 20, 13), "or", true, Qt::AlignCenter);
  PDie[10] = Cell(hitting, QRect(156, dieTop, 76, 13), "", true, Qt::AlignCenter);
  // PDie serves two purposes: 1 to 8 are the row captions, and 0, 9 and 10 are the parts of the
  // pitcher's die line.
  for (int i : {0, 9, 10}) PDie[i]->setObjectName(QString("PDie%1").arg(i));

  // The singles-advance columns are as wide as their codes need: a runner
  // on first or a trailing runner may carry a try for third and the outfield
  // check ("AB-3rd (AB-3rd) OF CK"), the lead runner only "cd (Hm)".
  const int blockTop = dieTop + 16;
  constexpr int kRunnerFirstLeft = 14, kRunnerFirstWidth = 101;
  // Each column starts one pixel after the one before: the lead runner at 116, the trailing runner
  // at 159 with the 94 pixels left up to 253, the right edge of the play columns.
  constexpr int kLeadLeft = kRunnerFirstLeft + kRunnerFirstWidth + 1, kLeadWidth = 42;
  constexpr int kTrailingLeft = kLeadLeft + kLeadWidth + 1, kTrailingWidth = 253 - kTrailingLeft;
  Cell(hitting, QRect(2, blockTop, kLeadLeft - 3, 11), "Singles Base Advance", true);
  Cell(hitting, QRect(kLeadLeft, blockTop, 253 - kLeadLeft, 11), "Scoring Position", true, Qt::AlignCenter);
  Cell(hitting, QRect(kRunnerFirstLeft, blockTop + 12, kRunnerFirstWidth, 11), "Runner 1st", true, Qt::AlignCenter);
  Cell(hitting, QRect(kLeadLeft, blockTop + 12, kLeadWidth, 11), "Rnr 2nd", true, Qt::AlignCenter);
  Cell(hitting, QRect(kTrailingLeft, blockTop + 12, kTrailingWidth, 11), "Rnr 1st", true, Qt::AlignCenter);
  for (int i = 0; i < 3; ++i) {
    const int y = blockTop + 24 + i * 12;
    Cell(hitting, QRect(2, y, 11, 11), QString::number(i + 1), true, Qt::AlignCenter);
    SBA_R1[i] = Cell(hitting, QRect(kRunnerFirstLeft, y, kRunnerFirstWidth, 11));
    SBA_R1[i]->setObjectName(QString("SBA_R1_%1").arg(i));
    SBA_SP_R2[i] = Cell(hitting, QRect(kLeadLeft, y, kLeadWidth, 11));
    SBA_SP_R2[i]->setObjectName(QString("SBA_SP_R2_%1").arg(i));
    SBA_SP_R1[i] = Cell(hitting, QRect(kTrailingLeft, y, kTrailingWidth, 11));
    SBA_SP_R1[i]->setObjectName(QString("SBA_SP_R1_%1").arg(i));
  }

  // Fielding card, as the board game prints it: "Fielder Makes Play If" his
  // "Fld Rating" is below the RANGE text, the ballpark number and the error
  // line (both carry their own words), the steal code and the outfield
  // checks. The values are as wide as the error line with a two-digit
  // two-base value in every part needs.
  constexpr int kCaptionLeft = 6, kValueLeft = 62, kValueWidth = 250 - kValueLeft;
  // Takes the label by reference to the pointer, so the new cell is stored straight into the
  // member.
  auto value = [&](int y, QLabel*& label, const char* name) {
    label = Cell(fielding, QRect(kValueLeft, y, kValueWidth, 20), "", true);
    label->setObjectName(name);
  };
  // Returns the caption so that a caller can keep it. The steal row does, because its caption is
  // hidden and shown together with its value.
  auto line = [&](int y, const char* caption, QLabel*& label, const char* name) {
    QLabel* captionLabel = Cell(fielding, QRect(kCaptionLeft, y, kValueLeft - kCaptionLeft - 2, 20), caption, true);
    value(y, label, name);
    return captionLabel;
  };
  Cell(fielding, QRect(kCaptionLeft, 16, 250 - kCaptionLeft, 13), "Fielder Makes Play If", true);
  line(30, "Fld Rating", lblFielderRating, "lblFielderRating");
  value(56, lblBP, "lblBP");
  value(82, lblError[0], "lblError0");
  lbl_AutoSteal[0] = line(108, "Steal ?", lbl_AutoSteal[1], "lbl_AutoSteal1");
  lbl_AutoSteal[0]->setObjectName("lbl_AutoSteal0");
  line(134, "OF CK ", lb_ofchk[0], "lb_ofchk0");
  value(160, lb_ofchk[1], "lb_ofchk1");
}

void FlipCardPanel::FillHitting(const HittingFlipCard& card, bool pitcherDieOffFlipCardOn) {
  // ResetHittingFlipCardColors: white and grey rows, white labels.
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 4; ++c) Paint(P[c][r], r % 2 == 1 ? kCardWhite : kCardGrey);
  for (auto* group : {&SBA_R1, &SBA_SP_R1, &SBA_SP_R2})
    for (QLabel* l : *group) Paint(l, kCardWhite);
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 4; ++c) P[c][r]->setText(Text(card.FlipCardColumns[c][r]));
  // The card's first index is 0 for a lone runner on first, 1 for the trailing runner and 2 for
  // the lead runner. On the screen the lead runner's column stands left of the trailing runner's.
  for (int i = 0; i < 3; ++i) {
    SBA_R1[i]->setText(Text(card.FlipCardSinglesAdvance[0][i]));
    SBA_SP_R1[i]->setText(Text(card.FlipCardSinglesAdvance[1][i]));
    SBA_SP_R2[i]->setText(Text(card.FlipCardSinglesAdvance[2][i]));
  }
  // With the option on and a card that gives both, the number (blue), "or"
  // and the face (red); otherwise one red text.
  const bool both = pitcherDieOffFlipCardOn && !card.FlipCardPitcherDieNumber.empty();
  // The number wins whenever there is one, even with the option off, when it stands alone in red.
  // The face takes this place only if the number is empty.
  const std::string& first =
      both || !card.FlipCardPitcherDieNumber.empty() ? card.FlipCardPitcherDieNumber : card.FlipCardPitcherDieFace;
  PDie[0]->setText(Text(first));
  Paint(PDie[0], kCardWhite, both ? kDieBlue : kDieRed);
  PDie[9]->setVisible(both);
  PDie[10]->setVisible(both);
  PDie[10]->setText(both ? Text(card.FlipCardPitcherDieFace) : QString());
  Paint(PDie[9], kCardWhite);
  Paint(PDie[10], kCardWhite, kDieRed);
}

// A missing optional value becomes an empty text, so nothing of the previous card stays behind.
// The steal text is set even while its row is hidden.
void FlipCardPanel::FillFielding(const FieldingFlipCardRow& row, bool autoStealShown) {
  lblFielderRating->setText(Text(row.range.value_or("")));
  lblBP->setText(Text(row.bp.value_or("")));
  for (QLabel* l : lbl_AutoSteal) l->setVisible(autoStealShown);
  lbl_AutoSteal[1]->setText(Text(row.optSteal));
  lblError[0]->setText(Text(row.error));
  lb_ofchk[0]->setText("SNG: " + Text(row.ofCheckSingles.value_or("")));
  lb_ofchk[1]->setText("DBL: " + Text(row.ofCheckDoubles.value_or("")));
}

// Finds a label by control name and index, or returns null if either is out of range. "P3" with
// index 2 gives P[3][2], the second play row of column 3; "P5" matches no group and gives null.
QLabel* FlipCardPanel::Label(std::string_view control, int index) const {
  if (control.size() == 2 && control[0] == 'P' && control[1] >= '1' && control[1] <= '4')
    return index >= 0 && index <= 8 ? P[control[1] - '0'][static_cast<size_t>(index)] : nullptr;
  if (control == "PDie") return index >= 0 && index <= 10 ? PDie[static_cast<size_t>(index)] : nullptr;
  const std::array<QLabel*, 3>* group = control == "SBA_R1"      ? &SBA_R1
                                        : control == "SBA_SP_R1" ? &SBA_SP_R1
                                        : control == "SBA_SP_R2" ? &SBA_SP_R2
                                                                 : nullptr;
  if (group == nullptr || index < 0 || index > 2) return nullptr;
  return (*group)[static_cast<size_t>(index)];
}

void FlipCardPanel::SetLabelBackground(std::string_view control, int index, const QColor& colour) {
  QLabel* label = Label(control, index);
  // An unknown name or index is ignored, so callers need not check first.
  if (label == nullptr) return;
  // The text keeps its colour (the pitcher's die is red or blue).
  const QColor fore = label->palette().color(QPalette::WindowText);
  // Reads the colour back from the text Paint wrote: in "color: #ff0000; background-color:
  // #ffffff;" the match is at 0, and the 7 characters after its own 7 are "#ff0000". A label
  // without such a style falls back on its palette.
  QString style = label->styleSheet();
  const qsizetype at = style.indexOf("color: ");
  const QString text = at >= 0 ? style.mid(at + 7, 7) : fore.name();
  Paint(label, colour, QColor(text));
}

}  // namespace tvr
