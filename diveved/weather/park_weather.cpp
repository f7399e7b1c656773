/*
 * Turns the park and weather tables into one game's conditions for a home club.
 * GenerateParkWeather picks the park row by club and season, rolls the dice unless the climate is
 * an unrolled dome, lets DrawMonthWeather fill a day set and a night set, and copies the set
 * matching the record's time of day into WeatherBuffer. Season code, month and, for the Dodgers'
 * generator, the home club must be set beforehand. The day and night sets and the dice are
 * members, so they keep their values between calls.
 */
#include "diveved/weather/park_weather.h"

#include <optional>
#include <stdexcept>

#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"

namespace tvr {
namespace {

// Throws when the table lacks the club, so callers can use the reference without a check.
const ClubRow& ClubRowOf(Club club) {
  for (const ClubRow& row : ClubRows())
    if (row.club == club) return row;
  throw std::logic_error("a club without a generator row");
}

// 1962 to 1965: the Angels and the Dodgers shared Chavez Ravine. The park row
// and folder follow the home club and its own league, whichever code is
// current, so an interleague game at either club writes that club's record.
std::optional<LeagueSeason> ChavezRavineSeason(int code) {
  const auto season = FindLeagueSeason(code);
  if (season && season->year >= 1962 && season->year <= 1965) return season;
  return std::nullopt;
}

bool HomeClubIsAngels(const WeatherRecord& buffer) { return TrimBlanks(buffer.HomeClub) == "ANGELS"; }

// Outside the shared seasons the code passes through. With code 19 current and the Angels at home,
// the result is 20, the American League code of the same year.
int ParkRowCode(Club club, int code, const WeatherRecord& buffer) {
  const auto shared = club == Club::Dodgers ? ChavezRavineSeason(code) : std::nullopt;
  if (!shared) return code;
  return *LeagueSeasonCodeOf(shared->year, HomeClubIsAngels(buffer) ? League::American : League::National);
}

// The first matching row wins, so row order matters if seasons overlap. A null result means the
// club has no park of its own for that code.
const ParkRow* FindParkRow(Club club, int code) {
  for (const ParkRow& row : ParkRows())
    if (row.club == club && InSeasons(row.seasons, code)) return &row;
  return nullptr;
}

Climate ClimateOf(Club club, int code) {
  for (const ClimateRow& row : ClimateRows())
    if (row.club == club && InSeasons(row.seasons, code)) return row.climate;
  return ClubRowOf(club).climate;
}

// Index 0..7 of a month name, compared exactly after trimming blanks.
std::optional<int> MonthIndex(std::string_view gameMonth) {
  std::string month = TrimBlanks(gameMonth);
  for (int i = 0; i < 8; ++i)
    if (month == kMonthNames[i]) return i;
  return std::nullopt;
}

// The month index is a bit position in the row's set: July is index 4, so it tests bit 16.
const MonthRow* FindMonthRow(Climate climate, int month) {
  for (const MonthRow& row : MonthRows())
    if (row.climate == climate && (row.months & (1 << month)) != 0) return &row;
  return nullptr;
}

// Gives exactly 30 characters, cutting a longer name and filling a shorter one with blanks.
std::string PaddedPark(std::string_view name) {
  std::string s(name.substr(0, 30));
  s.resize(30, ' ');
  return s;
}

// Positions in kMonthNames; they must move with that array.
constexpr int kMarchIndex = 0, kAprilIndex = 1, kSeptemberIndex = 6, kOctoberIndex = 7;

}  // namespace

// White is drawn before black, an order that fixes the result for a given random stream. White 3
// and black 5 give 35, not a sum of 8.
void WeatherGenerator::RollWeatherDice() {
  Dice.WhiteDieValue = static_cast<int16_t>(random_.Below(6) + 1);
  Dice.BlackDieValue = static_cast<int16_t>(random_.Below(6) + 1);
  view_.ShowFaces(Dice.WhiteDieValue, Dice.BlackDieValue);
  if (!OutOfTownFlag) view_.PlaySound();
  Dice.WeatherDiceValue = static_cast<int16_t>(Dice.WhiteDieValue * 10 + Dice.BlackDieValue);
}

void WeatherGenerator::ClearWeatherDice() {
  view_.Clear();
  view_.Pause();
}

std::string WeatherGenerator::WeatherFolder(Club club) const {
  // The Dodgers' folder is settled here, so a FolderRow for them would have no effect.
  if (club == Club::Dodgers)
    return ChavezRavineSeason(LeagueSeasonCode) && HomeClubIsAngels(WeatherBuffer) ? "ANGELS" : "DODGERS";
  for (const FolderRow& row : FolderRows())
    if (row.club == club && InSeasons(row.seasons, LeagueSeasonCode)) return row.folder;
  return ClubRowOf(club).folder;
}

int16_t WeatherGenerator::Draw(const Rule& rule) {
  switch (rule.kind) {
    case RuleKind::Fixed:
      return rule.low;
    case RuleKind::Uniform:
      // Both ends are included: 62 to 64 calls Below(3), which adds 0, 1 or 2.
      return static_cast<int16_t>(rule.low + random_.Below(rule.high - rule.low + 1));
    case RuleKind::Choice:
      return rule.choices[static_cast<size_t>(random_.Below(rule.choiceCount))];
    case RuleKind::Dice:
      break;
  }
  throw std::logic_error("a dice cell is looked up, not drawn");
}

void WeatherGenerator::DrawMonthWeather(Climate climate) {
  if (climate == Climate::DomeRolled || climate == Climate::DomeUnrolled) {
    DayWeatherSet = NightWeatherSet = WeatherSet{72, 0, 0};
    return;
  }
  std::optional<int> month = MonthIndex(GameMonth);
  if (!month) return;  // not a month name: the working values stay
  const MonthRow* row = FindMonthRow(climate, *month);
  // A park with no weather of its own for the first or last month of a season
  // takes that of the month next to it rather than leaving 0 degrees.
  if (!row && *month == kOctoberIndex) row = FindMonthRow(climate, kSeptemberIndex);
  if (!row && *month == kMarchIndex) row = FindMonthRow(climate, kAprilIndex);
  if (!row) return;

  // The pointers follow WeatherCell order, because both the row's cells and dice.cell index this
  // array.
  int16_t* values[6] = {&DayWeatherSet.Temperature,   &DayWeatherSet.WindDirection,   &DayWeatherSet.WindSpeed,
                        &NightWeatherSet.Temperature, &NightWeatherSet.WindDirection, &NightWeatherSet.WindSpeed};
  // Dice cells are passed over here and keep their previous value until a look-up below replaces
  // it.
  for (int cell = 0; cell < 6; ++cell)
    if (row->cells[cell].kind != RuleKind::Dice) *values[cell] = Draw(row->cells[cell]);

  bool dayClosed = false, nightClosed = false;
  for (const DiceRow& dice : DiceRows()) {
    // Compares with the months of the chosen row, not the game's month, so an October game that
    // fell back to a September row also uses that row's look-ups. A dice row must cover all of
    // those months.
    if (dice.climate != climate || (dice.months & row->months) != row->months) continue;
    if (dice.roll == DiceRoll::Fresh) {
      ClearWeatherDice();
      RollWeatherDice();
    }
    // The first range holding the roll wins. If none does, the cell keeps the value it had.
    for (const DiceRange& range : dice.ranges) {
      if (range.low == 0) break;
      if (Dice.WeatherDiceValue < range.low || Dice.WeatherDiceValue > range.high) continue;
      *values[dice.cell] = range.value;
      // Cells before NightTemp belong to the day half. The closing is only noted here, since a
      // later look-up may still write a wind value for the same half.
      if (range.closesRoof) (dice.cell < NightTemp ? dayClosed : nightClosed) = true;
      break;
    }
  }
  if (dayClosed) DayWeatherSet.WindDirection = DayWeatherSet.WindSpeed = 0;
  if (nightClosed) NightWeatherSet.WindDirection = NightWeatherSet.WindSpeed = 0;
}

void WeatherGenerator::GenerateParkWeather(Club club, int16_t allStarFlag) {
  const ClubRow& clubRow = ClubRowOf(club);
  const bool useFile = allStarFlag == 0;
  std::filesystem::path file;
  if (useFile) {
    // The folder is chosen before the record is read, so it depends on the home club the caller
    // left in WeatherBuffer; the park row below uses the one just read.
    file = WeatherFilePath(SeasonFolder, WeatherFolder(club));
    WeatherBuffer = ReadWeatherRecord(file, LeagueSeasonCode);
  }

  const ParkRow* park = FindParkRow(club, ParkRowCode(club, LeagueSeasonCode, WeatherBuffer));
  // Without a park row the name and factors stay as they were in the buffer.
  if (park) {
    WeatherBuffer.ParkName = PaddedPark(park->park);
    WeatherBuffer.HomeRunFactorRight = park->homeRunFactorRight;
    WeatherBuffer.HomeRunFactorLeft = park->homeRunFactorLeft;
  }
  if (clubRow.parkEverySeason) WeatherBuffer.ParkName = PaddedPark(clubRow.parkEverySeason);

  WeatherBuffer.ParkLeague = park ? park->homeLeague : clubRow.homeLeague;
  // This zero survives only when the time of day is neither DAY nor NIGHT; otherwise the chosen
  // set overwrites it.
  if (clubRow.clearsWindSpeed) WeatherBuffer.WindSpeed = 0;

  const Climate climate = ClimateOf(club, LeagueSeasonCode);
  // This is the roll that look-ups marked First read, so it must come before DrawMonthWeather.
  if (climate != Climate::DomeUnrolled) RollWeatherDice();
  DrawMonthWeather(climate);

  const std::string timeOfDay = TrimBlanks(WeatherBuffer.TimeOfDay);
  const WeatherSet* set = timeOfDay == "DAY" ? &DayWeatherSet : timeOfDay == "NIGHT" ? &NightWeatherSet : nullptr;
  if (set) {
    WeatherBuffer.Temperature = set->Temperature;
    WeatherBuffer.WindDirection = set->WindDirection;
    WeatherBuffer.WindSpeed = set->WindSpeed;
  }

  if (useFile) WriteWeatherRecord(file, LeagueSeasonCode, WeatherBuffer);
}

}  // namespace tvr
