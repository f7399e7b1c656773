#pragma once
// The windows of a program by id ("frmTVR20"): each window is registered
// once with its title and a factory, and whoever opens it asks the registry
// by id. A program's windows stay in its own folder; the registry only
// knows them by what they registered. `Context` is what a factory needs to
// make its window (a program's context object).
//
// Ids are matched without regard to case, as the window names were.

#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tvr {

// True when two window ids are the same without regard to ASCII case.
bool SameWindowId(std::string_view a, std::string_view b);

template <typename Context>
class WindowRegistry {
 public:
  // Makes a fresh window as a child of `parent` (nullptr: a top-level window).
  using Factory = std::function<std::unique_ptr<QWidget>(Context& context, QWidget* parent)>;
  struct Window {
    std::string id;
    std::string title;
    Factory make;
  };

  // An id registered twice is a mistake of the program: std::logic_error.
  void Add(std::string id, std::string title, Factory make) {
    if (Find(id) != nullptr) throw std::logic_error("the window " + id + " is registered twice");
    windows_.push_back(Window{std::move(id), std::move(title), std::move(make)});
  }

  // The window of `id`, or nullptr.
  const Window* Find(std::string_view id) const {
    for (const Window& w : windows_)
      if (SameWindowId(w.id, id)) return &w;
    return nullptr;
  }

  // In the order they were registered.
  const std::vector<Window>& Windows() const { return windows_; }

  // A fresh window `id` as a W. An id that was never registered, or a window
  // that is no W, is a mistake of the program: std::logic_error.
  template <typename W = QWidget>
  std::unique_ptr<W> Make(std::string_view id, Context& context, QWidget* parent = nullptr) const {
    const Window* window = Find(id);
    if (window == nullptr) throw std::logic_error("no window " + std::string(id) + " is registered");
    std::unique_ptr<QWidget> made = window->make(context, parent);
    W* typed = dynamic_cast<W*>(made.get());
    if (typed == nullptr) throw std::logic_error("the window " + window->id + " is not of the kind asked for");
    made.release();
    return std::unique_ptr<W>(typed);
  }

 private:
  std::vector<Window> windows_;
};

}  // namespace tvr
