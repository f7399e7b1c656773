#pragma once
// The walk's own world: one folder holds everything the walk and the
// programs write (the data root, the X server's and the window manager's
// files, the programs' home with its config, cache and data folders, their
// temporary files, the working folder of every program), and a watch tells
// what changes outside it: check (g).
//
// The programs' home stands for the person's home: it is watched too, as
// the real home is, for a program that writes into a person's home unasked
// writes into it. The window manager has a home of its own in the folder.
//
// Outside the folder the watch sees the real home (and its .config, .cache
// and .local/share), the temporary folder (/tmp), the file system's root and
// the folder the walker was started in. Where the system lets it, it asks
// the kernel (fanotify) which process made each change, so that the other
// users of a shared machine are not taken for the walk; elsewhere it
// compares the names in the file system's root and the first working
// folder, which nobody else changes.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tvr::desktop {

class WalkWorld {
 public:
  ~WalkWorld();

  // Makes the walk's folder in `base` and moves in: the walker's working
  // folder, its temporary folder, and the home of the X server and the
  // window manager started next. False when it cannot.
  bool Make(const std::filesystem::path& base);
  // The programs' home from now on: the window manager keeps its own.
  void ForPrograms();
  // A file outside that the person asked the walk to write (its steps):
  // its changes are no finding.
  void Allow(const std::filesystem::path& file) { allowed_.push_back(file.lexically_normal()); }
  // Starts the watch on what lies outside, as it is now.
  void Watch();
  // What changed outside since the last look, one line a change: made by a
  // process for which `ours` holds (where the kernel tells who made it), or
  // by anyone (where it does not).
  std::vector<std::string> Changes(const std::function<bool(pid_t)>& ours);
  // How the watch sees the outside, for the walk's first lines.
  std::string Says() const;
  // Gone, with everything in it (a walk that found nothing).
  void Remove();

  const std::filesystem::path& Folder() const { return folder_; }
  const std::filesystem::path& Home() const { return home_; }

 private:
  using Listing = std::map<std::string, std::string>;
  static Listing List(const std::filesystem::path& folder, bool deep);
  static Listing Names(const std::filesystem::path& folder);
  void MarkFolder(const std::filesystem::path& folder);
  std::vector<std::string> Events(const std::function<bool(pid_t)>& ours);

  bool Allowed(const std::filesystem::path& path) const;

  std::filesystem::path folder_, home_, started_, realHome_;
  std::vector<std::filesystem::path> allowed_;
  Listing homeListing_;
  // Without the kernel's word: the names in these folders.
  std::map<std::filesystem::path, Listing> listings_;
  int fanotify_ = -1;
  std::map<std::string, std::filesystem::path> marked_;  // a folder's handle -> the folder
  std::vector<std::string> watched_;
};

}  // namespace tvr::desktop
