/*
 * Turns season records of hitters, pitchers and clubs into the texts of edit boxes and puts edited
 * texts back into the records. A load finds the player on the club's roster, reads the record and
 * formats it; a save finds the player again, rereads the record, applies the boxes and writes it.
 * Some boxes hold derived figures, so the two directions must stay exact opposites. Boxes are
 * known by position alone, and a box that cannot be stored refuses the whole save with a message.
 */
#include "boardgame/scorvex/season_editor.h"

#include <functional>

#include "boardgame/scorvex/entry_text.h"
#include "common/storage/file_io.h"

namespace tvr::board {

namespace fs = std::filesystem;

// The order here is the order of the boxes. HitterSeasonBoxes fills them and
// ApplyHitterSeasonBoxes reads them in the same order, so a box added or moved in one place has to
// be changed in all three.
const std::array<const char*, kHitterSeasonBoxes> kHitterSeasonCaptions = {
    "AB", "R", "H", "RBI", "2B", "3B", "HR", "BB", "SO", "SB", "CS", "E", "HBP", "PB", "G"};
// IP has to stay first: ApplyPitcherSeasonBoxes reads that box on its own and the others as counts
// from position 1 on.
const std::array<const char*, kPitcherSeasonBoxes> kPitcherSeasonCaptions = {
    "IP",       "H",  "ER", "R", "BB", "SO", "2B", "3B", "HR's", "Wins", "Losses", "Saves", "Complete Games",
    "Shutouts", "WP", "GS", "G"};
const std::array<const char*, kTeamSeasonBoxes> kTeamSeasonCaptions = {"Wins", "Losses", "LOB", "DP"};

namespace {

std::string Num(int n) { return std::to_string(n); }

// The boxes read as 16-bit numbers, or the first that cannot be.
template <size_t N>
std::string ReadCounts(const std::array<std::string, N>& boxes, const std::array<const char*, N>& captions,
                       size_t first, std::array<int16_t, N>& out) {
  // Boxes before `first` are not read and their places in `out` keep what the caller put there. On
  // a refusal `out` may be partly filled, so callers return before using it.
  for (size_t i = first; i < N; ++i) {
    const auto n = EntryCount(boxes[i]);
    if (!n)
      return "The " + std::string(captions[i]) + " box (\"" + boxes[i] +
             "\") holds a number that cannot be stored; nothing was saved.";
    out[i] = *n;
  }
  return "";
}

// A derived total that must fit its 16-bit field.
std::optional<int16_t> Fits(int value) {
  // The sum is made as an int and checked before it is narrowed: 32760 + 10 gives 32770, which is
  // refused instead of wrapping to a negative number.
  if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(value);
}

std::string FewerHits(int hits, int extraBaseHits) {
  return "H (" + Num(hits) + ") is fewer than 2B + 3B + HR (" + Num(extraBaseHits) +
         "), which would leave a negative number of singles; nothing was saved.";
}

Roster RosterOf(const fs::path& season, const std::string& team) {
  return ReadRoster(PlayerFileName(season, team, TeamFile::Roster));
}

}  // namespace

// ------------------------------------------------------------- boxes

HitterSeasonTexts HitterSeasonBoxes(const BattingRecord& b) {
  // Stored at bats include walks and the box shows them without: 100 stored with 10 walks shows
  // 90. Hits have no field of their own and are added up from singles, doubles, triples and home
  // runs.
  return {Num(b.SeasonAtBats - b.SeasonWalks),
          Num(b.SeasonRunsScored),
          Num(b.SeasonSingles + b.SeasonDoubles + b.SeasonTriples + b.SeasonHomeRuns),
          Num(b.SeasonRunsBattedIn),
          Num(b.SeasonDoubles),
          Num(b.SeasonTriples),
          Num(b.SeasonHomeRuns),
          Num(b.SeasonWalks),
          Num(b.SeasonStrikeouts),
          Num(b.SeasonStolenBases),
          Num(b.SeasonCaughtStealing),
          Num(b.SeasonErrors),
          Num(b.SeasonHitByPitch),
          Num(b.SeasonPassedBalls),
          Num(b.GamesPlayed)};
}

// Returns an empty text when the boxes were applied, otherwise the reason. All checks come before
// the first change to `b`, so a refused edit leaves it as it was.
std::string ApplyHitterSeasonBoxes(const HitterSeasonTexts& boxes, BattingRecord& b) {
  std::array<int16_t, kHitterSeasonBoxes> v{};
  if (std::string why = ReadCounts(boxes, kHitterSeasonCaptions, 0, v); !why.empty()) return why;
  // Positions in the box array, in the order of kHitterSeasonCaptions.
  enum { AB, R, H, RBI, D, T, HR, BB, SO, SB, CS, E, HBP, PB, G };
  const int extraBaseHits = v[D] + v[T] + v[HR];
  // Singles are not typed but derived: H 30 with 2B 5, 3B 1 and HR 4 leaves 20. Fewer hits than
  // extra-base hits would make them negative.
  if (v[H] < extraBaseHits) return FewerHits(v[H], extraBaseHits);
  // Puts the walks back into the at bats, the reverse of what HitterSeasonBoxes shows: 90 and 10
  // are stored as 100. Two boxes that fit alone can still have a sum that does not.
  const auto atBats = Fits(v[AB] + v[BB]);
  if (!atBats) return "AB + BB (" + Num(v[AB] + v[BB]) + ") cannot be stored; nothing was saved.";
  // Starting from a copy keeps the fields that have no box, such as the hit streaks.
  BattingRecord n = b;
  n.SeasonAtBats = *atBats;
  n.SeasonRunsScored = v[R];
  n.SeasonSingles = static_cast<int16_t>(v[H] - extraBaseHits);
  n.SeasonRunsBattedIn = v[RBI];
  n.SeasonDoubles = v[D];
  n.SeasonTriples = v[T];
  n.SeasonHomeRuns = v[HR];
  n.SeasonWalks = v[BB];
  n.SeasonStrikeouts = v[SO];
  n.SeasonStolenBases = v[SB];
  n.SeasonCaughtStealing = v[CS];
  n.SeasonErrors = v[E];
  n.SeasonHitByPitch = v[HBP];
  n.SeasonPassedBalls = v[PB];
  n.GamesPlayed = v[G];
  b = n;
  return "";
}

PitcherSeasonTexts PitcherSeasonBoxes(const PitchingRecord& r) {
  // The stored number goes through InningsValue before it is formatted, the same function that
  // makes the number a save stores.
  return {FormatInnings(InningsValue(StoredInnings(r.SeasonInningsPitched))),
          Num(r.SeasonSinglesAllowed + r.SeasonDoublesAllowed + r.SeasonTriplesAllowed + r.SeasonHomeRunsAllowed),
          Num(r.SeasonEarnedRuns),
          Num(r.SeasonRunsAllowed),
          Num(r.SeasonWalks),
          Num(r.SeasonStrikeouts),
          Num(r.SeasonDoublesAllowed),
          Num(r.SeasonTriplesAllowed),
          Num(r.SeasonHomeRunsAllowed),
          Num(r.SeasonWins),
          Num(r.SeasonLosses),
          Num(r.SeasonSaves),
          Num(r.CompleteGames),
          Num(r.Shutouts),
          Num(r.SeasonWildPitches),
          Num(r.GamesStarted),
          Num(r.GamesPitched)};
}

std::string ApplyPitcherSeasonBoxes(const PitcherSeasonTexts& boxes, PitchingRecord& r) {
  enum { IP, H, ER, R, BB, SO, D, T, HR, W, L, S, CG, SHO, WP, GS, G };
  // Innings are read from the typed text: whole innings, and .33 or .67 for
  // one or two outs (.1 counts none, .2 to .4 one out, .5 to .7 two, .9 a
  // whole inning).
  const auto innings = ParseTypedInnings(boxes[IP]);
  if (!innings)
    return "The IP box (\"" + boxes[IP] + "\") is not a number of innings such as 45.33; nothing was saved.";
  // Dividing the thirds by 3 gives the whole innings: 45.33 is 136 thirds, so 45. The limit
  // applies to the whole innings, so 32767.67 still passes.
  if (innings->thirds / 3 > INT16_MAX || innings->thirds / 3 < INT16_MIN)
    return "The IP box (\"" + boxes[IP] + "\") holds more innings than can be stored; nothing was saved.";
  std::array<int16_t, kPitcherSeasonBoxes> v{};
  // Starts at 1 because the IP box may hold a fraction; v[IP] stays 0 and is not used.
  if (std::string why = ReadCounts(boxes, kPitcherSeasonCaptions, 1, v); !why.empty()) return why;
  // As for hitters, singles are what is left: H 20 with 2B 4, 3B 0 and HR 3 gives 13.
  const int extraBaseHits = v[D] + v[T] + v[HR];
  if (v[H] < extraBaseHits) return FewerHits(v[H], extraBaseHits);
  PitchingRecord n = r;
  n.SeasonInningsPitched = InningsValue(*innings);
  n.SeasonSinglesAllowed = static_cast<int16_t>(v[H] - extraBaseHits);
  n.SeasonEarnedRuns = v[ER];
  n.SeasonRunsAllowed = v[R];
  n.SeasonWalks = v[BB];
  n.SeasonStrikeouts = v[SO];
  n.SeasonDoublesAllowed = v[D];
  n.SeasonTriplesAllowed = v[T];
  n.SeasonHomeRunsAllowed = v[HR];
  n.SeasonWins = v[W];
  n.SeasonLosses = v[L];
  n.SeasonSaves = v[S];
  n.CompleteGames = v[CG];
  n.Shutouts = v[SHO];
  n.SeasonWildPitches = v[WP];
  n.GamesStarted = v[GS];
  n.GamesPitched = v[G];
  r = n;
  return "";
}

TeamSeasonTexts TeamSeasonBoxes(const TeamRecord& t) {
  return {Num(t.Wins), Num(t.Losses), Num(t.SeasonLeftOnBase), Num(t.SeasonDoublePlays)};
}

std::string ApplyTeamSeasonBoxes(const TeamSeasonTexts& boxes, TeamRecord& t) {
  std::array<int16_t, kTeamSeasonBoxes> v{};
  if (std::string why = ReadCounts(boxes, kTeamSeasonCaptions, 0, v); !why.empty()) return why;
  // Reached only when all four boxes could be read. GamesPlayed and GameResults have no box and
  // keep their values, so changing the wins or losses here does not touch them.
  t.Wins = v[0];
  t.Losses = v[1];
  t.SeasonLeftOnBase = v[2];
  t.SeasonDoublePlays = v[3];
  return "";
}

// ------------------------------------------------------------- files

std::vector<std::string> ListTeamPlayers(const fs::path& season, const std::string& team, bool hitters) {
  std::vector<std::string> out;
  const Roster roster = RosterOf(season, team);
  // Keeps the order of the roster, and both lists are of the same type, so the choice binds to the
  // list without copying it.
  for (const RosterRecord& r : hitters ? roster.Hitters : roster.Pitchers)
    out.push_back(TrimBlanks(hitters ? r.BatterCode : r.PitcherCode));
  return out;
}

// Compares the codes with the blanks at the ends removed and otherwise exactly. The result is the
// roster's code rather than the typed text, and callers build the file name from it.
std::optional<std::string> FindRosterPlayer(const fs::path& season, const std::string& team,
                                            const std::string& playerText, bool hitters) {
  const std::string wanted = TrimBlanks(playerText);
  const Roster roster = RosterOf(season, team);
  for (const RosterRecord& r : hitters ? roster.Hitters : roster.Pitchers) {
    const std::string code = TrimBlanks(hitters ? r.BatterCode : r.PitcherCode);
    if (code == wanted) return code;
  }
  return std::nullopt;
}

std::optional<LoadedHitter> LoadHitterSeasonLine(const fs::path& season, const std::string& team,
                                                 const std::string& playerText) {
  // Without a match on the roster no player file is opened.
  const auto code = FindRosterPlayer(season, team, playerText, true);
  if (!code) return std::nullopt;
  return LoadedHitter{*code,
                      HitterSeasonBoxes(ReadBattingRecord(PlayerFileName(season, team, *code, PlayerFile::Batting)))};
}

std::optional<LoadedPitcher> LoadPitcherSeasonLine(const fs::path& season, const std::string& team,
                                                   const std::string& playerText) {
  const auto code = FindRosterPlayer(season, team, playerText, false);
  if (!code) return std::nullopt;
  return LoadedPitcher{
      *code, PitcherSeasonBoxes(ReadPitchingRecord(PlayerFileName(season, team, *code, PlayerFile::Pitching)))};
}

TeamSeasonTexts LoadTeamSeasonTotals(const fs::path& season, const std::string& team) {
  return TeamSeasonBoxes(ReadTeamRecord(PlayerFileName(season, team, TeamFile::Team)));
}

namespace {

// Reads the record, lets `apply` set the fields the boxes show and writes
// the whole record back; a refusal writes nothing.
template <class Record>
SaveOutcome ChangeRecord(const fs::path& file, Record (*read)(const fs::path&),
                         void (*write)(const fs::path&, const Record&, bool),
                         const std::function<std::string(Record&)>& apply) {
  // The record is read anew at the save, not kept from the load, so fields without a box keep what
  // the file holds now.
  Record record = read(file);
  if (std::string why = apply(record); !why.empty()) return {false, why};
  write(file, record, false);
  return {true, ""};
}

}  // namespace

SaveOutcome SaveHitterSeasonLine(const fs::path& season, const std::string& team, const std::string& playerText,
                                 const HitterSeasonTexts& boxes) {
  const auto code = FindRosterPlayer(season, team, playerText, true);
  // A player who is not on the roster gives a default outcome, and nothing is written.
  if (!code) return {};
  // The record type is spelled out because it cannot be deduced from a lambda passed as a
  // std::function.
  return ChangeRecord<BattingRecord>(PlayerFileName(season, team, *code, PlayerFile::Batting), ReadBattingRecord,
                                     WriteBattingRecord,
                                     [&boxes](BattingRecord& b) { return ApplyHitterSeasonBoxes(boxes, b); });
}

SaveOutcome SavePitcherSeasonLine(const fs::path& season, const std::string& team, const std::string& playerText,
                                  const PitcherSeasonTexts& boxes) {
  const auto code = FindRosterPlayer(season, team, playerText, false);
  if (!code) return {};
  return ChangeRecord<PitchingRecord>(PlayerFileName(season, team, *code, PlayerFile::Pitching), ReadPitchingRecord,
                                      WritePitchingRecord,
                                      [&boxes](PitchingRecord& r) { return ApplyPitcherSeasonBoxes(boxes, r); });
}

SaveOutcome SaveTeamSeasonTotals(const fs::path& season, const std::string& team, const TeamSeasonTexts& boxes) {
  // A club's totals need no roster lookup; the club's name alone leads to the file.
  return ChangeRecord<TeamRecord>(PlayerFileName(season, team, TeamFile::Team), ReadTeamRecord, WriteTeamRecord,
                                  [&boxes](TeamRecord& t) { return ApplyTeamSeasonBoxes(boxes, t); });
}

}  // namespace tvr::board
