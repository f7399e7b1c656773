#pragma once
// frmCharts, the Charts window: one chart of the chart book as a picture,
// with the cells that a play marks shown inverted. The window never takes
// the focus from the main window; Enter and F pressed in it still reach the
// game's waits.

#include <QDialog>
#include <QImage>
#include <functional>
#include <string>

class QLabel;

namespace tvr {

class FrmCharts : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = "Charts";

  explicit FrmCharts(QWidget* parent = nullptr);

  // Shows a picture file (replacing the one shown) and sizes the window's
  // client area. False when the file cannot be read: the window then shows
  // an empty white frame of that size.
  bool ShowPicture(const std::string& file, int clientWidthTwips, int clientHeightTwips);
  // Inverts a rectangle of the shown picture (pixels). Inverting it again
  // restores it; parts outside the picture are left alone.
  void InvertRectangle(int left, int top, int width, int height);

  const QImage& Picture() const { return picture_; }
  QLabel* picChart = nullptr;

  // Called for the Enter key and the F key pressed while the window has the
  // keyboard.
  std::function<void()> OnEnter;
  std::function<void()> OnFlipCardKey;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override {}

 private:
  QImage picture_;
};

}  // namespace tvr
