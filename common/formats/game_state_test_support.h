#pragma once
// Helpers shared by the game-state tests: a throw-away data root with one
// season folder, a state with a distinct value in every saved element, and a
// comparison of the saved elements of two states.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "common/formats/game_state.h"
#include "common/formats/game_state_file.h"
#include "common/storage/file_io.h"

namespace tvr::testing_support {

namespace fs = std::filesystem;

class SeasonFolderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() / (std::string("tvr_state_") + std::to_string(::getpid()) + "_" +
                                         info->test_suite_name() + "_" + info->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "TVR69");
    state_.LeagueSeasonCode = 11;  // 1969 NL
    state_.SeasonFolder = (root_ / "TVR69").string() + "/";
    state_.AnnouncerSpeed = 500;
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path StateFile() const { return root_ / "TVR69" / "TVRVAL69nl"; }
  fs::path BackupFile() const { return root_ / "TVR69" / "TVRRVAL69nl"; }

  static std::vector<std::string> Lines(const fs::path& file) {
    std::string all = ReadWholeFile(file);
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < all.size()) {
      size_t end = all.find("\r\n", pos);
      if (end == std::string::npos) {
        lines.push_back(all.substr(pos));
        break;
      }
      lines.push_back(all.substr(pos, end - pos));
      pos = end + 2;
    }
    return lines;
  }

  static void WriteLines(const fs::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const auto& line : lines) out << line << "\r\n";
  }

  fs::path root_;
  GameState state_;
};

// A distinct value in every element the file carries: reals such as 8.5,
// 7.33, -.67 and 30, negative integers, texts with blanks at both ends,
// fixed-width texts with trailing blanks, both booleans.
inline void FillEverySavedValue(GameState& state, std::span<const StateItem> items) {
  static const float kReals[] = {8.5f, 7.33f, -.67f, 30.f, .5f, 1e20f, .333f, -1234.5f};
  int counter = 0;
  state_file_detail::ForEachValue(items, [&](const StateItem& item, int r, int c) {
    ++counter;
    if (item.kind == ItemKind::Empty) return;
    std::visit(
        [&](auto* value) {
          using T = std::remove_pointer_t<decltype(value)>;
          if constexpr (std::is_same_v<T, int16_t>)
            *value = static_cast<int16_t>(counter % 2 ? counter : -counter);
          else if constexpr (std::is_same_v<T, int32_t>)
            *value = 70000 + counter;
          else if constexpr (std::is_same_v<T, float>)
            *value = kReals[counter % 8];
          else if constexpr (std::is_same_v<T, double>)
            *value = 123456789.125 + counter;
          else if constexpr (std::is_same_v<T, bool>)
            *value = counter % 3 != 0;
          else if (item.width > 0) {
            *value = "C" + std::to_string(counter);
            value->resize(item.width, ' ');
          } else {
            *value = " P" + std::to_string(counter) + "  ";
          }
        },
        item.at(state, r, c));
  });
}

// Moves each bounded number item into its bounds (GAME refuses a file with a
// value outside them), keeping neighbouring values different.
inline void FitSavedValuesIntoBounds(GameState& state) {
  for (const StateItem& item : GameStateItems()) {
    std::optional<ValueBounds> bounds = GameStateItemBounds(item.number);
    if (!bounds) continue;
    std::visit(
        [&](auto* value) {
          using T = std::remove_pointer_t<decltype(value)>;
          if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            const auto span = static_cast<long>(bounds->hi - bounds->lo) + 1;
            *value = static_cast<T>(bounds->lo + static_cast<double>((item.number % span + span) % span));
          }
        },
        item.at(state, 0, 0));
  }
}

// Expects every saved element of `items` to hold the same value in both
// states, except the items listed.
inline void ExpectSameSavedValues(const GameState& expected, const GameState& actual, std::span<const StateItem> items,
                                  const std::set<int>& except = {}) {
  auto& e = const_cast<GameState&>(expected);
  auto& a = const_cast<GameState&>(actual);
  state_file_detail::ForEachValue(items, [&](const StateItem& item, int r, int c) {
    if (item.kind == ItemKind::Empty || except.count(item.number)) return;
    ItemValueRef want = item.at(e, r, c);
    ItemValueRef got = item.at(a, r, c);
    std::visit(
        [&](auto* w) {
          using P = decltype(w);
          EXPECT_EQ(*w, *std::get<P>(got)) << state_file_detail::ValueLabel(item, r, c);
        },
        want);
  });
}

}  // namespace tvr::testing_support
