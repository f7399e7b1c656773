#pragma once
// The print of a file as the walk's checks compare the root with itself
// (its size and a hash of its bytes), read again only where the file may
// have changed since it was last read: a root holds tens of thousands of
// files, and a step changes a few of them.

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <unordered_map>

namespace tvr::desktop {

class FilePrints {
 public:
  // "SIZE:HASH" of the file's bytes as they are now.
  std::string Of(const std::filesystem::path& file);

 private:
  struct Known {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};
    std::string print;
  };
  std::unordered_map<std::string, Known> known_;
};

}  // namespace tvr::desktop
