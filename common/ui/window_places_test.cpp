// Where the shared windows open, on a screen of the designs' size: each one
// whose design puts it "centred on the screen" stands in the middle of the
// screen, whatever window it opens over and wherever the person moved that.

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "common/formats/game_state.h"
#include "common/ui/box_score_window.h"
#include "common/ui/design_screen_test_support.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/picture_converter_window.h"
#include "common/ui/please_wait_window.h"
#include "common/ui/score_sheet_window.h"
#include "common/ui/window_place_test_support.h"

namespace tvr {
namespace {

TEST(WindowPlaces, TheSharedWindowsOpenInTheMiddleOfTheScreenWhereverTheirOwnerStands) {
  if (!testing_support::RunsOnTheDesignScreen()) return;
  testing_support::EnsureQtApplication();
  static const GameState game;
  const struct {
    const char* id;
    std::function<std::unique_ptr<QWidget>(QWidget* owner)> make;
  } kWindows[] = {
      {"frmTVR62", [](QWidget* owner) { return std::make_unique<FrmTVR62>(BoxScorePage{}, owner); }},
      {"frmTVR12", [](QWidget* owner) { return std::make_unique<FrmTVR12>(game, owner); }},
      {"frmConverter", [](QWidget* owner) { return std::make_unique<FrmConverter>(owner); }},
      {"frmSta11 (DERIZOZ)", [](QWidget* owner) { return std::make_unique<FrmSta11>(FrmSta11::kStatistics, owner); }},
      {"frmSta11 (Scorvex, TVRImport)",
       [](QWidget* owner) { return std::make_unique<FrmSta11>(FrmSta11::kImport, owner); }},
  };
  for (const QPoint at : {QPoint(30, 20), QPoint(700, 500)}) {
    QWidget owner;
    owner.resize(400, 300);
    owner.move(at);
    owner.show();
    for (const auto& w : kWindows) {
      const std::unique_ptr<QWidget> window = w.make(&owner);
      window->show();
      EXPECT_TRUE(testing_support::CentredOnTheScreen(*window)) << w.id << " over a window at " << at.x();
    }
  }
  // With no owner as well.
  for (const auto& w : kWindows) {
    const std::unique_ptr<QWidget> window = w.make(nullptr);
    window->show();
    EXPECT_TRUE(testing_support::CentredOnTheScreen(*window)) << w.id;
  }
}

}  // namespace
}  // namespace tvr
