#pragma once
// The programs on a real display, as a person meets them: each test starts
// an X server of its own (Xvfb) with a real window manager (openbox), starts
// the programs on it, moves the pointer and presses buttons and keys through
// the X server (XTest), and judges by what the window manager shows: which
// window is active, which one lies on top where the pointer presses, which
// windows are mapped, and what a press opens.
//
// Where things are inside a program's windows it asks the program itself: a
// probe loaded into each program (ui_driver/probe.cpp) says where a menu,
// a button or a list item lies on the screen. The probe clicks nothing.
//
// All along, a watch looks at every program of the test: a program that has
// shown a window and then has none mapped, while it waits (its main thread
// asleep, not working), for more than a moment, left the person before an
// empty screen.

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "common/ui/x11_properties.h"
#include "suite/hand_over_test_support.h"

namespace tvr::desktop {

namespace fs = std::filesystem;
using hand_over::ProcessInfo;
using hand_over::ReadText;
using hand_over::RunningDescendants;

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  bool Valid() const { return w > 0 && h > 0; }
  int CenterX() const { return x + w / 2; }
  int CenterY() const { return y + h / 2; }
  bool Holds(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// A window the window manager manages (a client), as it shows it.
struct Client {
  xcb_window_t window = 0;
  pid_t pid = 0;
  std::string title;
  Box box;  // the client's own area, on the screen
  bool viewable = false;
  bool hidden = false;  // minimised
};

// One X connection and what this suite asks of the window manager through
// it. Not shared between threads.
class XView {
 public:
  explicit XView(const std::string& display) {
    connection_ = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection_) != 0) return;
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  }
  ~XView() {
    if (connection_ != nullptr) xcb_disconnect(connection_);
  }
  XView(const XView&) = delete;
  XView& operator=(const XView&) = delete;

  bool Connected() const { return screen_ != nullptr; }
  xcb_connection_t* Connection() const { return connection_; }
  xcb_window_t Root() const { return screen_->root; }

  xcb_atom_t Atom(const char* name) {
    if (const auto found = atoms_.find(name); found != atoms_.end()) return found->second;
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return atoms_[name] = atom;
  }

  std::vector<uint32_t> Values(xcb_window_t window, const char* property, xcb_atom_t type) {
    return X11Values(connection_, window, Atom(property), type);
  }

  std::string Title(xcb_window_t window) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection_, 0, window, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
    std::string title;
    if (reply != nullptr)
      title.assign(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return title;
  }

  pid_t PidOf(xcb_window_t window) {
    const std::vector<uint32_t> pid = Values(window, "_NET_WM_PID", XCB_ATOM_CARDINAL);
    return pid.empty() ? 0 : static_cast<pid_t>(pid.front());
  }

  bool Viewable(xcb_window_t window, bool* overrideRedirect = nullptr) {
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
    const bool viewable = a != nullptr && a->map_state == XCB_MAP_STATE_VIEWABLE;
    if (overrideRedirect != nullptr) *overrideRedirect = a != nullptr && a->override_redirect != 0;
    std::free(a);
    return viewable;
  }

  Box BoxOf(xcb_window_t window) {
    Box box;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, Root(), 0, 0), nullptr);
    if (g != nullptr && t != nullptr) box = {t->dst_x, t->dst_y, g->width, g->height};
    std::free(g);
    std::free(t);
    return box;
  }

  // The managed windows, bottom to top.
  std::vector<Client> Clients() {
    std::vector<Client> clients;
    for (const uint32_t w : Values(Root(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW)) {
      Client c;
      c.window = w;
      c.pid = PidOf(w);
      c.title = Title(w);
      c.box = BoxOf(w);
      c.viewable = Viewable(w);
      for (const uint32_t state : Values(w, "_NET_WM_STATE", XCB_ATOM_ATOM))
        if (state == Atom("_NET_WM_STATE_HIDDEN")) c.hidden = true;
      clients.push_back(c);
    }
    return clients;
  }

  Box ScreenBox() const { return {0, 0, screen_->width_in_pixels, screen_->height_in_pixels}; }

  xcb_window_t Active() {
    const std::vector<uint32_t> active = Values(Root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return active.empty() ? 0 : active.front();
  }

  // The viewable windows that bypass the window manager (menus, drop-down
  // lists, tool tips) of process `pid`.
  std::vector<xcb_window_t> Popups(pid_t pid) {
    std::vector<xcb_window_t> popups;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, Root()), nullptr);
    if (tree == nullptr) return popups;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
      bool overrideRedirect = false;
      if (Viewable(children[i], &overrideRedirect) && overrideRedirect && PidOf(children[i]) == pid)
        popups.push_back(children[i]);
    }
    std::free(tree);
    return popups;
  }

  // The client lying on top at a point of the screen (under any frame), or 0.
  xcb_window_t ClientAt(int x, int y) {
    const std::vector<Client> clients = Clients();
    for (auto c = clients.rbegin(); c != clients.rend(); ++c)
      if (c->viewable && !c->hidden && FrameOf(c->window).Holds(x, y)) return c->window;
    return 0;
  }

  // The client's frame: its area with the window manager's decorations.
  Box FrameOf(xcb_window_t window) {
    Box box = BoxOf(window);
    const std::vector<uint32_t> e = Values(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (e.size() == 4) {
      box.x -= static_cast<int>(e[0]);
      box.y -= static_cast<int>(e[2]);
      box.w += static_cast<int>(e[0] + e[1]);
      box.h += static_cast<int>(e[2] + e[3]);
    }
    return box;
  }
  // The height of the title bar above the client.
  int TitleBarHeight(xcb_window_t window) {
    const std::vector<uint32_t> e = Values(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    return e.size() == 4 ? static_cast<int>(e[2]) : 0;
  }

  // The whole screen as a picture (for a failure to be looked at).
  QImage Screen() {
    const uint16_t w = screen_->width_in_pixels, h = screen_->height_in_pixels;
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection_, xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, Root(), 0, 0, w, h, ~0u), nullptr);
    QImage picture;
    if (image != nullptr && xcb_get_image_data_length(image) >= w * h * 4)
      picture = QImage(xcb_get_image_data(image), w, h, w * 4, QImage::Format_RGB32).copy();
    std::free(image);
    return picture;
  }

  // Real input, through the X server's test extension.
  void MoveTo(int x, int y) {
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, Root(), static_cast<int16_t>(x),
                        static_cast<int16_t>(y), 0);
    xcb_aux_sync();
  }
  void Press(uint8_t button = 1) {
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_aux_sync();
  }
  void Release(uint8_t button = 1) {
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_aux_sync();
  }
  // A key by its keysym (XK_space 0x20, XK_Return 0xff0d, XK_Escape 0xff1b).
  void Key(uint32_t keysym) {
    KeyDown(keysym);
    KeyUp(keysym);
  }
  // A key held down, and let go: for a key pressed with another held (Alt+Tab).
  void KeyDown(uint32_t keysym) { FakeKey(XCB_KEY_PRESS, keysym); }
  void KeyUp(uint32_t keysym) { FakeKey(XCB_KEY_RELEASE, keysym); }

  // The parent X window of `window` (a client's: the window manager's frame).
  xcb_window_t Parent(xcb_window_t window) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
    const xcb_window_t parent = tree != nullptr ? tree->parent : 0;
    std::free(tree);
    return parent;
  }
  // The viewable children of `window`, each with its place on the screen.
  std::vector<std::pair<xcb_window_t, Box>> ViewableChildren(xcb_window_t window) {
    std::vector<std::pair<xcb_window_t, Box>> children;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
    if (tree == nullptr) return children;
    const xcb_window_t* ids = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
      if (Viewable(ids[i])) children.emplace_back(ids[i], BoxOf(ids[i]));
    std::free(tree);
    return children;
  }
  // The buttons of the client's title bar, as openbox lays them out (its
  // label, then minimise, maximise and close on the right): the `n`th button
  // right of the title's label, the widest part of the title bar (0 the
  // minimise button, 1 the maximise button, 2 the close button).
  Box TitleBarButton(xcb_window_t client, size_t n) {
    const int title = TitleBarHeight(client);
    const Box frame = FrameOf(client);
    for (const auto& [part, box] : ViewableChildren(Parent(client))) {
      // The title bar, inside the frame's border.
      if (box.y < frame.y || box.y > frame.y + 2 || box.h > title || box.w < frame.w / 2) continue;
      std::vector<Box> buttons;
      for (const auto& child : ViewableChildren(part)) buttons.push_back(child.second);
      std::sort(buttons.begin(), buttons.end(), [](const Box& a, const Box& b) { return a.x < b.x; });
      const auto label =
          std::max_element(buttons.begin(), buttons.end(), [](const Box& a, const Box& b) { return a.w < b.w; });
      if (label != buttons.end() && static_cast<size_t>(buttons.end() - label) > n + 1) return *(label + 1 + n);
    }
    return {};
  }
  Box MinimizeButton(xcb_window_t client) { return TitleBarButton(client, 0); }
  // The title's label: where a double-click toggles the maximising.
  Box TitleLabel(xcb_window_t client) {
    const Box frame = FrameOf(client);
    const int title = TitleBarHeight(client);
    return {frame.x + frame.w / 3, frame.y, frame.w / 3, title};
  }
  // Whether the window manager has the client maximised both ways.
  bool Maximized(xcb_window_t client) {
    int found = 0;
    for (const uint32_t state : Values(client, "_NET_WM_STATE", XCB_ATOM_ATOM))
      found += state == Atom("_NET_WM_STATE_MAXIMIZED_HORZ") || state == Atom("_NET_WM_STATE_MAXIMIZED_VERT");
    return found == 2;
  }

 private:
  void xcb_aux_sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

  void FakeKey(uint8_t type, uint32_t keysym) {
    const uint8_t code = KeyCode(keysym);
    if (code == 0) return;
    xcb_test_fake_input(connection_, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_aux_sync();
  }

  uint8_t KeyCode(uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const uint8_t first = setup->min_keycode, count = static_cast<uint8_t>(setup->max_keycode - first + 1);
    xcb_get_keyboard_mapping_reply_t* map =
        xcb_get_keyboard_mapping_reply(connection_, xcb_get_keyboard_mapping(connection_, first, count), nullptr);
    uint8_t found = 0;
    if (map != nullptr) {
      const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
      for (int i = 0; i < count * map->keysyms_per_keycode && found == 0; ++i)
        if (syms[i] == keysym) found = static_cast<uint8_t>(first + i / map->keysyms_per_keycode);
    }
    std::free(map);
    return found;
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
  std::map<std::string, xcb_atom_t> atoms_;
};

// Whether the process's main thread waits for an event (its event loop
// asleep in a poll, or a timer): neither working nor waiting for the disk.
inline bool WaitsForAnEvent(pid_t pid) {
  const std::string line = ReadText("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/stat");
  const size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'S';
}

inline bool IsSuiteProgram(const std::string& name) {
  static const std::set<std::string> programs{"GAME", "DIVEVED", "DERIZOZ", "Scorvex", "TVRImport"};
  return programs.count(name) != 0;
}

// How long a program may wait with no window on the screen: the time
// between one window closing and the next one showing.
inline constexpr int kBlankWaitLimitMs = 1500;
inline constexpr int kWatchLookMs = 50;

// Watches every program of the test for a wait with no window on the screen
// (its backdrop does not count: it takes no input): a program that shows no
// window and waits meanwhile (its event loop asleep, not working nor reading
// the disk) for longer than a moment, whether it had shown one before or
// not, left the person before an empty screen.
class BlankScreenWatch {
 public:
  BlankScreenWatch(const std::string& display, std::string backdropTitle)
      : backdrop_(std::move(backdropTitle)), thread_([this, display] { Watch(display); }) {}
  ~BlankScreenWatch() { Stop(); }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  // One line a wait seen: "GAME (4711) waited 9.4 s with no window on the screen".
  // With `minimisedLeftOut`, the time a window of the program stood
  // minimised meanwhile is left out of each wait (the person put it out of
  // sight, the program did not), and a wait whose rest is no longer than
  // the limit is not listed.
  std::vector<std::string> Waits(bool minimisedLeftOut = false) {
    const std::lock_guard<std::mutex> hold(mutex_);
    std::vector<std::string> waits;
    const auto add = [&](pid_t pid, const Spell& spell) {
      if (spell.waitedMs - (minimisedLeftOut ? spell.minimisedMs : 0) > kBlankWaitLimitMs)
        waits.push_back(Line(pid, spell, minimisedLeftOut));
    };
    for (const auto& [pid, spell] : waits_) add(pid, spell);
    for (const auto& [pid, spell] : spells_) add(pid, spell);
    return waits;
  }

 private:
  struct Spell {
    std::string name;
    int waitedMs = 0;     // waiting with no window since it last had one
    int minimisedMs = 0;  // of which a window of the program stood minimised
  };
  static std::string Line(pid_t pid, const Spell& s, bool minimisedLeftOut = false) {
    char text[200];
    if (minimisedLeftOut && s.minimisedMs > 0)
      std::snprintf(text, sizeof text, "%s (%d) waited %.1f s with no window on the screen (and %.1f s minimised)",
                    s.name.c_str(), pid, (s.waitedMs - s.minimisedMs) / 1000.0, s.minimisedMs / 1000.0);
    else
      std::snprintf(text, sizeof text, "%s (%d) waited %.1f s with no window on the screen", s.name.c_str(), pid,
                    s.waitedMs / 1000.0);
    return text;
  }
  void Watch(const std::string& display) {
    XView x(display);
    while (!stop_ && x.Connected()) {
      std::set<pid_t> shown, minimised;
      for (const Client& c : x.Clients()) {
        if (c.viewable && !c.hidden && c.title != backdrop_) shown.insert(c.pid);
        if (c.hidden) minimised.insert(c.pid);
      }
      std::set<pid_t> running;
      for (const ProcessInfo& p : RunningDescendants()) {
        if (!IsSuiteProgram(p.name)) continue;
        running.insert(p.pid);
        const std::lock_guard<std::mutex> hold(mutex_);
        Spell& s = spells_[p.pid];
        s.name = p.name;
        if (shown.count(p.pid) != 0) {
          if (s.waitedMs > kBlankWaitLimitMs) waits_.emplace_back(p.pid, s);
          s.waitedMs = s.minimisedMs = 0;
        } else if (WaitsForAnEvent(p.pid)) {
          s.waitedMs += kWatchLookMs;
          if (minimised.count(p.pid) != 0) s.minimisedMs += kWatchLookMs;
        }
      }
      {
        // A program that ended closed its windows as it went.
        const std::lock_guard<std::mutex> hold(mutex_);
        for (auto s = spells_.begin(); s != spells_.end();) {
          if (running.count(s->first) == 0 && s->second.waitedMs > kBlankWaitLimitMs) waits_.emplace_back(*s);
          s = running.count(s->first) == 0 ? spells_.erase(s) : std::next(s);
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(kWatchLookMs));
    }
  }
  std::string backdrop_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::map<pid_t, Spell> spells_;
  std::vector<std::pair<pid_t, Spell>> waits_;  // ended
  std::thread thread_;
};

// An X server of its own with openbox on it, for one test.
class Desktop {
 public:
  explicit Desktop(const fs::path& folder) : folder_(folder) {
    fs::create_directories(folder_ / "config");
    int ends[2];
    if (::pipe(ends) != 0) return;
    const pid_t test = ::getpid();
    xserver_ = ::fork();
    if (xserver_ == 0) {
      // The X server ends with the test, killed or timed out, and with it
      // the window manager and every program on it: none is left running.
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (::getppid() != test) ::_exit(127);
      ::close(ends[0]);
      if (ends[1] != 3) {
        ::dup2(ends[1], 3);
        ::close(ends[1]);
      }
      const int log = ::open((folder_ / "xvfb.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(log, STDOUT_FILENO);
      ::dup2(log, STDERR_FILENO);
      ::execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
              "-noreset", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(ends[1]);
    std::string number;
    pollfd wait{ends[0], POLLIN, 0};
    for (char c = 0; ::poll(&wait, 1, 20000) > 0 && ::read(ends[0], &c, 1) == 1 && c != '\n';) number += c;
    ::close(ends[0]);
    if (number.empty()) return;
    display_ = ":" + number;
    windowManager_ = SpawnProgram("/usr/bin/openbox", {"--sm-disable"},
                                  {"DISPLAY=" + display_, "XDG_CONFIG_HOME=" + (folder_ / "config").string()},
                                  folder_ / "openbox.log");
    view_ = std::make_unique<XView>(display_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (view_->Connected() && std::chrono::steady_clock::now() < deadline) {
      const std::vector<uint32_t> check = view_->Values(view_->Root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
      if (!check.empty() && !view_->Values(view_->Root(), "_NET_SUPPORTED", XCB_ATOM_ATOM).empty()) {
        up_ = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~Desktop() {
    view_.reset();
    HoldWindowManager(false);
    for (const pid_t pid : {windowManager_, xserver_})
      if (pid > 0) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
      }
  }
  bool Up() const { return up_; }
  // Stops the window manager (`held`) or lets it go on: while held it hears
  // of nothing, as a window manager busy elsewhere.
  void HoldWindowManager(bool held) {
    if (windowManager_ > 0) ::kill(windowManager_, held ? SIGSTOP : SIGCONT);
  }
  std::string Why() const { return ReadText(folder_ / "xvfb.log") + ReadText(folder_ / "openbox.log"); }
  const std::string& Display() const { return display_; }
  pid_t Server() const { return xserver_; }
  XView& X() { return *view_; }

 private:
  fs::path folder_;
  pid_t xserver_ = -1, windowManager_ = -1;
  std::string display_;
  std::unique_ptr<XView> view_;
  bool up_ = false;
};

// Asks the probe in process `pid` one question; its answer's lines, or none
// when the program does not answer (it is busy, or has ended).
inline std::vector<std::string> AskProbe(const fs::path& folder, pid_t pid, const std::string& question) {
  const std::string path = (folder / std::to_string(pid)).string();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return {};
  path.copy(address.sun_path, path.size());
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return {};
  std::vector<std::string> lines;
  if (::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    const std::string line = question + "\n";
    if (::write(s, line.data(), line.size()) == static_cast<ssize_t>(line.size())) {
      std::string answer;
      char buffer[4096];
      pollfd wait{s, POLLIN, 0};
      for (ssize_t n; ::poll(&wait, 1, 2000) > 0 && (n = ::read(s, buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(n));
      std::istringstream in(answer);
      for (std::string l; std::getline(in, l) && !l.empty();) lines.push_back(l);
    }
  }
  ::close(s);
  return lines;
}

// A place the probe gave, on the screen: the window that holds it stands
// where the X server says.
inline Box ParseBox(const std::vector<std::string>& answer, XView& x) {
  Box box;
  if (answer.empty()) return box;
  std::istringstream in(answer.front());
  uint32_t window = 0;
  if (!(in >> box.x >> box.y >> box.w >> box.h >> window) || window == 0 || !x.Viewable(window)) return {};
  const Box at = x.BoxOf(window);
  box.x += at.x;
  box.y += at.y;
  return box;
}
// A window of a program as the program shows it (the probe's "windows").
struct ShownWindow {
  std::string id, title;
  xcb_window_t window = 0;
  bool enabled = false, modal = false, active = false;
};

inline std::vector<ShownWindow> ParseWindows(const std::vector<std::string>& answer) {
  std::vector<ShownWindow> windows;
  for (const std::string& line : answer) {
    std::vector<std::string> f;
    std::istringstream in(line);
    for (std::string part; std::getline(in, part, '\t');) f.push_back(part);
    if (f.size() < 6) continue;
    windows.push_back({f[0], f[1], static_cast<xcb_window_t>(std::stoul(f[2])), f[3] == "1", f[4] == "1", f[5] == "1"});
  }
  return windows;
}

}  // namespace tvr::desktop
