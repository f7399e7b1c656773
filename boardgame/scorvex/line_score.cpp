#include "boardgame/scorvex/line_score.h"

#include <climits>
#include <exception>

#include "boardgame/scorvex/entry_text.h"
#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "common/storage/posting.h"

namespace tvr::board {

namespace {

std::string RecordText(const TeamRecord& r) { return std::to_string(r.Wins) + " - " + std::to_string(r.Losses); }

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::optional<int32_t> GameNumberOf(std::string_view text) {
  // Leading zeros count for nothing: "057" is game 57.
  if (!AllDigits(text) || text.size() > 9) return std::nullopt;
  const int32_t n = std::stoi(std::string(text));
  if (n < 1) return std::nullopt;
  return n;
}

int16_t GameNumberPartner(int16_t code) { return static_cast<int16_t>(SchedulePartnerCode(code)); }

// 2002 and 2004 keep one schedule for both leagues: a game number names one
// game of it under either league's code, so it is counted under both and can
// be recorded only once.
int IsGameRecorded(Database& db, int16_t code, int32_t gameNumber) {
  const int16_t partner = GameNumberPartner(code);
  const auto row =
      db.QueryFirst("SELECT COUNT(*) AS GameCount FROM QPLog WHERE (seasonLeague = ? OR seasonLeague = ?) AND Game = ?",
                    {int64_t{code}, int64_t{partner}, int64_t{gameNumber}}, "the game log");
  int count = row ? static_cast<int>(row->Int("GameCount")) : 0;
  // A posting whose log row was never written still holds its mark.
  if (IsGamePosted(db, code, gameNumber)) ++count;
  if (partner != code && IsGamePosted(db, partner, gameNumber)) ++count;
  return count;
}

std::optional<int32_t> CheckGameNumber(Database& db, int16_t code, std::string_view text, std::string* message) {
  const auto game = GameNumberOf(text);
  if (!game) {
    *message = kNeedGameNumber;
    return std::nullopt;
  }
  try {
    if (IsGameRecorded(db, code, *game) > 0) {
      *message = kGameAlreadyRecorded;
      return std::nullopt;
    }
  } catch (const std::exception& e) {
    // Without the check no game may be locked down.
    *message = std::string("The game log could not be read, so game ") + std::to_string(*game) +
               " cannot be checked: " + e.what();
    return std::nullopt;
  }
  message->clear();
  return game;
}

LineScoreCheck ValidateLineScore(BoardProgram& p, const LineScoreEntry& entry) {
  LineScoreCheck check;
  // An empty runs box holds no score.
  constexpr int kNoRuns = INT_MIN;
  const int v = entry.VisitorRuns.empty() ? kNoRuns : EntryCount(entry.VisitorRuns).value_or(kNoRuns);
  const int h = entry.HomeRuns.empty() ? kNoRuns : EntryCount(entry.HomeRuns).value_or(kNoRuns);
  p.BoardVisitorTeam = entry.VisitorTeam;
  p.BoardHomeTeam = entry.HomeTeam;
  p.BoardVisitorRuns = static_cast<int16_t>(v == kNoRuns ? 0 : v);
  p.BoardHomeRuns = static_cast<int16_t>(h == kNoRuns ? 0 : h);

  if (TrimBlanks(entry.VisitorTeam).empty() || TrimBlanks(entry.HomeTeam).empty()) return check;
  // One club cannot play itself: it would win and lose the same game.
  if (TrimBlanks(entry.VisitorTeam) == TrimBlanks(entry.HomeTeam)) return check;
  if (v == kNoRuns || h == kNoRuns) return check;
  // A tie cannot be recorded.
  if (v == h) return check;

  const bool visitorsWin = v > h;
  const std::string winner = visitorsWin ? entry.VisitorTeam : entry.HomeTeam;
  const std::string loser = visitorsWin ? entry.HomeTeam : entry.VisitorTeam;
  const auto season = p.SeasonPath();
  if (!season) {
    check.problem = "No season is chosen.";
    return check;
  }
  try {
    check.winnerRecord = RecordText(ReadTeamRecord(PlayerFileName(*season, winner, TeamFile::Team)));
    check.loserRecord = RecordText(ReadTeamRecord(PlayerFileName(*season, loser, TeamFile::Team)));
  } catch (const std::exception& e) {
    check.problem = e.what();
    return check;
  }
  p.WinningTeam = winner;
  p.LosingTeam = loser;
  check.valid = true;
  return check;
}

int SumOfInnings(const std::array<std::string, 20>& innings) {
  int sum = 0;
  for (const std::string& text : innings) sum += static_cast<int>(LeadingNumber(text));
  return sum;
}

}  // namespace tvr::board
