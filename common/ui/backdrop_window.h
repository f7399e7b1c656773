#pragma once
// TVRFrame, the plain dark grey backdrop that fills the screen behind a
// program's windows (DIVEVED's and DERIZOZ's). It has no controls; the
// program's main window keeps it in step with itself: minimised with it,
// maximised on any other change, closed with it. During an out-of-town run
// (OutOfTownFlag) the backdrop keeps out of sight.

#include <QWidget>
#include <cstdint>
#include <functional>

namespace tvr {

class TVRFrame : public QWidget {
 public:
  static constexpr const char* kId = "TVRFrame";
  static constexpr const char* kCaption = "Tolvara II";
  static constexpr uint32_t kBackground = 0x404040;  // &H00404040&, dark grey

  // `outOfTown`: see OutOfTown.
  explicit TVRFrame(std::function<bool()> outOfTown = {});

  // Tells whether OutOfTownFlag is set at the moment it is asked (empty:
  // never). The program ties it to its state's flag.
  std::function<bool()> OutOfTown;

  // Shows the backdrop maximised, modeless; during an out-of-town run it
  // stays hidden, as its activation would hide it at once.
  void ShowBackdrop();
  // The main window's resize: minimised with `mainWindow`, maximised
  // otherwise. A backdrop out of sight stays so.
  void FollowMainWindow(const QWidget& mainWindow);

 protected:
  bool event(QEvent* event) override;

 private:
  bool OutOfTownRun() const { return OutOfTown && OutOfTown(); }
  void CoverTheScreen();
};

}  // namespace tvr
