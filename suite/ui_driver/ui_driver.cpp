// A person at the windows, for the tests that drive the programs as they are
// built: loaded into each program of a test (LD_PRELOAD), it takes the steps
// that TVR_UI_SCRIPT gives the program and does them on its windows as a
// person would, a menu item or a button at a time.
//
// The script is a list of sections, each headed by the program it is for:
//
//   [DIVEVED]
//   dismiss frmTVRSplash
//   click frmPre1 Menu>Schedule>Play Scheduled Game
//   [DERIZOZ]
//   answer Update Stats? => Yes
//
// The programs take the sections in turn, in the order in which they come
// to show windows: a program takes the next section not yet taken when it
// names the program (through the file TVR_UI_CLAIMS), and none otherwise.
// A program that stays open beside the one it started (DIVEVED's "Stats")
// keeps its own section for the steps after it has its windows back. The
// steps:
//
//   dismiss WINDOW             a key pressed in the window
//   click WINDOW PATH          the menu item ("Menu>Game>Continue Saved Game"),
//                              the button of a toolbar ("Toolbar1>Stats"), or
//                              any command or button of that text
//   answer TEXT => BUTTON      the message box saying TEXT answered
//   close-box TEXT             the message box saying TEXT closed as the
//                              window system closes it (its title bar's close
//                              button, Alt+F4); the box may stay up
//   type WINDOW FIELD TEXT     TEXT typed into the text box FIELD
//   choose WINDOW LIST ITEM    ITEM chosen in the list or drop-down LIST once
//                              it takes input; a drop-down tells of it as of
//                              a person's choice (activated)
//   check WINDOW BOX           the check box BOX (its id or its text) ticked,
//                              when it is not ticked yet
//   close WINDOW               the window closed
//   disabled WINDOW            the window takes no input (it is set aside)
//   wait WINDOW                the window is shown and takes input
//   await FILE                 until the file is there (the test's signal)
//   missing WINDOW PATH        the window offers no such command (it is hidden)
//   enabled WINDOW PATH        until the command or button can be used (GAME's
//                              decision buttons: the game waits for one)
//   reaped                     no program this one started is left ended and
//                              unwaited for (a defunct process) for long
//   die                        the program killed (SIGKILL), as a crash, the
//                              system or a person at a task manager kills it
//
// A program that waits for one it started (a starter that stays open beside
// it) takes its ending from the test: the driver notes each such ending in
// the file TVR_UI_ENDINGS, with the time, the process, its name and its exit
// code (128 + the signal when it was killed), for the test to see. With
// TVR_UI_EXITS naming a file, each program notes there the time it ends (as
// its event loop ends, and as it exits), with its process.
//
// WINDOW is a window's id (its object name, in any case). Each step waits until its window is shown,
// takes input and no other window holds the program modally. A step that
// cannot be done within TVR_UI_STEP_SECONDS (60) ends the program with 97,
// naming the step and the windows shown.
//
// With TVR_UI_ICONS naming a folder, script or none, the driver also keeps
// the icon that each window of the program carries when it is first shown
// (its title bar's, the task bar's), 32 pixels square, as
// "<program>@<window>.png" in that folder: the window's id, or its class
// where it has none. A window without an icon leaves an empty file.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kFailedExitCode = 97;

struct Step {
  std::string verb;
  std::string window;
  std::string rest;  // the path, the field and text, the list and item; for answer, TEXT => BUTTON
  std::string line;
};

// Made on first use: the library's start-up runs before its globals would
// be constructed.
struct Driver {
  std::string program;
  std::vector<Step> steps;
  size_t next = 0;
  QElapsedTimer since;
};

Driver& D() {
  static Driver driver;
  return driver;
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// "E&xit" as the person reads it.
QString Plain(QString text) { return text.remove('&'); }

std::string Words(const std::string& text, std::string* rest) {
  const size_t space = text.find(' ');
  *rest = space == std::string::npos ? "" : Trim(text.substr(space + 1));
  return text.substr(0, space);
}

Step Parse(const std::string& line) {
  Step step;
  step.line = line;
  std::string rest;
  step.verb = Words(line, &rest);
  if (step.verb == "answer" || step.verb == "close-box") {
    step.rest = rest;
    return step;
  }
  if (step.verb == "await") {
    step.window = rest;
    return step;
  }
  step.window = Words(rest, &step.rest);
  return step;
}

// The script's sections, each with the program it is for.
struct Section {
  std::string program;
  std::vector<std::string> lines;
};

std::vector<Section> Sections(const std::string& text) {
  std::vector<Section> sections;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = text.find('\n', start);
    const std::string line = Trim(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (!line.empty() && line[0] == '[')
      sections.push_back(
          {line.substr(1, line.find(']') == std::string::npos ? std::string::npos : line.find(']') - 1), {}});
    else if (!line.empty() && !sections.empty())
      sections.back().lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return sections;
}

// The programs of a flow take the script's sections in turn through the file
// TVR_UI_CLAIMS, whichever program started which: it holds one line a
// section taken. A program that stayed open beside the one it
// started (which took the next section) so goes on with the section after
// it for the program it starts next. The next section is this program's
// when it names it; its number, or -1.
int ClaimNextSection(const char* claims, const std::vector<Section>& sections) {
  const int fd = ::open(claims, O_RDWR | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return -1;
  ::flock(fd, LOCK_EX);
  int taken = 0;
  char buffer[4096];
  for (ssize_t n; (n = ::pread(fd, buffer, sizeof buffer, 0)) > 0;) {
    taken = static_cast<int>(std::count(buffer, buffer + n, '\n'));
    break;
  }
  int claimed = -1;
  if (taken < static_cast<int>(sections.size()) && sections[taken].program == D().program) {
    const std::string line = std::to_string(taken) + " " + D().program + " " + std::to_string(::getpid()) + "\n";
    if (::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size())) claimed = taken;
  }
  ::flock(fd, LOCK_UN);
  ::close(fd);
  return claimed;
}

// Takes this program's section of the script, if the next one is its.
void TakeSection() {
  const char* script = std::getenv("TVR_UI_SCRIPT");
  const char* claims = std::getenv("TVR_UI_CLAIMS");
  if (script == nullptr || claims == nullptr) return;
  std::error_code ec;
  D().program = std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
  const std::vector<Section> sections = Sections(script);
  const int mine = ClaimNextSection(claims, sections);
  if (mine >= 0)
    for (const std::string& line : sections[mine].lines) D().steps.push_back(Parse(line));
}

void Say(const std::string& what) { std::fprintf(stderr, "ui-driver: %s %s\n", D().program.c_str(), what.c_str()); }

// What a step does runs from the event loop, not from the driver's timer: a
// command that opens a modal window waits in it, and the timer must go on
// meanwhile to do the steps in that window.
void Later(std::function<void()> action) { QTimer::singleShot(0, QCoreApplication::instance(), std::move(action)); }

[[noreturn]] void Fail(const Step& step) {
  std::string shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    shown += "\n  " + std::string(w->metaObject()->className()) + " \"" + w->objectName().toStdString() + "\" \"" +
             w->windowTitle().toStdString() + "\"" + (w->isEnabled() ? "" : " (disabled)") +
             (w == QApplication::activeModalWidget() ? " (modal)" : "");
    if (auto* box = qobject_cast<QMessageBox*>(w)) shown += ": " + box->text().toStdString();
    // What a person could click there.
    std::string commands;
    for (QAction* a : w->findChildren<QAction*>())
      if (a->isVisible() && !a->text().isEmpty() && !a->isSeparator())
        commands += " [" + Plain(a->text()).toStdString() + (a->isEnabled() ? "" : " (off)") + "]";
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
      if (b->isVisible() && !b->text().isEmpty())
        commands += " <" + Plain(b->text()).toStdString() + (b->isEnabled() ? "" : " (off)") + ">";
    if (!commands.empty()) shown += "\n   " + commands;
  }
  Say("could not " + step.line + "; the windows shown:" + shown);
  std::fflush(stderr);
  ::_exit(kFailedExitCode);
}

// Windows are known by their ids, whatever the case of their letters.
bool SameName(const QWidget* w, const std::string& name) {
  return w->objectName().compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0;
}

// The window of that name when it is shown and a person could use it now.
QWidget* Usable(const std::string& name) {
  QWidget* modal = QApplication::activeModalWidget();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || !w->isEnabled() || !SameName(w, name)) continue;
    if (modal != nullptr && modal != w && !modal->isAncestorOf(w)) continue;
    return w;
  }
  return nullptr;
}

QWidget* Shown(const std::string& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && SameName(w, name)) return w;
  return nullptr;
}

QAction* FindIn(const QList<QAction*>& actions, const QString& text) {
  for (QAction* a : actions)
    if (Plain(a->text()).trimmed() == text.trimmed() && a->isVisible()) return a;
  return nullptr;
}

// A menu item by its path from the menu bar, or a toolbar or menu-bar button
// by its text.
QAction* MenuItem(QWidget* window, const std::string& path) {
  const QStringList parts = QString::fromStdString(path).split('>');
  if (parts.size() == 1) {
    for (QAction* a : window->findChildren<QAction*>())
      if (Plain(a->text()).trimmed() == parts[0].trimmed() && a->isVisible() && !a->menu()) return a;
    return nullptr;
  }
  // "Toolbar1>Stats": a button of that toolbar.
  for (QToolBar* toolbar : window->findChildren<QToolBar*>())
    if (toolbar->objectName().compare(parts[0], Qt::CaseInsensitive) == 0) return FindIn(toolbar->actions(), parts[1]);
  auto* bar = window->findChild<QMenuBar*>();
  if (bar == nullptr) return nullptr;
  QAction* action = FindIn(bar->actions(), parts[0]);
  for (int i = 1; i < parts.size() && action != nullptr; ++i)
    action = action->menu() ? FindIn(action->menu()->actions(), parts[i]) : nullptr;
  return action;
}

QAbstractButton* Button(QWidget* window, const std::string& text) {
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (Plain(b->text()).trimmed() == QString::fromStdString(text).trimmed() && b->isVisible()) return b;
  return nullptr;
}

// A check box by its object name or its text.
QAbstractButton* CheckBox(QWidget* window, const std::string& name) {
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (b->isCheckable() && b->isVisible() &&
        (SameName(b, name) || Plain(b->text()).trimmed() == QString::fromStdString(name).trimmed()))
      return b;
  return nullptr;
}

// Says the step and does `action` on `object` from the event loop, if the
// object is still there then.
template <class Object, class Action>
bool Act(const Step& step, Object* object, Action action) {
  Say(step.line);
  Later([target = QPointer<Object>(object), action] {
    if (target) action(target.data());
  });
  return true;
}

// The processes this one started that have ended and were not waited for.
std::vector<int> DefunctChildren() {
  std::vector<int> defunct;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::FILE* stat = std::fopen((entry.path() / "stat").c_str(), "r");
    if (stat == nullptr) continue;
    char line[512] = {};
    const size_t n = std::fread(line, 1, sizeof line - 1, stat);
    std::fclose(stat);
    const std::string text(line, n);
    const size_t close = text.rfind(')');
    if (close == std::string::npos) continue;
    char state = '?';
    int parent = 0;
    if (std::sscanf(text.c_str() + close + 1, " %c %d", &state, &parent) == 2 && state == 'Z' && parent == ::getpid())
      defunct.push_back(std::stoi(name));
  }
  return defunct;
}

// The message box saying `text` when it is the modal window.
QMessageBox* BoxSaying(const QString& text) {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible() || !box->text().contains(text)) return nullptr;
  return box;
}

// Does the step when it can be done now; false to try again later.
bool Try(const Step& step) {
  if (step.verb == "close-box") {
    QMessageBox* box = BoxSaying(QString::fromStdString(step.rest));
    // The window's own close goes the way of the window manager's request.
    return box != nullptr && Act(step, box, [](QMessageBox* b) { b->windowHandle()->close(); });
  }
  if (step.verb == "answer") {
    const size_t arrow = step.rest.find("=>");
    const QString text = QString::fromStdString(Trim(step.rest.substr(0, arrow)));
    const QString button = QString::fromStdString(Trim(step.rest.substr(arrow + 2)));
    QMessageBox* box = BoxSaying(text);
    if (box == nullptr) return false;
    for (QAbstractButton* b : box->buttons())
      if (Plain(b->text()) == button) return Act(step, b, [](QAbstractButton* b) { b->click(); });
    Fail(step);
  }
  if (step.verb == "await") return std::filesystem::exists(step.window);
  if (step.verb == "die") {
    Say(step.line);
    std::fflush(stderr);
    ::kill(::getpid(), SIGKILL);
  }
  if (step.verb == "reaped") {
    if (!DefunctChildren().empty()) {
      if (D().since.elapsed() > 5000) Fail(step);
      return false;
    }
    Say(step.line);
    return true;
  }
  if (step.verb == "disabled") {
    QWidget* w = Shown(step.window);
    return w != nullptr && !w->isEnabled();
  }
  QWidget* window = Usable(step.window);
  if (window == nullptr) return false;
  if (step.verb == "wait") return true;
  if (step.verb == "dismiss")
    return Act(step, window, [](QWidget* w) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
      QApplication::sendEvent(w, &press);
    });
  if (step.verb == "close") return Act(step, window, [](QWidget* w) { w->close(); });
  std::string item;
  const QString name = QString::fromStdString(Words(step.rest, &item));
  const QString text = QString::fromStdString(item);
  if (step.verb == "type") {
    auto* field = window->findChild<QLineEdit*>(name);
    if (field == nullptr || !field->isEnabled()) return false;
    return Act(step, field, [text](QLineEdit* f) {
      f->setFocus();
      f->clear();
      for (const QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(f, &key);
      }
    });
  }
  if (step.verb == "choose") {
    if (auto* list = window->findChild<QListWidget*>(name)) {
      if (!list->isEnabled()) return false;
      const auto found = list->findItems(text, Qt::MatchExactly);
      if (found.isEmpty()) return false;
      return Act(step, list, [row = list->row(found.front())](QListWidget* l) { l->setCurrentRow(row); });
    }
    auto* combo = window->findChild<QComboBox*>(name);
    if (combo == nullptr || !combo->isEnabled() || combo->findText(text) < 0) return false;
    return Act(step, combo, [text](QComboBox* c) {
      // A person's choice, unlike a choice made by the program, is announced.
      const int index = c->findText(text);
      c->setCurrentIndex(index);
      emit c->activated(index);
      emit c->textActivated(text);
    });
  }
  if (step.verb == "check") {
    QAbstractButton* box = CheckBox(window, step.rest);
    if (box == nullptr || !box->isEnabled()) return false;
    return Act(step, box, [](QAbstractButton* b) {
      if (!b->isChecked()) b->click();
    });
  }
  if (step.verb == "missing") {
    if (MenuItem(window, step.rest) != nullptr || Button(window, step.rest) != nullptr) Fail(step);
    Say(step.line);
    return true;
  }
  if (step.verb == "enabled") {
    if (QAction* action = MenuItem(window, step.rest); action != nullptr) return action->isEnabled();
    QAbstractButton* button = Button(window, step.rest);
    return button != nullptr && button->isEnabled() && button->isVisible();
  }
  if (step.verb == "click") {
    if (QAction* action = MenuItem(window, step.rest); action != nullptr)
      return action->isEnabled() && Act(step, action, [](QAction* a) { a->trigger(); });
    if (QAbstractButton* button = Button(window, step.rest); button != nullptr)
      return button->isEnabled() && Act(step, button, [](QAbstractButton* b) { b->click(); });
    return false;
  }
  Fail(step);
}

int StepSeconds() {
  const char* value = std::getenv("TVR_UI_STEP_SECONDS");
  return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : 60;
}

void Tick() {
  if (D().next >= D().steps.size()) return;
  const Step step = D().steps[D().next];
  if (Try(step)) {
    ++D().next;
    D().since.restart();
    return;
  }
  if (D().since.elapsed() > StepSeconds() * 1000LL) Fail(step);
}

// A program takes its section when it comes to show windows: one that runs
// without any (a quick game, an automatic posting, a run going on) leaves
// the script whole to the programs it starts.
void StartDriving() {
  TakeSection();
  if (D().steps.empty()) return;
  D().since.start();
  auto* timer = new QTimer(QCoreApplication::instance());
  QObject::connect(timer, &QTimer::timeout, &Tick);
  timer->start(40);
}

// Keeps the icon of each window as it is first shown (TVR_UI_ICONS).
class IconKeeper : public QObject {
 public:
  explicit IconKeeper(std::string folder) : folder_(std::move(folder)) {}

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Show || !object->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(object);
    const Qt::WindowType type = w->windowType();
    if (!w->isWindow() || type == Qt::Popup || type == Qt::ToolTip) return false;
    QString id = w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
    id.replace(QRegularExpression("[^A-Za-z0-9_]"), "_");
    const std::filesystem::path file =
        std::filesystem::path(folder_) / (ProgramName() + "@" + id.toStdString() + ".png");
    if (std::filesystem::exists(file)) return false;
    const QIcon icon = w->windowIcon();
    if (icon.isNull() || !icon.pixmap(32).toImage().save(QString::fromStdString(file.string()), "PNG"))
      std::ofstream{file};
    return false;
  }

 private:
  static std::string ProgramName() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
  }
  std::string folder_;
};

void StartKeepingIcons() {
  const char* folder = std::getenv("TVR_UI_ICONS");
  if (folder == nullptr || *folder == '\0') return;
  QDir().mkpath(folder);
  QCoreApplication::instance()->installEventFilter(new IconKeeper(folder));
}

// CLOCK_MONOTONIC, in nanoseconds.
int64_t Now() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

void Note(const char* file, const std::string& line) {
  const int fd = ::open(file, O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return;
  if (::write(fd, line.data(), line.size()) < 0) {
  }
  ::close(fd);
}

// The program notes the moment it ends in TVR_UI_EXITS: as its event loop
// ends, before it lets the root go (and with it the hand-back ends of the
// programs waiting for it), and as it exits, while its files are still open.
// Whoever takes its ending later (the test, a subreaper that takes the
// processes ended meanwhile in the order they were started, not the order
// they ended) cannot tell; nor can it tell a program waiting for this one,
// given the root back while this one's windows and Qt go.
void NoteEnd() {
  if (const char* exits = std::getenv("TVR_UI_EXITS"))
    Note(exits, std::to_string(Now()) + " " + std::to_string(::getpid()) + "\n");
}

__attribute__((destructor)) void NoteExit() { NoteEnd(); }

void NoteQuitting() { QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &NoteEnd); }

__attribute__((constructor)) void Load() {
  if (std::getenv("TVR_UI_SCRIPT") != nullptr) qAddPreRoutine(&StartDriving);
  if (std::getenv("TVR_UI_ICONS") != nullptr) qAddPreRoutine(&StartKeepingIcons);
  if (std::getenv("TVR_UI_EXITS") != nullptr) qAddPreRoutine(&NoteQuitting);
}

}  // namespace

// The programs' own waits for the programs they started, noted for the test.
extern "C" __attribute__((visibility("default"))) pid_t waitpid(pid_t pid, int* status, int options) {
  using Wait = pid_t (*)(pid_t, int*, int);
  static const auto real = reinterpret_cast<Wait>(dlsym(RTLD_NEXT, "waitpid"));
  const char* endings = std::getenv("TVR_UI_ENDINGS");
  if (endings == nullptr || pid <= 0) return real(pid, status, options);
  // Seen ended but not yet taken, the process still has its name.
  siginfo_t info{};
  if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | (options & WNOHANG)) != 0 || info.si_pid == 0)
    return real(pid, status, options);
  std::string name;
  if (std::FILE* comm = std::fopen(("/proc/" + std::to_string(pid) + "/comm").c_str(), "r")) {
    char text[64] = {};
    if (std::fgets(text, sizeof text, comm) != nullptr) name = text;
    std::fclose(comm);
  }
  if (!name.empty() && name.back() == '\n') name.pop_back();
  int own = 0;
  const pid_t taken = real(pid, &own, options);
  if (status != nullptr) *status = own;
  if (taken == pid) {
    const int code = WIFEXITED(own) ? WEXITSTATUS(own) : 128 + WTERMSIG(own);
    Note(endings, std::to_string(Now()) + " " + std::to_string(pid) + " " + std::to_string(code) + " " + name + "\n");
  }
  return taken;
}
