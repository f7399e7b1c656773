#pragma once
// The hit plays' fixture: the play fixture with a hitter card for every
// player of both nines (the CUBS' speed letters, the METS' arms and range
// ratings), decks of 100 hitting and 100 fielding flip cards made from one
// card each, and both pitchers rested.

#include <SQLiteCpp/Transaction.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/engine/card_readers.h"
#include "game/engine/play_test_support.h"
#include "game/engine/score_sheet.h"
#include "game/engine/stat_recorders.h"

namespace tvr::testing_support {

class HitFixture : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    GameState& s = game.state;
    s.HomePitcherEndurance = 5.0f;
    s.VisitorPitcherEndurance = 5.0f;
    for (const FixturePlayer& p : kCubsLineup) speed[p.code] = "C";
    for (const FixturePlayer& p : kMetsLineup) {
      arm[p.code] = "B";
      range[p.code] = 3;
    }
    WritePlayerCards();
    UseHittingCard(PlainFlipCard(0, "P. Die"));
    UseFieldingCard(FieldingCardRow{});
    ReadCardResult(game);
  }

  // The hitter cards of both nines, with the letters and ratings above; the
  // batter keeps the fixture's card.
  void WritePlayerCards() {
    for (const auto& [team, lineup] : {std::pair{"CUBS", &kCubsLineup}, std::pair{"METS", &kMetsLineup}}) {
      for (const FixturePlayer& p : *lineup) {
        HitterCard card = std::string(p.code) == "DKKESSINGER" ? batter : HitterCard{};
        if (card.Name.empty()) {
          card.Name = p.code;
          card.Bats = "RIGHT";
          card.RatingLevel = 1;
          for (int roll = 11; roll <= 66; ++roll)
            if (HitterCardCellOfRoll(roll) != 0) card.Cells[HitterCardCellOfRoll(roll)] = StoredCell(roll, "52");
        }
        card.SpeedLetter = speed.contains(p.code) ? speed[p.code] : "C";
        card.ArmLetter = arm.contains(p.code) ? arm[p.code] : "B";
        card.RangeRating = range.contains(p.code) ? range[p.code] : 3;
        card.ErrorRating = errorRating.contains(p.code) ? errorRating[p.code] : 20;  // no error unless a test makes one
        for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
          WriteHitterCardFile(HitterCardPath(season, team, hand, p.code), card);
      }
    }
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
      WritePitcherCardFile(PitcherCardPath(season, "METS", hand, "TSEAVER"), pitcher);
  }

  // Every hitting flip card of the deck is this one.
  void UseHittingCard(const FlipCardRow& card) {
    SQLite::Transaction batch(db->Connection());
    db->Execute("DELETE FROM FlipCardHitting");
    for (int id = 0; id < 100; ++id) {
      FlipCardRow numbered = card;
      numbered.id = id;
      AddFlipCard(numbered);
    }
    batch.commit();
  }

  // Who is where: third, second, first ("-" for an empty base).
  std::string Bases() const {
    const GameState& s = game.state;
    auto name = [](int16_t flag, const std::string& n) { return flag == 1 ? n : std::string("-"); };
    return name(s.RunnerOnThird, s.RunnerNameThird) + " " + name(s.RunnerOnSecond, s.RunnerNameSecond) + " " +
           name(s.RunnerOnFirst, s.RunnerNameFirst);
  }

  // Game runs scored of every CUBS hitter, from their files.
  std::map<std::string, int16_t> CubsRuns() {
    std::map<std::string, int16_t> runs;
    for (const FixturePlayer& p : kCubsLineup) runs[p.code] = CubsField(p.code, BattingField::GameRunsScored);
    return runs;
  }

  // The runners who scored since `before`, each once at most.
  std::vector<std::string> ScoredSince(const std::map<std::string, int16_t>& before) {
    std::vector<std::string> scored;
    for (const auto& [player, runs] : CubsRuns()) {
      const int added = runs - before.at(player);
      EXPECT_TRUE(added == 0 || added == 1) << player << " scored " << added;
      if (added > 0) scored.push_back(player);
    }
    return scored;
  }

  // The score-sheet cell of the batter at the plate (visitors batting).
  const ScoreSheetCell& BatterCell() const {
    const GameState& s = game.state;
    return s.VisitorScoreSheet[s.ScoreSheetInningBase + s.VisitorBattingSlot];
  }
  std::string FirstCode() const { return TrimBlanks(BatterCell()[0]); }

  // The lines written so far.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const std::string& entry : shown.log)
      if (entry.starts_with("line ")) lines.push_back(entry.substr(5));
    return lines;
  }
  bool SawLine(const std::string& line) const { return shown.Saw("line " + line); }

  std::map<std::string, std::string> speed;    // CUBS: "A" .. "D"
  std::map<std::string, std::string> arm;      // METS
  std::map<std::string, int16_t> range;        // METS
  std::map<std::string, int16_t> errorRating;  // METS; 20 (never an error) when not named
};

}  // namespace tvr::testing_support
