// make-demo-season DIR [--seed N] [--ready-game CODE GAMENUMBER MODE]
//
// Writes a complete demo data root into DIR (missing or empty). With
// --ready-game it then leaves scheduled game GAMENUMBER of league-season CODE
// ready to be played in play mode MODE, as DIVEVED would before starting
// GAME; given a DIR that already holds a data root, it only does that.

#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "seasondata/demo_season.h"
#include "seasondata/scheduled_game.h"

namespace {

constexpr const char* kUsage =
    "usage: make-demo-season DIR [--seed N] [--ready-game CODE GAMENUMBER MODE]\n"
    "  DIR        the data root to write (missing or empty)\n"
    "  --seed N   the seed of the random choices (default 1); the same seed writes the same files\n"
    "  --ready-game CODE GAMENUMBER MODE\n"
    "             leave game GAMENUMBER of league-season CODE (1..22) ready to play in mode MODE\n"
    "             (0 board, 1 manual, 2 quick game, 3 series, 4 team, 5 up to the game)\n";

// The whole text must be one number that fits T. from_chars takes no leading blank or plus sign,
// and the end check refuses leftovers, so "12" gives 12 while "12x", "" and an overflowing value
// give nullopt.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

struct ReadyGame {
  int code = 0;
  int gameNumber = 0;
  int mode = 0;
};

}  // namespace

// Returns 2 for a command line it can't use, before anything is written, 1 when the work throws,
// and 0 otherwise.
int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::optional<fs::path> dir;
  tvr::demo::DemoSeasonOptions options;
  std::optional<ReadyGame> ready;

  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option short of its values fails the count test here and ends in the last branch as an
    // unexpected argument.
    if (arg == "--seed" && i + 1 < argc) {
      auto seed = ParseNumber<uint64_t>(argv[++i]);
      if (!seed) {
        std::cerr << "make-demo-season: the seed must be a whole number: " << argv[i] << "\n" << kUsage;
        return 2;
      }
      options.seed = *seed;
    } else if (arg == "--ready-game" && i + 3 < argc) {
      auto code = ParseNumber<int>(argv[i + 1]);
      auto game = ParseNumber<int>(argv[i + 2]);
      auto mode = ParseNumber<int>(argv[i + 3]);
      if (!code || !game || !mode) {
        std::cerr << "make-demo-season: --ready-game takes three whole numbers\n" << kUsage;
        return 2;
      }
      ready = ReadyGame{*code, *game, *mode};
      // Moves i onto MODE, so the loop's own step goes on to the argument after it.
      i += 3;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (!arg.empty() && arg[0] != '-' && !dir) {
      dir = fs::path(arg);
    } else {
      std::cerr << "make-demo-season: unexpected argument: " << arg << "\n" << kUsage;
      return 2;
    }
  }
  if (!dir) {
    std::cerr << kUsage;
    return 2;
  }

  try {
    std::error_code ec;
    // A missing DIR counts as empty, and is_empty is then not asked.
    const bool empty = !fs::exists(*dir, ec) || fs::is_empty(*dir, ec);
    // A filled DIR is left to PrepareScheduledGame alone when a game is asked for, and the seed
    // then has no effect. Without --ready-game, MakeDemoSeason is called even for a filled DIR.
    if (empty || !ready) {
      tvr::demo::MakeDemoSeason(*dir, options);
      std::cout << "Demo data root written to " << dir->string() << "\n";
    }
    // Comes after the season is made, since the game is prepared from the data root in DIR.
    if (ready) {
      auto game = tvr::demo::PrepareScheduledGame(*dir, ready->code, ready->gameNumber, ready->mode);
      std::cout << "Game " << ready->gameNumber << " ready: " << game.visitorTeam << " @ " << game.homeTeam << ", "
                << game.gameMonth << ", " << game.timeOfDay << ", play mode " << ready->mode << "\n";
    }
  } catch (const std::exception& e) {
    std::cerr << "make-demo-season: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
