#include "common/file_unit.h"

#include <algorithm>
#include <system_error>

#include "common/file_io.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

FileUnit* g_active = nullptr;

}  // namespace

FileUnit::FileUnit(Database* db) : db_(db), previous_(g_active) { g_active = this; }

FileUnit::~FileUnit() { g_active = previous_; }

FileUnit* FileUnit::Active() { return g_active; }

std::string FileUnit::KeyOf(const fs::path& file) {
  // A relative path depends on the working folder, so only absolute ones are
  // remembered.
  const bool absolute = file.is_absolute();
  if (absolute) {
    auto it = keys_.find(file.native());
    if (it != keys_.end()) return it->second;
  }
  std::error_code ec;
  fs::path full = absolute ? file : fs::absolute(file, ec);
  if (ec) full = file;
  std::string key = full.lexically_normal().string();
  if (absolute) keys_.emplace(file.native(), key);
  return key;
}

namespace {

std::string Folded(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

void FileUnit::Folder::Add(std::string name) {
  const size_t at = names.size();
  if (!exact.emplace(name, at).second) return;
  folded.emplace(Folded(name), at);
  names.push_back(std::move(name));
}

FileUnit::Entry& FileUnit::Load(const fs::path& file) {
  const std::string key = KeyOf(file);
  auto it = files_.find(key);
  if (it != files_.end()) return it->second;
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
  return files_.emplace(key, std::move(entry)).first->second;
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
  const std::string key = KeyOf(file);
  decoded_.erase(key);
  Entry& e = files_[key];
  const bool made = !e.present;
  e.bytes = std::move(bytes);
  e.present = true;
  e.dirty = true;
  if (made) NoteInFolder(file);
}

void FileUnit::Remove(const fs::path& file) {
  decoded_.erase(KeyOf(file));
  Entry& e = Load(file);
  if (!e.present && !e.dirty) return;
  e.bytes.clear();
  e.present = false;
  e.dirty = true;
}

FileUnit::Folder& FileUnit::IndexOf(const fs::path& folder) {
  auto known = folderByPath_.find(folder.native());
  if (known != folderByPath_.end()) return *known->second;
  const std::string key = KeyOf(folder);
  auto it = folders_.find(key);
  if (it == folders_.end()) {
    Folder index;
    std::error_code ec;
    if (fs::is_directory(folder, ec))
      for (const auto& entry : fs::directory_iterator(folder, ec)) index.Add(entry.path().filename());
    it = folders_.emplace(key, std::move(index)).first;
  }
  // A relative folder is remembered as given only while it means the same.
  if (folder.is_absolute()) folderByPath_.emplace(folder.native(), &it->second);
  return it->second;
}

void FileUnit::NoteInFolder(const fs::path& file) {
  Folder& index = IndexOf(file.parent_path().empty() ? fs::path(".") : file.parent_path());
  const size_t before = index.names.size();
  index.Add(file.filename());
  if (index.names.size() != before) resolved_.clear();
}

fs::path FileUnit::FindInFolder(const fs::path& folder, const std::string& name) {
  const Folder& index = IndexOf(folder.empty() ? fs::path(".") : folder);
  // The name as spelt first, as the folder would answer it.
  if (index.exact.count(name)) return folder / name;
  auto it = index.folded.find(Folded(name));
  if (it != index.folded.end()) return folder / index.names[it->second];
  return {};
}

fs::path FileUnit::Resolve(const fs::path& folder, const fs::path& name) {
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

void FileUnit::Commit(const PostingStepHook& hook) {
  PostingPlan plan;
  std::vector<fs::path> removed;
  for (const auto& [key, e] : files_) {
    if (!e.dirty) continue;
    if (e.present)
      plan.Files.push_back(ReplacedFile{key, e.bytes});
    else
      removed.push_back(key);
  }
  if (plan.Files.empty() && removed.empty()) return;

  FileUnit* self = g_active;
  g_active = nullptr;  // the commit writes to the disk itself
  try {
    if (db_ != nullptr) {
      CommitPosting(*db_, plan, hook);
    } else {
      for (const ReplacedFile& f : plan.Files) WriteFileAtomically(f.Target, f.Bytes);
    }
  } catch (...) {
    g_active = self;
    throw;
  }
  g_active = self;
  // A removed file (the one-play backup) goes once the new files are in
  // place; a crash just before leaves a file the next save replaces.
  for (const fs::path& file : removed) {
    std::error_code ec;
    fs::remove(file, ec);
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
}

void CommitOpenFileUnit() {
  if (FileUnit* unit = FileUnit::Active()) unit->Commit();
}

}  // namespace tvr
