#pragma once
// The ballpark cards of the season data: one card per park, season year and
// park league, keyed as GAME looks a card up (the year, the home club's
// `TeamCity`, the league of the park in its weather record), with the card's
// remarks, fence distances and wall heights, and the pictures its image ids
// name, and its Singles, Doubles and Triples columns (Results1..3), whose
// starred cells are the ones the game plays as peculiarities of that park.

#include <filesystem>
#include <string>
#include <vector>

#include "common/process/random_source.h"
#include "common/storage/database.h"

namespace tvr::demo {

struct BallParkCard {
  int resultsId;
  std::string cardYear;  // "1995"
  std::string team;      // the home club's city, or the home all-star club's name
  int league;            // 0 American League park, 1 National League park
  std::string ballPark;
  int hrRight;
  int hrLeft;
  std::string imageId;   // picture "BallParks/bp<imageId>.bmp"
  std::string homeClub;  // the club whose home park it is (for its remarks)
  int leagueSeasonCode;  // a code of the season, for the remarks
};

// Every card the 22 league-seasons need, ResultsID 1.. in a fixed order: the
// home parks of all clubs, then the park of each season's home all-star club.
std::vector<BallParkCard> BallParkCards();

// Inserts the cards with their remarks, columns and dimensions
// (BallParkCards, BallParkPeculiarities, Results1..3, BallParkData).
void WriteBallParkTables(Database& db, const std::vector<BallParkCard>& cards, RandomSource& rng);

// Draws the ballpark picture "BallParks/bp<id>.bmp" and the park diagram
// "Ball Park Diagrams/bpd<id>.bmp" of every card into the data root.
void WriteBallParkPictures(const std::filesystem::path& dataRoot, const std::vector<BallParkCard>& cards);

}  // namespace tvr::demo
