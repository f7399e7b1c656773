/*
 * Shows nine fielders as name and ratings labels over a ballpark picture, in two dialogs that
 * share one diagram widget. The widget creates its labels with design captions at places the
 * dialog passes in, and Draw replaces the texts with an alignment read from the game at that
 * moment. One dialog is modal and redraws when the user picks a club; the other draws at most
 * once, while being built, and is then animated by the function that shows it. The diagram keeps a
 * reference to the game, which must outlive it.
 */
#include "game/screen/defensive_ratings_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/storage/file_io.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

// dname left, top, drate left, top (twips) by position 1..9.
constexpr std::array<std::array<int, 4>, 9> kRatingsWindowPlaces = {{
    {3450, 6075, 3435, 6270},
    {3570, 7155, 3570, 7365},
    {4710, 5655, 4710, 5835},
    {4620, 4635, 4620, 4830},
    {2415, 5655, 2445, 5850},
    {2280, 4635, 2265, 4830},
    {1530, 3795, 1545, 4005},
    {3375, 2550, 3390, 2760},
    {5265, 3795, 5265, 4005},
}};
// Same layout as the table above, but not one fixed shift of it: the tops are 420 less throughout,
// while the lefts are 45 more for positions 1 and 6 and 75 less for the others.
constexpr std::array<std::array<int, 4>, 9> kNoticePlaces = {{
    {3495, 5655, 3480, 5850},
    {3495, 6735, 3495, 6945},
    {4635, 5235, 4635, 5415},
    {4545, 4215, 4545, 4410},
    {2340, 5235, 2370, 5430},
    {2325, 4215, 2310, 4410},
    {1455, 3375, 1470, 3585},
    {3300, 2130, 3315, 2340},
    {5190, 3375, 5190, 3585},
}};

// "defstad.bmp" of the data root; without it a plain diamond, so the
// fielders still stand where they play.
QPixmap Diagram(const Game& g, QSize size) {
  QPixmap picture;
  const fs::path file = ResolveCaseInsensitive(g.dataRoot, "defstad.bmp");
  // load() returns false for a missing file and for an unreadable one, so both lead to the drawn
  // diamond. A loaded picture keeps its own size; `size` matters only to the fallback.
  if (picture.load(QString::fromStdString(file.string()))) return picture;
  picture = QPixmap(size);
  picture.fill(BgrColor(kDarkGreen));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(170, 120, 60), 3));
  p.setBrush(QColor(150, 105, 55));
  // The corners are home, first, second and third. For 500 by 500, cx is 250, home 450 and side
  // 150, giving (250,450), (400,300), (250,150) and (100,300).
  const int cx = size.width() / 2, home = size.height() * 9 / 10, side = size.height() * 3 / 10;
  p.drawPolygon(QPolygon({{cx, home}, {cx + side, home - side}, {cx, home - 2 * side}, {cx - side, home - side}}));
  return picture;
}

}  // namespace

DefensiveDiagram::DefensiveDiagram(const Game& g, const std::array<std::array<int, 4>, 9>& labelPlaces, QWidget* parent)
    : QWidget(parent), g_(g) {
  const QSize size = TwipsSize(7620, 7650);
  setFixedSize(size);
  // Created before the labels, since later siblings are stacked on top and the texts must lie over
  // the picture.
  auto* picture = new QLabel(this);
  picture->setGeometry(QRect(QPoint(0, 0), size));
  picture->setPixmap(Diagram(g, size));
  const QFont font = MakeFont("MS Sans Serif", 8.25, true);
  for (size_t k = 0; k < 9; ++k) {
    const auto& at = labelPlaces[k];
    dname[k] = MakeLabel(this, {}, Text(kDefensiveDesignCaptions[k].Name), BgrColor(kWhite), Qt::transparent, font);
    drate[k] = MakeLabel(this, {}, Text(kDefensiveDesignCaptions[k].Ratings), BgrColor(kYellow), Qt::transparent, font);
    dname[k]->move(TwipsPoint(at[0], at[1]));
    drate[k]->move(TwipsPoint(at[2], at[3]));
    dname[k]->adjustSize();
    drate[k]->adjustSize();
  }
}

// When it returns early, the labels, Problems and the tooltip all stay as they were.
void DefensiveDiagram::Draw(Side side, bool onlyOnceStarted) {
  if (onlyOnceStarted && g_.state.GameStarted != 1) return;
  const DefensiveAlignment alignment = ReadDefensiveAlignment(g_, side);
  Problems.clear();
  // A line break goes before each problem but the first, so "a" and "b" become "a", break, "b".
  for (const std::string& p : alignment.Problems) Problems += (Problems.isEmpty() ? "" : "\n") + Text(p);
  for (size_t k = 0; k < 9; ++k) {
    dname[k]->setText(Text(alignment.Fielders[k].Name));
    drate[k]->setText(Text(alignment.Fielders[k].Ratings));
    // The labels are in no layout, so a new text does not resize them; without this a longer name
    // would be cut off.
    dname[k]->adjustSize();
    drate[k]->adjustSize();
  }
  setToolTip(Problems);
}

FrmTVR10::FrmTVR10(const Game& g, QWidget* parent) : QDialog(parent), g_(g) {
  setObjectName(kId);
  setWindowTitle("Defensive Ratings");
  SetWindowFrame(*this, kCloseBoxOnly);
  setModal(true);
  PaintBackground(this, kDarkGreen);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Toolbar1 = new QToolBar(this);
  Toolbar1->setIconSize(QSize(16, 16));
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QAction* exit = Toolbar1->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), "Exit");
  Toolbar1->addSeparator();
  ComboDefense = new QComboBox(Toolbar1);
  ComboDefense->setFont(MakeFont("Arial", 10.5));
  ComboDefense->setFixedWidth(Twips(2700));
  ComboDefense->addItem(Text(g.state.HomeTeamName + " Defense"));
  ComboDefense->addItem(Text(g.state.VisitorTeamName + " Defense"));
  Toolbar1->addWidget(ComboDefense);
  layout->addWidget(Toolbar1);
  DEFENSE = new DefensiveDiagram(g, kRatingsWindowPlaces, this);
  layout->addWidget(DEFENSE);
  // Takes the larger of the design size and what the toolbar and diagram need together, so that
  // the fixed size does not squeeze the layout.
  setFixedSize(TwipsSize(7590, 8085).expandedTo(layout->sizeHint()));
  CentreOnScreen(this);  // not over Settings/Exit, wherever that was moved
  connect(exit, &QAction::triggered, this, &QDialog::accept);
  connect(ComboDefense, &QComboBox::currentIndexChanged, this, [this] { ShowChosen(); });
  // It opens on the side in the field.
  ComboDefense->setCurrentIndex(g.state.VisitorBatting == 1 ? 0 : 1);
  // Needed because setCurrentIndex signals only a change: the combo box already stands at 0 after
  // its first entry, so choosing the home club there would draw nothing.
  ShowChosen();
}

void FrmTVR10::ShowChosen() { DEFENSE->Draw(ComboDefense->currentIndex() == 0 ? Side::Home : Side::Visitors, true); }

FrmTVR11::FrmTVR11(const Game& g, QWidget* parent) : QDialog(parent) {
  setObjectName(kId);
  SetWindowFrame(*this, kNoControlBox);
  PaintBackground(this, kDarkGreen);
  DEFENSE = new DefensiveDiagram(g, kNoticePlaces, this);
  setFixedSize(TwipsSize(7605, 7650));
  const GameState& s = g.state;
  // The side whose batting flag is 0 is the one in the field. Home is tested first and wins if
  // both are 0; if neither is, the design captions stay and no title is set.
  if (s.HomeBatting == 0 || s.VisitorBatting == 0) {
    const Side side = s.HomeBatting == 0 ? Side::Home : Side::Visitors;
    setWindowTitle(Text(TrimBlanks(Of(s, side, sides::TeamName))));
    DEFENSE->Draw(side, false);
  }
}

void ShowDefensiveRatingsWindow(const Game& g, QWidget* parent) {
  FrmTVR10 window(g, parent);
  window.exec();
}

void ShowDefensiveChangeNotice(Game& g, QWidget* parent) {
  FrmTVR11 notice(g, parent);
  notice.show();
  // Lets the notice paint itself before any wait starts.
  QApplication::processEvents();
  const float inning = g.state.InningValue;
  const int position = g.state.FielderPosition[0];
  // 0 and 0.5 are exact in a float, so comparing with == works. The range test also guards the
  // array index below, where position 1 is entry 0.
  if (inning == 0.0f || inning == 0.5f || position < 1 || position > 9) return;
  QLabel* name = notice.DEFENSE->dname[static_cast<size_t>(position - 1)];
  for (int blink = 0; blink < 3; ++blink) {
    // Two colours three times make six changes and six pauses. White comes last, so the name ends
    // in the colour it was created with.
    for (uint32_t colour : {kBlack, kWhite}) {
      name->setStyleSheet(QString("color: %1;").arg(BgrColor(colour).name()));
      // Repaints the name in its new colour before the pause begins.
      QApplication::processEvents();
      WaitAnnouncerDelay(g);
    }
  }
}

}  // namespace tvr
