#pragma once
// The ambient file unit. While a unit is open, every file that the common
// readers and writers touch (record files, whole files, the game-state file)
// goes through it without being told: each of them asks FileUnit::Active() and,
// when a unit is open, reads the file from the disk once and then from memory,
// and keeps every change in memory. Nothing a caller passes says whether a unit
// is open; whoever opens one decides it for everything that runs under it. A
// unit is opened for a stretch of work, by a FileUnit that lasts a block or by
// a FileUnitScope (below) when whether to open one is decided as the program
// runs or the unit closes before its block ends: GAME for its whole run (in
// quick play the game is committed at its end, on the screen every decision
// is), DERIZOZ around a posting's reads and the refresh and leaders after it,
// DIVEVED while it makes a game's clubs ready. Only one unit is open at a time;
// one opened inside another stands in for it until it closes. A commit puts all
// the changes on the disk together through the posting mechanism (new files
// beside the old ones, the list of moves in the database, the renames): a
// program killed before the commit leaves every file as it was, one killed
// after it is finished by FinishPendingPostings at the next start. A unit
// closed uncommitted writes nothing.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/storage/posting.h"

namespace tvr {

class Database;

class FileUnit {
 public:
  // Opens the unit and makes it the one the readers and writers use. Only
  // one unit is open at a time. Without a database the commit writes each
  // file by the plain atomic replace (for tests).
  explicit FileUnit(Database* db);
  ~FileUnit();
  FileUnit(const FileUnit&) = delete;
  FileUnit& operator=(const FileUnit&) = delete;

  // The unit open now, or none.
  static FileUnit* Active();

  // The file's bytes, read from the disk the first time; none when the file
  // does not exist (or was removed in the unit).
  const std::string* Find(const std::filesystem::path& file);
  // The same; a missing file is a DataFileError naming it.
  const std::string& Read(const std::filesystem::path& file);
  bool Exists(const std::filesystem::path& file) { return Find(file) != nullptr; }

  // The new bytes of a file, kept until the commit.
  void Write(const std::filesystem::path& file, std::string bytes);
  // Removes the file at the commit.
  void Remove(const std::filesystem::path& file);

  // The case-insensitive match of one name inside `folder`, from an index of
  // the folder made once (and kept up to date with the files the unit makes).
  // Empty when nothing matches.
  std::filesystem::path FindInFolder(const std::filesystem::path& folder, const std::string& name);

  // What `decode` makes of the file's bytes (a card, a roster), made once and
  // kept until the file changes in the unit. `decode` reads the file itself
  // (through the unit), so its errors are those of a plain read.
  template <typename T, typename Decode>
  const T& Decoded(const std::filesystem::path& file, Decode&& decode) {
    const std::type_index type(typeid(T));
    if (const void* kept = FindDecoded(file, type)) return *static_cast<const T*>(kept);
    // Kept only once made: `decode` reads through the unit and may keep
    // other decodings of the same file meanwhile.
    return *static_cast<const T*>(KeepDecoded(file, type, std::make_shared<T>(decode())));
  }

  // A path found by `resolve` (a case-insensitive match of a player's file)
  // under a key the caller makes of what it looked for, kept until a file is
  // made in the unit (which could answer the same question otherwise).
  template <typename Resolve>
  const std::filesystem::path& Resolved(std::string_view key, Resolve&& resolve) {
    auto it = resolved_.find(key);
    if (it != resolved_.end()) return it->second;
    // The key may lie in a buffer that `resolve` reuses.
    std::string owned(key);
    std::filesystem::path found = resolve();
    return resolved_.emplace(std::move(owned), std::move(found)).first->second;
  }

  // The answer to a question that finds one file and reads it (which card a
  // player has, and what it holds), made by `make(file)` and kept under a key
  // the caller makes of the question, so that asking again costs one lookup.
  // `make` sets `file` to the file it found and returns the value; what it
  // throws passes through and nothing is kept. With `file` the found file is
  // given too. Answers are dropped whenever they could change: a file is made
  // in the unit (another file could match the question), or a file decoded in
  // the unit changes.
  template <typename T, typename Make>
  std::shared_ptr<const T> Answer(std::string_view key, std::filesystem::path* file, Make&& make) {
    auto it = answers_.find(key);
    if (it == answers_.end() || it->second.type != std::type_index(typeid(T))) {
      // The key may lie in a buffer that `make` reuses.
      std::string owned(key);
      Kept kept{{}, std::type_index(typeid(T)), nullptr};
      kept.value = make(kept.file);
      it = answers_.insert_or_assign(std::move(owned), std::move(kept)).first;
    }
    if (file != nullptr) *file = it->second.file;
    return std::static_pointer_cast<const T>(it->second.value);
  }

  // ResolveCaseInsensitive(folder, name) for a unit: each part of `name`
  // matched in its folder's index, the whole answer kept until a file is made
  // in the unit.
  std::filesystem::path Resolve(const std::filesystem::path& folder, const std::filesystem::path& name);
  // The same for a relative name whose parts are joined by single slashes
  // ("TIGERS/DTRAMME.BST"), without making a path of it.
  std::filesystem::path ResolveRelative(const std::filesystem::path& folder, std::string_view name);

  // Reads those of `files` not held yet at once, in a few batches where the
  // kernel allows (batch_read.h), so that the reads that follow find them
  // held. Only small regular files that their folders list under the very
  // names given are read so; a file that is not read here is read the
  // ordinary way when it is asked for, with the ordinary errors.
  void Prefetch(const std::vector<std::filesystem::path>& files);

  // True when a change waits for the commit.
  bool HasChanges() const;

  // Each file a change waits for, with what the disk holds of it now (none
  // when it is not there): what putting it back after a commit would write.
  std::vector<std::pair<std::filesystem::path, std::optional<std::string>>> ChangedFilesOnDisk();

  // Puts every change on the disk as one unit. On a failure before the
  // database commit nothing has changed on the disk and the changes are
  // still held, so the caller can report and retry; the exception names the
  // file. `hook` lets tests stop the commit between its steps. A unit
  // without a database replaces its files flushed unless `flushReplaced`
  // is false (files a refresh owes until they are made: posting.h).
  void Commit(const PostingStepHook& hook = {}, bool flushReplaced = true);
  // The same with `statements` run in the database transaction that commits
  // the files, so that what they store goes to the disk with the files, in
  // the same flush: a commit with no file changed still runs them. Only a
  // unit with a database takes them.
  void CommitWith(const PostingStatements& statements, const PostingStepHook& hook = {});

  // Drops every change not committed and forgets what was read.
  void Discard();

 private:
  // Hashing of std::string keys that also looks up string_views.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <typename V>
  using KeyMap = std::unordered_map<std::string, V, KeyHash, std::equal_to<>>;
  // The same without regard to the case of ASCII letters.
  struct FoldedHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const;
  };
  struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };

  struct Entry {
    std::string bytes;
    bool present = false;
    bool dirty = false;
  };
  struct Folder {
    // Every entry of the folder in the order the folder lists them, and
    // whether the listing called it a regular file.
    std::vector<std::string> names;
    std::vector<bool> regular;
    // Each name without regard to case: the first entry of the listing
    // that matches it, and whether other entries differ from it only in case.
    struct Group {
      size_t first;
      bool shared;
    };
    std::unordered_map<std::string, Group, FoldedHash, FoldedEqual> groups;
    void Add(std::string_view name, bool isRegular = false);
    // The entry named exactly so, else the first that matches it without
    // regard to case; none when nothing matches.
    const std::string* Find(std::string_view name) const;
    // True when the listing has a regular file named exactly so.
    bool ListsRegularFile(std::string_view name) const;
  };

  void CommitChanges(const PostingStatements& statements, const PostingStepHook& hook, bool flushReplaced);
  Entry& Load(const std::filesystem::path& file);
  // The index of a folder (the working folder when `folder` is empty).
  Folder& IndexOf(std::string_view folder);
  void NoteInFolder(const std::filesystem::path& file);
  // The answer of Resolve, found part by part in the folders' indexes.
  std::filesystem::path ResolveParts(std::string_view folder, std::string_view name);
  // The absolute, normal form of a path, the key of its entries: the path's
  // own text when it is already so, else kept in `storage`.
  std::string_view KeyOf(const std::filesystem::path& file, std::string& storage);
  // The entry of `map` under the file's key, looked up as given first.
  template <typename Map>
  auto FindKeyed(Map& map, const std::filesystem::path& file, std::string& storage) -> decltype(map.begin());
  const void* FindDecoded(const std::filesystem::path& file, std::type_index type);
  const void* KeepDecoded(const std::filesystem::path& file, std::type_index type, std::shared_ptr<void> value);

  Database* db_;
  KeyMap<Entry> files_;
  KeyMap<Folder> folders_;
  // Lookups already answered: an absolute path as given to its key, a folder
  // as given to its index.
  KeyMap<std::string> keys_;
  KeyMap<Folder*> folderByPath_;
  KeyMap<std::vector<std::pair<std::type_index, std::shared_ptr<void>>>> decoded_;
  KeyMap<std::filesystem::path> resolved_;
  // An answer: the file the question found and what was made of it.
  struct Kept {
    std::filesystem::path file;
    std::type_index type;
    std::shared_ptr<const void> value;
  };
  KeyMap<Kept> answers_;
  // The key of a Resolve, made here so that a lookup allocates nothing.
  std::string resolveKey_;
  FileUnit* previous_;
};

// Commits the open unit, if any.
void CommitOpenFileUnit();

// Opens the ambient unit for as long as the scope lasts, or until Close.
// A scope may also hold none: opened later by Open, or not at all when the
// caller's choice (a setting, a unit already open) says so. Whatever was not
// committed when the scope ends is dropped.
class FileUnitScope {
 public:
  // Holds no unit until Open.
  FileUnitScope() = default;
  // Opens a unit on `db` when `open` (see FileUnit's constructor for a unit
  // without a database).
  explicit FileUnitScope(Database* db, bool open = true) {
    if (open) Open(db);
  }
  // Opens a unit only when none is open: the reads here then share the
  // caller's unit and its changes, which the caller commits.
  static FileUnitScope UnlessOneIsOpen(Database* db) { return FileUnitScope(db, FileUnit::Active() == nullptr); }
  FileUnitScope(const FileUnitScope&) = delete;
  FileUnitScope& operator=(const FileUnitScope&) = delete;

  // Opens a unit on `db`; the scope must hold none.
  void Open(Database* db) { unit_.emplace(db); }
  // Closes the unit the scope holds, if any, before the scope ends.
  void Close() { unit_.reset(); }
  // The unit this scope opened; none when it holds none (another may be open).
  FileUnit* Unit() { return unit_ ? &*unit_ : nullptr; }

 private:
  std::optional<FileUnit> unit_;
};

}  // namespace tvr
