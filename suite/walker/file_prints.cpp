#include "suite/walker/file_prints.h"

#include <chrono>
#include <fstream>
#include <sstream>

namespace tvr::desktop {

namespace {

// A file changed this close to the moment it was read may change again
// with the same times (a file system keeps times to a clock tick, some to
// the second): it is read again the next time.
constexpr auto kSettledFor = std::chrono::seconds(2);

bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

std::chrono::system_clock::time_point When(const timespec& t) {
  return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec)));
}

}  // namespace

std::string FilePrints::Of(const std::filesystem::path& file) {
  struct stat st {};
  const bool stated = ::stat(file.c_str(), &st) == 0;
  const std::string key = file.string();
  if (stated)
    if (const auto found = known_.find(key); found != known_.end()) {
      const Known& k = found->second;
      // The change time moves with every write and every change of the
      // other times, and no one can set it back.
      if (k.device == st.st_dev && k.inode == st.st_ino && k.size == st.st_size && Same(k.modified, st.st_mtim) &&
          Same(k.changed, st.st_ctim))
        return k.print;
    }
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  const std::string read = bytes.str();
  const std::string print = std::to_string(read.size()) + ":" + std::to_string(std::hash<std::string>{}(read));
  const auto newest = std::max(When(st.st_mtim), When(st.st_ctim));
  if (stated && std::chrono::system_clock::now() - newest > kSettledFor)
    known_[key] = Known{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim, print};
  else
    known_.erase(key);
  return print;
}

}  // namespace tvr::desktop
