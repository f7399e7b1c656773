#pragma once
// A game ready to roll a plate appearance: the two teams of the statistics
// fixture (the visiting CUBS bat, DKKESSINGER at the plate, TSEAVER pitches
// for the METS), cards for the batter and the pitcher written with the card
// codec, and a flip-card table in a throw-away TVR.db. Quick play unless a
// test shows the game; the dice are scripted, or seeded for tests that hold
// for any dice; the wording stream is seeded.

#include <SQLiteCpp/Transaction.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/game_side.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/engine/stat_files_test_support.h"

namespace tvr::testing_support {

// Scripted dice, or seeded ones once `Seed` is called.
class TestDice : public RandomSource {
 public:
  double Uniform() override { return seeded_ ? seeded_->Uniform() : scripted.Uniform(); }
  int Below(int n) override { return seeded_ ? seeded_->Below(n) : scripted.Below(n); }
  void Seed(uint64_t seed) { seeded_.emplace(seed); }
  // White and black (1..6) and red (0..9) as the at-bat roll draws them.
  void AtBat(int white, int black, int red) {
    scripted.Push(white - 1);
    scripted.Push(black - 1);
    scripted.Push(red);
  }
  void Push(int draw) { scripted.Push(draw); }
  size_t Left() const { return scripted.Left(); }
  ScriptedRandom scripted;

 private:
  std::optional<SeededRandom> seeded_;
};

// Remembers what the logic shows.
class PlayScreen : public HeadlessScreen {
 public:
  void WriteAnnouncerLine(std::string_view line) override { Log("line " + std::string(line)); }
  void ShowChart(int16_t chartNumber) override { Log("chart " + std::to_string(chartNumber)); }
  void InvertChartRectangle(int left, int top, int width, int height) override {
    Log("mark " + std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(width) + "," +
        std::to_string(height));
  }
  void CloseChart() override { Log("close chart"); }
  void PaintCardSheetCell(CardSheet sheet, std::optional<int> row, std::optional<int> column, bool highlight) override {
    Log(std::string(sheet == CardSheet::Hitter ? "hitter" : "pitcher") + (highlight ? " yellow " : " white ") +
        (row ? std::to_string(*row) : "-") + "," + (column ? std::to_string(*column) : "-"));
  }
  void HighlightFlipCardLabel(std::string_view control, int index) override {
    Log("label " + std::string(control) + "(" + std::to_string(index) + ")");
  }
  void ShowPlayerCardPrompt(bool visible) override { Log(visible ? "card prompt" : "card prompt gone"); }
  void SetCardSheetsVisible(bool visible) override { Log(visible ? "sheets shown" : "sheets hidden"); }
  bool AskBringInfieldIn() override {
    Log("infield in?");
    return bringInfieldIn;
  }
  // A manager's question: the next of `managerAnswers`, else the computer's
  // letter.
  std::string AskManagerQuestion(ManagerQuestion window, std::string_view question,
                                 std::string_view computerLetter) override {
    Log("ask " + std::string(question));
    if (managerAnswers.empty()) return std::string(computerLetter);
    std::string answer = managerAnswers.front();
    managerAnswers.erase(managerAnswers.begin());
    return answer;
  }
  void ShowDicePicture(DiceImage image, std::string_view picture) override {
    if (image == DiceImage::Pitcher) Log("pitcher die " + std::string(picture));
  }
  std::optional<ManualDiceRoll> EnterDiceManually(ManualDiceLists lists) override {
    if (manualRolls.empty()) return std::nullopt;
    ManualDiceRoll roll = manualRolls.front();
    manualRolls.erase(manualRolls.begin());
    return roll;
  }

  void Log(std::string entry) { log.push_back(std::move(entry)); }
  bool Saw(const std::string& entry) const {
    for (const std::string& e : log)
      if (e == entry) return true;
    return false;
  }
  int Count(const std::string& entry) const {
    int n = 0;
    for (const std::string& e : log) n += e == entry;
    return n;
  }

  std::vector<std::string> log;
  std::vector<ManualDiceRoll> manualRolls;
  bool bringInfieldIn = false;
  std::vector<std::string> managerAnswers;
};

// A hitter card cell as the season data store it: " 34- 300(3)".
inline std::string StoredCell(int roll, std::string_view number) {
  return " " + std::to_string(roll) + "- " + std::string(number);
}

// A pitcher card column entry: "H" + the value + ":" + two blanks + number.
inline std::string ColumnEntry(int value, std::string_view number) {
  std::string v = std::to_string(value);
  if (v.size() < 2) v = " " + v;
  return "H" + v + ":  " + std::string(number);
}

// Hitting flip card cells by column 1..4 and row 1..8.
struct FlipCardRow {
  int id = 0;
  std::string pdie = "P. Die";
  std::array<std::array<std::string, 9>, 5> cells{};
  std::array<std::array<std::string, 3>, 3> singlesAdvance{};
};

inline FlipCardRow PlainFlipCard(int id, std::string pdie) {
  FlipCardRow card;
  card.id = id;
  card.pdie = std::move(pdie);
  const char* rows[9] = {"", "SS", "CF", "2B", "C", "LF", "RF 1 hs", "LF itg AB", "CF"};
  for (int c = 1; c <= 4; ++c)
    for (int r = 1; r <= 8; ++r) card.cells[c][r] = rows[r];
  const char* groups[3] = {"R1 ", "SP1 ", "SP2 "};
  for (int g = 0; g < 3; ++g)
    for (int r = 0; r < 3; ++r) card.singlesAdvance[g][r] = groups[g] + std::to_string(r + 1);
  return card;
}

// A fielding flip card; UseFieldingCard makes every card of the deck this one.
struct FieldingCardRow {
  std::string range = "DNMP";
  std::string bp = "( BP #  0)";
  std::string singles = "MP";  // OF_CK_SNG
  std::string doubles = "MP";  // OF_CK_DBL
  std::string steal = "NA";
  std::string error = "GB:1   FB:1   POP:1  HIT:1   STL:1   ";
};

class PlayFixture : public StatFilesFixture {
 protected:
  void SetUp() override {
    StatFilesFixture::SetUp();
    db = std::make_unique<Database>(root / "TVR.db", Database::OpenMode::CreateIfMissing);
    db->EnsureSchema();
    game.state = g.state;
    game.dataRoot = root;
    game.seasonFolder = season;
    game.database = db.get();
    GameState& s = game.state;
    s.AnnouncerSpeed = 1;
    s.VisitorPitcherThrows = "R";
    s.HomePitcherThrows = "R";
    s.InningValue = 2.0f;  // top of the 3rd: the letter faces do not count
    s.HomeBatting = 0;
    s.ScoreSheetInningBase = 18;

    batter.Name = "KESSINGER";
    batter.Bats = "RIGHT";
    batter.RatingLevel = 1;
    batter.Power = 1;
    batter.GradeSelector = "R";
    for (int roll = 11; roll <= 66; ++roll)
      if (HitterCardCellOfRoll(roll) != 0) batter.Cells[HitterCardCellOfRoll(roll)] = StoredCell(roll, "52");
    pitcher.Name = "SEAVER";
    pitcher.Throws = "RIGHT";
    for (auto* column : {&pitcher.HitColumn, &pitcher.WalkColumn, &pitcher.StrikeoutColumn})
      for (auto& entry : *column) entry = "";
    WriteCards();
    WriteLineupCards();
  }

  // A plain card for every other player of both nines: the plays read the
  // runners' speed and the fielders' arms and range from them.
  void WriteLineupCards() {
    for (const auto& [team, lineup] : {std::pair{"CUBS", &kCubsLineup}, std::pair{"METS", &kMetsLineup}}) {
      for (const FixturePlayer& p : *lineup) {
        if (std::string_view(p.code) == "DKKESSINGER") continue;
        HitterCard card;
        card.Name = p.code;
        card.Bats = "RIGHT";
        card.RatingLevel = 1;
        card.SpeedLetter = "C";
        card.ArmLetter = "B";
        card.RangeRating = 3;
        card.ErrorRating = 20;  // no error: tests of errors set their own rating
        for (int roll = 11; roll <= 66; ++roll)
          if (HitterCardCellOfRoll(roll) != 0) card.Cells[HitterCardCellOfRoll(roll)] = StoredCell(roll, "52");
        for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
          WriteHitterCardFile(HitterCardPath(season, team, hand, p.code), card);
      }
    }
  }

  // The batter's two cards and the pitcher's two cards from `batter` and
  // `pitcher`.
  void WriteCards() {
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
      WriteHitterCardFile(HitterCardPath(season, "CUBS", hand, "DKKESSINGER"), batter);
      WritePitcherCardFile(PitcherCardPath(season, "METS", hand, "TSEAVER"), pitcher);
    }
  }

  // Every roll of the batter's card gives this cell number.
  void BatterCardAll(std::string_view number) {
    for (int roll = 11; roll <= 66; ++roll)
      if (HitterCardCellOfRoll(roll) != 0) batter.Cells[HitterCardCellOfRoll(roll)] = StoredCell(roll, number);
    WriteCards();
  }

  void UseFieldingCard(const FieldingCardRow& card) {
    SQLite::Transaction batch(db->Connection());
    db->Execute("DELETE FROM FlipCardFielding");
    for (int id = 0; id < 100; ++id)
      db->Execute(
          "INSERT INTO FlipCardFielding (CARDID, RANGE, BP, OPT_STEAL, Error, OF_CK_SNG, OF_CK_DBL) VALUES (?, ?, ?, "
          "?, ?, ?, ?)",
          {int64_t{id}, card.range, card.bp, card.steal, card.error, card.singles, card.doubles});
    batch.commit();
  }

  void AddFlipCard(const FlipCardRow& card) {
    std::string columns = "CARDID, PDie";
    std::string marks = "?, ?";
    std::vector<DbValue> values = {int64_t{card.id}, card.pdie};
    for (int c = 1; c <= 4; ++c)
      for (int r = 1; r <= 8; ++r) {
        columns += ", P" + std::to_string(c) + "R" + std::to_string(r);
        marks += ", ?";
        values.push_back(card.cells[c][r]);
      }
    const char* groups[3] = {"SBAR1_", "SBAR1_SP_", "SBAR2_SP_"};
    for (int gi = 0; gi < 3; ++gi)
      for (int r = 0; r < 3; ++r) {
        columns += std::string(", ") + groups[gi] + std::to_string(r + 1);
        marks += ", ?";
        values.push_back(card.singlesAdvance[gi][r]);
      }
    db->Execute("INSERT INTO FlipCardHitting (" + columns + ") VALUES (" + marks + ")", values);
  }

  // Runners by base state 0..7, named after the batting side's slots 7, 8, 9.
  void PutRunners(int baseState) {
    GameState& s = game.state;
    static constexpr int kFlags[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                         {1, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 1, 1}};
    s.RunnerOnFirst = static_cast<int16_t>(kFlags[baseState][0]);
    s.RunnerOnSecond = static_cast<int16_t>(kFlags[baseState][1]);
    s.RunnerOnThird = static_cast<int16_t>(kFlags[baseState][2]);
    s.RunnerNameFirst = s.RunnerOnFirst ? s.VisitorLineup[9] : "";
    s.RunnerNameSecond = s.RunnerOnSecond ? s.VisitorLineup[8] : "";
    s.RunnerNameThird = s.RunnerOnThird ? s.VisitorLineup[7] : "";
    s.BaseState = static_cast<int16_t>(baseState);
  }

  // The visitors at bat in the top of the 3rd with this many outs (a third
  // out of a play before changes sides).
  void VisitorsBatWith(int16_t outs) {
    GameState& s = game.state;
    SetBattingSide(s, Side::Visitors);
    s.InningValue = 2.0f;
    s.Outs = outs;
  }

  int16_t CubsField(const char* code, BattingField field) { return FieldOf(Batting("CUBS", code), field); }
  int16_t SeaverField(PitchingField field) { return FieldOf(Pitching("METS", "TSEAVER"), field); }

  std::unique_ptr<Database> db;
  TestDice dice;
  SeededRandom words{17};
  PlayScreen shown;
  Game game{dice, words, shown};
  HitterCard batter;
  PitcherCard pitcher;
};

}  // namespace tvr::testing_support
