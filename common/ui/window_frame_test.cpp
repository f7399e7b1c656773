#include "common/ui/window_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/formats/game_state.h"
#include "common/ui/about_box.h"
#include "common/ui/backdrop_window.h"
#include "common/ui/box_score_window.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/picture_converter_window.h"
#include "common/ui/please_wait_window.h"
#include "common/ui/score_sheet_window.h"
#include "common/ui/window_caption.h"
#include "common/ui/window_controls_test_support.h"
#include "common/ui/window_frame_test_support.h"
#include "common/ui/window_geometry_test_support.h"
#include "common/ui/window_units.h"

namespace tvr {
namespace {

using testing_support::CloseFromWindowManager;
using testing_support::ExpectedFrame;
using testing_support::FrameCase;
using testing_support::MinimizeFromWindowManager;
using testing_support::RunPendingEvents;

// The windows every program shares, each with the frame its design gives it.
std::vector<FrameCase> SharedWindows(GameState& state) {
  testing_support::EnsureQtApplication();
  return {
      {"frmAbout", [] { return std::make_unique<FrmAbout>("TVR Game"); }, {.taskBar = false}},
      {"frmConverter", [] { return std::make_unique<FrmConverter>(); }, {}},
      {"frmTVR62", [] { return std::make_unique<FrmTVR62>(BoxScorePage{}); }, {}},
      {"frmTVR12", [&state] { return std::make_unique<FrmTVR12>(state); }, {}},
      {"frmSta11 (DERIZOZ)", [] { return std::make_unique<FrmSta11>(FrmSta11::kStatistics); }, {.closeBox = false}},
      {"frmSta11 (Scorvex, TVRImport)",
       [] { return std::make_unique<FrmSta11>(FrmSta11::kImport); },
       {.closeBox = false}},
      // Maximised over the whole screen, and kept below the program's
      // other windows, which a click on it would otherwise cover.
      {"TVRFrame",
       [] { return std::make_unique<TVRFrame>(); },
       {.closeBox = false, .fixedSize = false, .taskBar = false, .stacking = ExpectedFrame::Stacking::kBelow}},
  };
}

TEST(WindowFrame, EverySharedWindowHasItsFrame) {
  GameState state;
  EXPECT_EQ(testing_support::FrameDifferences(SharedWindows(state)), "");
}

// The box score's toolbar takes its pictures from its image list; the score
// sheet's design gives its toolbar none.
TEST(WindowFrame, EverySharedToolbarHasThePicturesOfItsDesign) {
  GameState state;
  EXPECT_EQ(testing_support::ToolbarPictureDifferences(SharedWindows(state), {"frmTVR62"}), "");
}

// The size of every shared window, the place and size of its controls and
// the widths of its grids' columns, as the designs give them.
TEST(WindowGeometry, EverySharedWindowKeepsItsAcceptedGeometry) {
  GameState state;
  testing_support::ExpectAcceptedCopies("common/ui/testdata/window_geometry.txt",
                                        testing_support::WindowGeometry(SharedWindows(state)),
                                        "The geometry of the shared windows");
}

// Every shared window's size, and the places, sizes and font sizes of the
// controls whose designs give them.
TEST(WindowGeometry, EverySharedWindowHasTheSizesOfItsDesign) {
  GameState state;
  using testing_support::DesignedSize;
  constexpr int kNotGiven = DesignedSize::kNotGiven;
  const char* const kAboutButtons = "a little wider than the design's, which cut the second button's caption";
  const char* const kConverter =
      "its places are measured in its font rather than in twips: its labels, tabs and buttons were cut at the "
      "design's size";
  std::vector<DesignedSize> rows = {
      {"frmAbout", "frmAbout", kNotGiven, kNotGiven, 5730, 3555},
      {"frmAbout/QLabel", "picIcon", 240, 240, 540, 540},
      {"frmAbout/QLabel#2", "lblTitle", 1050, 240, 3885, 480},
      {"frmAbout/QLabel#3", "lblVersion", 1050, 780, 3885, 225},
      {"frmAbout/QLabel#4", "lblDescription", 1050, 1125, 3885, 1170},
      {"frmAbout/QLabel#5", "lblDisclaimer", 255, 2625, 3870, 825},
      // The etched separator: a grey line, a white one of 2 pixels under it.
      {"frmAbout/QFrame", "Line1(1)", 90, 2445, 5654 - 90},
      {"frmAbout/QFrame#2", "Line1(0)", 105, 2460, 5654 - 105},
      {"frmAbout/QPushButton", "cmdOK", 4245, 2625, kNotGiven, 345, 0, "left", 276, kAboutButtons},
      {"frmAbout/QPushButton", "cmdOK", kNotGiven, kNotGiven, 1260, kNotGiven, 0, "width", 96, kAboutButtons},
      {"frmAbout/QPushButton#2", "cmdSysInfo", 4260, 3075, kNotGiven, 345, 0, "left", 276, kAboutButtons},
      {"frmAbout/QPushButton#2", "cmdSysInfo", kNotGiven, kNotGiven, 1245, kNotGiven, 0, "width", 96, kAboutButtons},
      {"frmConverter", "frmConverter", kNotGiven, kNotGiven, 5100, kNotGiven, 0, "width", 341, kConverter},
      {"frmConverter", "frmConverter", kNotGiven, kNotGiven, kNotGiven, 3075, 0, "height", 181, kConverter},
      {"frmTVR62", "frmTVR62", kNotGiven, kNotGiven, 13200, 10815},
      {"frmTVR62/Toolbar1", "Toolbar1", kNotGiven, kNotGiven, 13200, 420},
      {"frmTVR12", "frmTVR12", kNotGiven, kNotGiven, 15270, 11085},
      {"frmTVR12/QToolBar", "Toolbar1", kNotGiven, kNotGiven, kNotGiven, 420, 0, "height", 32,
       "as high as the team chooser on it needs, in its Arial 10.5, with the bar's own margins"},
      {"frmTVR12/QTableWidget", "MSFlexGrid1", kNotGiven, kNotGiven, kNotGiven, kNotGiven, 9.75},
      {"frmSta11_(DERIZOZ)", "frmSta11", kNotGiven, kNotGiven, 3660, 945},
      {"frmSta11_(DERIZOZ)/lblMessage", "lblMessage", kNotGiven, kNotGiven, kNotGiven, kNotGiven, 8.25},
      {"frmSta11_(Scorvex,_TVRImport)", "frmSta11", kNotGiven, kNotGiven, 3660, 945},
      {"frmSta11_(Scorvex,_TVRImport)/lblMessage", "lblMessage", 114, 138, 3432, 312, 8.25},
      {"frmSta11_(Scorvex,_TVRImport)/ProgressBar1", "ProgressBar1", 102, 582, 3432, 228},
  };
  const std::vector<DesignedSize> frame = testing_support::BoxScoreFrameDesign("frmTVR62", 468, 15);
  rows.insert(rows.end(), frame.begin(), frame.end());
  EXPECT_EQ(testing_support::ControlSizeDifferences(SharedWindows(state), rows), "");
}

// What every shared window shows and lets the person do: its controls'
// captions, states, fonts and colours, lists and grids, and its commands.
TEST(WindowControls, EverySharedWindowKeepsItsAcceptedControls) {
  GameState state;
  testing_support::ExpectAcceptedCopies("common/ui/testdata/window_controls.txt",
                                        testing_support::WindowControls(SharedWindows(state)),
                                        "The controls of the shared windows");
}

// A frame takes the place of the window's frame flags and leaves its kind
// and its place among the other windows.
TEST(WindowFrame, FlagsFollowTheFrameAndKeepTheWindowsKind) {
  testing_support::EnsureQtApplication();
  QWidget tool(nullptr, Qt::Tool | Qt::WindowStaysOnBottomHint | Qt::WindowMinMaxButtonsHint);
  SetWindowFrame(tool, kNoControlBox);
  EXPECT_EQ(tool.windowType(), Qt::Tool);
  EXPECT_TRUE(tool.windowFlags() & Qt::WindowStaysOnBottomHint);
  EXPECT_EQ(tool.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint), Qt::WindowFlags());
  // No close box: no frame is asked for, the window draws its caption.
  EXPECT_TRUE(tool.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_GT(OwnCaptionHeight(tool), 0);

  QDialog dialog;
  SetWindowFrame(dialog, {.titleBar = false, .closeBox = false});
  EXPECT_EQ(dialog.windowType(), Qt::Dialog);
  EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);

  QWidget main;
  SetWindowFrame(main, {.minimizeBox = true, .movable = false});
  EXPECT_EQ(main.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
            Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(main.windowFlags() & Qt::WindowTitleHint);
  EXPECT_EQ(OwnCaptionHeight(main), 0);
  EXPECT_FALSE(FrameOf(main)->movable);
  EXPECT_FALSE(FrameOf(QWidget()).has_value());
}

// A window without a close box draws its caption across its top, and its
// controls stand under it as its code places them, before it shows or after,
// whenever they are placed; a window of fixed size grows by the caption, also
// when its code sizes it again while it shows; a window laid out by a layout
// keeps the caption in its layout's margin; a window the window manager sizes
// keeps its size.
TEST(WindowFrame, AWindowWithoutACloseBoxHasItsControlsUnderItsOwnCaption) {
  testing_support::EnsureQtApplication();
  QDialog placed;
  SetWindowFrame(placed, kNoControlBox);
  placed.setFixedSize(200, 100);
  auto* button = new QPushButton("Set", &placed);
  button->setGeometry(10, 10, 60, 25);
  CentreOnScreen(&placed);
  const int caption = OwnCaptionHeight(placed);
  ASSERT_GT(caption, 0);
  placed.show();
  RunPendingEvents();
  EXPECT_EQ(placed.size(), QSize(200, 100 + caption));
  EXPECT_EQ(button->geometry(), QRect(10, 10 + caption, 60, 25));
  EXPECT_EQ(testing_support::OwnCaptionDifferences(placed), "");
  // In the middle of the screen, caption and all.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(std::abs(placed.frameGeometry().center().y() - area.center().y()), 1);

  // Placed again, and a control made, while it shows; sized again.
  button->move(20, 30);
  auto* late = new QLabel("Game Number", &placed);
  late->setGeometry(5, 0, 80, 20);
  late->show();
  placed.setFixedSize(300, 120);
  RunPendingEvents();
  EXPECT_EQ(button->pos(), QPoint(20, 30 + caption));
  EXPECT_EQ(late->pos(), QPoint(5, caption));
  EXPECT_EQ(placed.size(), QSize(300, 120 + caption));
  EXPECT_EQ(testing_support::OwnCaptionDifferences(placed), "");
  // Shown again, nothing moves twice.
  placed.hide();
  placed.show();
  RunPendingEvents();
  EXPECT_EQ(button->pos(), QPoint(20, 30 + caption));
  EXPECT_EQ(placed.size(), QSize(300, 120 + caption));

  // The same window laid out, with a caption and with a title bar.
  const auto laidOut = [](QDialog& window, WindowFrame frame) {
    SetWindowFrame(window, frame);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(new QPushButton("Yes", &window));
    window.setFixedSize(150, 60);
    window.show();
    RunPendingEvents();
    return window.findChild<QPushButton*>()->geometry();
  };
  QDialog captioned, titled;
  const QRect yes = laidOut(captioned, kNoControlBox);
  EXPECT_EQ(yes, laidOut(titled, kCloseBoxOnly).translated(0, caption));
  EXPECT_EQ(captioned.layout()->contentsMargins().top(), 4 + caption);
  EXPECT_EQ(captioned.size(), QSize(150, 60 + caption));
  EXPECT_EQ(testing_support::OwnCaptionDifferences(captioned), "");

  QWidget sized(nullptr, Qt::Tool);
  SetWindowFrame(sized, kNoControlBox);
  sized.resize(400, 300);
  sized.show();
  RunPendingEvents();
  EXPECT_EQ(sized.size(), QSize(400, 300));
  EXPECT_EQ(testing_support::OwnCaptionDifferences(sized), "");
}

// The caption shows the window's title, the one it has now, and looks as
// the title bar of an active window while the window is the active one;
// nothing of a close or any other button is on it.
TEST(WindowFrame, AnOwnCaptionShowsTheTitleAndWhetherTheWindowIsActive) {
  testing_support::EnsureQtApplication();
  QDialog window;
  SetWindowFrame(window, kNoControlBox);
  window.setFixedSize(240, 80);
  window.setWindowTitle("Game Conditions");
  QWidget other;
  other.resize(100, 100);
  other.show();
  window.show();
  RunPendingEvents();
  const int caption = OwnCaptionHeight(window);
  const auto picture = [&] { return window.grab(QRect(0, 0, window.width(), caption)).toImage(); };
  QApplication::setActiveWindow(&window);
  RunPendingEvents();
  ASSERT_TRUE(window.isActiveWindow());
  const QImage active = picture();
  const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
  // Shaded toward the highlight colour at its foot.
  const auto near = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
  };
  EXPECT_TRUE(near(active.pixelColor(active.width() - 2, caption - 3), highlight));
  window.setWindowTitle("Set Game#");
  RunPendingEvents();
  EXPECT_NE(picture(), active) << "the caption kept the old title";
  window.setWindowTitle("Game Conditions");
  RunPendingEvents();
  EXPECT_EQ(picture(), active);
  QApplication::setActiveWindow(&other);
  RunPendingEvents();
  ASSERT_FALSE(window.isActiveWindow());
  const QImage inactive = picture();
  EXPECT_NE(inactive, active) << "the caption looks active while another window is";
  EXPECT_FALSE(near(inactive.pixelColor(inactive.width() - 2, caption - 3), highlight));
  // The title's text is drawn at the left; the right end is bare (no button).
  const auto bare = [](const QImage& image, int from) {
    for (int x = from; x < image.width() - 1; ++x)
      for (int y = 1; y < image.height() - 2; ++y)
        if (image.pixel(x, y) != image.pixel(image.width() - 2, y)) return false;
    return true;
  };
  EXPECT_FALSE(bare(active, 1)) << "no title drawn";
  EXPECT_TRUE(bare(active, active.width() * 2 / 3)) << "something drawn at the caption's right end";
}

// The window manager's close is refused by a window without a close box;
// the program's own close, and a window with a close box, close as ever.
TEST(WindowFrame, OnlyAWindowWithACloseBoxTakesTheWindowManagersClose) {
  testing_support::EnsureQtApplication();
  QDialog without;
  SetWindowFrame(without, kNoControlBox);
  without.show();
  EXPECT_FALSE(CloseFromWindowManager(without));
  EXPECT_TRUE(without.isVisible());
  EXPECT_TRUE(without.close());
  EXPECT_FALSE(without.isVisible());

  QDialog with;
  SetWindowFrame(with, kCloseBoxOnly);
  with.show();
  EXPECT_TRUE(CloseFromWindowManager(with));
  EXPECT_FALSE(with.isVisible());
}

// Minimised by the window manager, a window without a minimise button comes
// back; one with a minimise button stays minimised, and so does a window
// without one that the program minimises itself (the backdrop following
// the main window).
TEST(WindowFrame, OnlyAWindowWithAMinimizeButtonStaysMinimized) {
  testing_support::EnsureQtApplication();
  QWidget without;
  SetWindowFrame(without, kCloseBoxOnly);
  without.show();
  MinimizeFromWindowManager(without);
  EXPECT_FALSE(without.isMinimized());
  EXPECT_TRUE(without.isVisible());

  QWidget with;
  SetWindowFrame(with, {.minimizeBox = true});
  with.show();
  MinimizeFromWindowManager(with);
  EXPECT_TRUE(with.isMinimized());

  TVRFrame backdrop;
  backdrop.ShowBackdrop();
  backdrop.showMinimized();
  RunPendingEvents();
  EXPECT_TRUE(backdrop.isMinimized());
}

// The window system's word on a minimise may come late: the program
// minimised the backdrop with its main window and brought both back before
// the window manager had done the minimise, whose news then drops the
// maximising. The backdrop comes back as the program last had it, covering
// the screen.
TEST(WindowFrame, AWindowThatComesBackComesBackAsTheProgramLastHadIt) {
  testing_support::EnsureQtApplication();
  TVRFrame backdrop;
  backdrop.ShowBackdrop();
  backdrop.showMinimized();
  backdrop.showMaximized();
  RunPendingEvents();
  // The window system's news: the window as it stood between the two, then
  // minimised.
  backdrop.windowHandle()->setWindowStates(Qt::WindowNoState);
  RunPendingEvents();
  MinimizeFromWindowManager(backdrop);
  EXPECT_FALSE(backdrop.isMinimized());
  EXPECT_TRUE(backdrop.isMaximized());
}

// A window manager minimises a main window's dialogs with it, and openbox
// minimises the main window with a dialog whose button was pressed. A
// dialog without a minimise button stays minimised with the window it
// belongs to when the person minimised that window, and comes back when the
// person minimised the dialog (the window manager activates the window
// whose button is pressed).
TEST(WindowFrame, AWindowMinimizedWithItsOwnerStaysWithItUnlessItWasMinimizedItself) {
  testing_support::EnsureQtApplication();
  QWidget main;
  SetWindowFrame(main, {.minimizeBox = true});
  main.show();
  QDialog play(&main);
  SetWindowFrame(play, kNoControlBox);
  play.show();
  QWidget other;
  other.show();
  // Both minimised, and another window activated, before the program hears
  // of any of it.
  const auto minimizeBoth = [&](QWidget& pressed) {
    main.setWindowState(Qt::WindowNoState);
    play.setWindowState(Qt::WindowNoState);
    pressed.activateWindow();
    RunPendingEvents();
    main.windowHandle()->setWindowStates(Qt::WindowMinimized);
    play.windowHandle()->setWindowStates(Qt::WindowMinimized);
    other.activateWindow();
    RunPendingEvents();
  };
  minimizeBoth(main);
  EXPECT_TRUE(main.isMinimized());
  EXPECT_TRUE(play.isMinimized());

  minimizeBoth(play);
  EXPECT_FALSE(play.isMinimized());
}

// A modal window never stays minimised, nor does the window it was opened
// over, even where that window has a minimise button: a window manager that
// minimises them together (openbox does) would leave the program waiting on
// a window nobody sees. That holds for a modal window that was given no
// frame too, such as a message box.
TEST(WindowFrame, AModalWindowAndTheWindowsUnderItComeBack) {
  testing_support::EnsureQtApplication();
  QWidget main;
  SetWindowFrame(main, {.minimizeBox = true});
  main.show();
  QDialog question(&main);
  SetWindowFrame(question, kNoControlBox);
  question.setModal(true);
  question.show();
  MinimizeFromWindowManager(main);
  EXPECT_FALSE(main.isMinimized());
  MinimizeFromWindowManager(question);
  EXPECT_FALSE(question.isMinimized());

  QMessageBox box(QMessageBox::Information, "TVR", "A message", QMessageBox::Ok, &question);
  box.setModal(true);
  box.show();
  MinimizeFromWindowManager(box);
  EXPECT_FALSE(box.isMinimized());
  MinimizeFromWindowManager(main);
  EXPECT_FALSE(main.isMinimized());

  // Once the modal windows are answered, the main window minimises as its
  // button says.
  box.hide();
  question.hide();
  MinimizeFromWindowManager(main);
  EXPECT_TRUE(main.isMinimized());
}

// Where the watch gives the keys, as a test sees it.
class KeysGiven {
 public:
  KeysGiven() {
    testing_support::EnsureQtApplication();
    WatchWindowFrames();
    GiveKeysWith([this](QWidget& window) { to.push_back(window.objectName().toStdString()); });
  }
  ~KeysGiven() { GiveKeysWith(nullptr); }
  KeysGiven(const KeysGiven&) = delete;
  KeysGiven& operator=(const KeysGiven&) = delete;
  std::vector<std::string> to;
};

// A window shown and made the active one, as a window manager does.
void ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  RunPendingEvents();
}

// The box the person answered (the active window) gives the keys back to the
// window that asked: a window manager that keeps that window out of its
// task bar (openbox) would give them to another program's window, or to
// none. Where the program shows another window meanwhile, that one has
// them; where the person has gone on to another program, or the program
// has set its windows aside meanwhile (it started another beside them), no
// keys are asked for.
TEST(WindowKeys, AnAnsweredBoxGivesTheKeysBackToTheWindowThatAskedOrTheNextOne) {
  struct Case {
    const char* name;
    bool personLeft;  // the person went on to another program first
    bool nextWindow;  // the program shows its next window as the box closes
    bool setAside;    // the program sets its windows aside as the box closes
    std::vector<std::string> keysTo;
  };
  const Case cases[] = {
      {"answered", false, false, false, {"asker"}},
      {"answered, the next window shown", false, true, false, {"next"}},
      {"the person went elsewhere", true, false, false, {}},
      {"answered, the windows set aside", false, false, true, {}},
  };
  for (const Case& c : cases) {
    KeysGiven keys;
    QWidget asker;
    asker.setObjectName("asker");
    SetWindowFrame(asker, {.taskBar = false});
    ShowActive(asker);
    QMessageBox box(QMessageBox::Information, "TVR", "Please Select a Season", QMessageBox::Ok, &asker);
    box.setObjectName("box");
    ShowActive(box);
    ASSERT_TRUE(box.isActiveWindow()) << c.name;
    keys.to.clear();
    if (c.personLeft) {
      QApplication::setActiveWindow(nullptr);
      RunPendingEvents();
    }
    QWidget next;
    next.setObjectName("next");
    box.hide();
    if (c.nextWindow) next.show();
    if (c.setAside) asker.setEnabled(false);
    RunPendingEvents();
    EXPECT_EQ(keys.to, c.keysTo) << c.name;
  }
}

// A window kept out of the task bar, which openbox gives no focus to as it
// shows, asks for the keys when the program has them (the person works in
// it); a window in the task bar leaves it to the window manager, and no
// window takes the keys from another program the person works in.
TEST(WindowKeys, AWindowKeptOutOfTheTaskBarTakesTheKeysWhereTheProgramHasThem) {
  struct Case {
    const char* name;
    bool taskBar;
    bool programActive;
    std::vector<std::string> keysTo;
  };
  const Case cases[] = {
      {"out of the task bar", false, true, {"shown"}},
      {"in the task bar", true, true, {}},
      {"out of the task bar, the person elsewhere", false, false, {}},
  };
  for (const Case& c : cases) {
    KeysGiven keys;
    QWidget main;
    main.setObjectName("main");
    ShowActive(main);
    if (!c.programActive) QApplication::setActiveWindow(nullptr);
    RunPendingEvents();
    keys.to.clear();
    QWidget shown;
    shown.setObjectName("shown");
    SetWindowFrame(shown, {.taskBar = c.taskBar});
    shown.show();
    RunPendingEvents();
    EXPECT_EQ(keys.to, c.keysTo) << c.name;
  }
}

// The backdrop has nothing to type into: made the active window (brought
// back with the main window, clicked, chosen by Alt+Tab), it hands the keys
// to the question asked, else to the window the person met last; a program
// whose windows are set aside hands none.
TEST(WindowKeys, TheBackdropMadeActiveHandsTheKeysToTheTopWindow) {
  struct Case {
    const char* name;
    bool question;  // a modal box is asked over the main window
    bool setAside;  // the program's windows are greyed
    std::vector<std::string> keysTo;
  };
  const Case cases[] = {
      {"the main window", false, false, {"main"}},
      {"a question asked", true, false, {"box"}},
      {"set aside", false, true, {}},
  };
  for (const Case& c : cases) {
    KeysGiven keys;
    TVRFrame backdrop;
    backdrop.ShowBackdrop();
    QWidget main;
    main.setObjectName("main");
    SetWindowFrame(main, {.minimizeBox = true});
    ShowActive(main);
    QMessageBox box(QMessageBox::Question, "TVR", "Are You Sure?", QMessageBox::Yes | QMessageBox::No, &main);
    box.setObjectName("box");
    if (c.question) ShowActive(box);
    if (c.setAside) {
      main.setEnabled(false);
      backdrop.setEnabled(false);
    }
    RunPendingEvents();
    keys.to.clear();
    ShowActive(backdrop);
    EXPECT_EQ(keys.to, c.keysTo) << c.name;
  }
}

// A window that may not be moved: the Motif hints keep its decorations and
// offer its buttons' functions without moving.
TEST(WindowFrame, HintsThatKeepInPlaceLeaveOutMovingOnly) {
  constexpr uint32_t kFunctions = 1, kDecorations = 2;
  constexpr uint32_t kResize = 2, kMove = 4, kMinimize = 8, kClose = 32;
  // As Qt writes them for a title bar with a close box (decorations border,
  // resize handles, title and menu), for a title bar without buttons and for
  // no frame at all.
  const MotifHints closeBox{kFunctions | kDecorations, kClose | kMove | kResize, 0x2 | 0x4 | 0x8 | 0x10, 0, 0};
  EXPECT_EQ(HintsThatKeepInPlace(closeBox, {.movable = false}),
            (MotifHints{kFunctions | kDecorations, kClose | kResize, 0x2 | 0x4 | 0x8 | 0x10, 0, 0}));
  EXPECT_EQ(HintsThatKeepInPlace(closeBox, {.minimizeBox = true, .movable = false})[1], kClose | kMinimize | kResize);
  const MotifHints titleOnly{kFunctions, kMove | kResize, 0, 0, 0};
  EXPECT_EQ(HintsThatKeepInPlace(titleOnly, {.closeBox = false, .movable = false}),
            (MotifHints{kFunctions, kResize, 0, 0, 0}));
  const MotifHints frameless{kDecorations, 1, 0, 0, 0};
  EXPECT_EQ(HintsThatKeepInPlace(frameless, {.titleBar = false, .closeBox = false, .movable = false}),
            (MotifHints{kFunctions | kDecorations, kResize, 0, 0, 0}));
}

}  // namespace
}  // namespace tvr
