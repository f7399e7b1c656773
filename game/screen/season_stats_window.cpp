#include "game/screen/season_stats_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "game/boxscore/season_strips.h"

namespace tvr {

FrmTVR64::FrmTVR64(const Game& g, bool hitter, bool pitcher, const std::string& player, const std::string& team,
                   QWidget* parent)
    : QDialog(parent) {
  setObjectName(kId);
  setWindowTitle("Season Stats");
  SetWindowFrame(*this, {.taskBar = false});
  setModal(true);
  setFixedSize(TwipsSize(12990, 660));
  PaintBackground(this, kWhite);
  auto append = [this](const BoxScorePage& page) {
    strip_.Rows.insert(strip_.Rows.end(), page.Rows.begin(), page.Rows.end());
    strip_.Problems.insert(strip_.Problems.end(), page.Problems.begin(), page.Problems.end());
  };
  if (hitter) append(ShowHitterSeasonStrip(g, player, team));
  if (pitcher) append(ShowPitcherSeasonStrip(g, player, team));
  QString problems;
  for (const std::string& p : strip_.Problems) problems += (problems.isEmpty() ? "" : "\n") + Text(p);
  setToolTip(problems);
  // Where the face is wider than the design's, the window widens so that the
  // last columns are not cut.
  const QFontMetrics metrics(MakeFont("Arial", 8, true));
  int width = 0;
  for (const BoxScoreRow& row : strip_.Rows)
    for (const BoxScoreText& t : row.Texts)
      width = std::max(width, (t.Column - 1) * metrics.averageCharWidth() + metrics.horizontalAdvance(Text(t.Text)));
  setFixedSize(std::max(TwipsSize(12990, 660).width(), width + 8), TwipsSize(12990, 660).height());
  CentreOnScreen(this);  // not over a substitution window, wherever that was moved
}

void FrmTVR64::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  int y = 0;
  for (size_t r = 0; r < strip_.Rows.size(); ++r) {
    QFont font = MakeFont("Arial", 8, true);
    // The headings are underlined; the lines are not.
    font.setUnderline(r % 2 == 0);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int column = metrics.averageCharWidth();
    for (const BoxScoreText& t : strip_.Rows[r].Texts)
      painter.drawText(std::max(0, t.Column - 1) * column, y + metrics.ascent(), Text(t.Text));
    y += metrics.lineSpacing();
  }
}

void FrmTVR64::keyPressEvent(QKeyEvent* event) {
  // Only the lower-case c closes the window.
  if (event->text() == "c") {
    accept();
    return;
  }
  event->accept();
}

bool ShowSeasonStatsWindow(const Game& g, QWidget* parent, const SeasonStatsChoice& choice) {
  FrmTVR64 window(g, choice.hitter, choice.pitcher, choice.player, choice.team, parent);
  // Only the "c" key accepts the window.
  return window.exec() == QDialog::Accepted;
}

bool ShowSeasonStatsWindow(const Game& g, QWidget* parent, bool hitter, bool pitcher, const std::string& player,
                           const std::string& team) {
  return ShowSeasonStatsWindow(g, parent, SeasonStatsChoice{hitter, pitcher, player, team});
}

}  // namespace tvr
