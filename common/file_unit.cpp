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
  std::error_code ec;
  fs::path full = file.is_absolute() ? file : fs::absolute(file, ec);
  if (ec) full = file;
  return full.lexically_normal().string();
}

FileUnit::Entry& FileUnit::Load(const fs::path& file) {
  const std::string key = KeyOf(file);
  auto it = files_.find(key);
  if (it != files_.end()) return it->second;
  Entry entry;
  std::error_code ec;
  if (fs::is_regular_file(file, ec)) {
    // Read without the unit: this is the one read from the disk.
    FileUnit* self = g_active;
    g_active = nullptr;
    try {
      entry.bytes = ReadWholeFile(file);
    } catch (...) {
      g_active = self;
      throw;
    }
    g_active = self;
    entry.present = true;
  }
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
  Entry& e = files_[KeyOf(file)];
  const bool made = !e.present;
  e.bytes = std::move(bytes);
  e.present = true;
  e.dirty = true;
  if (made) NoteInFolder(file);
}

void FileUnit::Remove(const fs::path& file) {
  Entry& e = Load(file);
  if (!e.present && !e.dirty) return;
  e.bytes.clear();
  e.present = false;
  e.dirty = true;
}

FileUnit::Folder& FileUnit::IndexOf(const fs::path& folder) {
  const std::string key = KeyOf(folder);
  auto it = folders_.find(key);
  if (it != folders_.end()) return it->second;
  Folder index;
  std::error_code ec;
  if (fs::is_directory(folder, ec))
    for (const auto& entry : fs::directory_iterator(folder, ec)) index.names.push_back(entry.path().filename());
  return folders_.emplace(key, std::move(index)).first->second;
}

void FileUnit::NoteInFolder(const fs::path& file) {
  Folder& index = IndexOf(file.parent_path().empty() ? fs::path(".") : file.parent_path());
  const std::string name = file.filename();
  if (std::find(index.names.begin(), index.names.end(), name) == index.names.end()) index.names.push_back(name);
}

fs::path FileUnit::FindInFolder(const fs::path& folder, const std::string& name) {
  const Folder& index = IndexOf(folder.empty() ? fs::path(".") : folder);
  // The name as spelt first, as the folder would answer it.
  if (std::find(index.names.begin(), index.names.end(), name) != index.names.end()) return folder / name;
  for (const std::string& entry : index.names)
    if (EqualsIgnoreCase(entry, name)) return folder / entry;
  return {};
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
}

void CommitOpenFileUnit() {
  if (FileUnit* unit = FileUnit::Active()) unit->Commit();
}

}  // namespace tvr
