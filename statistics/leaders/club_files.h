#pragma once
// A club's player files for a walk over its roster: each is the file
// PlayerFileName names, with the club's folder looked up once for all of
// them rather than once a player.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_io.h"
#include "common/player_files.h"

namespace tvr::stats {

class ClubFiles {
 public:
  ClubFiles(const std::filesystem::path& seasonFolder, std::string_view team)
      : seasonFolder_(seasonFolder), team_(team) {}

  const std::string& Team() const { return team_; }

  // PlayerFileName(seasonFolder, team, code, kind), with its refusals.
  std::filesystem::path Player(std::string_view code, PlayerFile kind) {
    const std::string stem = FileStem(code);
    // A name PlayerFileName refuses is refused by it, in its words.
    if (stem.empty() || stem.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
      return PlayerFileName(seasonFolder_, team_, code, kind);
    if (!folder_) folder_ = TeamFolder(seasonFolder_, team_);
    return ResolveCaseInsensitive(*folder_, stem + (kind == PlayerFile::Batting ? ".BST" : ".PST"));
  }

 private:
  const std::filesystem::path& seasonFolder_;
  std::string team_;
  std::optional<std::filesystem::path> folder_;
};

}  // namespace tvr::stats
