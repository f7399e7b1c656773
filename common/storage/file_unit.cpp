#include "common/storage/file_unit.h"

#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "common/storage/batch_read.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/root_folders.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

FileUnit* g_active = nullptr;

}  // namespace

FileUnit::FileUnit(Database* db) : db_(db), previous_(g_active) { g_active = this; }

FileUnit::~FileUnit() { g_active = previous_; }

FileUnit* FileUnit::Active() { return g_active; }

namespace {

char FoldedChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A name of several parts joined by single slashes, none of them empty.
bool IsPlainRelative(std::string_view name) {
  return !name.empty() && name.front() != '/' && name.back() != '/' && name.find("//") == std::string_view::npos;
}

// `folder / part` as std::filesystem writes it.
void AppendPart(std::string& folder, std::string_view part) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  folder += part;
}

}  // namespace

template <typename Map>
auto FileUnit::FindKeyed(Map& map, const fs::path& file, std::string& storage) -> decltype(map.begin()) {
  // A path found as given is its own key (every key is absolute and normal);
  // only one not found is brought to its normal form.
  auto it = map.find(file.native());
  if (it != map.end()) return it;
  const std::string_view key = KeyOf(file, storage);
  if (key.data() == file.native().data()) return it;
  return map.find(key);
}

std::string_view FileUnit::KeyOf(const fs::path& file, std::string& storage) {
  const std::string& given = file.native();
  if (IsNormalAbsolutePath(given)) return given;
  // A relative path depends on the working folder, so only absolute ones are
  // remembered.
  const bool absolute = !given.empty() && given.front() == '/';
  if (absolute) {
    auto it = keys_.find(given);
    if (it != keys_.end()) return it->second;
  }
  std::error_code ec;
  fs::path full = absolute ? file : fs::absolute(file, ec);
  if (ec) full = file;
  storage = full.lexically_normal().string();
  if (absolute) return keys_.emplace(given, std::move(storage)).first->second;
  return storage;
}

size_t FileUnit::FoldedHash::operator()(std::string_view s) const {
  uint64_t h = 1469598103934665603ull;
  for (char c : s) h = (h ^ static_cast<unsigned char>(FoldedChar(c))) * 1099511628211ull;
  return static_cast<size_t>(h);
}

bool FileUnit::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldedChar(a[i]) != FoldedChar(b[i])) return false;
  return true;
}

void FileUnit::Folder::Add(std::string_view name, bool isRegular) {
  auto it = groups.find(name);
  if (it == groups.end()) {
    groups.emplace(std::string(name), Group{names.size(), false});
  } else {
    // A name listed already is not listed twice.
    if (names[it->second.first] == name) return;
    if (it->second.shared)
      for (const std::string& known : names)
        if (known == name) return;
    it->second.shared = true;
  }
  names.emplace_back(name);
  regular.push_back(isRegular);
}

bool FileUnit::Folder::ListsRegularFile(std::string_view name) const {
  const std::string* found = Find(name);
  return found != nullptr && *found == name && regular[static_cast<size_t>(found - names.data())];
}

const std::string* FileUnit::Folder::Find(std::string_view name) const {
  auto it = groups.find(name);
  if (it == groups.end()) return nullptr;
  const std::string& first = names[it->second.first];
  // The name as spelt first, as the folder would answer it.
  if (it->second.shared && first != name)
    for (const std::string& known : names)
      if (known == name) return &known;
  return &first;
}

FileUnit::Entry& FileUnit::Load(const fs::path& file) {
  std::string storage;
  auto it = FindKeyed(files_, file, storage);
  if (it != files_.end()) return it->second;
  const std::string_view key = KeyOf(file, storage);
  Entry entry;
  // Read without the unit: this is the one read from the disk. What is not
  // there, or not a regular file, is held as absent; a regular file that
  // cannot be read is an error.
  FileUnit* self = g_active;
  g_active = nullptr;
  try {
    entry.bytes = ReadWholeFile(file);
    entry.present = true;
  } catch (const DataFileError&) {
    g_active = self;
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) throw;
  } catch (...) {
    g_active = self;
    throw;
  }
  g_active = self;
  return files_.emplace(std::string(key), std::move(entry)).first->second;
}

const std::string* FileUnit::Find(const fs::path& file) {
  Entry& e = Load(file);
  return e.present ? &e.bytes : nullptr;
}

const std::string& FileUnit::Read(const fs::path& file) {
  const std::string* bytes = Find(file);
  if (bytes == nullptr) throw DataFileError(file, "the file is missing or cannot be read");
  return *bytes;
}

void FileUnit::Write(const fs::path& file, std::string bytes) {
  std::string storage;
  const std::string_view key = KeyOf(file, storage);
  auto it = files_.find(key);
  // A file given the very bytes it holds on the disk is left as it is.
  if (it != files_.end() && it->second.present && !it->second.dirty && it->second.bytes == bytes) return;
  if (auto kept = decoded_.find(key); kept != decoded_.end()) {
    decoded_.erase(kept);
    answers_.clear();
  }
  if (it == files_.end()) it = files_.emplace(std::string(key), Entry{}).first;
  Entry& e = it->second;
  const bool made = !e.present;
  e.bytes = std::move(bytes);
  e.present = true;
  e.dirty = true;
  if (made) NoteInFolder(file);
}

void FileUnit::Remove(const fs::path& file) {
  {
    std::string storage;
    if (auto kept = decoded_.find(KeyOf(file, storage)); kept != decoded_.end()) {
      decoded_.erase(kept);
      answers_.clear();
    }
  }
  Entry& e = Load(file);
  if (!e.present && !e.dirty) return;
  e.bytes.clear();
  e.present = false;
  e.dirty = true;
}

const void* FileUnit::FindDecoded(const fs::path& file, std::type_index type) {
  std::string storage;
  auto it = FindKeyed(decoded_, file, storage);
  if (it == decoded_.end()) return nullptr;
  for (const auto& [kind, value] : it->second)
    if (kind == type) return value.get();
  return nullptr;
}

const void* FileUnit::KeepDecoded(const fs::path& file, std::type_index type, std::shared_ptr<void> value) {
  std::string storage;
  const std::string_view key = KeyOf(file, storage);
  auto it = decoded_.find(key);
  if (it == decoded_.end()) it = decoded_.emplace(std::string(key), decltype(it->second){}).first;
  for (auto& [kind, kept] : it->second)
    if (kind == type) {
      kept = std::move(value);
      return kept.get();
    }
  it->second.emplace_back(type, std::move(value));
  return it->second.back().second.get();
}

FileUnit::Folder& FileUnit::IndexOf(std::string_view folder) {
  if (folder.empty()) folder = ".";  // the working folder, as a path without a folder means
  auto known = folderByPath_.find(folder);
  if (known != folderByPath_.end()) return *known->second;
  const fs::path folderPath(folder);
  std::string storage;
  const std::string_view key = KeyOf(folderPath, storage);
  auto it = folders_.find(key);
  if (it == folders_.end()) {
    Folder index;
    // One pass over the folder's entries, in the order it lists them ("."
    // and ".." left out); what is no folder lists nothing.
    if (DIR* dir = ::opendir(folderPath.c_str())) {
      while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") continue;
        index.Add(name, entry->d_type == DT_REG);
      }
      ::closedir(dir);
    }
    it = folders_.emplace(std::string(key), std::move(index)).first;
  }
  // A relative folder is remembered as given only while it means the same.
  if (!folder.empty() && folder.front() == '/') folderByPath_.emplace(std::string(folder), &it->second);
  return it->second;
}

void FileUnit::Prefetch(const std::vector<fs::path>& files) {
  std::vector<std::string> keys;
  keys.reserve(files.size());
  for (const fs::path& file : files) {
    std::string storage;
    const std::string_view key = KeyOf(file, storage);
    if (files_.find(key) != files_.end()) continue;
    const size_t slash = key.rfind('/');
    if (slash == std::string_view::npos) continue;
    if (!IndexOf(key.substr(0, slash == 0 ? 1 : slash)).ListsRegularFile(key.substr(slash + 1))) continue;
    keys.emplace_back(key);
  }
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  std::vector<const char*> paths;
  paths.reserve(keys.size());
  for (const std::string& key : keys) paths.push_back(key.c_str());
  std::vector<std::optional<std::string>> read = ReadSmallFiles(paths);
  for (size_t i = 0; i < keys.size(); ++i)
    if (read[i]) files_.emplace(std::move(keys[i]), Entry{std::move(*read[i]), true, false});
}

void FileUnit::NoteInFolder(const fs::path& file) {
  const fs::path parent = file.parent_path();
  Folder& index = IndexOf(parent.native());
  const size_t before = index.names.size();
  index.Add(file.filename().native());
  if (index.names.size() != before) {
    resolved_.clear();
    answers_.clear();
  }
}

fs::path FileUnit::FindInFolder(const fs::path& folder, const std::string& name) {
  const Folder& index = IndexOf(folder.native());
  if (const std::string* found = index.Find(name)) return folder / *found;
  return {};
}

fs::path FileUnit::ResolveParts(std::string_view folder, std::string_view name) {
  std::string current(folder);
  size_t at = 0;
  for (;;) {
    const size_t slash = name.find('/', at);
    const std::string_view part =
        name.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at);
    const Folder& index = IndexOf(current);
    const std::string* found = index.Find(part);
    AppendPart(current, found != nullptr ? std::string_view(*found) : part);
    if (slash == std::string_view::npos) break;
    at = slash + 1;
  }
  return fs::path(std::move(current));
}

fs::path FileUnit::ResolveRelative(const fs::path& folder, std::string_view name) {
  const std::string& given = folder.native();
  // A relative folder depends on the working folder, so its answers are not kept.
  if (given.empty() || given.front() != '/') return ResolveParts(given, name);
  resolveKey_.assign(given);
  resolveKey_ += '\0';
  resolveKey_ += name;
  auto it = resolved_.find(resolveKey_);
  if (it != resolved_.end()) return it->second;
  fs::path found = ResolveParts(given, name);
  return resolved_.emplace(resolveKey_, std::move(found)).first->second;
}

fs::path FileUnit::Resolve(const fs::path& folder, const fs::path& name) {
  if (IsPlainRelative(name.native())) return ResolveRelative(folder, name.native());
  auto resolve = [&] {
    fs::path current = folder;
    for (const auto& part : name) {
      fs::path found = FindInFolder(current, part.string());
      current = found.empty() ? current / part : found;
    }
    return current;
  };
  // A relative folder depends on the working folder, so its answers are not kept.
  if (!folder.is_absolute()) return resolve();
  std::string key = folder.native();
  key += '\0';
  key += name.native();
  return Resolved(key, resolve);
}

bool FileUnit::HasChanges() const {
  return std::any_of(files_.begin(), files_.end(), [](const auto& kv) { return kv.second.dirty; });
}

std::vector<std::pair<fs::path, std::optional<std::string>>> FileUnit::ChangedFilesOnDisk() {
  std::vector<std::pair<fs::path, std::optional<std::string>>> files;
  FileUnit* self = g_active;
  g_active = nullptr;  // read from the disk, not from this unit
  try {
    for (const auto& [key, e] : files_) {
      if (!e.dirty) continue;
      std::error_code ec;
      std::optional<std::string> bytes;
      if (fs::is_regular_file(fs::path(key), ec)) bytes = ReadWholeFile(fs::path(key));
      files.emplace_back(fs::path(key), std::move(bytes));
    }
  } catch (...) {
    g_active = self;
    throw;
  }
  g_active = self;
  return files;
}

void FileUnit::Commit(const PostingStepHook& hook, bool flushReplaced) { CommitChanges({}, hook, flushReplaced); }

void FileUnit::CommitWith(const PostingStatements& statements, const PostingStepHook& hook) {
  if (db_ == nullptr) throw std::logic_error("statements are committed only by a unit with a database");
  CommitChanges(statements, hook, true);
}

void FileUnit::CommitChanges(const PostingStatements& statements, const PostingStepHook& hook, bool flushReplaced) {
  // In the order of the files' names, whatever the order they are held in.
  std::vector<const std::pair<const std::string, Entry>*> changed;
  for (const auto& kv : files_)
    if (kv.second.dirty) changed.push_back(&kv);
  std::sort(changed.begin(), changed.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  PostingPlan plan;
  std::vector<fs::path> removed;
  for (const auto* kv : changed) {
    const auto& [key, e] = *kv;
    if (e.present)
      plan.Files.push_back(ReplacedFile{key, e.bytes});
    else
      removed.push_back(key);
  }
  if (plan.Files.empty() && removed.empty() && !statements) return;

  FileUnit* self = g_active;
  g_active = nullptr;  // the commit writes to the disk itself
  try {
    if (db_ != nullptr) {
      CommitPostingWith(*db_, plan, statements, hook);
    } else {
      for (const ReplacedFile& f : plan.Files) WriteFileAtomically(f.Target, f.Bytes, flushReplaced);
    }
  } catch (...) {
    g_active = self;
    throw;
  }
  g_active = self;
  // A removed file (the one-play backup) goes once the new files are in
  // place; a crash just before leaves a file the next save replaces. It is
  // removed in its folder as the root's own (root_folders.h), never in a
  // folder a link leads to.
  if (!removed.empty()) {
    RootFolders folders(db_ != nullptr ? fs::absolute(db_->File()).lexically_normal().parent_path()
                                       : GuardedRootOf(removed.front()));
    for (const fs::path& file : removed) folders.RemoveFile(file);
  }
  for (auto& [key, e] : files_) e.dirty = false;
}

void FileUnit::Discard() {
  files_.clear();
  folders_.clear();
  keys_.clear();
  folderByPath_.clear();
  decoded_.clear();
  resolved_.clear();
  answers_.clear();
}

void CommitOpenFileUnit() {
  if (FileUnit* unit = FileUnit::Active()) unit->Commit();
}

}  // namespace tvr
