#include "common/ui/window_caption.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "common/ui/window_frame.h"
#include "common/ui/x11_properties.h"

namespace tvr {

namespace {

// The caption is found by its name and the window's state by its
// properties, so that every copy of this code (a program and its window
// module each carry one) finds what another made.
constexpr const char* kCaptionName = "tvrOwnCaption";
constexpr const char* kBorderName = "tvrOwnCaptionBorder";
// Every property below begins so (IsOwnCaptionProperty).
constexpr const char* kPropertyPrefix = "tvrCaption";
// On the window: the caption's height.
constexpr const char* kCaptionHeightProperty = "tvrCaptionHeight";
// On the window: the size it was grown to, its code's size and the caption.
constexpr const char* kGrownToProperty = "tvrCaptionGrownTo";
// On the window: its layout's top margin holds the caption.
constexpr const char* kMarginHeldProperty = "tvrCaptionInLayoutMargin";
// On a control: where it was moved to, under the caption.
constexpr const char* kMovedToProperty = "tvrCaptionMovedTo";

QFont CaptionFont() {
  QFont font = QApplication::font();
  font.setBold(true);
  return font;
}

// A title bar's colours, the application's whatever the window's own (most
// windows paint themselves green): the highlight while the window is the
// active one, else a light grey with dark letters.
struct CaptionColours {
  QColor back, text, edge;
};
CaptionColours ColoursOf(const QWidget& window) {
  const QPalette palette = QApplication::palette();
  if (window.isActiveWindow()) {
    const QColor back = palette.color(QPalette::Active, QPalette::Highlight);
    return {back, palette.color(QPalette::Active, QPalette::HighlightedText), back.darker(150)};
  }
  const QColor back = palette.color(QPalette::Inactive, QPalette::Window).darker(112);
  return {back, back.darker(230), back.darker(160)};
}

// A part of the window's frame drawn by the window: it looks as the
// window's activation and title say, and hears of them from the window.
class FramePart : public QWidget {
 public:
  FramePart(QWidget& window, const char* name) : QWidget(&window) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowTitleChange || type == QEvent::WindowActivate || type == QEvent::WindowDeactivate ||
        type == QEvent::ActivationChange)
      update();
    return false;
  }
};

// The caption: the window's title on a title bar's colours, no button.
class OwnCaption : public FramePart {
 public:
  explicit OwnCaption(QWidget& window) : FramePart(window, kCaptionName) {
    setFixedHeight(std::max(18, QFontMetrics(CaptionFont()).height() + 6));
    setGeometry(0, 0, window.width(), height());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const CaptionColours colours = ColoursOf(*window());
    QPainter painter(this);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, colours.back.lighter(125));
    shade.setColorAt(1, colours.back);
    painter.fillRect(rect(), shade);
    painter.setPen(colours.edge);
    painter.drawLine(0, height() - 1, width(), height() - 1);
    const QFont font = CaptionFont();
    painter.setFont(font);
    painter.setPen(colours.text);
    const QRect room = rect().adjusted(6, 0, -6, -1);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(window()->windowTitle(), Qt::ElideRight, room.width()));
  }

  // Dragged, it moves the window as a title bar does, where the window may
  // be moved (a maximised one stays). The drag starts where the button was
  // pressed: on a busy machine the pointer has moved on by the time the
  // press is handled, and a drag from there would leave the window behind.
  void mousePressEvent(QMouseEvent* event) override {
    QWidget* shown = window();
    const std::optional<WindowFrame> frame = FrameOf(*shown);
    if (event->button() == Qt::LeftButton && frame && frame->movable &&
        !(shown->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && shown->windowHandle() != nullptr) {
      if (xcb_connection_t* connection = X11Connection()) {
        const QPointF at = event->globalPosition() * shown->windowHandle()->devicePixelRatio();
        AskToMove(connection, static_cast<xcb_window_t>(shown->winId()), qRound(at.x()), qRound(at.y()));
        event->accept();
        return;
      }
      if (shown->windowHandle()->startSystemMove()) {
        event->accept();
        return;
      }
    }
    QWidget::mousePressEvent(event);
  }
};

// The window's border, a line about its edge over whatever lies there, as
// a window manager draws one about the frames it draws: a window of the
// same colour as the one under it stands apart. Clicks go through it.
class OwnBorder : public FramePart {
 public:
  explicit OwnBorder(QWidget& window) : FramePart(window, kBorderName) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(ColoursOf(*window()).edge);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

QWidget* BorderOf(const QWidget& window) { return window.findChild<QWidget*>(kBorderName, Qt::FindDirectChildrenOnly); }

bool FixedSize(const QWidget& window) { return window.minimumSize() == window.maximumSize(); }

// A control placed by hand in a window with its own caption stands the
// caption's height lower than its code places it, each time it is placed.
// A window laid out by a layout keeps the caption in the layout's margin.
void MoveUnder(QWidget& control) {
  const QWidget* window = control.parentWidget();
  if (window == nullptr || !window->isWindow() || control.isWindow() || IsOwnCaption(control) ||
      window->layout() != nullptr)
    return;
  const int height = OwnCaptionHeight(*window);
  if (height == 0) return;
  const QVariant movedTo = control.property(kMovedToProperty);
  if (movedTo.isValid() && movedTo.toPoint() == control.pos()) return;
  const QPoint to = control.pos() + QPoint(0, height);
  control.setProperty(kMovedToProperty, to);
  control.move(to);
}

// The window as it shows or is sized: the caption over its width, its
// layout's margin holding the caption, and a window of fixed size grown by
// the caption where its code has given it a size of its own.
void FitUnder(QWidget& window) {
  QWidget* caption = OwnCaptionOf(window);
  if (caption == nullptr) return;
  const int height = caption->height();
  QLayout* layout = window.layout();
  if (layout != nullptr && !window.property(kMarginHeldProperty).toBool()) {
    QMargins margins = layout->contentsMargins();
    margins.setTop(margins.top() + height);
    layout->setContentsMargins(margins);
    window.setProperty(kMarginHeldProperty, true);
  }
  const bool layoutSizes = layout != nullptr && (layout->sizeConstraint() == QLayout::SetFixedSize ||
                                                 layout->sizeConstraint() == QLayout::SetMinAndMaxSize);
  if (FixedSize(window) && !layoutSizes && window.maximumSize() != window.property(kGrownToProperty).toSize()) {
    const QSize grown = window.maximumSize() + QSize(0, height);
    window.setProperty(kGrownToProperty, grown);
    window.setFixedSize(grown);
  }
  caption->setGeometry(0, 0, window.width(), height);
  caption->raise();
  if (QWidget* border = BorderOf(window)) {
    border->setGeometry(window.rect());
    border->raise();
  }
}

}  // namespace

void GiveOwnCaption(QWidget& window) {
  if (OwnCaptionOf(window) != nullptr) return;
  const auto* caption = new OwnCaption(window);
  new OwnBorder(window);
  window.setProperty(kCaptionHeightProperty, caption->height());
}

void TakeOwnCaptionAway(QWidget& window) {
  delete OwnCaptionOf(window);
  delete BorderOf(window);
  window.setProperty(kCaptionHeightProperty, QVariant());
}

QWidget* OwnCaptionOf(const QWidget& window) {
  return window.findChild<QWidget*>(kCaptionName, Qt::FindDirectChildrenOnly);
}

int OwnCaptionHeight(const QWidget& window) { return window.property(kCaptionHeightProperty).toInt(); }

bool IsOwnCaption(const QObject& object) { return object.objectName().startsWith(QLatin1String(kCaptionName)); }

bool IsOwnCaptionProperty(const QByteArray& name) { return name.startsWith(kPropertyPrefix); }

QSize OuterSize(const QWidget& window) {
  const int height = OwnCaptionHeight(window);
  if (height == 0 || !FixedSize(window) || window.maximumSize() == window.property(kGrownToProperty).toSize())
    return window.size();
  return window.size() + QSize(0, height);
}

void KeepUnderOwnCaption(QObject& object, const QEvent& event) {
  if (!object.isWidgetType()) return;
  auto& widget = static_cast<QWidget&>(object);
  switch (event.type()) {
    case QEvent::Move:
      if (!widget.isWindow()) MoveUnder(widget);
      break;
    case QEvent::Show:
      if (widget.isWindow() && !event.spontaneous()) FitUnder(widget);
      break;
    case QEvent::Resize:
      // A window not shown yet is fitted as it shows.
      if (widget.isWindow() && widget.isVisible()) FitUnder(widget);
      break;
    default:
      break;
  }
}

}  // namespace tvr
