#pragma once
// The page of a box score window in its frame, with the two scroll bars that
// move it, as every box score window's design places them (twips): the frame
// at 180, 468, 12765 x 9975 in the application-workspace colour with the page
// at `pageLeft`, 0 in it (15 in the game's Box Score window, 0 in the
// others); the horizontal bar under it at 180, 10425, 12525 x 252, running
// from -120 to 32767; the vertical bar at its right at 12720, `downTop`,
// 252 x 9975, running from 0 to 20000; both stepping by 100 and 1000. The bars move the page as far as they run: at
// -120 the page stands 120 twips right of the frame's edge, at 20000 it has gone past its own height and the frame
// shows its colour.
//
// A box score window is a BoxScoreFrame too, so that its controls go by
// their own names (window.HscrBoxScore):
//   static_cast<BoxScoreFrame&>(*this) = MakeBoxScoreFrame(*this, 468, 15);
//   ShowBoxScorePicture(*this, BoxScoreImage(page), page.Problems);

#include <QImage>
#include <string>
#include <vector>

#include "common/ui/design_scroll_bar.h"

class QFrame;
class QLabel;
class QWidget;

namespace tvr {

struct BoxScoreFrame {
  QFrame* PicBoxScoreFrame = nullptr;
  QLabel* PicBoxScoreDisplay = nullptr;
  DesignScrollBar* HscrBoxScore = nullptr;
  DesignScrollBar* VscrBoxScore = nullptr;
  QLabel* lblProblems = nullptr;  // what could not be read, over the frame's foot; hidden when nothing
};

BoxScoreFrame MakeBoxScoreFrame(QWidget& window, int downTop, int pageLeft);

// Shows `picture` as the page (the scroll position stays) and names the
// problems, if any.
void ShowBoxScorePicture(const BoxScoreFrame& frame, const QImage& picture, const std::vector<std::string>& problems);

}  // namespace tvr
