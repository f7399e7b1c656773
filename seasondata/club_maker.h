#pragma once
// The club maker of the demo season: invents the players of one club and
// writes every file of the club's folder: the roster, the team statistics
// file, each player's statistics file, his hitter cards (and a pitcher's
// pitcher cards) for both hands of the opponent, and the two lineup files.
//
// Each player gets a season line drawn around his league's real rates of the
// year and ratings that fit it. His card cells follow that line: against a
// pitcher of the league's average card, with the league's flip cards, a
// card's hits that stand, its walks and strikeouts come out at the line's
// rates. A league of these cards therefore plays close to the real league.
//
// Generation and writing are separate: GenerateClub is pure (no files), so
// tests can look at many clubs; MakeClub generates and writes one.

#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/player_files.h"
#include "common/process/random_source.h"
#include "seasondata/flip_card_tables.h"
#include "seasondata/names.h"

namespace tvr::demo {

struct ClubSpec {
  int leagueSeasonCode;
  std::string clubName;
  std::filesystem::path folder;
  bool designatedHitter;
  // The file stems of the players already made in the season folder: every
  // player of a season has files of his own name (the statistics export puts
  // a season's players side by side). Null: this club alone.
  std::set<std::string>* seasonStems = nullptr;
};

// Writes every file of one club into spec.folder (created by the caller).
void MakeClub(const ClubSpec& spec, RandomSource& rng);

// MakeFlipCardTables (flip_card_tables.h) writes the card tables that these
// cards are played with: FlipCardHitting, FlipCardFielding, Results1..3.

// ------------------------------------------------------- season lines

// The chances of the events of one plate appearance. Walks stand for walks
// and hit batsmen together; the rest of the plate appearances are outs.
struct EventRates {
  double walk = 0;
  double single = 0;
  double dbl = 0;
  double triple = 0;
  double homeRun = 0;
  double strikeout = 0;

  double Hits() const { return single + dbl + triple + homeRun; }
  double Outs() const { return 1.0 - walk - Hits() - strikeout; }
  double AtBatShare() const { return 1.0 - walk; }
  double Average() const { return Hits() / AtBatShare(); }
  double OnBase() const { return walk + Hits(); }
  double Slugging() const { return (single + 2 * dbl + 3 * triple + 4 * homeRun) / AtBatShare(); }
};

// What the players of a league-season are drawn around.
struct LeagueTargets {
  EventRates league;           // the league as a whole, pitchers batting included
  EventRates positionPlayers;  // the league without its pitchers' plate appearances
  EventRates pitchers;         // pitchers batting
  double pitcherShare = 0;     // share of the league's at-bats taken by pitchers
  double atBatsPerGame = 0;    // per team game
  int seasonGames = 0;
};

LeagueTargets LeagueTargetsOf(int leagueSeasonCode);

// ------------------------------------------------------- card model

// Share of plate appearances taken with a runner in scoring position; the
// grades with a scoring-position limit apply there.
inline constexpr double kScoringPositionShare = 0.27;
// How many of the seven numbers -3..3 the HIT column of the league's average
// pitcher card answers: the pitcher's die turns that share of the hits it
// decides into the card's outs.
inline constexpr int kReferenceHitColumnEntries = 4;

// The chance that a hit on a hitter card stands against the league's
// average pitcher card: through the batter's grade text, the flip card's
// number and the pitcher's die (a range check on the die's R face).
double HitStandChance(float grade, int16_t gradeAdjustment, bool runnersInScoringPosition);
// Weighted by kScoringPositionShare.
double HitStandChance(float grade, int16_t gradeAdjustment);

// The event a card cell number stands for, for the cells the maker writes.
enum class CellEvent { Walk, Single, Double, Triple, HomeRun, Strikeout, Out, HitByPitch, Unknown };
// The event of a stored or trimmed hitter card cell (" 23- 300" gives Walk).
CellEvent CellEventOf(std::string_view cell);

// The chances a hitter card implies against the league's average pitcher:
// its cells, each 1/36, the hits scaled by the grade's stand chance; its
// hit-by-pitch cells stand as hits do and count among the walks.
EventRates ExpectedCardRates(const HitterCard& card);

// Whole cell counts for the expected cells of each kind of a card: each kind
// is its expectation rounded down or up by a draw of its own, so that over
// many cards it comes out at its expectation, and its count moves only with
// its own expectation. (Rounded together, by one offset for all the kinds,
// a lean of one kind would move the rare cells of every other: the hit
// batsmen, triples and home runs of a league would follow its singles.)
// Should the counts pass `limit` together, the kinds rounded up most give a
// cell back.
std::vector<int> RoundCellCounts(const std::vector<double>& expected, int limit, RandomSource& rng);

// ------------------------------------------------------- made club

enum class Bats { Left, Right, Both };

struct MadeHitter {
  PersonName name;
  std::string code;
  bool pitcher = false;                // the batting record of one of the pitchers
  bool regular = false;                // in the lineups
  std::array<int16_t, 5> positions{};  // 1..4 used; 1 pitcher .. 9 right fielder
  bool designatedHitter = false;       // the lineups' designated hitter
  Bats bats = Bats::Right;
  std::string throws = "R";
  int atBats = 0;     // season at-bats, both hands
  EventRates season;  // the season line his two cards play, per plate appearance
  HitterCard vsLeft;  // against left-handed pitchers
  HitterCard vsRight;
};

enum class PitcherRole { Starter, Closer, SetupRight, SetupLeft, Middle, Long };

struct MadePitcher {
  std::string code;
  std::string throws;  // "L" or "R"
  PitcherRole role = PitcherRole::Starter;
  int rank = 1;  // starter rank, or rank in the relief role
  int16_t starterFatigue = 0;
  int hitColumnEntries = 0;  // how many pitcher's-die numbers the HIT column answers
  PitcherCard vsLeft;        // against left-handed batters
  PitcherCard vsRight;
};

struct LineupSlot {
  std::string code;      // empty for an empty slot
  int16_t position = 0;  // 2..9, 0 for the designated hitter
};

struct MadeClub {
  ClubSpec spec;
  std::vector<MadeHitter> hitters;    // position players, then the pitchers' batting records
  std::vector<MadePitcher> pitchers;  // starters by rank, then the bullpen
  std::array<LineupSlot, 9> lineupVsLeft;
  std::array<LineupSlot, 9> lineupVsRight;
  Roster roster;
};

// The club's players, cards, roster and lineups, without writing anything.
MadeClub GenerateClub(const ClubSpec& spec, RandomSource& rng);

// Writes a generated club into its folder.
void WriteClub(const MadeClub& club);

}  // namespace tvr::demo
