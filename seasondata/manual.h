#pragma once
// The printed manual that GAME's Help menu opens: a short PDF of a few pages
// in the data root. It is written by hand with the viewer's own Helvetica
// (no font is embedded and no date is stamped), so the same maker writes the
// same bytes on every machine.

#include <filesystem>
#include <string>
#include <vector>

namespace tvr::demo {

inline constexpr const char* kManualFileName = "TVRIIBoardCardManual.pdf";

// The manual's pages, each a title and its lines.
struct ManualPage {
  std::string title;
  std::vector<std::string> lines;
};
std::vector<ManualPage> ManualPages();

// The PDF file of these pages.
std::string ManualPdf(const std::vector<ManualPage>& pages);

// Writes the manual into the data root.
void WriteDemoManual(const std::filesystem::path& dataRoot);

}  // namespace tvr::demo
