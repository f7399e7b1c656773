// The steps every wild play is made of.

#include "game/plays/wild_plays.h"

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/phrase_objects.h"
#include "game/engine/runners.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/card_result.h"

namespace tvr::wild {

// Wraps the engine's scoring, out, dice and announcer calls into small steps that the wild plays
// string together. Text passes a display check first, while runs, outs, errors and statistics
// change the shared GameState whether or not anything is shown. Phrases fetches numbered lines
// from one lazily made library object, so names set on it carry over to later lines of the same
// play.
bool Telling(const Game& g) { return !IsQuickPlay(g) && !g.state.OutOfTownFlag; }

void Line(Game& g, const std::string& line) {
  if (Telling(g)) g.screen.WriteAnnouncerLine(line);
}

void LineOf(Game& g, const std::string& lineupName, std::string_view text) {
  if (Telling(g)) g.screen.WriteAnnouncerLine(Surname(lineupName) + std::string(text));
}

void SayOf(Game& g, const std::string& lineupName, std::string_view text) {
  if (!IsQuickPlay(g)) g.screen.WriteAnnouncerLine(Surname(lineupName) + std::string(text));
}

std::string Batter(const Game& g) { return BatterAtPlate(g); }

void Open(Game& g, float endurance) {
  GameState& s = g.state;
  UpdateBaseState(g);
  Fielding(s, sides::PitcherEndurance) -= endurance;
  s.CurrentBatterName = Batter(g);
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.CurrentBatterName).size());
}

void Code(Game& g, std::string_view code) { RecordScoreSheetCode(g, code, 0); }

void CreditSingle(Game& g) {
  Batting(g.state, sides::Hits) += 1;
  AddBatterSingle(g);
  AddPitcherSingleAllowed(g);
}

void CreditDouble(Game& g) {
  Batting(g.state, sides::Hits) += 1;
  AddBatterDouble(g);
  AddPitcherDoubleAllowed(g);
}

void Run(Game& g, const std::string& runner, bool runBattedIn) {
  ScoreRun(g, runner, runBattedIn, 0);
  g.state.CurrentBatterName = Batter(g);
}

// ChargeFieldingError takes no position, so FielderPosition[0] must be set before it. Setting it
// here also keeps the charge independent of SayFielder, which leaves the position alone when lines
// are not told.
void CountError(Game& g, int16_t position) {
  GameState& s = g.state;
  Fielding(s, sides::Errors) += 1;
  s.FielderPosition[0] = position;
  ChargeFieldingError(g);
}

bool GameEnded(Game& g) {
  CheckGameOver(g);
  return g.state.GameOver == 1;
}

// Raises Outs without checking for the end of the inning, so callers need fewer than two out: with
// one out this makes two, and RecordOut then takes the third.
void FirstOutOfDoublePlay(Game& g) {
  g.state.Outs += 1;
  AddPitcherOut(g);
}

void TakeBackAtBat(Game& g) {
  RemoveBatterAtBat(g);
  g.state.CurrentBatterName = Batter(g);
}

// No wrap-around is applied here: slot 1 becomes 0.
void SameBatterAgain(Game& g, Side side) { Of(g.state, side, sides::BattingSlot) -= 1; }

void RollDecisionDieForWildPlay(Game& g) {
  if (Telling(g) && BattingSideRollsByHand(g)) {
    RollDecisionDieForChart(g);
  } else {
    RollDecisionDieAuto(g);
  }
}

void NameFielder(Game& g, int16_t position) {
  g.state.FielderPosition[0] = position;
  LoadFielderName(g);
}

Phrases::Phrases(Game& g, Told when) : g_(g), when_(when) {}

Phrases::~Phrases() = default;

bool Phrases::IsTold() const { return when_ == Told::WhenShown ? !IsQuickPlay(g_) : Telling(g_); }

ClsNRT2* Phrases::Object() {
  // If creation yields null, nothing is cached and the next call tries again.
  if (object_ == nullptr) object_ = CreatePhraseObject<ClsNRT2>(g_);
  return object_.get();
}

void Phrases::Say(std::initializer_list<int16_t> indices, std::string_view fill) {
  if (!IsTold()) return;
  for (int16_t index : indices) {
    ClsNRT2* phrases = Object();
    // Without the library object the remaining indices are dropped, but the play itself carries
    // on.
    if (phrases == nullptr) return;
    std::string text;
    const PhraseStatus status = phrases->WildPlays(index, fill, text);
    WritePhraseLine(g_, status, text);
  }
}

void Phrases::SayFielder(std::initializer_list<int16_t> indices, int16_t position) {
  if (!IsTold()) return;
  // Must come before Say, because the fill is read from the FielderName loaded here.
  NameFielder(g_, position);
  Say(indices, g_.state.FielderName);
}

// Call this before the Say whose line names the second player.
void Phrases::Player2(std::string_view lineupName) {
  if (IsTold() && Object() != nullptr) Object()->Player2(lineupName);
}

void Phrases::Fielder2(std::string_view name) {
  if (IsTold() && Object() != nullptr) Object()->Fielder2(name);
}

}  // namespace tvr::wild
