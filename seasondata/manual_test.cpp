// The demo's manual is a PDF a viewer can open (every object where the
// cross-reference table says it is) with the pages it promises; the demo's
// settings start a new player with the play-by-play text on.

#include "seasondata/manual.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/formats/game_state_file.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "seasondata/demo_settings.h"

namespace tvr::demo {
namespace {

namespace fs = std::filesystem;

TEST(DemoManual, EveryObjectStandsWhereTheCrossReferenceSaysIt) {
  const std::string pdf = ManualPdf(ManualPages());
  ASSERT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
  ASSERT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
  const size_t startxref = pdf.rfind("startxref\n");
  ASSERT_NE(startxref, std::string::npos);
  const size_t xref = std::stoul(pdf.substr(startxref + 10));
  ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
  const size_t objects = 4 + 2 * ManualPages().size();
  // Entry 0 is the free head; entry n gives object n's offset.
  size_t entry = pdf.find('\n', pdf.find('\n', xref + 5) + 1) + 1;
  for (size_t n = 1; n <= objects; ++n, entry += 20) {
    const size_t offset = std::stoul(pdf.substr(entry, 10));
    EXPECT_EQ(pdf.compare(offset, std::to_string(n).size() + 6, std::to_string(n) + " 0 obj"), 0) << "object " << n;
  }
  EXPECT_NE(pdf.find("/Count " + std::to_string(ManualPages().size())), std::string::npos);
  // The short-cut keys are those of the Help menu.
  EXPECT_NE(pdf.find("('F' Key: Turn Over Flipcard) '"), std::string::npos);
}

TEST(DemoManual, TextsAreEscaped) {
  const std::string pdf = ManualPdf({{"A (b) c\\", {"x)"}}});
  EXPECT_NE(pdf.find("(A \\(b\\) c\\\\) Tj"), std::string::npos);
  EXPECT_NE(pdf.find("(x\\)) '"), std::string::npos);
}

TEST(DemoSettings, ANewPlayerStartsWithThePlayByPlayTextOn) {
  const fs::path root = fs::temp_directory_path() / ("tvr_demo_settings_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / SeasonFolderName(*FindLeagueSeason(1)));
  WriteDemoSettings(root, 1);
  GameState state;
  HandOverExtras extras;
  LoadDivevedState(state, extras, root);
  EXPECT_EQ(state.LeagueSeasonCode, 1);
  EXPECT_TRUE(state.AnnouncerTextOn);
  EXPECT_EQ(state.GameStarted, 0);
  fs::remove_all(root);
}

}  // namespace
}  // namespace tvr::demo
