#pragma once
// A folder beside a data root that nothing the programs do may change: files
// a planted link or list entry points at. Its snapshot lists every entry with
// its kind, permissions and a checksum of its contents (a link, its target),
// so that any file written, made, removed or re-moded there shows.

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tvr::testing_support {

class SentinelFolder {
 public:
  // Makes the folder afresh with a few private files (mode 0600).
  explicit SentinelFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    for (const char* name : {"victim", "secret", "planted"}) {
      std::ofstream(folder_ / name) << "the sentinel's own " << name << "\n";
      std::filesystem::permissions(folder_ / name,
                                   std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
  }
  ~SentinelFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  SentinelFolder(const SentinelFolder&) = delete;
  SentinelFolder& operator=(const SentinelFolder&) = delete;

  const std::filesystem::path& Path() const { return folder_; }
  std::filesystem::path operator/(const std::string& name) const { return folder_ / name; }

  // One line per entry: "name kind mode checksum".
  std::string Snapshot() const {
    std::vector<std::string> lines;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      const std::filesystem::path& path = it->path();
      struct stat st {};
      if (::lstat(path.c_str(), &st) != 0) continue;
      std::ostringstream line;
      line << path.lexically_relative(folder_).string() << ' ' << std::oct << (st.st_mode & 0177777) << std::dec << ' ';
      if (S_ISLNK(st.st_mode)) {
        line << "-> " << std::filesystem::read_symlink(path, ec).string();
      } else if (S_ISREG(st.st_mode)) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        line << Checksum(bytes.str()) << " (" << bytes.str().size() << " bytes)";
      }
      lines.push_back(line.str());
    }
    std::sort(lines.begin(), lines.end());
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
  }

 private:
  static uint64_t Checksum(const std::string& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
  }

  std::filesystem::path folder_;
};

}  // namespace tvr::testing_support
