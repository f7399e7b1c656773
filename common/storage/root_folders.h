#pragma once
// Writing inside a data root that may come from someone else (a shared
// season, a copied folder). A file is created, replaced or removed only in a
// folder opened from the root down, one part at a time, without following a
// symbolic link: a link planted in the root (a club folder, a staging folder)
// never leads a write outside it. A path that comes from data (a database
// row, a name in a file) is checked to name something inside the root before
// it is used. Temporary files get names nobody can guess and are made new
// and exclusive, so that nothing planted under such a name is written through.

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tvr {

// What a refusal says of a link standing where the data root holds a file
// of its own: it is neither written through nor replaced (what was read
// through it came from wherever it leads).
inline constexpr std::string_view kLinkForAFile =
    "this is a symbolic link where the data folder holds a file of its own; it is not written through or replaced";

// Why `relative`, a path taken from data, does not name something inside a
// root ("is an absolute path", "has a \"..\" part"); empty text when it does:
// not empty, not absolute, parts joined by single slashes, none of them "."
// or "..", and no NUL.
std::string WhyNotInside(std::string_view relative);

// The part of `path` below `root` ("TVR95/CUBS/X.BST"; empty for the root
// itself), both taken absolute and in their normal form; nothing when `path`
// lies outside `root`.
std::optional<std::string> PathInside(const std::filesystem::path& root, const std::filesystem::path& path);

// The folders of one root, each opened once and kept open while the object
// lives (a posting, an export, one write): the parts below the root are
// opened one by one with O_NOFOLLOW, so a part that is a symbolic link, or
// no folder, is refused by name. The root itself is taken as given: it is
// the user's choice, however it is reached.
class RootFolders {
 public:
  explicit RootFolders(std::filesystem::path root);
  ~RootFolders();
  RootFolders(const RootFolders&) = delete;
  RootFolders& operator=(const RootFolders&) = delete;

  const std::filesystem::path& Root() const { return root_; }

  // A descriptor of the folder `relative` ("" for the root, parts joined by
  // single slashes), opened for reading. A part that is a symbolic link or
  // no folder, or a folder that is missing, is a DataFileError naming it;
  // with `make`, missing folders are made (`made` tells whether the last
  // part was).
  int Folder(std::string_view relative, bool make = false, bool* made = nullptr);
  // The same, but -1 when a folder on the way is missing.
  int FolderIfThere(std::string_view relative);
  // The folder that holds `file` (absolute, or relative to the working
  // folder), and the file's name in it; `inside`, when given, is set to the
  // file's path inside the root. A file that does not lie inside the root is
  // a DataFileError naming it.
  std::pair<int, std::string> FolderOf(const std::filesystem::path& file, bool make = false,
                                       std::string* inside = nullptr);
  // The file system of a folder this object opened.
  dev_t DeviceOf(int folder) const;
  // Removes `file` if it is there. Nothing is removed, and nothing said,
  // when its folder is not one of the root's own (a link, missing) or the
  // file lies outside the root.
  void RemoveFile(const std::filesystem::path& file);

 private:
  struct Opened {
    int fd;
    dev_t device;
  };
  // Null when a part is missing and `missingOk`.
  const Opened* Open(const std::string& relative, bool make, bool* made = nullptr, bool missingOk = false);

  std::filesystem::path root_;
  std::unordered_map<std::string, Opened> open_;
};

// The root that a whole-file write or a removal outside any posting keeps
// to: the working folder when it is a data root (it holds TVR.db), as every
// program makes its data root its working folder when it starts. A path
// outside it, or written by a tool that works elsewhere (the season maker),
// is written in its own folder as that is found, with only its temporary
// file made safe.
std::filesystem::path GuardedRootOf(const std::filesystem::path& file);

// Removes `file`, found inside `root` as RootFolders::RemoveFile finds it.
void RemoveFileInside(const std::filesystem::path& root, const std::filesystem::path& file);

// Makes a new file in `folder` under a name nobody can guess that begins
// with `stem` (".TVR.db.", "Leaders.tmp"), exclusively and without following
// a link, and returns its descriptor (-1 with errno set on failure); `name`
// is set to the name made. The first temporary file a process makes in a
// folder first clears the folder of those that killed programs left there.
int CreateTemporaryFile(int folder, std::string_view stem, std::string& name, mode_t mode = 0644);

// Replaces `name` in `folder` whole: the bytes go to a new temporary file
// there (CreateTemporaryFile), flushed when `flush`, which is then renamed
// over it, so a crash leaves the old file whole and a link in its place is
// replaced, never written through. A failure is a DataFileError naming
// `shown`, with the temporary file gone.
void ReplaceFileIn(int folder, const std::string& name, std::string_view bytes, bool flush,
                   const std::filesystem::path& shown);

// Writes `bytes` to `fd` from its start: false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes);

// Opens `name` in `folder` to be written from its start, or -1 (errno set).
// A file already there is written over only when it is a plain file of its
// own on the folder's file system: one that is a link, another name of a
// file (a hard link), a pipe, a mount point or that cannot be written is
// removed and made anew, exclusively, so that nothing is ever written
// through it (a pipe is opened without waiting). `st` tells the file's size.
// Writing over a file uses its blocks again instead of taking new ones and
// freeing the old, which costs far more on some disks.
int OpenToWriteOver(int folder, const std::string& name, struct stat& st);

// Writes `bytes` as the whole of `name` in `folder`, over the file there
// (OpenToWriteOver), its data flushed when `flush`. `mode` and `changed`,
// when given, are its permissions and time of change. False with errno set
// when it cannot be done.
bool WriteOver(int folder, const std::string& name, std::string_view bytes, bool flush, const mode_t* mode = nullptr,
               const struct timespec* changed = nullptr);

// Replaces `name` in `folder` with `bytes` by writing over the version the
// last such replace kept in `staging` (WriteOver) and exchanging the two
// names at once: a reader finds the one file or the other, whole, and the
// version replaced is kept to be written over next time, so that no blocks
// are freed (which costs far more than writing on a disk told of every freed
// block). `mode` is the new file's permissions; `changed`, when given, its
// time of change (else now). False (nothing in `folder` changed) when the
// file in place is not a plain file of its own or the names cannot be
// exchanged here: the caller then replaces it the plain way.
bool ReplaceKeepingTheOld(int folder, int staging, const std::string& name, std::string_view bytes, mode_t mode,
                          const struct timespec* changed);

// Whether `name` in `folder` (no link followed) holds exactly `bytes`. One
// read asks for one byte more: a plain file answers with less only at its
// end, so a longer file shows in the same read; anything but a plain file
// holds nothing. `buffer` is kept between calls.
bool FileHolds(int folder, const std::string& name, std::string_view bytes, std::string& buffer);

}  // namespace tvr
