#pragma once
// A game between pitches for the running game's tests: the visiting CUBS
// bat in the top of the 3rd (1969 NL: older seasons, the pitcher's SBF
// counts), the METS' TSEAVER pitches to JGROTE. Runners by base state are
// FJENKINS on first, DYOUNG on second, RHUNDLEY on third. Quick play with
// both sides computer-managed unless a test says otherwise; the play's dice
// are scripted, the wording stream is seeded. The screen answers the Yes/No
// boxes from a list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/formats/game_side.h"
#include "game/engine/game.h"
#include "game/engine/play_test_support.h"
#include "game/plays/running_game.h"

namespace tvr::testing_support {

class StealScreen : public PlayScreen {
 public:
  bool AskYesNo(std::string_view question, std::string_view title, bool computerAnswer) override {
    Log("yes/no " + std::string(question));
    if (yesNoAnswers.empty()) return computerAnswer;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.erase(yesNoAnswers.begin());
    return answer;
  }
  bool AskStealQuestion(std::string_view question, bool computerAnswer) override {
    return AskYesNo(question, question, computerAnswer);
  }
  std::string AskDoubleStealBase(std::string_view question, std::string_view computerLetter) override {
    Log("double steal " + std::string(question));
    if (doubleStealBase.empty()) return std::string(computerLetter);
    return doubleStealBase;
  }
  std::vector<bool> yesNoAnswers;
  std::string doubleStealBase;
};

class StealFixture : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    AddFlipCard(PlainFlipCard(0, "P. Die"));
    sg.state = game.state;
    sg.dataRoot = game.dataRoot;
    sg.seasonFolder = game.seasonFolder;
    sg.database = game.database;
    GameState& s = sg.state;
    SetBattingSide(s, Side::Visitors);
    s.Outs = 1;
    s.HomePitcherEndurance = 5.0f;
    s.VisitorComputerManaged = true;
    s.HomeComputerManaged = true;
    // The decision die of the last roll: no pickoff-throw check unless a
    // test rolls for it.
    s.DecisionDieValue = 5;
    s.BlackDieValue = 1;
    Catcher("C", 20, 3);
    Pitcher(0, 0, "Fr", 0);
  }

  // Runners by base state 0..7.
  void PutRunners(int baseState) {
    GameState& s = sg.state;
    static constexpr int kFlags[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                         {1, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 1, 1}};
    s.RunnerOnFirst = static_cast<int16_t>(kFlags[baseState][0]);
    s.RunnerOnSecond = static_cast<int16_t>(kFlags[baseState][1]);
    s.RunnerOnThird = static_cast<int16_t>(kFlags[baseState][2]);
    s.RunnerNameFirst = s.RunnerOnFirst ? "FJENKINS" : "";
    s.RunnerNameSecond = s.RunnerOnSecond ? "DYOUNG" : "";
    s.RunnerNameThird = s.RunnerOnThird ? "RHUNDLEY" : "";
    s.BaseState = static_cast<int16_t>(baseState);
  }

  // Runner names on third, second, first ("-" for an empty base).
  std::string Bases() const {
    const GameState& s = sg.state;
    auto name = [](int16_t flag, const std::string& n) { return flag == 1 ? n : std::string("-"); };
    return name(s.RunnerOnThird, s.RunnerNameThird) + " " + name(s.RunnerOnSecond, s.RunnerNameSecond) + " " +
           name(s.RunnerOnFirst, s.RunnerNameFirst);
  }

  static HitterCard PlainCard(const char* code) {
    HitterCard card;
    card.Name = code;
    card.Bats = "RIGHT";
    card.RatingLevel = 1;
    card.SpeedLetter = "C";
    card.ArmLetter = "B";
    card.RangeRating = 3;
    card.ErrorRating = 20;
    for (int roll = 11; roll <= 66; ++roll)
      if (HitterCardCellOfRoll(roll) != 0) card.Cells[HitterCardCellOfRoll(roll)] = StoredCell(roll, "52");
    return card;
  }
  void WriteBothHands(const char* team, const HitterCard& card) {
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
      WriteHitterCardFile(HitterCardPath(season, team, hand, card.Name), card);
  }

  // A CUBS runner's SBR and SBF.
  void Runner(const char* code, int16_t sbr, int16_t sbf) {
    HitterCard card = PlainCard(code);
    card.StealRating = sbr;
    card.AutoStealRating = sbf;
    WriteBothHands("CUBS", card);
  }
  // The METS' catcher: arm letter, error rating, range.
  void Catcher(const char* arm, int16_t error, int16_t range) {
    HitterCard card = PlainCard("JGROTE");
    card.ArmLetter = arm;
    card.ErrorRating = error;
    card.RangeRating = range;
    WriteBothHands("METS", card);
  }
  // TSEAVER's SBR, SBF, BK and WP ratings.
  void Pitcher(int16_t hold, int16_t adjustment, const char* balk, int16_t wildPitch) {
    pitcher.HoldRating = hold;
    pitcher.StealAdjustment = adjustment;
    pitcher.BalkRating = balk;
    pitcher.WildPitchRating = wildPitch;
    WriteCards();
  }

  // The jump roll (white, black, red) and the steal roll (red, white, black)
  // as the attempt draws them.
  void Jump(int white, int black, int red) {
    dice.Push(white - 1);
    dice.Push(black - 1);
    dice.Push(red);
  }
  void StealRoll(int red, int white, int black) {
    dice.Push(red);
    dice.Push(white - 1);
    dice.Push(black - 1);
  }

  // A steal chosen with S by the batting side's manager.
  void ManualSteal() {
    sg.state.StealChosenByManager = true;
    sg.state.AutoStealActive = false;
    ResolveStealAttempt(sg);
    sg.state.StealChosenByManager = false;
  }

  void Show() { sg.state.AnnouncerSpeed = 500; }
  bool SawLine(const std::string& line) const { return asked.Saw("line " + line); }

  int16_t Cubs(const char* code, BattingField field) { return CubsField(code, field); }
  int16_t Mets(const char* code, BattingField field) { return FieldOf(Batting("METS", code), field); }

  StealScreen asked;
  Game sg{dice, words, asked};
};

}  // namespace tvr::testing_support
