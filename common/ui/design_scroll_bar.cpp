#include "common/ui/design_scroll_bar.h"

#include <algorithm>

#include "common/ui/window_units.h"

namespace tvr {

DesignScrollBar::DesignScrollBar(Qt::Orientation orientation, const Range& range, QWidget* parent)
    : QScrollBar(orientation, parent),
      minimum_(range.minimum),
      maximum_(range.maximum),
      reversed_(range.maximum < range.minimum) {
  // A bar that runs the other way holds the negated values, so that its
  // thumb at the start still stands for the design's minimum.
  if (reversed_)
    setRange(-minimum_, -maximum_);
  else
    setRange(minimum_, maximum_);
  setSingleStep(range.smallChange);
  setPageStep(range.largeChange);
  // A tab stop, as the designs' bars are: the arrow keys move the picture.
  setFocusPolicy(Qt::StrongFocus);
  SetDesignValue(std::clamp(0, std::min(minimum_, maximum_), std::max(minimum_, maximum_)));
  connect(this, &QAbstractSlider::valueChanged, this, [this] {
    if (Change) Change(DesignValue());
  });
}

int DesignScrollBar::DesignValue() const { return reversed_ ? -value() : value(); }

void DesignScrollBar::SetDesignValue(int twips) { setValue(reversed_ ? -twips : twips); }

void FollowDesignScrollBars(QWidget* picture, DesignScrollBar* across, DesignScrollBar* down) {
  const auto place = [picture, across, down] {
    picture->move(across ? -Twips(across->DesignValue()) : picture->x(),
                  down ? -Twips(down->DesignValue()) : picture->y());
  };
  if (across) across->Change = [place](int) { place(); };
  if (down) down->Change = [place](int) { place(); };
}

}  // namespace tvr
