/*
 * Finds the data root's manual and a viewer on PATH, then hands both to a caller-supplied starter;
 * an empty optional from OpenManual means success, a string says what failed.
 */
#include "common/ui/manual.h"

#include <unistd.h>

#include <QProcess>
#include <QStringList>
#include <cstdlib>
#include <sstream>

#include "common/storage/file_io.h"

namespace tvr {

namespace {

constexpr const char* kManualFile = "TVRIIBoardCardManual.pdf";

}  // namespace

bool StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  QStringList list;
  for (const std::string& a : arguments) list << QString::fromStdString(a);
  // Each list entry reaches the program as one argument, so a manual path with spaces stays whole.
  return QProcess::startDetached(QString::fromStdString(program.string()), list);
}

std::optional<std::filesystem::path> FindManual(const std::filesystem::path& dataRoot) {
  if (dataRoot.empty()) return std::nullopt;
  const std::filesystem::path file = ResolveCaseInsensitive(dataRoot, kManualFile);
  // With an error code, an unreadable folder counts as no manual instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

std::optional<std::filesystem::path> FindProgramOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  // A slash is refused because joining a folder with an absolute name such as "/tmp/x" would drop
  // the folder.
  if (path == nullptr || name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  std::istringstream folders(path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::filesystem::path dir(folder);
    // "/usr/bin::/bin" yields "/usr/bin", "" and "/bin"; the empty one is skipped here.
    if (!dir.is_absolute()) continue;
    const std::filesystem::path program = dir / name;
    std::error_code ec;
    // Folders can pass the X_OK test too, hence the file check; the earliest match in PATH order
    // wins.
    if (std::filesystem::is_regular_file(program, ec) && ::access(program.c_str(), X_OK) == 0) return program;
  }
  return std::nullopt;
}

std::optional<std::string> OpenManual(const std::filesystem::path& dataRoot, const ProgramStarter& start) {
  const std::optional<std::filesystem::path> manual = FindManual(dataRoot);
  if (!manual) return "The manual " + (dataRoot / kManualFile).string() + " is missing.";
  const std::optional<std::filesystem::path> viewer = FindProgramOnPath("xdg-open");
  if (!viewer) return std::string("Please Install Acrobat Reader 5.0,6.0,7.0,8.0, or 9.0");
  // An empty `start` is reported like a failed start, since calling it would throw.
  if (!start || !start(*viewer, {manual->string()}))
    return "The manual could not be opened with " + viewer->string() + ".";
  return std::nullopt;
}

}  // namespace tvr
