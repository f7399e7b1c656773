#pragma once
// The tables transcribed into the code of some folders of the tree, read from
// the code itself: every constant named kSomething that is defined there
// (a table of phrase bands or chart rows, where a chart's cell is marked, a
// single figure), at any depth. Nothing but the accepted copies holds most of
// them: a band's edge moved by one, a row a pixel taller or a line number
// changed plays on as well as before.
//
// Each is taken as the compiler reads it: its tokens from the start of its
// declaration to its semicolon, comments and layout left out and adjacent
// string literals joined, so that a change of layout or of a comment counts
// for nothing and any change of a figure, a word or a band shows.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/storage/fingerprint_test_support.h"
#include "common/storage/source_tree_test_support.h"

namespace tvr::testing_support {

namespace transcribed {

inline bool IdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The tokens of C++ code: identifiers, numbers, literals (string literals
// next to each other made one) and single punctuation characters; comments
// and preprocessor lines are dropped.
inline std::vector<std::string> Tokens(std::string_view code) {
  std::vector<std::string> tokens;
  bool lineStart = true;
  size_t i = 0;
  const size_t n = code.size();
  const auto push = [&tokens](std::string token) {
    // "AB" "CD" is read as "ABCD".
    if (token.size() >= 2 && token.front() == '"' && !tokens.empty() && tokens.back().size() >= 2 &&
        tokens.back().front() == '"' && tokens.back().back() == '"') {
      tokens.back().pop_back();
      tokens.back() += token.substr(1);
      return;
    }
    tokens.push_back(std::move(token));
  };
  while (i < n) {
    const char c = code[i];
    if (c == '\n') {
      lineStart = true;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (lineStart && c == '#') {
      // A preprocessor line, with its continuations.
      while (i < n && code[i] != '\n') i += (code[i] == '\\' && i + 1 < n) ? 2 : 1;
      continue;
    }
    lineStart = false;
    if (code.substr(i, 2) == "//") {
      while (i < n && code[i] != '\n') ++i;
    } else if (code.substr(i, 2) == "/*") {
      const size_t end = code.find("*/", i + 2);
      i = end == std::string_view::npos ? n : end + 2;
    } else if (code.substr(i, 2) == "R\"") {
      const size_t open = code.find('(', i + 2);
      const std::string close = ")" + std::string(code.substr(i + 2, open - i - 2)) + "\"";
      const size_t end = code.find(close, open);
      const size_t stop = end == std::string_view::npos ? n : end + close.size();
      push(std::string(code.substr(i, stop - i)));
      i = stop;
    } else if (c == '"' || c == '\'') {
      size_t j = i + 1;
      while (j < n && code[j] != c) j += code[j] == '\\' ? 2 : 1;
      j = std::min(j + 1, n);
      push(std::string(code.substr(i, j - i)));
      i = j;
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(code[i + 1])))) {
      size_t j = i + 1;
      // A number's exponent may carry its sign ("1e-3").
      while (j < n && (IdentifierChar(code[j]) || code[j] == '.' || code[j] == '\'' ||
                       ((code[j] == '+' || code[j] == '-') &&
                        std::string_view("eEpP").find(code[j - 1]) != std::string_view::npos)))
        ++j;
      tokens.emplace_back(code.substr(i, j - i));
      i = j;
    } else if (IdentifierChar(c)) {
      size_t j = i + 1;
      while (j < n && IdentifierChar(code[j])) ++j;
      tokens.emplace_back(code.substr(i, j - i));
      i = j;
    } else {
      tokens.emplace_back(1, c);
      ++i;
    }
  }
  return tokens;
}

inline bool IsTableName(const std::string& token) {
  return token.size() >= 2 && token[0] == 'k' && std::isupper(static_cast<unsigned char>(token[1])) != 0;
}

// The constants of one file: (name, its tokens joined by blanks).
inline std::vector<std::pair<std::string, std::string>> TablesOf(std::string_view code) {
  const std::vector<std::string> t = Tokens(code);
  std::vector<std::pair<std::string, std::string>> tables;
  // A declaration starts where a statement may: at the start, or after a
  // semicolon or a brace.
  size_t start = 0;
  while (start < t.size()) {
    const auto next = [&t](size_t from) {
      while (from < t.size() && t[from] != ";" && t[from] != "{" && t[from] != "}") ++from;
      return from + 1;
    };
    // The declaration's head: up to its initializer.
    size_t h = start;
    bool constant = false;
    while (h < t.size() && t[h] != "=" && t[h] != "{" && t[h] != ";" && t[h] != "(" && t[h] != "}") {
      constant = constant || t[h] == "const" || t[h] == "constexpr";
      ++h;
    }
    if (!constant || h >= t.size() || (t[h] != "=" && t[h] != "{")) {
      start = next(start);
      continue;
    }
    // The name stands before the array bounds, if any.
    size_t name = h;
    while (name > start && t[name - 1] == "]") {
      while (name > start && t[name - 1] != "[") --name;
      if (name > start) --name;
    }
    // To the semicolon that ends it.
    int depth = 0;
    size_t end = h;
    for (; end < t.size(); ++end) {
      const std::string& k = t[end];
      if (k == "(" || k == "[" || k == "{") ++depth;
      if (k == ")" || k == "]" || k == "}") --depth;
      if ((k == ";" && depth == 0) || depth < 0) break;
    }
    if (name == start || !IsTableName(t[name - 1]) || end >= t.size() || t[end] != ";") {
      start = next(start);
      continue;
    }
    std::string text;
    for (size_t k = start; k <= end; ++k) text += (k == start ? "" : " ") + t[k];
    tables.emplace_back(t[name - 1], text);
    start = end + 1;
  }
  return tables;
}

inline bool IsTestFile(const std::string& name) {
  return name.ends_with("_test.cpp") || name.ends_with("_test.h") || name.ends_with("_test_support.h");
}

}  // namespace transcribed

// The constants defined in the code (not the tests) of `folders` of the tree
// and their subfolders: one entry each, named by its file and its own name
// ("game/plays/steal_jump.cpp kPickoffBalkCellHeight", a name a file holds
// twice numbered on), with the fingerprint of its tokens.
inline std::vector<AcceptedEntry> TranscribedTables(const std::vector<std::string>& folders) {
  std::vector<AcceptedEntry> entries;
  for (const std::string& folder : folders) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(SourcePath(folder))) {
      const std::string name = e.path().filename().string();
      if (e.is_regular_file() && (name.ends_with(".cpp") || name.ends_with(".h")) && !transcribed::IsTestFile(name))
        files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
      const std::string relative = std::filesystem::relative(file, SourcePath("")).generic_string();
      std::vector<std::string> seen;
      for (const auto& [name, text] : transcribed::TablesOf(ReadWholeFile(file))) {
        const long times = std::count(seen.begin(), seen.end(), name);
        seen.push_back(name);
        entries.emplace_back(relative + " " + name + (times > 0 ? "#" + std::to_string(times + 1) : ""),
                             FingerprintText(Fingerprint(text)));
      }
    }
  }
  return entries;
}

}  // namespace tvr::testing_support
