#pragma once
// The files of a data root as the tests compare them: what a run left
// against what another run left, by name and bytes.

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/storage/file_io.h"
#include "common/storage/posting.h"

namespace tvr::testing_support {

// Files by their path in the root, with their bytes.
using RootFiles = std::map<std::string, std::string>;

// Every file of a data root: all but the database's files (compared by their
// rows, not their pages) and the postings' staging folders (which keep the
// versions a posting replaced).
inline RootFiles FilesOf(const std::filesystem::path& root) {
  RootFiles files;
  for (auto e = std::filesystem::recursive_directory_iterator(root);
       e != std::filesystem::recursive_directory_iterator(); ++e) {
    if (e->is_directory() && e->path().filename() == kPostingStagingFolder) e.disable_recursion_pending();
    if (e->is_regular_file() && !e->path().filename().string().starts_with("TVR.db"))
      files[e->path().lexically_relative(root).string()] = ReadWholeFile(e->path());
  }
  return files;
}

// The entries that differ, by name ("+name": only in `got`), for a failure
// message; empty when both hold the same.
template <typename Entries>
std::string DifferingEntries(const Entries& want, const Entries& got) {
  std::string out;
  for (const auto& [name, held] : want)
    if (!got.contains(name) || got.at(name) != held) out += " " + name;
  for (const auto& [name, held] : got)
    if (!want.contains(name)) out += " +" + name;
  return out;
}

// The files that differ, by name.
inline std::string DifferingFiles(const RootFiles& want, const RootFiles& got) { return DifferingEntries(want, got); }

// Every row of every table of a database, as text, by table; a table that
// holds none is left out. The commits' own bookkeeping is left out too: the
// files they put in place this boot (kept against a power cut) and SQLite's
// counters.
using RootRows = std::map<std::string, std::vector<std::string>>;
inline RootRows RowsOf(const std::filesystem::path& database) {
  Database db(database);
  RootRows tables;
  for (const DbRow& t : db.Query("SELECT name FROM sqlite_master WHERE type = 'table'", {}, "tables")) {
    const std::string table = t.Text("name");
    if (table == "UnflushedFiles" || table == "sqlite_sequence") continue;
    std::vector<std::string> rows;
    db.ForEachRow("SELECT * FROM \"" + table + "\"", {}, table, [&rows](const DbCursor& row) {
      std::string text;
      for (int i = 0; i < row.ColumnCount(); ++i) {
        if (!row.AppendText(i, text)) text += "NULL";
        text += "|";
      }
      rows.push_back(std::move(text));
    });
    std::sort(rows.begin(), rows.end());
    if (!rows.empty()) tables[table] = std::move(rows);
  }
  return tables;
}

}  // namespace tvr::testing_support
