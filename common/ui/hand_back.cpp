#include "common/ui/hand_back.h"

#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <memory>
#include <vector>

namespace tvr {

void SetAsideUntilHandedBack(int handBack, std::function<void()> handedBack) {
  if (handBack < 0) {
    if (handedBack) handedBack();
    return;
  }
  // The windows shown now; a window closed meanwhile is passed over.
  auto disabled = std::make_shared<std::vector<QPointer<QWidget>>>();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || !window->isEnabled()) continue;
    window->setEnabled(false);
    disabled->emplace_back(window);
  }
  // Nobody writes into the pipe: it turns readable when its last writing
  // end is closed, that is when the last program holding one has ended.
  auto* notifier = new QSocketNotifier(handBack, QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, handBack, disabled, handedBack] {
    char byte = 0;
    if (::read(handBack, &byte, 1) > 0) return;
    notifier->setEnabled(false);
    notifier->deleteLater();
    ::close(handBack);
    for (const QPointer<QWidget>& window : *disabled)
      if (window) window->setEnabled(true);
    if (handedBack) handedBack();
  });
}

}  // namespace tvr
