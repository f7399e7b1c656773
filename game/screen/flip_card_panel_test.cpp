#include "game/screen/flip_card_panel.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/dialog_test_support.h"
#include "common/ui/shown_colours_test_support.h"
#include "game/cards/flip_cards.h"

namespace tvr {
namespace {

using testing_support::ColoursOf;
using testing_support::Named;
using testing_support::ShownColours;

// Every label of the hitting card by its control name and index.
std::vector<std::pair<std::string, int>> HittingCardLabels() {
  std::vector<std::pair<std::string, int>> labels;
  for (const char* column : {"P1", "P2", "P3", "P4"})
    for (int row = 1; row <= 8; ++row) labels.emplace_back(column, row);
  for (int i : {0, 9, 10}) labels.emplace_back("PDie", i);
  for (const char* group : {"SBA_R1", "SBA_SP_R1", "SBA_SP_R2"})
    for (int row = 0; row <= 2; ++row) labels.emplace_back(group, row);
  return labels;
}

// A label of the hitting card marked for the play turns yellow, and only
// that one, keeping the colour of its text (the pitcher's die reads red or
// blue); a name or index the card does not have marks nothing.
TEST(FlipCardPanel, AMarkedLabelAloneTurnsYellowAndKeepsItsTextColour) {
  testing_support::EnsureQtApplication();
  HittingFlipCard card;
  for (int column = 1; column <= 4; ++column)
    for (int row = 1; row <= 8; ++row) card.FlipCardColumns[column][row] = "C" + std::to_string(column * 10 + row);
  card.FlipCardPitcherDieFace = "-3";
  const std::vector<std::pair<std::string, int>> marked = {{"P1", 1},    {"P4", 8},     {"P3", 5},       {"PDie", 0},
                                                           {"PDie", 10}, {"SBA_R1", 2}, {"SBA_SP_R2", 0}};
  for (const char* number : {"", "5"}) {
    card.FlipCardPitcherDieNumber = number;
    for (const auto& [control, index] : marked) {
      SCOPED_TRACE(control + std::to_string(index) + " die number \"" + number + "\"");
      QFrame hitting, fielding;
      FlipCardPanel panel;
      panel.Build(&hitting, &fielding);
      panel.FillHitting(card, true);
      std::map<std::pair<std::string, int>, ShownColours> before;
      for (const auto& label : HittingCardLabels()) before[label] = ColoursOf(*panel.Label(label.first, label.second));
      panel.SetLabelBackground(control, index, QColor(255, 255, 0));
      panel.SetLabelBackground("P5", 1, QColor(255, 255, 0));
      panel.SetLabelBackground("P1", 9, QColor(255, 255, 0));
      for (const auto& label : HittingCardLabels()) {
        const ShownColours now = ColoursOf(*panel.Label(label.first, label.second));
        const ShownColours expected =
            label == std::pair{control, index} ? ShownColours{before[label].text, QColor(255, 255, 0)} : before[label];
        EXPECT_EQ(now, expected) << label.first << label.second << ": " << Named(now);
      }
    }
  }
}

}  // namespace
}  // namespace tvr
