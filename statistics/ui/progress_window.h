#pragma once
// DERIZOZ's "Please Wait..." window, shown while the statistics are saved,
// cleared or exported.

#include "common/ui/please_wait_window.h"

namespace tvr::stats {

class FrmSta11 : public tvr::FrmSta11 {
 public:
  explicit FrmSta11(QWidget* parent = nullptr) : tvr::FrmSta11(kStatistics, parent) {}
};

}  // namespace tvr::stats
