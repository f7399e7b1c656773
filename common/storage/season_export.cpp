#include "common/storage/season_export.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

// True for an all-star club: the last five characters, upper-cased, read "STARS".
bool IsAllStarTeam(std::string_view team) {
  if (team.size() < 5) return false;
  return ToUpperAscii(team.substr(team.size() - 5)) == "STARS";
}

// One file to copy into the flat season folder.
struct PlannedCopy {
  fs::path source;
  std::string target;  // file name in the season folder
  std::string code;    // the player's code or the club's name, trimmed
  const char* kind;    // "hitter", "pitcher" or "club"
  const std::string* team;
  bool allStar = false;
  bool dropped = false;

  // "hitter SMITH of CUBS", for messages.
  std::string Owner() const { return std::string(kind) + " " + code + " of " + TrimBlanks(*team); }
};

// The copies of one club, added to `copies`: hitters' batting files,
// pitchers' pitching files, then the team file. A roster that cannot be read
// gives no player files.
void PlanTeam(const fs::path& seasonFolder, const std::string& team, std::vector<PlannedCopy>& copies,
              std::vector<std::string>& skipped) {
  const auto playerFile = [&](const std::string& code, PlayerFile kind) {
    return PlayerFileName(seasonFolder, team, TrimBlanks(code), kind);
  };
  const bool allStar = IsAllStarTeam(team);
  const auto add = [&](const std::string& code, const char* kind, auto makeSource, const char* extension) {
    std::string trimmed = TrimBlanks(code);
    if (trimmed.empty()) {
      skipped.push_back(std::string("a ") + kind + " of " + TrimBlanks(team) + " has no code in the roster");
      return;
    }
    try {
      copies.push_back({makeSource(), FileStem(code) + extension, std::move(trimmed), kind, &team, allStar});
    } catch (const std::exception& e) {
      skipped.push_back(std::string("the file of ") + kind + " " + TrimBlanks(code) + " of " + TrimBlanks(team) +
                        " is not exported: " + e.what());
    }
  };
  try {
    const std::shared_ptr<const Roster> roster = ReadSharedRoster(PlayerFileName(seasonFolder, team, TeamFile::Roster));
    for (const RosterRecord& r : roster->Hitters)
      add(
          r.BatterCode, "hitter", [&] { return playerFile(r.BatterCode, PlayerFile::Batting); }, ".bst");
    for (const RosterRecord& r : roster->Pitchers)
      add(
          r.PitcherCode, "pitcher", [&] { return playerFile(r.PitcherCode, PlayerFile::Pitching); }, ".pst");
  } catch (const std::exception& e) {
    skipped.push_back("no player files of " + TrimBlanks(team) + ": " + e.what());
  }
  add(
      team, "club", [&] { return PlayerFileName(seasonFolder, team, TeamFile::Team); }, ".tst");
}

// Two different files bound for one name would overwrite each other, and
// TVRImport would later copy the survivor into both clubs' folders: neither
// is exported, and the clash is named once, while every other file of the
// season still goes. An all-star club holds copies of its players' own
// files, made at the draft; the player's own club's file is the one exported
// and the all-star copy is dropped.
void DropNameClashes(std::vector<PlannedCopy>& copies, const SeasonExport& season, std::vector<std::string>& skipped) {
  std::unordered_map<std::string, PlannedCopy*> byName;
  byName.reserve(copies.size());
  // Per clashing name, in the order met: everyone bound for it.
  std::vector<std::pair<std::string, std::vector<PlannedCopy*>>> clashes;
  std::unordered_map<std::string, size_t> clashOf;
  for (PlannedCopy& copy : copies) {
    const std::string name = ToLowerAscii(copy.target);
    auto [it, added] = byName.emplace(name, &copy);
    if (added) continue;
    PlannedCopy& first = *it->second;
    if (first.source.lexically_normal() == copy.source.lexically_normal()) continue;
    if (first.code == copy.code && first.allStar != copy.allStar) {
      PlannedCopy& draftCopy = first.allStar ? first : copy;
      draftCopy.dropped = true;
      it->second = first.allStar ? &copy : &first;
      skipped.push_back("the all-star copy of " + draftCopy.code + "'s file is not exported over his own");
      continue;
    }
    auto [at, isNew] = clashOf.emplace(name, clashes.size());
    if (isNew) clashes.push_back({copy.target, {&first}});
    clashes[at->second].second.push_back(&copy);
  }
  for (auto& [target, owners] : clashes) {
    std::string who;
    for (size_t i = 0; i < owners.size(); ++i)
      who += (i == 0 ? "" : i + 1 == owners.size() ? " and " : ", ") + owners[i]->Owner();
    for (PlannedCopy& copy : copies)
      if (ToLowerAscii(copy.target) == ToLowerAscii(target)) copy.dropped = true;
    skipped.push_back(who + (owners.size() == 2 ? " would both" : " would all") + " be saved as " + target + " in " +
                      season.folder + ": " + (owners.size() == 2 ? "neither file" : "none of their files") +
                      " is exported (every other file is).");
  }
}

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// A source file as the export found it.
struct SourceBytes {
  enum class State {
    Read,     // `bytes` holds it
    Missing,  // not there, or not a regular file
    Other,    // there but not readable here: the plain copy tries and says why
  };
  State state = State::Other;
  const std::string* bytes = nullptr;
};

// The source's bytes: from the open file unit, which holds most of a
// league's files already (the ranks and leaders read them), or read here.
SourceBytes ReadSource(const fs::path& source, std::string& buffer) {
  SourceBytes out;
  try {
    if (FileUnit* unit = FileUnit::Active()) {
      out.bytes = unit->Find(source);
    } else {
      buffer = ReadWholeFile(source);
      out.bytes = &buffer;
    }
  } catch (const DataFileError&) {
    // A regular file that cannot be read is left to the plain copy.
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) out.state = SourceBytes::State::Missing;
    return out;
  }
  out.state = out.bytes ? SourceBytes::State::Read : SourceBytes::State::Missing;
  return out;
}

// The export's season folder, opened once: one listing tells which of its
// names are plain files, and each file is read or replaced by its name in
// the folder, without looking up the whole path again.
class ExportFolder {
 public:
  explicit ExportFolder(const fs::path& folder) : path_(folder) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    // The listing gets a descriptor of its own: closing it leaves fd_ open.
    const int listing = ::dup(fd_);
    DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (dir == nullptr) {
      if (listing >= 0) ::close(listing);
      return;  // nothing is known to be held: every file is copied
    }
    while (const dirent* entry = ::readdir(dir)) {
      bool plain = entry->d_type == DT_REG;
      if (entry->d_type == DT_UNKNOWN) {
        struct stat st {};
        plain = ::fstatat(fd_, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
      }
      if (plain) plainFiles_.emplace(entry->d_name);
    }
    ::closedir(dir);
  }
  ~ExportFolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  ExportFolder(const ExportFolder&) = delete;
  ExportFolder& operator=(const ExportFolder&) = delete;

  // Whether the folder already holds `bytes` as `name` in a plain file of
  // its own (not a link): most of a season's files do not change with a game.
  bool Holds(const std::string& name, const std::string& bytes) {
    if (fd_ < 0 || plainFiles_.count(name) == 0) return false;
    const int fd = ::openat(fd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    // One byte more than the source: a longer copy shows in the same read.
    // A plain file answers with less than was asked only at its end.
    buffer_.resize(bytes.size() + 1);
    ssize_t n;
    do {
      n = ::read(fd, buffer_.data(), buffer_.size());
    } while (n < 0 && errno == EINTR);
    ::close(fd);
    return n == static_cast<ssize_t>(bytes.size()) && std::memcmp(buffer_.data(), bytes.data(), bytes.size()) == 0;
  }

  // Writes `bytes` whole under a temporary name with the permissions `mode`
  // and renames it into place as `name`, so that the export never holds half
  // a file. Empty when done, else why not (the temporary is gone).
  std::string Replace(const std::string& name, const std::string& bytes, mode_t mode) {
    const std::string part = "." + name + ".part";
    const int at = fd_ >= 0 ? fd_ : AT_FDCWD;
    const std::string partPath = fd_ >= 0 ? part : (path_ / part).string();
    const std::string targetPath = fd_ >= 0 ? name : (path_ / name).string();
    int err = 0;
    const int fd = ::openat(at, partPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IWUSR);
    if (fd < 0) return ErrnoText(errno);
    if (::fchmod(fd, mode & 07777) != 0) err = errno;
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (err == 0 && left > 0) {
      const ssize_t n = ::write(fd, p, left);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        err = errno;
        break;
      }
      p += n;
      left -= static_cast<size_t>(n);
    }
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::renameat(at, partPath.c_str(), at, targetPath.c_str()) != 0) err = errno;
    if (err == 0) return {};
    ::unlinkat(at, partPath.c_str(), 0);
    return ErrnoText(err);
  }

 private:
  fs::path path_;
  int fd_ = -1;
  std::unordered_set<std::string> plainFiles_;
  std::string buffer_;
};

// The plain copy: whole under a temporary name, renamed into place. Taken
// for a source the export could not read itself, so that the copy says why.
bool CopyThroughFileSystem(const fs::path& source, const fs::path& target, std::string& why) {
  const fs::path part = target.parent_path() / ("." + target.filename().string() + ".part");
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) {
    why = source.string() + " is missing";
    return false;
  }
  fs::copy_file(source, part, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(part, target, ec);
  if (ec) {
    why = "copying " + source.string() + " to " + target.string() + " failed: " + ec.message();
    std::error_code ignored;
    fs::remove(part, ignored);
    return false;
  }
  return true;
}

// Copies one file into the export's season folder; a file the export already
// holds unchanged is left as it is. The copy takes the source's permissions.
bool CopyWhole(const fs::path& source, ExportFolder& folder, const fs::path& folderPath, const std::string& name,
               std::string& buffer, std::string& why) {
  const SourceBytes in = ReadSource(source, buffer);
  if (in.state == SourceBytes::State::Missing) {
    why = source.string() + " is missing";
    return false;
  }
  if (in.state == SourceBytes::State::Other) return CopyThroughFileSystem(source, folderPath / name, why);
  if (folder.Holds(name, *in.bytes)) return true;
  struct stat st {};
  if (::stat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return CopyThroughFileSystem(source, folderPath / name, why);
  if (std::string failed = folder.Replace(name, *in.bytes, st.st_mode); !failed.empty()) {
    why = "copying " + source.string() + " to " + (folderPath / name).string() + " failed: " + failed;
    return false;
  }
  return true;
}

bool MakeFolder(const fs::path& folder, std::string& why) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    why = "the export folder " + folder.string() + " cannot be made" + (ec ? ": " + ec.message() : "");
    return false;
  }
  return true;
}

}  // namespace

const std::vector<SeasonExport>& SeasonExports() {
  static const std::vector<SeasonExport> rows = [] {
    std::vector<SeasonExport> made;
    // A year's two codes stand side by side, the odd one first.
    for (int code = 1; code <= kLeagueSeasonCount; code += 2) {
      const LeagueSeason season = *FindLeagueSeason(code);
      const std::string yy = season.yy;
      // Slots past a season's clubs (1964) make passes that copy nothing.
      made.push_back({season.year, code, OtherLeagueCode(code), season.facts.statsSlots, yy + "Stats",
                      "Exporting " + yy + " Stats"});
    }
    return made;
  }();
  return rows;
}

const SeasonExport* FindSeasonExport(int leagueSeasonCode) {
  for (const SeasonExport& row : SeasonExports())
    if (row.firstCode == leagueSeasonCode || row.secondCode == leagueSeasonCode) return &row;
  return nullptr;
}

std::vector<std::string> ListTeamsOfLeaguePair(Database& db, int firstCode, int secondCode, int slots) {
  std::vector<std::string> teams;
  for (const DbRow& row : db.Query("SELECT Team FROM Teams WHERE LeagueID = ? OR LeagueID = ? ORDER BY rowid",
                                   {int64_t{firstCode}, int64_t{secondCode}}, "the clubs of a season")) {
    if (teams.size() >= static_cast<size_t>(slots)) break;
    teams.push_back(row.Text("Team"));
  }
  return teams;
}

ExportReport ExportSeasonStats(Database& db, const fs::path& dataRoot, const fs::path& exportRoot, int leagueSeasonCode,
                               ProgressSink* progress) {
  ExportReport report;
  if (!MakeFolder(exportRoot, report.Refused)) return report;
  const SeasonExport* season = FindSeasonExport(leagueSeasonCode);
  if (season == nullptr) return report;
  ProgressSink silent;
  ProgressSink& bar = progress ? *progress : silent;
  bar.SetMessage(season->message);

  std::vector<std::string> teams;
  try {
    teams = ListTeamsOfLeaguePair(db, season->firstCode, season->secondCode, season->teamSlots);
  } catch (const std::exception& e) {
    report.Skipped.push_back(std::string("no clubs to export: ") + e.what());
  }
  const fs::path seasonFolder = ResolveCaseInsensitive(dataRoot, SeasonFolderName(*FindLeagueSeason(leagueSeasonCode)));
  std::vector<PlannedCopy> copies;
  std::vector<int> teamOf;  // slot 1.. of each copy
  copies.reserve(teams.size() * 40);
  teamOf.reserve(teams.size() * 40);
  for (size_t t = 0; t < teams.size(); ++t) {
    PlanTeam(seasonFolder, teams[t], copies, report.Skipped);
    teamOf.resize(copies.size(), static_cast<int>(t) + 1);
  }
  DropNameClashes(copies, *season, report.Skipped);
  const fs::path target = exportRoot / season->folder;
  if (!MakeFolder(target, report.Refused)) return report;

  ExportFolder folder(target);
  std::string buffer;
  bar.SetRange(0, season->teamSlots);
  bar.SetValue(0);
  size_t next = 0;
  for (int t = 1; t <= season->teamSlots; ++t) {
    bar.SetValue(t);
    for (; next < copies.size() && teamOf[next] == t; ++next) {
      const PlannedCopy& copy = copies[next];
      if (copy.dropped) continue;
      std::string why;
      if (CopyWhole(copy.source, folder, target, copy.target, buffer, why))
        ++report.FilesCopied;
      else
        report.Skipped.push_back(why);
    }
  }
  return report;
}

std::string CopyDatabaseToExport(Database& db, const fs::path& exportRoot) {
  std::string why;
  if (!MakeFolder(exportRoot, why)) return why;
  const fs::path copy = exportRoot / "TVR.db";
  const fs::path part = exportRoot / ".TVR.db.part";
  std::error_code ec;
  fs::remove(part, ec);
  try {
    // The backup API copies a consistent state even while the database is in use.
    // The copy is new and only renamed into place once whole, so it needs no
    // rollback journal of its own (a file made and removed on every export).
    SQLite::Database copyDb(part.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    copyDb.exec("PRAGMA journal_mode = OFF");
    SQLite::Backup backup(copyDb, db.Connection());
    backup.executeStep();
  } catch (const std::exception& e) {
    fs::remove(part, ec);
    return "the database could not be copied to " + copy.string() + ": " + e.what();
  }
  fs::rename(part, copy, ec);
  if (ec) {
    const std::string message = ec.message();
    fs::remove(part, ec);
    return "the database copy could not be put in place as " + copy.string() + ": " + message;
  }
  return {};
}

std::vector<std::string> ExportAfterPosting(Database& db, const fs::path& dataRoot, const fs::path& exportRoot,
                                            int leagueSeasonCode, ProgressSink* progress, bool* failed) {
  std::vector<std::string> trouble;
  auto fail = [failed] {
    if (failed != nullptr) *failed = true;
  };
  try {
    const ExportReport report = ExportSeasonStats(db, dataRoot, exportRoot, leagueSeasonCode, progress);
    if (!report.Refused.empty()) trouble.push_back("The statistics were not exported: " + report.Refused);
    for (const std::string& skipped : report.Skipped) trouble.push_back("Not exported: " + skipped);
  } catch (const std::exception& e) {
    trouble.push_back(std::string("The statistics were not exported: ") + e.what());
    fail();
  }
  if (std::string copy = CopyDatabaseToExport(db, exportRoot); !copy.empty()) {
    trouble.push_back("The database was not copied to the export folder: " + copy);
    fail();
  }
  return trouble;
}

}  // namespace tvr
