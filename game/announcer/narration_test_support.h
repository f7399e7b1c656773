#pragma once
// A game ready to be told: the play fixture's CUBS at bat against TSEAVER
// of the METS, shown on a screen that records the play-by-play, with the
// wording rolls scripted (and seeded once the script is used up, for the
// out line's own rolls).

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "common/storage/file_io.h"
#include "game/engine/phrase_objects.h"
#include "game/engine/play_test_support.h"

namespace tvr::testing_support {

class ScriptThenSeeded : public RandomSource {
 public:
  double Uniform() override { return seeded_.Uniform(); }
  int Below(int n) override {
    if (script.empty()) return seeded_.Below(n);
    const int v = script.front();
    script.pop_front();
    if (v < 0 || v >= n) throw std::logic_error("scripted wording roll out of range");
    return v;
  }
  std::deque<int> script;

 private:
  SeededRandom seeded_{5};
};

class TellingScreen : public PlayScreen {
 public:
  void ShowMessage(std::string_view text, std::string_view title) override { Log("message " + std::string(text)); }
  void PlaySound(std::string_view file) override { Log("sound " + std::string(file)); }
};

class NarrationFixture : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    told.state = game.state;
    told.dataRoot = game.dataRoot;
    told.seasonFolder = game.seasonFolder;
    told.database = game.database;
    told.state.AnnouncerSpeed = 500;
  }

  // The play-by-play lines written so far.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const std::string& e : screen.log)
      if (e.starts_with("line ")) lines.push_back(e.substr(5));
    return lines;
  }
  void Roll(std::initializer_list<int> rolls) { wording.script.insert(wording.script.end(), rolls); }

  // The codes of the batter's score-sheet cell, blanks trimmed, " | " between.
  std::string Codes() const {
    const GameState& s = told.state;
    const auto& cell =
        (s.VisitorBatting == 1 ? s.VisitorScoreSheet
                               : s.HomeScoreSheet)[s.ScoreSheetInningBase +
                                                   (s.VisitorBatting == 1 ? s.VisitorBattingSlot : s.HomeBattingSlot)];
    std::string codes;
    for (const std::string& entry : cell) {
      const std::string code = TrimBlanks(entry);
      if (code.empty()) continue;
      codes += (codes.empty() ? "" : " | ") + code;
    }
    return codes;
  }

  // The batter's game hits in his file: singles alone.
  void BatterHasHits(int16_t singles) {
    BattingRecord r = Batting("CUBS", "DKKESSINGER");
    r.GameSingles = singles;
    r.GameDoubles = r.GameTriples = r.GameHomeRuns = 0;
    WriteBattingRecord(PlayerFileName(season, "CUBS", "DKKESSINGER", PlayerFile::Batting), r, true);
  }

  ScriptThenSeeded wording;
  TellingScreen screen;
  Game told{dice, wording, screen};
};

}  // namespace tvr::testing_support
