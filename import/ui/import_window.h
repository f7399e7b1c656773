#pragma once
// TVRImport's one window: "Please Wait..." with the step's message over a
// progress bar of the season's clubs.

#include "common/ui/please_wait_window.h"

namespace tvr::import {

class FrmSta11 : public tvr::FrmSta11 {
 public:
  explicit FrmSta11(QWidget* parent = nullptr) : tvr::FrmSta11(kImport, parent) {}
};

}  // namespace tvr::import
