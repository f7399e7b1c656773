/*
 * Registers the carried font files with Qt and redirects the designs' face names to them.
 * UseWindowFonts walks the faces, tries each one's folders and then the installed families, and
 * records what it finds in two process-wide tables. WindowFontFamily only reads the second table,
 * so until UseWindowFonts has run it returns each name unchanged. The tables are never cleared, so
 * a later call with other faces adds to the earlier ones.
 */
#include "common/ui/window_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "common/ui/widgets.h"

namespace tvr {

namespace {

namespace fs = std::filesystem;

// The carried families loaded or found so far, and the family that stands
// for each design name (in lower case).
QSet<QString>& Loaded() {
  static QSet<QString> families;
  return families;
}
QHash<QString, QString>& StandIns() {
  static QHash<QString, QString> families;
  return families;
}

CarriedFace Liberation(const char* family, std::vector<QString> standsFor, const std::string& stem) {
  return {family,
          std::move(standsFor),
          {stem + "-Regular.ttf", stem + "-Bold.ttf", stem + "-Italic.ttf", stem + "-BoldItalic.ttf"},
          {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"},
          "fonts-liberation2"};
}

// Loads every file of `face` from `folder`; false when one is missing or
// unreadable there.
bool LoadFrom(const CarriedFace& face, const fs::path& folder) {
  // Taking the error code keeps the lookup from throwing: a folder that cannot be read counts as
  // one without the file.
  std::error_code error;
  // All files are checked before the first is registered, so a folder lacking one style adds
  // nothing to Qt's fonts.
  for (const std::string& file : face.files)
    if (!fs::is_regular_file(folder / file, error)) return false;
  for (const std::string& file : face.files)
    if (QFontDatabase::addApplicationFont(QString::fromStdString((folder / file).string())) < 0) return false;
  return true;
}

// Whether the font configuration knows `family` by that name (with the
// maker in brackets where makers share it).
bool Installed(const QString& family) {
  const QStringList families = QFontDatabase::families();
  return std::any_of(families.begin(), families.end(), [&family](const QString& known) {
    // The space and bracket keep longer names out: "Liberation Sans [maker]" matches "Liberation
    // Sans", but "Liberation Sans Narrow" does not.
    return known.compare(family, Qt::CaseInsensitive) == 0 || known.startsWith(family + " [", Qt::CaseInsensitive);
  });
}

std::string Missing(const CarriedFace& face) {
  std::string folders;
  for (const fs::path& folder : face.folders) folders += (folders.empty() ? "" : ", ") + folder.string();
  // Names the first file as the example, so a face must list at least one.
  return "The windows' font " + face.family.toStdString() + " (" + face.files.front() + ") is in none of " + folders +
         " and not installed: the windows use the system's own fonts in its place and may cut some texts. Install "
         "the package " +
         face.package + ".\n";
}

}  // namespace

const std::vector<CarriedFace>& CarriedFaces() {
  static const std::vector<CarriedFace> faces = {
      Liberation("Liberation Sans", {"MS Sans Serif", "Arial", "Sans Serif"}, "LiberationSans"),
      Liberation("Liberation Serif", {"Times New Roman"}, "LiberationSerif"),
      Liberation("Liberation Mono", {"Courier New", "Monospace"}, "LiberationMono"),
      {"URW Bookman",
       {"Bookman Old Style"},
       {"URWBookman-Light.otf", "URWBookman-Demi.otf", "URWBookman-LightItalic.otf", "URWBookman-DemiItalic.otf"},
       {"/usr/share/fonts/opentype/urw-base35"},
       "fonts-urw-base35"},
  };
  return faces;
}

QString WindowFontFamily(const QString& face) { return StandIns().value(face.toLower(), face); }

std::string UseWindowFonts(const std::vector<CarriedFace>& faces) {
  std::string missing;
  for (const CarriedFace& face : faces) {
    // The order matters: a recorded family skips the disk, the first complete folder ends the
    // search, and the font configuration is asked last.
    const bool found = Loaded().contains(face.family) ||
                       std::any_of(face.folders.begin(), face.folders.end(),
                                   [&face](const fs::path& folder) { return LoadFrom(face, folder); }) ||
                       Installed(face.family);
    if (!found) {
      missing += Missing(face);
      continue;
    }
    Loaded().insert(face.family);
    // Keys are lower-cased here and in WindowFontFamily, so "ARIAL" and "Arial" both find "arial".
    // A name listed by two faces goes to the later one.
    for (const QString& name : face.standsFor) StandIns().insert(name.toLower(), face.family);
  }
  if (!missing.empty()) std::fputs(missing.c_str(), stderr);
  QApplication::setFont(MakeFont(kSystemFace, kSystemPoints));
  return missing;
}

}  // namespace tvr
