// Whole seeded games of the demo seasons told on a screen that records every
// call the game makes of it, against accepted copies: the narration of each
// game line by line, and a fingerprint a half-inning of everything else the
// screen was told (captions and decision panels, questions with their title
// and default answer, charts, cards, dice pictures, pauses and sounds), then
// the box score, the game state as saved and the players' and teams' files
// the game wrote. The games differ in the managers' settings, the display
// options and the parks, so that most kinds of play and most bands of the
// narration are told at least once. Quick games are held the same way by
// their box score and files.
//
// A change that is meant is taken with TVR_UPDATE_GOLDEN=1 (see the
// message of a failure); the copies live in game/loop/testdata/transcripts.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/formats/game_state_file.h"
#include "common/pages/box_score_model.h"
#include "common/storage/file_io.h"
#include "common/storage/fingerprint_test_support.h"
#include "common/storage/source_tree_test_support.h"
#include "game/boxscore/box_score_renderer.h"
#include "game/cards/flip_cards.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/engine/play_speed.h"
#include "game/loop/demo_suite_test_support.h"
#include "game/loop/headless_game_test_support.h"
#include "game/loop/plate_appearance_loop.h"
#include "game/loop/startup.h"
#include "seasondata/scheduled_game.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::AcceptedEntry;
using testing_support::Fingerprint;
using testing_support::FingerprintText;

std::string Flag(bool on) { return on ? "1" : "0"; }

std::string Cell(std::optional<int> v) { return v ? std::to_string(*v) : "-"; }

// What the game told its screen, stream by stream, each entry under the
// half-inning it was told in.
class TranscriptScreen : public HeadlessScreen {
 public:
  // The streams: the narration, the questions and messages, the charts and
  // windows over the field, the cards and dice, the decision panels and the
  // scoreboard, and the pauses, waits and sounds.
  enum Stream { Lines, Questions, Charts, Cards, Panels, Timing, kStreams };
  static constexpr const char* kStreamNames[kStreams] = {"lines", "questions", "charts", "cards", "panels", "timing"};

  struct Entry {
    std::string half;  // "03.5"
    std::string text;
  };
  std::array<std::vector<Entry>, kStreams> streams;
  const GameState* state = nullptr;

  void Note(Stream stream, std::string text) { streams[stream].push_back({HalfInning(), std::move(text)}); }

  std::string HalfInning() const {
    if (state == nullptr) return "start";
    char text[16];
    std::snprintf(text, sizeof text, "%04.1f", static_cast<double>(state->InningValue));
    return text;
  }

  // The scoreboard as a refresh shows it.
  std::string Scoreboard() const {
    if (state == nullptr) return "";
    const GameState& s = *state;
    return HalfInning() + " outs " + std::to_string(s.Outs) + " runs " + std::to_string(s.TeamRuns[0]) + "-" +
           std::to_string(s.TeamRuns[1]) + " hits " + std::to_string(s.VisitorHits) + "-" + std::to_string(s.HomeHits) +
           " errors " + std::to_string(s.VisitorErrors) + "-" + std::to_string(s.HomeErrors) + " bases " +
           std::to_string(s.BaseState) + " [" + s.RunnerNameFirst + "|" + s.RunnerNameSecond + "|" + s.RunnerNameThird +
           "]";
  }

  void WriteAnnouncerLine(std::string_view line) override { Note(Lines, std::string(line)); }
  void StartEndOfGameDisplay(std::string_view winner) override {
    Note(Lines, "[end of game: " + std::string(winner) + "]");
  }

  bool AskYesNo(std::string_view question, std::string_view title, bool computerAnswer) override {
    Note(Questions,
         "yes/no [" + std::string(title) + "] " + std::string(question) + " default " + Flag(computerAnswer));
    return computerAnswer;
  }
  std::string AskManagerQuestion(ManagerQuestion window, std::string_view question,
                                 std::string_view computerLetter) override {
    Note(Questions, "manager " + std::to_string(static_cast<int>(window)) + " " + std::string(question) + " -> " +
                        std::string(computerLetter));
    return std::string(computerLetter);
  }
  std::string AskDoubleStealBase(std::string_view question, std::string_view computerLetter) override {
    Note(Questions, "double steal " + std::string(question) + " -> " + std::string(computerLetter));
    return std::string(computerLetter);
  }
  bool AskStealQuestion(std::string_view question, bool computerAnswer) override {
    Note(Questions, "steal " + std::string(question) + " default " + Flag(computerAnswer));
    return computerAnswer;
  }
  bool AskBringInfieldIn() override {
    Note(Questions, "infield in?");
    return false;
  }
  void ShowMessage(std::string_view text, std::string_view title) override {
    Note(Questions, "message [" + std::string(title) + "] " + std::string(text));
  }
  void ShowMessageBox(std::string_view text, std::string_view title, MessageIcon icon) override {
    Note(Questions, "message box " + std::to_string(static_cast<int>(icon)) + " [" + std::string(title) + "] " +
                        std::string(text));
  }
  bool ShowHitterSubstitutionWindow(int16_t side) override {
    Note(Questions, "hitter substitution " + std::to_string(side));
    return false;
  }
  bool ShowPitcherSubstitutionWindow(int16_t side) override {
    Note(Questions, "pitcher substitution " + std::to_string(side));
    return false;
  }
  void ShowSettingsExitWindow() override { Note(Questions, "settings/exit"); }
  void ShowSettingsExitWindowAfterGame() override { Note(Questions, "settings/exit after the game"); }
  void ShowSubstitutionMenu() override { Note(Questions, "substitution menu"); }

  void ShowChart(int16_t chartNumber) override { Note(Charts, "chart " + std::to_string(chartNumber)); }
  void InvertChartRectangle(int left, int top, int width, int height) override {
    Note(Charts, "mark " + std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(width) + "," +
                     std::to_string(height));
  }
  void CloseChart() override { Note(Charts, "close chart"); }
  void ShowBallParkCard(int column, int bpValue) override {
    Note(Charts, "park card " + std::to_string(column) + " " + std::to_string(bpValue));
  }
  void CloseBallParkCard() override { Note(Charts, "close park card"); }
  void ShowComputerManagerWindow(const ComputerManagerContents& c) override {
    std::string text = "computer manager [" + c.Message + "]";
    const auto side = [&text](const char* label, const ComputerManagerSide& s, bool filled) {
      if (!filled) return;
      text += std::string(" ") + label + ":";
      for (size_t i = 0; i < 9; ++i) text += " " + s.Names[i] + "/" + s.Positions[i] + (s.AtBat[i] ? "*" : "");
      text += " P " + s.Pitcher + " " + s.Throws + " " + s.Fatigue;
    };
    side("visitors", c.Visitor, c.FillVisitor);
    side("home", c.Home, c.FillHome);
    if (!c.FillMessage) text += " (message kept)";
    Note(Charts, text);
  }
  void CloseComputerManagerWindow() override { Note(Charts, "close computer manager"); }
  void ShowDefensiveChangeNotice() override { Note(Charts, "defensive change notice"); }
  void ShowFieldingFlipCard(const FieldingFlipCardRow& row, bool autoStealShown) override {
    Note(Charts, "fielding card " + row.range.value_or("-") + "|" + row.bp.value_or("-") + "|" +
                     row.ofCheckSingles.value_or("-") + "|" + row.ofCheckDoubles.value_or("-") + "|" + row.optSteal +
                     "|" + row.error + " steal shown " + Flag(autoStealShown));
  }
  void ShowHittingFlipCard(const HittingFlipCard& card, bool pitcherDieOff) override {
    std::string text = "hitting card " + card.FlipCardPitcherDieNumber + "/" + card.FlipCardPitcherDieFace;
    for (int c = 1; c <= 4; ++c)
      for (int r = 1; r <= 8; ++r) text += "|" + card.FlipCardColumns[c][r];
    for (const auto& group : card.FlipCardSinglesAdvance)
      for (const std::string& row : group) text += "|" + row;
    Note(Charts, text + " die off " + Flag(pitcherDieOff));
  }

  void ShowDicePicture(DiceImage image, std::string_view picture) override {
    Note(Cards, "die " + std::to_string(static_cast<int>(image)) + " " + std::string(picture));
  }
  void ClearDicePictures() override { Note(Cards, "clear dice"); }
  void HighlightHitterCardCell(int16_t roll) override { Note(Cards, "hitter cell " + std::to_string(roll)); }
  void ClearHitterCardCell(int16_t roll) override { Note(Cards, "clear hitter cell " + std::to_string(roll)); }
  void PaintCardSheetCell(CardSheet sheet, std::optional<int> row, std::optional<int> column, bool highlight) override {
    Note(Cards, std::string(sheet == CardSheet::Hitter ? "hitter " : "pitcher ") + (highlight ? "yellow " : "white ") +
                    Cell(row) + "," + Cell(column));
  }
  void SetCardSheetsVisible(bool visible) override { Note(Cards, "sheets " + Flag(visible)); }
  void ShowPlayerCardPrompt(bool visible) override { Note(Cards, "card prompt " + Flag(visible)); }
  void HighlightFlipCardLabel(std::string_view control, int index) override {
    Note(Cards, "label " + std::string(control) + "(" + std::to_string(index) + ")");
  }
  void ClearPitcherSheetHighlight() override { Note(Cards, "clear pitcher sheet"); }
  void SetCardCoversVisible(bool visible) override { Note(Cards, "covers " + Flag(visible)); }

  // With `person` set, a manager at the panels who goes through the choices
  // the panel has enabled, one after another; else the plain choice.
  bool person = false;
  int clicks = 0;
  DecisionButtons enabled;
  DecisionInput PersonsChoice(DecisionPanel panel) {
    ++clicks;
    if (panel == DecisionPanel::Defense) {
      static constexpr const char* kDefense[] = {"D", "F", "D", "Z", "D", "D", "I", "D", "D"};
      return {kDefense[clicks % 9]};
    }
    std::vector<DecisionInput> choices = {{"H"}, {"H"}};
    if (enabled.HitAndRun) choices.push_back({"R"});
    if (enabled.Bunt) choices.push_back({"B"});
    if (enabled.Steal) choices.push_back({"S"});
    if (enabled.RunOnContact) choices.push_back({"H", false, true});
    return choices[static_cast<size_t>(clicks) % choices.size()];
  }

  DecisionInput WaitForDecisionClick(DecisionPanel panel) override {
    DecisionInput input = person ? PersonsChoice(panel) : HeadlessScreen::WaitForDecisionClick(panel);
    Note(Panels, std::string(panel == DecisionPanel::Defense ? "defense" : "offense") + " click -> " + input.Letter);
    return input;
  }
  void SetDecisionButtons(const DecisionButtons& b) override {
    enabled = b;
    Note(Panels, "buttons " + Flag(b.Roster) + Flag(b.Defense) + Flag(b.Offense) + Flag(b.HitAndRun) + Flag(b.Steal) +
                     Flag(b.Bunt) + Flag(b.RunOnContact) + Flag(b.OutOfTownScoreboard));
  }
  void ShowDecisionCaption(DecisionPanel panel, std::string_view text) override {
    Note(Panels, std::string(panel == DecisionPanel::Defense ? "defense: " : "offense: ") + std::string(text));
  }
  void ShowDefensePanel() override { Note(Panels, "defense panel"); }
  void ShowScoreboard() override { Note(Panels, "scoreboard " + Scoreboard()); }
  void ShowBaseBoxText(int base, std::string_view text) override {
    Note(Panels, "base box " + std::to_string(base) + " " + std::string(text));
  }
  void RefreshGameScreen() override { Note(Panels, "refresh " + Scoreboard()); }
  void RefreshQuickPlayLinescore() override { Note(Panels, "linescore " + Scoreboard()); }
  void ClearAnnouncerLog() override { Note(Panels, "clear log"); }
  void ShowMainWindow() override { Note(Panels, "main window"); }
  void CloseQuickPlayWindows() override { Note(Panels, "close quick play windows"); }

  void Pause(int32_t ms) override { Note(Timing, "pause " + std::to_string(ms)); }
  void WaitDiceTimer(int16_t ms) override { Note(Timing, "dice timer " + std::to_string(ms)); }
  void WaitForEnter(bool manualCharts) override { Note(Timing, "enter " + Flag(manualCharts)); }
  void PlaySound(std::string_view file) override { Note(Timing, "sound " + std::string(file)); }
};

// One game of the demo root: its place in the schedule, the dice, and what
// its settings change.
struct GameCase {
  const char* name;
  int leagueSeasonCode;
  int gameNumber;
  uint64_t seed;
  int32_t announcerSpeed;
  int32_t chartSpeed;
  std::function<void(GameState&)> settings;
  bool person = false;  // a person at the panels of the sides managed by hand
};

// The bytes of every file under `folder` by its name.
std::map<std::string, uint32_t> FilePrints(const fs::path& folder) {
  std::map<std::string, uint32_t> prints;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      prints[entry.path().lexically_relative(folder).generic_string()] = Fingerprint(ReadWholeFile(entry.path()));
  return prints;
}

// Every value of the state by its label, the short ones as they are.
void AddStateEntries(const GameState& s, const std::string& prefix, std::vector<AcceptedEntry>& entries) {
  std::map<std::string, std::string> byItem;
  state_file_detail::ForEachValue(GameStateItems(), [&](const StateItem& item, int row, int col) {
    if (item.at == nullptr) return;
    byItem[item.name] +=
        state_file_detail::ValueLabel(item, row, col) + "=" + state_file_detail::FormatValue(item, s, row, col) + "\n";
  });
  for (const auto& [name, values] : byItem) {
    const size_t eq = values.find('=');
    std::string value = values.substr(eq + 1, values.size() - eq - 2);
    const bool single = values.find('\n') == values.size() - 1;
    if (!single || value.size() > 24 || value.find(' ') != std::string::npos || value.empty())
      value = FingerprintText(Fingerprint(values));
    entries.emplace_back(prefix + name, value);
  }
}

// The accepted narration: a header line a half-inning, then its lines, then
// the box score.
std::string NarrationText(const TranscriptScreen& screen, const std::string& boxScore) {
  std::string text;
  std::string half;
  for (const auto& e : screen.streams[TranscriptScreen::Lines]) {
    if (e.half != half) {
      half = e.half;
      text += "== " + half + "\n";
    }
    text += e.text + "\n";
  }
  return text + "== box score\n" + boxScore + "\n";
}

// The first line where `actual` leaves the accepted `expected`, with a few
// lines around it.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::vector<std::string> a, b;
  std::string line;
  for (std::istringstream in(expected); std::getline(in, line);) a.push_back(line);
  for (std::istringstream in(actual); std::getline(in, line);) b.push_back(line);
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  std::string out = "first difference at line " + std::to_string(i + 1) + ":\n";
  const size_t from = i >= 3 ? i - 3 : 0;
  for (size_t k = from; k < i; ++k) out += "    " + a[k] + "\n";
  for (size_t k = i; k < a.size() && k < i + 3; ++k) out += "  - " + a[k] + "\n";
  for (size_t k = i; k < b.size() && k < i + 3; ++k) out += "  + " + b[k] + "\n";
  return out;
}

// Each game on a demo root of its own, made afresh: a game leaves its
// lines in the players' files and the next game of the same clubs would
// start from them, so a game's transcript would hang on the games run
// before it in the same process.
class GameTranscript : public testing_support::DemoSeasonSuite {
 protected:
  void SetUp() override { MakeDemoRoot("tvr_game_transcript", 11); }
  void TearDown() override { TearDownTestSuite(); }

  // What one game told and left.
  struct Told {
    TranscriptScreen screen;
    std::string boxScore;
    std::vector<AcceptedEntry> entries;  // the streams a half-inning, the box score, the state, the files
    std::string teams;                   // "VISITORS at HOME"
  };

  // Plays the game of `c` told with the computer managing both sides unless
  // its settings say otherwise.
  static void PlayTold(const GameCase& c, Told& out) {
    demo::PrepareScheduledGame(Root(), c.leagueSeasonCode, c.gameNumber, 1);
    GameState prepared;
    LoadGameState(prepared, Root());
    prepared.VisitorComputerManaged = prepared.HomeComputerManaged = true;
    prepared.VisitorSemiComputer = prepared.HomeSemiComputer = false;
    prepared.VisitorManualDice = prepared.HomeManualDice = false;
    prepared.ManualChartsOn = false;
    prepared.AnnouncerTextOn = true;
    prepared.SettingsAnswered = 1;
    if (c.settings) c.settings(prepared);
    SaveGameState(prepared, Root());
    WritePlaySpeed(Root(), c.announcerSpeed, c.chartSpeed);

    testing_support::HeadlessGameOn<TranscriptScreen> told(Root(), c.seed);
    Game& g = told.g;
    told.screen.state = &g.state;
    told.screen.person = c.person;
    LoopStep step = PrepareGame(g);
    ASSERT_FALSE(IsQuickPlay(g));
    const fs::path season = g.seasonFolder;
    out.teams = TrimBlanks(g.state.VisitorTeamName) + " at " + TrimBlanks(g.state.HomeTeamName);
    const auto before = FilePrints(season);
    for (int guard = 0; guard < 100000; ++guard) {
      if (step == LoopStep::ProgramEnds || step == LoopStep::GameOverInMenu || step == LoopStep::CloseRequested) break;
      step = RunLoopStep(g, step);
    }
    ASSERT_EQ(step, LoopStep::ProgramEnds) << c.name;
    out.boxScore = BoxScorePageText(RenderBoxScore(g));

    std::vector<AcceptedEntry>& entries = out.entries;
    // Each stream a half-inning.
    for (int s = 0; s < TranscriptScreen::kStreams; ++s) {
      std::map<std::string, std::pair<uint32_t, int>> halves;
      for (const auto& e : told.screen.streams[s]) {
        auto& [print, count] = halves[e.half];
        print = Fingerprint(e.text + "\n", print);
        ++count;
      }
      for (const auto& [half, pc] : halves)
        entries.emplace_back(std::string("screen/") + TranscriptScreen::kStreamNames[s] + "/" + half,
                             FingerprintText(pc.first) + ":" + std::to_string(pc.second));
    }
    entries.emplace_back("end/box score", FingerprintText(Fingerprint(out.boxScore)));
    std::string launched;
    for (const std::string& program : told.launcher.launched) launched += program + ",";
    entries.emplace_back("end/programs started", launched.empty() ? "-" : launched);
    GameState saved;
    LoadGameState(saved, Root());
    AddStateEntries(saved, "state/", entries);
    // The files the game wrote or changed.
    for (const auto& [file, print] : FilePrints(season)) {
      const auto it = before.find(file);
      if (it == before.end() || it->second != print) entries.emplace_back("files/" + file, FingerprintText(print));
    }
    out.screen = std::move(told.screen);
  }

  // Everything a game told, to set beside a run of the accepted tree.
  static std::string TranscriptText(const Told& told) {
    std::string all;
    for (int s = 0; s < TranscriptScreen::kStreams; ++s)
      for (const auto& e : told.screen.streams[s])
        all += std::string(TranscriptScreen::kStreamNames[s]) + " " + e.half + " " + e.text + "\n";
    return all + "box score\n" + told.boxScore;
  }
  // Written only for a run that failed, to be looked at.
  static std::string DumpTranscript(const std::string& name, const std::string& text) {
    const fs::path dump = fs::temp_directory_path() / ("tvr_transcript_" + name + ".txt");
    WriteFileWhole(dump, text, false);
    return dump.string();
  }

  // Plays the game told and holds what it told against its accepted copies:
  // the narration and box score whole, the rest by half-innings.
  void PlayAndCompare(const GameCase& c) {
    Told told;
    PlayTold(c, told);
    if (HasFatalFailure()) return;
    const std::string folder = std::string("game/loop/testdata/transcripts/") + c.name;
    const std::string narration = NarrationText(told.screen, told.boxScore);
    const std::string narrationFile = folder + ".txt";
    if (testing_support::UpdatingAcceptedCopies()) {
      testing_support::WriteAcceptedCopy(narrationFile, narration);
    } else {
      std::string accepted;
      ASSERT_TRUE(testing_support::ReadSourceFile(narrationFile, accepted))
          << narrationFile << " is missing; run with TVR_UPDATE_GOLDEN=1 to make it";
      EXPECT_TRUE(accepted == narration) << c.name << ": the narration or the box score differs from " << narrationFile
                                         << "; " << FirstDifference(accepted, narration);
    }
    testing_support::ExpectAcceptedCopies(folder + ".prints", told.entries,
                                          std::string("the game told, ") + c.name + " (" + told.teams + ")");
    if (HasFailure())
      ADD_FAILURE() << "everything this run told is in " << DumpTranscript(c.name, TranscriptText(told));
  }

  // Several games in a row on the root, each held by one fingerprint a
  // stream and one for each of its ends (box score, state, files), all in
  // one accepted copy `name`.prints.
  void PlaySeriesAndCompare(const std::string& name, const std::vector<GameCase>& games) {
    std::vector<AcceptedEntry> entries;
    std::vector<std::pair<std::string, std::string>> dumps;
    for (const GameCase& c : games) {
      Told told;
      PlayTold(c, told);
      if (HasFatalFailure()) return;
      std::map<std::string, std::pair<uint32_t, int>> groups;
      for (const auto& [entryName, value] : told.entries) {
        const size_t cut = entryName.rfind('/');
        std::string group = entryName.substr(0, cut);
        if (group.rfind("files", 0) == 0) group = "files";
        auto& [print, count] = groups[group];
        print = Fingerprint(entryName + "=" + value + "\n", print);
        ++count;
      }
      for (const auto& [group, pc] : groups)
        entries.emplace_back(std::string(c.name) + "/" + group,
                             FingerprintText(pc.first) + ":" + std::to_string(pc.second));
      entries.emplace_back(std::string(c.name) + "/teams", FingerprintText(Fingerprint(told.teams)));
      dumps.emplace_back(c.name, TranscriptText(told));
    }
    testing_support::ExpectAcceptedCopies("game/loop/testdata/transcripts/" + name + ".prints", entries,
                                          "the games told, " + name);
    if (HasFailure()) {
      std::string all;
      for (const auto& [game, text] : dumps) all += "\n  " + DumpTranscript(game, text);
      ADD_FAILURE() << "everything these games told is in" << all;
    }
  }
};

// Both sides managed by the computer, the display as it comes.
TEST_F(GameTranscript, ComputerManagersOfTheNineties) {
  PlayAndCompare({"nineties_computer", 1, 1, 101, 500, 300, {}});
}

TEST_F(GameTranscript, ComputerManagersWithParkEffectsAndHomeRunCharts) {
  PlayAndCompare({"seventies_park_charts", 15, 3, 202, 700, 400, [](GameState& s) {
                    s.ParkEffectsOn = true;
                    s.HomerunLocatorChartsOn = true;
                    s.HomerunRerollOn = true;
                    s.AbbreviationChartOn = true;
                    s.DiceAnimationOn = true;
                  }});
}

TEST_F(GameTranscript, SemiComputerManagersWithAutomaticSteals) {
  PlayAndCompare({"fifties_semi_computer", 22, 5, 303, 500, 300, [](GameState& s) {
                    s.VisitorComputerManaged = s.HomeComputerManaged = false;
                    s.VisitorSemiComputer = s.HomeSemiComputer = true;
                    s.PitcherDieOffFlipCardOn = true;
                    s.AutoStealFull = true;
                  }});
}

TEST_F(GameTranscript, OneSideByHandTheOtherByTheComputer) {
  PlayAndCompare({"nineties_one_side_by_hand", 1, 7, 404, 500, 300, [](GameState& s) {
                    s.HomeComputerManaged = false;
                    s.AutoStealMinimal = true;
                    s.HidePlayerCardsOn = true;
                    s.OutOfTownScoreboardOn = true;
                  }});
}

TEST_F(GameTranscript, ManualChartsAndTheTypewriter) {
  PlayAndCompare({"seventies_manual_charts", 15, 9, 505, 500, 300, [](GameState& s) {
                    s.ManualChartsOn = true;
                    s.TypewriterMode = true;
                    s.NormalPlayDefault = true;
                  }});
}

TEST_F(GameTranscript, BothSidesByHand) {
  PlayAndCompare({"fifties_by_hand", 22, 11, 606, 500, 300, [](GameState& s) {
                    s.VisitorComputerManaged = s.HomeComputerManaged = false;
                    s.ParkEffectsOn = true;
                  }});
}

// The settings the series go through, one a game in turn.
void SeriesSettings(GameState& s, int turn) {
  switch (turn % 6) {
    case 0:
      break;
    case 1:
      s.ParkEffectsOn = s.HomerunLocatorChartsOn = s.HomerunRerollOn = true;
      break;
    case 2:
      s.VisitorComputerManaged = s.HomeComputerManaged = false;
      s.VisitorSemiComputer = s.HomeSemiComputer = true;
      s.AutoStealFull = true;
      break;
    case 3:
      s.HomeComputerManaged = false;
      s.AutoStealMinimal = s.PitcherDieOffFlipCardOn = true;
      break;
    case 4:
      s.VisitorComputerManaged = s.HomeComputerManaged = false;
      s.ManualChartsOn = s.AbbreviationChartOn = true;
      break;
    case 5:
      s.ParkEffectsOn = s.DiceAnimationOn = s.HidePlayerCardsOn = true;
      break;
  }
}

// `count` games of the season `code` from game `first` on, every third
// game of the schedule, seeded from `seed`.
std::vector<GameCase> Series(const std::string& label, int code, int first, int count, uint64_t seed) {
  static std::vector<std::string> names;  // the cases keep pointers to their names
  std::vector<GameCase> games;
  for (int i = 0; i < count; ++i) {
    names.push_back(label + "_" + std::to_string(i + 1));
    const int turn = i + static_cast<int>(seed % 6);
    games.push_back({nullptr, code, first + 3 * i, seed + static_cast<uint64_t>(i), 500, 300,
                     [turn](GameState& s) { SeriesSettings(s, turn); }});
  }
  for (int i = 0; i < count; ++i) games[static_cast<size_t>(i)].name = names[names.size() - count + i].c_str();
  return games;
}

// A person at both panels chooses, in turn, every play the panels offer:
// hit and run, bunts, steals, run on contact, the infield and corners in, an
// intentional walk.
TEST_F(GameTranscript, PersonsAtBothPanelsChooseEveryKindOfPlay) {
  std::vector<GameCase> games;
  static const char* kNames[] = {"persons_1", "persons_2", "persons_3", "persons_4", "persons_5"};
  const int codes[] = {2, 15, 21, 1, 16};
  for (int i = 0; i < 5; ++i)
    games.push_back({kNames[i], codes[i], 20 + i, 7007 + static_cast<uint64_t>(i), 500, 300,
                     [i](GameState& s) {
                       s.VisitorComputerManaged = s.HomeComputerManaged = false;
                       s.ParkEffectsOn = i % 2 == 0;
                     },
                     true});
  PlaySeriesAndCompare("persons", games);
}

// Series of whole games of each league of the three seasons: more kinds of
// play and narration than the single games above reach, each game held by a
// few fingerprints.
TEST_F(GameTranscript, SeriesOfTheAmericanLeague1995) {
  PlaySeriesAndCompare("al1995", Series("al1995", 1, 13, 6, 1001));
}
TEST_F(GameTranscript, SeriesOfTheNationalLeague1995) {
  PlaySeriesAndCompare("nl1995", Series("nl1995", 2, 2, 6, 2002));
}
TEST_F(GameTranscript, SeriesOfTheAmericanLeague1977) {
  PlaySeriesAndCompare("al1977", Series("al1977", 15, 14, 6, 3003));
}
TEST_F(GameTranscript, SeriesOfTheNationalLeague1977) {
  PlaySeriesAndCompare("nl1977", Series("nl1977", 16, 4, 6, 4004));
}
TEST_F(GameTranscript, SeriesOfTheNationalLeague1956) {
  PlaySeriesAndCompare("nl1956", Series("nl1956", 21, 5, 6, 5005));
}
TEST_F(GameTranscript, SeriesOfTheAmericanLeague1956) {
  PlaySeriesAndCompare("al1956", Series("al1956", 22, 16, 6, 6006));
}

}  // namespace
}  // namespace tvr
