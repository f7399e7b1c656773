#pragma once
// The current-season file `activeDir` and the game-state file that carry a
// game between GAME, DIVEVED and DERIZOZ. One table of the 227 items drives
// every reader and writer; the three programs differ only in how they hold
// items 56, 82, 129, 146, 156 and 209 and in how they treat a bad value:
//   GAME     refuses a short or damaged file whole (DataFileError naming the
//            file and line) and never keeps a partly read state;
//   DIVEVED  stops quietly at the first value it cannot read, keeping what it
//            has read;
//   DERIZOZ  skips each value it cannot read and never writes the state file.
// Both files are replaced whole through a temporary file, so a crash while
// writing leaves the previous file in place.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "common/formats/game_state.h"
#include "common/formats/text_form.h"

namespace tvr {

// ---- The item table.

enum class ItemKind { Integer, Long, Real, Double, Boolean, Text, Empty };

// An inclusive index range; a scalar item has {0, 0}.
struct IndexRange {
  int first = 0;
  int last = 0;
  int Count() const { return last - first + 1; }
};

using ItemValueRef = std::variant<int16_t*, int32_t*, float*, double*, bool*, std::string*>;

struct StateItem {
  int number;  // 1..227 in the game-state file
  const char* name;
  ItemKind kind;
  size_t width;     // fixed-width texts; 0 otherwise
  IndexRange rows;  // first index ({0, 0} for a scalar)
  IndexRange cols;  // second index ({0, 0} unless a table)
  // True when the item is written in one pass with the item before it: each
  // index gives one line per item of the pass, in item order.
  bool sharesPass;
  ItemValueRef (*at)(GameState&, int row, int col);  // null for the empty items
  // The whole member to a fresh state's value, given the item's width.
  void (*reset)(GameState&, size_t width);
  int Lines() const { return rows.Count() * cols.Count(); }
};

inline constexpr int kStateItemCount = 227;
inline constexpr int kStateFileLines = 3165;
// Bounds of what the readers take in. A value is a name or a short code: no
// line of a sound file comes near the longest value, and the whole file near
// the limit. Anything larger is refused before it is read.
inline constexpr size_t kLongestStateValue = 1024;
inline constexpr size_t kStateFileLimit = 1 << 20;
inline constexpr size_t kActiveDirLimit = 64 * 1024;

// The 227 items in file order.
std::span<const StateItem> GameStateItems();
const StateItem& GameStateItem(int number);

// The values a single number item may hold, lo to hi; `zeroToo` lets 0
// through as well. GAME refuses a state file holding anything else.
struct ValueBounds {
  int number;
  double lo;
  double hi;
  bool zeroToo;
};
// Nothing for an item whose values are not bounded.
std::optional<ValueBounds> GameStateItemBounds(int number);

// ---- Values that DIVEVED and DERIZOZ hold where GAME holds none.

// One value of item 209 as DIVEVED holds it: without a kind, written back as
// it was read (a quoted text quoted, anything else as its bare characters),
// or as an empty line when nothing was read or set.
struct KindlessValue {
  enum class Kind { Nothing, Bare, Text };
  Kind kind = Kind::Nothing;
  std::string text;
  bool operator==(const KindlessValue&) const = default;
};

struct HandOverExtras {
  int16_t EmptyItem56 = 0;
  int16_t EmptyItem82 = 0;  // DIVEVED's own working value
  int16_t EmptyItem129 = 0;
  int16_t EmptyItem146 = 0;
  int16_t EmptyItem156 = 0;
  // Item 209, rows 0..4 by columns 0..1, as DIVEVED holds it.
  std::array<std::array<KindlessValue, 2>, 5> SpareTextPairs{};
};

// The integer DIVEVED and DERIZOZ hold at an empty item (56, 82, 129, 146, 156).
int16_t& EmptyItemValue(HandOverExtras& extras, int itemNumber);
int16_t EmptyItemValue(const HandOverExtras& extras, int itemNumber);

// ---- File names and places.

// "TVRVAL" + two-digit year + "al"/"nl" for LeagueSeasonCode 1..22.
std::optional<std::string> GameStateFileName(int leagueSeasonCode);

// activeDir in the data root (the programs' shared folder).
std::filesystem::path ActiveDirPath(const std::filesystem::path& dataRoot);

// The season folder as written in activeDir, taken relative to the data root
// when it is not absolute. Nothing when it lies outside the data root or has
// a ".." part: the folder comes from a file, and the season's files are
// written below it.
std::optional<std::filesystem::path> SeasonFolderPath(const std::filesystem::path& dataRoot,
                                                      std::string_view seasonFolder);

// `prefix` + two-digit year + league inside the season folder, matched without
// regard to case. Throws DataFileError naming activeDir for a code outside
// 1..22 or a folder outside the data root.
std::filesystem::path SeasonStateFilePath(const std::filesystem::path& dataRoot, std::string_view prefix,
                                          int leagueSeasonCode, std::string_view seasonFolder);

// ---- activeDir alone (the season choosers of DIVEVED, DERIZOZ and Scorvex).

struct CurrentSeason {
  int16_t LeagueSeasonCode = 0;
  std::string SeasonFolder;
};

// The one line of activeDir: code,"folder". Throws TextFormError for a folder
// holding a double quote.
std::string FormatActiveDir(const CurrentSeason& season);
// Replaces activeDir; a folder holding a double quote is refused and nothing
// is written.
void WriteActiveDir(const std::filesystem::path& dataRoot, const CurrentSeason& season);
// Reads activeDir; a missing or damaged file is a DataFileError naming it.
CurrentSeason ReadActiveDir(const std::filesystem::path& dataRoot);

// ---- GAME.

// Writes activeDir from state.LeagueSeasonCode and state.SeasonFolder, then
// the 227 items to that season's game-state file. A text holding a double
// quote is refused with a TextFormError naming the item before any file is
// touched. A code outside 1..22 (or a folder outside the data root) is a
// DataFileError after activeDir has been written.
void SaveGameState(const GameState& state, const std::filesystem::path& dataRoot);

// Reads activeDir and then all 227 items into the state. A missing, short or
// damaged file is a DataFileError naming the file and the line; the state is
// then left exactly as it was.
void LoadGameState(GameState& state, const std::filesystem::path& dataRoot);

// The same without the copy that keeps the state whole: after a failure the
// state holds whatever was read before it. Only for a state that is then
// thrown away or read again, as GAME's start does; a second full read leaves
// it exactly as one read of a fresh state would.
void LoadGameStateInPlace(GameState& state, const std::filesystem::path& dataRoot);

// The state file of `season`, whatever activeDir names, read as
// LoadGameState reads it; false (the state untouched) when the season has
// none.
bool LoadSeasonGameState(GameState& state, const std::filesystem::path& dataRoot, const CurrentSeason& season);

// ---- DIVEVED.

// Reads activeDir and the season's game-state file, the five empty items as
// integers and item 209 as kindless values into `extras`. Stops quietly at
// the first value it cannot read (or a missing file): what was read before
// stays, everything after keeps its value.
void LoadDivevedState(GameState& state, HandOverExtras& extras, const std::filesystem::path& dataRoot);

// Writes activeDir and, unless LeagueSeasonCode is 0, the game-state file with
// integers in the five empty items and item 209 as held in `extras`. Refuses
// a double quote (TextFormError) before any file is touched; any other code
// outside 1..22 is a DataFileError after activeDir has been written.
void SaveDivevedState(const GameState& state, const HandOverExtras& extras, const std::filesystem::path& dataRoot);

// Clears the game values before DIVEVED prepares a game: items 1 to 38, 40,
// 42 to 167 (the five empty items' integers too), 171, 172, 174 to 186, 192
// to 201 (the starting lineups and the substitution lists), 204 to 206, 212
// to 214 and 225. The settings, the per-season flags, GameMode, ManualDice,
// the semi-computer flags, the out-of-town values, item 209, LeagueSeasonCode
// and SeasonFolder stay; no file is written.
void ResetDivevedState(GameState& state, HandOverExtras& extras);

// ---- DERIZOZ.

// Reads activeDir and the season's game-state file, the five empty items as
// integers into `extras` and item 209 as texts. Every value that cannot be
// read is skipped and its item keeps its value; reports nothing.
void ReadGameHandOff(GameState& state, HandOverExtras& extras, const std::filesystem::path& dataRoot);

// ---- The machinery shared with the one-play backup.

namespace state_file_detail {

// Calls f(item, row, col) once per line, in file order, passes interleaved.
template <class F>
void ForEachValue(std::span<const StateItem> items, F&& f) {
  for (size_t i = 0; i < items.size();) {
    size_t end = i + 1;
    while (end < items.size() && items[end].sharesPass) ++end;
    const StateItem& lead = items[i];
    for (int r = lead.rows.first; r <= lead.rows.last; ++r)
      for (int c = lead.cols.first; c <= lead.cols.last; ++c)
        for (size_t k = i; k < end; ++k) f(items[k], r, c);
    i = end;
  }
}

// "VisitorLineup(3) (item 4)", for messages.
std::string ValueLabel(const StateItem& item, int row, int col);

// The line of one value in the table's kind (an empty item gives "").
// Throws TextFormError naming the value for a text holding a double quote.
std::string FormatValue(const StateItem& item, const GameState& state, int row, int col);

// Stores a read value in the table's kind (an empty item drops it). Throws
// TextFormValueError when it does not fit.
void StoreValue(const StateItem& item, GameState& state, int row, int col, const TextFormToken& token);

// Reads values one per line, refusing a short file, a line holding more than
// one value and a value of the wrong kind with a DataFileError naming the
// file and the line.
class StrictLineReader {
 public:
  StrictLineReader(std::string contents, std::filesystem::path file)
      : reader_(std::move(contents)), file_(std::move(file)) {}
  // The next line's value, for the value named by `label`.
  TextFormToken Next(const std::string& label);
  // Stores the next line's value into the item's element.
  void Read(const StateItem& item, GameState& state, int row, int col);
  // The same, refusing a value outside the bounds the item's meaning allows.
  void ReadInRange(const StateItem& item, GameState& state, int row, int col);
  // Anything but empty lines after the last value is a damaged file.
  void ExpectEnd();
  [[noreturn]] void Fail(size_t line, const std::string& what) const;
  size_t LinesRead() const { return line_; }

 private:
  // Next for a value whose label `label()` makes only when a message needs it.
  // The value stays in `token_` until the next one is taken.
  template <class Label>
  const TextFormToken& Take(const Label& label);

  TextFormReader reader_;
  TextFormToken token_;
  std::filesystem::path file_;
  size_t line_ = 0;
};

}  // namespace state_file_detail

}  // namespace tvr
