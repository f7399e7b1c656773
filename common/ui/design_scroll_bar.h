#pragma once
// A scroll bar as the window designs give them: its minimum, maximum and
// small and large changes in twips, and its value read in the design's terms.
// A design whose maximum lies below its minimum runs the bar the other way:
// the thumb at the left (or top) end stands for the minimum, and moving it
// right (or down) lowers the value towards the maximum.
//
// The box score and report windows move their picture inside its frame with
// two of these: the picture's left edge goes to minus the horizontal bar's
// value and its top edge to minus the vertical bar's, so that a negative
// value moves the picture right or down of the frame's corner.
//
//   auto* across = new DesignScrollBar(Qt::Horizontal, {-120, 32767, 100, 1000}, window);
//   FollowDesignScrollBars(picture, across, down);

#include <QScrollBar>
#include <functional>

namespace tvr {

class DesignScrollBar : public QScrollBar {
 public:
  struct Range {
    int minimum;  // twips
    int maximum;  // twips; below the minimum, the bar runs the other way
    int smallChange;
    int largeChange;
  };

  DesignScrollBar(Qt::Orientation orientation, const Range& range, QWidget* parent = nullptr);

  int DesignMinimum() const { return minimum_; }
  int DesignMaximum() const { return maximum_; }
  // The value in the design's terms; 0 at first (or the end of the range
  // nearest 0 when the range does not hold 0).
  int DesignValue() const;
  void SetDesignValue(int twips);

  // Called with the design value after every change of the bar.
  std::function<void(int twips)> Change;

 private:
  int minimum_;
  int maximum_;
  bool reversed_;
};

// Keeps `picture` where the two bars put it once either has moved: its left
// edge at minus the value of `across`, its top edge at minus the value of
// `down` (twips, as pixels of the screen). Until then it stays at its
// designed place. Either bar may be null.
void FollowDesignScrollBars(QWidget* picture, DesignScrollBar* across, DesignScrollBar* down);

}  // namespace tvr
