#include "common/ui/window_style.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace tvr {

namespace {

// Set on the application once the style is given, by whichever copy of
// this code (a program and its window module each carry one).
constexpr const char* kStyleProperty = "tvrWindowStyle";

class WindowStyle : public QProxyStyle {
 public:
  using QProxyStyle::polish;
  using QProxyStyle::QProxyStyle;
  using QProxyStyle::unpolish;

  void polish(QWidget* widget) override {
    if (widget->isWindow()) widget->installEventFilter(this);
    QProxyStyle::polish(widget);
  }
  void unpolish(QWidget* widget) override {
    if (widget->isWindow()) widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
  }

  bool eventFilter(QObject* object, QEvent* event) override {
    // Every window shown counts as one whose keys were moved by the
    // keyboard, which is when the platform's style draws the focus (a
    // window's showing clears the mark, so it is set as the window shows).
    if (event->type() == QEvent::Show && object->isWidgetType())
      static_cast<QWidget*>(object)->setAttribute(Qt::WA_KeyboardFocusChange);
    return QProxyStyle::eventFilter(object, event);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    // Under the box, not over it.
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    // The menu bar's current item while the menu bar holds the keys: lit as
    // while its menu is open (the platform's style lights only that).
    if (element == CE_MenuBarItem && qobject_cast<const QMenuBar*>(widget) != nullptr && widget->hasFocus() &&
        option->state.testFlag(State_Selected) && !option->state.testFlag(State_Sunken))
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        QStyleOptionMenuItem lit = *item;
        lit.state |= State_Sunken;
        QProxyStyle::drawControl(element, &lit, painter, widget);
        return;
      }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

}  // namespace

QStyle* MakeWindowStyle(QStyle* base) { return new WindowStyle(base); }

void UseWindowStyle() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (app == nullptr || app->property(kStyleProperty).toBool()) return;
  QApplication::setStyle(MakeWindowStyle(QStyleFactory::create(QApplication::style()->name())));
  app->setProperty(kStyleProperty, true);
}

}  // namespace tvr
