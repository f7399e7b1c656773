#include "diveved/season/season_choice.h"

#include <cctype>

#include "common/formats/game_state_file.h"
#include "common/formats/season_catalogue.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::optional<std::string> SeasonListText(int leagueSeasonCode) {
  const auto season = FindLeagueSeason(leagueSeasonCode);
  if (!season) return std::nullopt;
  return std::to_string(season->year) + " " + LeagueAbbreviation(season->league);
}

std::optional<int> SeasonCodeOfListText(const std::string& text) {
  for (int code = 1; code <= kLeagueSeasonCount; ++code)
    if (SeasonListText(code) == text) return code;
  return std::nullopt;
}

// The season folder is addressed as "TVR95" while its entry is looked up as
// "tvr95": on a file system that tells the two apart both must name it.
bool IsSeasonInstalled(const fs::path& dataRoot, const std::string& folderEntry) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dataRoot, ec))
    if (SameNameIgnoringCase(entry.path().filename().string(), folderEntry)) return true;
  return false;
}

std::vector<std::string> FillSeasonCombo(const fs::path& dataRoot) {
  std::vector<std::string> list{kSelectSeason};
  for (int year : SeasonYearsNewestFirst()) {
    const auto nl = LeagueSeasonCodeOf(year, League::National);
    const auto al = LeagueSeasonCodeOf(year, League::American);
    if (!nl || !al) continue;
    const auto season = FindLeagueSeason(*nl);
    std::string entry = SeasonFolderName(*season);
    for (char& c : entry) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!IsSeasonInstalled(dataRoot, entry)) continue;
    list.push_back(*SeasonListText(*nl));
    list.push_back(*SeasonListText(*al));
  }
  return list;
}

bool ChooseSeason(Diveved& d, const std::string& listText) {
  const auto code = SeasonCodeOfListText(listText);
  if (!code) return false;
  const bool another = d.state.LeagueSeasonCode != *code;
  d.state.LeagueSeasonCode = static_cast<int16_t>(*code);
  d.state.SeasonFolder = SeasonFolderName(*FindLeagueSeason(*code)) + "/";
  WriteActiveDir(d.dataRoot, {d.state.LeagueSeasonCode, d.state.SeasonFolder});
  if (another) TakeSeasonState(d);
  return true;
}

void TakeSeasonState(Diveved& d) {
  // The actual-lineup choices of every season are made in one window and
  // kept until the next save, whichever season is chosen meanwhile.
  const auto actualLineups = d.state.ActualLineupFlags;
  std::error_code ec;
  if (fs::exists(SeasonStateFilePath(d.dataRoot, "TVRVAL", d.state.LeagueSeasonCode, d.state.SeasonFolder), ec)) {
    LoadDivevedState(d.state, d.extras, d.dataRoot);
  } else {
    // A season never saved holds no game: none of the other season's is
    // carried into it.
    d.state.CurrentTeam.clear();
    ResetDivevedState(d.state, d.extras);
    d.state.GameMode = 0;
  }
  d.state.ActualLineupFlags = actualLineups;
}

}  // namespace tvr
