#pragma once
// What a printout written into a PDF file shows of its fonts: the faces the
// file names (its /BaseFont entries, such as "/BaseFont /ABCDEF+LiberationSans").
// Tests of printouts read from it which face the printer was given.
//
//   ExpectOnlyThePrintersOwnFace(ReadWholeFile(pdf));

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <string>
#include <vector>

namespace tvr::testing_support {

// The faces named in a PDF file's bytes.
inline std::vector<std::string> PdfFaces(const std::string& pdf) {
  std::vector<std::string> faces;
  for (size_t at = pdf.find("/BaseFont"); at != std::string::npos; at = pdf.find("/BaseFont", at + 1))
    faces.push_back(pdf.substr(at, pdf.find_first_of("\n\r>", at) - at));
  return faces;
}

// Whether a printout draws anything: text names a face, a picture makes an
// image object. A page printed blank holds neither.
inline bool PdfHoldsText(const std::string& pdf) { return !PdfFaces(pdf).empty(); }
inline bool PdfHoldsAPicture(const std::string& pdf) { return pdf.find("/Subtype /Image") != std::string::npos; }

// A printout that sets no face of its own: every face it names is the one a
// painter on a printer starts in (the application's font), none a serif.
inline void ExpectOnlyThePrintersOwnFace(const std::string& pdf) {
  const std::vector<std::string> faces = PdfFaces(pdf);
  ASSERT_FALSE(faces.empty());
  const std::string printersFace = QFontInfo(QApplication::font()).family().remove(' ').toStdString();
  for (const std::string& face : faces) {
    SCOPED_TRACE(face);
    EXPECT_EQ(face.find("Serif"), std::string::npos);
    EXPECT_NE(face.find(printersFace), std::string::npos) << printersFace;
  }
}

}  // namespace tvr::testing_support
