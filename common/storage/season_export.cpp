#include "common/storage/season_export.h"

#include <SQLiteCpp/Database.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/database_copy.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "common/storage/posting.h"
#include "common/storage/root_folders.h"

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

// Whether time `a` comes before time `b`.
bool Earlier(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// The export's season folder, opened once (ExportTree): one listing tells
// which of its names are plain files, and each file is read or replaced by
// its name in the folder, without looking up the whole path again.
// `openKept` opens the folder that keeps the versions replaced, or gives -1.
class ExportFolder {
 public:
  ExportFolder(int fd, const fs::path& folder, std::function<int()> openKept)
      : path_(folder), fd_(fd), openKept_(std::move(openKept)) {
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
  ExportFolder(const ExportFolder&) = delete;
  ExportFolder& operator=(const ExportFolder&) = delete;

  const fs::path& Path() const { return path_; }

  // Whether the folder already holds `bytes` as `name` in a plain file of
  // its own (not a link): most of a season's files do not change with a game.
  bool Holds(const std::string& name, const std::string& bytes) {
    return plainFiles_.count(name) != 0 && FileHolds(fd_, name, bytes, buffer_);
  }

  // Whether `name` is a plain file stamped with the time of change and the
  // size of `source`, the stamp made after that time had passed: the
  // folder's time of change (its ctime) is the stamp's own and can be set
  // by nobody, and a later change of the source takes a later time than the
  // stamp.
  bool StampedFrom(const std::string& name, const struct stat& source) const {
    if (plainFiles_.count(name) == 0) return false;
    struct stat st {};
    return ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
           st.st_size == source.st_size && st.st_mtim.tv_sec == source.st_mtim.tv_sec &&
           st.st_mtim.tv_nsec == source.st_mtim.tv_nsec && Earlier(source.st_mtim, st.st_ctim);
  }

  // Gives `name` the source's time of change (see StampedFrom).
  void Stamp(const std::string& name, const struct stat& source) const {
    const struct timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
    ::utimensat(fd_, name.c_str(), times, AT_SYMLINK_NOFOLLOW);
  }

  // Puts `bytes` in place as `name` whole, with the permissions of `source`
  // (and its time of change when `stamp`: they are its bytes): over the
  // version kept from the last replace (ReplaceKeepingTheOld), or under a
  // new temporary name nobody can guess, renamed into place. The export
  // never holds half a file, and nothing planted is written through. Empty
  // when done, else why not (the temporary is gone).
  std::string Replace(const std::string& name, const std::string& bytes, const struct stat& source, bool stamp) {
    // The file in place is kept in `.posting` and written over next time.
    if (plainFiles_.count(name) != 0 &&
        ReplaceKeepingTheOld(fd_, Spares(), name, bytes, source.st_mode, stamp ? &source.st_mtim : nullptr))
      return {};
    const struct timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
    std::string part;
    const int fd = CreateTemporaryFile(fd_, "." + name + ".part", part, S_IWUSR);
    if (fd < 0) return ErrnoText(errno);
    int err = 0;
    if (::fchmod(fd, source.st_mode & 07777) != 0) err = errno;
    if (err == 0 && !WriteAll(fd, bytes)) err = errno;
    if (err == 0 && stamp) ::futimens(fd, times);  // StampedFrom; without it the file is read again next time
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::renameat(fd_, part.c_str(), fd_, name.c_str()) != 0) err = errno;
    if (err == 0) return {};
    ::unlinkat(fd_, part.c_str(), 0);
    return ErrnoText(err);
  }

 private:
  // The folder that keeps the versions replaced, opened at the first
  // replace, or -1 where it cannot be used.
  int Spares() {
    if (spares_ == kNotOpened) spares_ = openKept_();
    return spares_;
  }

  static constexpr int kNotOpened = -2;
  fs::path path_;
  int fd_;
  std::function<int()> openKept_;
  int spares_ = kNotOpened;
  std::unordered_set<std::string> plainFiles_;
  std::string buffer_;
};

// Copies one file into the export's season folder; a file the export already
// holds unchanged is left as it is. The copy takes the source's permissions
// and its time of change. A source that is a link (to a file outside the
// data folder, perhaps) is not exported.
// `stamps` says whether the source's bytes are those the disk holds (see
// ExportFolder::StampedFrom).
bool CopyWhole(const fs::path& source, ExportFolder& folder, const std::string& name, std::string& buffer,
               ExportCheck check, bool stamps, std::string& why) {
  struct stat st {};
  const bool plain = ::lstat(source.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  stamps = stamps && plain;
  if (stamps && check == ExportCheck::Stamps && folder.StampedFrom(name, st)) return true;
  const SourceBytes in = ReadSource(source, buffer);
  const fs::path target = folder.Path() / name;
  if (in.state == SourceBytes::State::Missing) {
    why = source.string() + " is missing";
    return false;
  }
  if (in.state == SourceBytes::State::Other) {
    // Said as the copy itself would say it.
    const int fd = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int err = fd < 0 ? errno : EIO;
    if (fd >= 0) ::close(fd);
    why = "copying " + source.string() + " to " + target.string() + " failed: " + ErrnoText(err);
    return false;
  }
  if (folder.Holds(name, *in.bytes)) {
    if (stamps) folder.Stamp(name, st);
    return true;
  }
  if (!plain) {
    why = ::lstat(source.c_str(), &st) != 0 ? source.string() + " is missing"
          : S_ISLNK(st.st_mode)             ? source.string() + " is a symbolic link; what it points to is not exported"
                                            : source.string() + " is not a plain file and is not exported";
    return false;
  }
  if (std::string failed = folder.Replace(name, *in.bytes, st, stamps); !failed.empty()) {
    why = "copying " + source.string() + " to " + target.string() + " failed: " + failed;
    return false;
  }
  return true;
}

// The folders of the export tree. An export root inside the data folder (the
// default) is reached from the data folder down, one folder at a time
// without following a link; one set apart is the user's choice and is
// taken as it is found, its season folders again without a link.
class ExportTree {
 public:
  ExportTree(const fs::path& dataRoot, const fs::path& exportRoot) : exportRoot_(exportRoot) {
    std::error_code ec;
    const fs::path data = fs::absolute(dataRoot, ec).lexically_normal();
    const std::optional<std::string> inside = PathInside(data, exportRoot);
    if (inside && !inside->empty()) {
      folders_.emplace(data);
      prefix_ = *inside;
    } else {
      folders_.emplace(exportRoot);
    }
  }

  // The export root's folder (`sub` empty) or a folder in it, made when
  // missing: -1 and `why` when it cannot be used.
  int Folder(const std::string& sub, std::string& why) {
    const fs::path shown = sub.empty() ? exportRoot_ : exportRoot_ / sub;
    std::error_code ec;
    if (prefix_.empty() && !fs::is_directory(exportRoot_, ec)) fs::create_directories(exportRoot_, ec);
    if (ec) {
      why = "the export folder " + shown.string() + " cannot be made: " + ec.message();
      return -1;
    }
    try {
      return folders_->Folder(prefix_.empty() ? sub : (sub.empty() ? prefix_ : prefix_ + "/" + sub), true);
    } catch (const DataFileError& e) {
      why = "the export folder " + shown.string() + " cannot be used: " + e.what();
      return -1;
    }
  }

  // The file system of a folder Folder gave.
  dev_t DeviceOf(int folder) const { return folders_->DeviceOf(folder); }

 private:
  fs::path exportRoot_;
  std::optional<RootFolders> folders_;
  std::string prefix_;  // the export root inside the data folder
};

// Why a club's files are not exported because its folder is not the data
// folder's own (a link stands for it), or nothing. A folder that is missing
// is left to the roster's reader.
std::optional<std::string> ClubFolderRefusal(RootFolders& data, const fs::path& seasonFolder, const std::string& team) {
  try {
    const std::optional<std::string> inside = PathInside(data.Root(), TeamFolder(seasonFolder, team));
    if (!inside || inside->empty()) return "its folder lies outside the data folder";
    data.FolderIfThere(*inside);
  } catch (const std::invalid_argument&) {
    return std::nullopt;  // the roster's reader names the club
  } catch (const DataFileError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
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
                               ProgressSink* progress, ExportCheck check) {
  ExportReport report;
  ExportTree tree(dataRoot, exportRoot);
  if (tree.Folder({}, report.Refused) < 0) return report;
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
  std::error_code ec;
  RootFolders data(fs::absolute(dataRoot, ec).lexically_normal());
  for (size_t t = 0; t < teams.size(); ++t) {
    if (const std::optional<std::string> refused = ClubFolderRefusal(data, seasonFolder, teams[t]))
      report.Skipped.push_back("no files of " + TrimBlanks(teams[t]) + ": " + *refused);
    else
      PlanTeam(seasonFolder, teams[t], copies, report.Skipped);
    teamOf.resize(copies.size(), static_cast<int>(t) + 1);
  }
  DropNameClashes(copies, *season, report.Skipped);
  const int seasonExport = tree.Folder(season->folder, report.Refused);
  if (seasonExport < 0) return report;

  // A replaced file is kept in the season folder's `.posting`, as a
  // posting keeps the files it replaces, and only where that is a folder of
  // the season folder's file system (no link or file in its place).
  ExportFolder folder(seasonExport, exportRoot / season->folder, [&] {
    std::string unused;
    const int kept = tree.Folder(season->folder + "/" + std::string(kPostingStagingFolder), unused);
    return kept >= 0 && tree.DeviceOf(kept) == tree.DeviceOf(seasonExport) ? kept : -1;
  });
  std::string buffer;
  // Bytes a unit holds that the disk does not yet are no source for a stamp.
  const FileUnit* unit = FileUnit::Active();
  const bool stamps = unit == nullptr || !unit->HasChanges();
  bar.SetRange(0, season->teamSlots);
  bar.SetValue(0);
  size_t next = 0;
  for (int t = 1; t <= season->teamSlots; ++t) {
    bar.SetValue(t);
    for (; next < copies.size() && teamOf[next] == t; ++next) {
      const PlannedCopy& copy = copies[next];
      if (copy.dropped) continue;
      std::string why;
      if (CopyWhole(copy.source, folder, copy.target, buffer, check, stamps, why))
        ++report.FilesCopied;
      else
        report.Skipped.push_back(why);
    }
  }
  return report;
}

std::string CopyDatabaseToExport(Database& db, const fs::path& exportRoot) {
  std::string why;
  // The database lies in the data folder.
  ExportTree tree(fs::absolute(db.File()).lexically_normal().parent_path(), exportRoot);
  const int folder = tree.Folder({}, why);
  if (folder < 0) return why;
  const fs::path copy = exportRoot / "TVR.db";
  // A copy there already takes only the pages that changed since: a game
  // changes a few dozen of the database's thousands.
  std::string inPlace;
  if (UpdateCopyPageByPage(db.Connection().getHandle(), folder, copy, inPlace)) return {};
  // Otherwise the copy is made whole under a new name nobody can guess,
  // which SQLite then opens as the plain file it is.
  std::string part;
  const int made = CreateTemporaryFile(folder, ".TVR.db.part", part);
  if (made < 0) return "the database could not be copied to " + copy.string() + ": " + ErrnoText(errno);
  // The database as a reader sees it now, its log's pages in. The copy is
  // new and only renamed into place once whole, so it needs no journal.
  const DatabaseImage image = ImageOf(db.Connection().getHandle());
  int err = image ? 0 : EIO;
  if (err == 0 && !WriteAll(made, std::string_view(reinterpret_cast<const char*>(image.bytes.get()),
                                                   static_cast<size_t>(image.size))))
    err = errno;
  if (::close(made) != 0 && err == 0) err = errno;
  if (err != 0) {
    ::unlinkat(folder, part.c_str(), 0);
    return "the database could not be copied to " + copy.string() + ": " +
           (image ? ErrnoText(err) : std::string("the database cannot be read"));
  }
  // A journal an update of the older copy left would be played back into
  // this one.
  if (::unlinkat(folder, "TVR.db-journal", 0) != 0 && errno != ENOENT) {
    const std::string message = ErrnoText(errno);
    ::unlinkat(folder, part.c_str(), 0);
    return "the database copy could not be put in place as " + copy.string() + ": " + message;
  }
  if (::renameat(folder, part.c_str(), folder, "TVR.db") != 0) {
    const std::string message = ErrnoText(errno);
    ::unlinkat(folder, part.c_str(), 0);
    return "the database copy could not be put in place as " + copy.string() + ": " + message;
  }
  return {};
}

std::vector<std::string> ExportAfterPosting(Database& db, const fs::path& dataRoot, const fs::path& exportRoot,
                                            int leagueSeasonCode, ProgressSink* progress, bool* failed,
                                            ExportCheck check) {
  std::vector<std::string> trouble;
  auto fail = [failed] {
    if (failed != nullptr) *failed = true;
  };
  try {
    const ExportReport report = ExportSeasonStats(db, dataRoot, exportRoot, leagueSeasonCode, progress, check);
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
