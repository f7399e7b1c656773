#include "statistics/posting/pitching_decisions.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "common/formats/number_format.h"
#include "statistics/leaders/innings.h"
#include "statistics/posting/record_counts.h"

namespace tvr::stats {

namespace {

// The line score is read for at most 30 innings (60 half-innings), however
// far the game's inning value goes.
constexpr int kMaxInnings = 30;
constexpr int kMaxListedPitchers = 15;

// Half-inning 2k-1 is the visitors' turn at bat in inning k, 2k the home side's.
struct HalfInnings {
  std::array<int, 2 * kMaxInnings + 1> runs{};
  int last = 0;  // 2F: the last half-inning read

  int RunsOf(Side side, int inning) const {
    if (inning < 1 || inning > kMaxInnings) return 0;
    return runs[2 * inning - (side == Side::Visitors ? 1 : 0)];
  }
  // The side's runs of innings 1..innings.
  int Through(Side side, int innings) const {
    int sum = 0;
    for (int k = 1; k <= std::min(innings, kMaxInnings); ++k) sum += RunsOf(side, k);
    return sum;
  }
};

HalfInnings ReadHalfInnings(const GameState& s) {
  HalfInnings h;
  const int innings = std::clamp(static_cast<int>(std::trunc(s.InningValue)) + 1, 0, kMaxInnings);
  for (int k = 1; k <= innings; ++k) {
    h.runs[2 * k - 1] = s.VisitorLineScore[k];
    h.runs[2 * k] = s.HomeLineScore[k];
  }
  h.last = 2 * innings;
  return h;
}

// Adds half-innings first..last to the two totals by whose turn each is and
// asks `keeps` after every one; `keeps` must hold before the first too.
template <class Keeps>
bool HoldsThrough(const HalfInnings& h, Side side, int own, int opp, int first, Keeps keeps) {
  if (!keeps(own, opp)) return false;
  for (int half = first; half <= h.last; ++half) {
    const bool visitorsHalf = half % 2 == 1;
    (visitorsHalf == (side == Side::Visitors) ? own : opp) += h.runs[half];
    if (!keeps(own, opp)) return false;
  }
  return true;
}

bool HoldsLead(const HalfInnings& h, Side side, int own, int opp, int first) {
  return HoldsThrough(h, side, own, opp, first, [](int a, int b) { return a > b; });
}

bool StaysBehind(const HalfInnings& h, Side side, int own, int opp, int first) {
  return HoldsThrough(h, side, own, opp, first, [](int a, int b) { return a < b; });
}

int ListedCount(const GameState& s, Side side) {
  return std::clamp<int>(Of(s, side, sides::PitchersUsedCount), 0, kMaxListedPitchers);
}

std::string_view PlaceholderOf(Side side) { return side == Side::Visitors ? kVisitorPlaceholder : kHomePlaceholder; }

// Walks the side's pitchers in order with the innings each stint ends in.
// `test(j, record, ip, lastInning)` ends the walk when it answers true.
template <class Test>
std::optional<int> WalkPitchers(GameState& s, Side side, const PitcherRecordLookup& lookup, Test test) {
  auto& list = Of(s, side, sides::PitchersUsed);
  float before = 0;
  for (int j = 1; j <= ListedCount(s, side); ++j) {
    // A starter listed again must neither lengthen the innings nor add runs.
    if (j >= 2 && list[j] == list[1]) list[j] = std::string(PlaceholderOf(side));
    const PitchingRecord& record = lookup(side, list[j]);
    const float ip = RoundInningsPitched(record.GameInningsPitched);
    // A stint ending after two outs of an inning counts that inning.
    const int lastInning = static_cast<int>(RoundHalfEven(before + ip));
    before = RoundInningsPitched(before + ip);
    if (test(j, record, ip, lastInning)) return j;
  }
  return std::nullopt;
}

std::optional<int> FindWinner(GameState& s, Side side, const HalfInnings& h, const PitcherRecordLookup& lookup) {
  const auto& pinchHitFlags = Of(s, side, sides::PitcherPinchHitFlags);
  return WalkPitchers(s, side, lookup, [&](int j, const PitchingRecord&, float ip, int n) {
    // The starter needs five full innings; relievers have no minimum.
    if (j == 1 && ip < 5.0f) return false;
    const int own = h.Through(side, n);
    const int opp = h.Through(OtherSide(side), n);
    // A visiting pitcher batted for left during his side's next turn at bat,
    // whose runs count for him. A home pitcher's innings already cover it.
    if (side == Side::Visitors && pinchHitFlags[j] &&
        HoldsLead(h, side, own + h.RunsOf(Side::Visitors, n + 1), opp, 2 * n + 2))
      return true;
    return HoldsLead(h, side, own, opp, 2 * n + 1);
  });
}

std::optional<int> FindLoser(GameState& s, Side side, const HalfInnings& h, const PitcherRecordLookup& lookup) {
  int charged = 0;
  return WalkPitchers(s, side, lookup, [&](int, const PitchingRecord& record, float, int n) {
    // The runs charged so far are a floor for the opponent: they cover runs of
    // an inning his whole-inning count leaves out.
    charged += record.GameRunsAllowed;
    const int opp = std::max(h.Through(OtherSide(side), n), charged);
    return StaysBehind(h, side, h.Through(side, n), opp, 2 * n + 1);
  });
}

std::optional<int> FindSaver(GameState& s, Side side, int winner, int16_t leagueSeasonCode,
                             const PitcherRecordLookup& lookup) {
  if (side == Side::Home && HomeNotAheadAfterEight(s)) return std::nullopt;
  const auto& list = Of(s, side, sides::PitchersUsed);
  const int n = ListedCount(s, side);
  if (n <= 1 || list[n] == list[winner]) return std::nullopt;
  const PitchingRecord& closer = lookup(side, list[n]);
  const int lead = side == Side::Home ? closer.EntryHomeRuns - closer.EntryVisitorRuns
                                      : closer.EntryVisitorRuns - closer.EntryHomeRuns;
  if (!EarnsSave(leagueSeasonCode, lead, RoundInningsPitched(closer.GameInningsPitched), closer.EntryBaseState))
    return std::nullopt;
  return n;
}

// The seasons whose save needs only a lead when the reliever entered.
constexpr int16_t kLeadOnlySaveSeasons[] = {5, 6, 9, 10, 11, 12, 19, 20, 21, 22};

struct SaveRule {
  int minLead, maxLead;
  float minInnings;
  int16_t minBase, maxBase;  // base states 0 empty, 1..3 one runner, 4..6 two, 7 loaded
};
constexpr SaveRule kSaveRules[] = {
    {1, 3, 1.0f, 0, 7},        // a lead of up to three, one inning or more
    {1, INT_MAX, 3.0f, 0, 7},  // any lead, three innings or more
    {1, 2, 0.0f, 0, 0},        // up to two, bases empty
    {1, 3, 0.0f, 1, 7},        // up to three, a runner on
    {1, 4, 0.0f, 4, 7},        // up to four, two or three runners on
    {1, 5, 0.0f, 7, 7},        // up to five, bases loaded
};

}  // namespace

bool HomeNotAheadAfterEight(const GameState& s) {
  int visitors = 0;
  int home = 0;
  for (int k = 1; k <= 8; ++k) {
    visitors += s.VisitorLineScore[k];
    home += s.HomeLineScore[k];
  }
  return visitors >= home;
}

bool EarnsSave(int16_t leagueSeasonCode, int lead, float inningsPitched, int16_t baseState) {
  if (std::ranges::find(kLeadOnlySaveSeasons, leagueSeasonCode) != std::end(kLeadOnlySaveSeasons)) return lead >= 1;
  return std::ranges::any_of(kSaveRules, [&](const SaveRule& r) {
    return lead >= r.minLead && lead <= r.maxLead && inningsPitched >= r.minInnings && baseState >= r.minBase &&
           baseState <= r.maxBase;
  });
}

PitchingDecisions DecidePitchers(GameState& s, int16_t leagueSeasonCode, const PitcherRecordLookup& lookup) {
  const HalfInnings h = ReadHalfInnings(s);
  PitchingDecisions d;
  auto decideSide = [&](Side side) {
    if (auto w = FindWinner(s, side, h, lookup)) {
      d.winner = DecisionPick{side, *w};
      if (auto saver = FindSaver(s, side, *w, leagueSeasonCode, lookup)) d.saver = DecisionPick{side, *saver};
      return true;
    }
    if (auto l = FindLoser(s, side, h, lookup)) {
      d.loser = DecisionPick{side, *l};
      return true;
    }
    return false;
  };
  // Without a decision for the visitors the home side is not decided either.
  if (decideSide(Side::Visitors)) decideSide(Side::Home);
  return d;
}

PitchingDecisions DecidePitchingRecords(StatsProgram& p, SeasonFileSet& files, StatsMode mode) {
  GameState& s = p.handOff;
  auto pitcher = [&](Side side, const std::string& name) -> PitchingRecord& {
    return files.Pitching(Of(s, side, sides::TeamName), name);
  };
  const PitchingDecisions d =
      DecidePitchers(s, p.LeagueSeasonCode,
                     [&](Side side, const std::string& name) -> const PitchingRecord& { return pitcher(side, name); });
  const bool posting = mode == StatsMode::Post;
  PitchersOfRecord& texts = p.pitchersOfRecord;
  auto nameOf = [&](const DecisionPick& pick) { return Of(s, pick.side, sides::PitchersUsed)[pick.index]; };

  if (d.winner) {
    PitchingRecord& r = pitcher(d.winner->side, nameOf(*d.winner));
    texts.WinningPitcher = nameOf(*d.winner);
    texts.WinningPitcherRecord = "(W " + std::to_string(r.SeasonWins + 1) + "-" + std::to_string(r.SeasonLosses) + ")";
    if (posting) {
      CountOne(r.SeasonWins, "wins");
      if (ListedCount(s, d.winner->side) == 1) {
        CountOne(r.CompleteGames, "complete games");
        if (Runs(s, OtherSide(d.winner->side)) == 0) CountOne(r.Shutouts, "shutouts");
      }
    }
  }
  if (d.saver) {
    PitchingRecord& r = pitcher(d.saver->side, nameOf(*d.saver));
    texts.SavingPitcher = nameOf(*d.saver);
    texts.SavingPitcherRecord = "(S " + std::to_string(r.SeasonSaves + 1) + ")";
    if (posting) CountOne(r.SeasonSaves, "saves");
  }
  if (d.loser) {
    PitchingRecord& r = pitcher(d.loser->side, nameOf(*d.loser));
    texts.LosingPitcher = nameOf(*d.loser);
    texts.LosingPitcherRecord = "(L " + std::to_string(r.SeasonWins) + "-" + std::to_string(r.SeasonLosses + 1) + ")";
    if (posting) {
      CountOne(r.SeasonLosses, "losses");
      // The losing side's lone pitcher went the distance.
      const bool completeGame = (ListedCount(s, Side::Home) == 1 && Runs(s, Side::Visitors) > Runs(s, Side::Home)) ||
                                (ListedCount(s, Side::Visitors) == 1 && Runs(s, Side::Home) > Runs(s, Side::Visitors));
      if (completeGame) CountOne(r.CompleteGames, "complete games");
    }
  }
  return d;
}

}  // namespace tvr::stats
