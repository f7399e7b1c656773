/*
 * Builds the controls that hold a box score page and later fills them with a picture. The frame
 * clips the page label, which is its child, while the scroll bars and the problem label are
 * children of the window beside it. MakeBoxScoreFrame must run first, since ShowBoxScorePicture
 * uses the pointers it returns.
 */
#include "common/ui/box_score_frame.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>

#include "common/ui/text.h"
#include "common/ui/window_units.h"

namespace tvr {

namespace {

constexpr int kFrameLeft = 180, kFrameTop = 468, kFrameWidth = 12765, kFrameHeight = 9975;

}  // namespace

BoxScoreFrame MakeBoxScoreFrame(QWidget& window, int downTop, int pageLeft) {
  BoxScoreFrame f;
  // Qt parents own the controls; the returned struct only points at them, so its pointers last no
  // longer than `window`.
  f.PicBoxScoreFrame = new QFrame(&window);
  f.PicBoxScoreFrame->setObjectName("PicBoxScoreFrame");
  f.PicBoxScoreFrame->setGeometry(TwipsRect(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight));
  f.PicBoxScoreFrame->setBackgroundRole(QPalette::Dark);
  f.PicBoxScoreFrame->setAutoFillBackground(true);
  f.PicBoxScoreDisplay = new QLabel(f.PicBoxScoreFrame);
  f.PicBoxScoreDisplay->setObjectName("PicBoxScoreDisplay");
  // Its designed place, until a bar moves it.
  f.PicBoxScoreDisplay->move(TwipsPoint(pageLeft, 0));

  f.HscrBoxScore = new DesignScrollBar(Qt::Horizontal, {-120, 32767, 100, 1000}, &window);
  f.HscrBoxScore->setObjectName("HscrBoxScore");
  f.HscrBoxScore->setGeometry(TwipsRect(180, 10425, 12525, 252));
  f.VscrBoxScore = new DesignScrollBar(Qt::Vertical, {0, 20000, 100, 1000}, &window);
  f.VscrBoxScore->setObjectName("VscrBoxScore");
  f.VscrBoxScore->setGeometry(TwipsRect(12720, downTop, 252, 9975));
  // The vertical bar stands over the frame's right edge, as designed.
  f.VscrBoxScore->raise();
  FollowDesignScrollBars(f.PicBoxScoreDisplay, f.HscrBoxScore, f.VscrBoxScore);

  f.lblProblems = new QLabel(&window);
  f.lblProblems->setObjectName("lblProblems");
  f.lblProblems->setWordWrap(true);
  f.lblProblems->setAutoFillBackground(true);
  // Hidden explicitly, or it would appear together with the window before there is a problem to
  // name.
  f.lblProblems->hide();
  return f;
}

void ShowBoxScorePicture(const BoxScoreFrame& f, const QImage& picture, const std::vector<std::string>& problems) {
  f.PicBoxScoreDisplay->setPixmap(QPixmap::fromImage(picture));
  f.PicBoxScoreDisplay->resize(picture.size());
  QString text;
  // The empty text marks the first problem: "a" and "b" give "Not read: a; b".
  for (const std::string& p : problems) text += (text.isEmpty() ? "Not read: " : "; ") + Text(p);
  f.lblProblems->setText(text);
  f.lblProblems->setVisible(!text.isEmpty());
  if (text.isEmpty()) return;
  // Over the foot of the frame, as high as its lines need.
  const int width = Twips(kFrameWidth);
  // Needs the new text and word wrap already set; the height is then taken off the frame's foot,
  // 468 + 9975 = 10443 twips, so more lines grow upwards.
  const int height = f.lblProblems->heightForWidth(width);
  f.lblProblems->setGeometry(Twips(kFrameLeft), Twips(kFrameTop + kFrameHeight) - height, width, height);
  f.lblProblems->raise();
}

}  // namespace tvr
