#pragma once
// Scorvex's "Please Wait..." window, shown while a locked-down game's
// leaders are computed.

#include "common/ui/please_wait_window.h"

namespace tvr::board {

class FrmSta11 : public tvr::FrmSta11 {
 public:
  explicit FrmSta11(QWidget* parent = nullptr) : tvr::FrmSta11(kImport, parent) {}
};

}  // namespace tvr::board
