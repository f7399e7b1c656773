/*
 * Answers, from constant tables, which park a club plays at home in a given league-season, how far
 * and how high its walls are, and what its starred card results mean there. Seasons are held as
 * bit sets, built by Codes and read by HasCode. A park lookup first turns the team into the club
 * whose rows apply, then scans the park table; the ballpark name it finds is the key to the
 * dimension table. Starred results take a separate path that uses the team name as given, club
 * rules ahead of general ones.
 */
#include "seasondata/parks.h"

#include <cstdint>
#include <initializer_list>

#include "common/formats/season_catalogue.h"
namespace tvr::demo {

namespace {

// A set of league-season codes 1..22 as bits.
constexpr uint32_t Codes(std::initializer_list<int> codes) {
  // Bit c stands for code c, so bit 0 stays clear and Codes({1, 2}) is 2 + 4 = 6. An empty list
  // gives 0, a set that matches no season.
  uint32_t bits = 0;
  // The shifted 1 is unsigned and 32 bits wide, which leaves room for codes up to 31; the compiler
  // rejects a larger one in a constant table. OR, unlike adding, makes a code listed twice
  // harmless.
  for (int c : codes) bits |= uint32_t{1} << c;
  return bits;
}

// One club's park for a set of seasons. Club and season code together are the key: no club lists a
// code in two rows, so the first match HomeParkOf finds is the only one. Keep it so when splitting
// a row, as a second row for the same code would be silently ignored.
struct ParkRow {
  const char* generatorClub;  // the club whose generator writes this row
  uint32_t codes;
  // Also the key into kDimensions, so a park renamed here needs the same spelling there, capitals
  // and punctuation included; otherwise DimensionsOf falls back to its default.
  const char* ballPark;
  // Signed, and 0 is an ordinary value, not a mark for a missing one. The rows run from -7
  // (DODGERS, season 19) to 12 (ROCKIES, seasons 1 and 2).
  int hrRight;
  int hrLeft;
  // 0 or 1, held by row and not by club, since it can change with the season: BREWERS has 0 for
  // season 5 and 1 for season 7. DODGERS has 0 just for 9 and 20, the two seasons in which
  // GeneratorClubOf sends the ANGELS to its rows.
  int league;
};

// The park table of every club's generator: ballpark, home-run factors and
// park league by league-season.
constexpr ParkRow kParkRows[] = {
    {"ANGELS", Codes({1, 2}), "ANAHEIM STADIUM", 0, 2, 0},
    {"ANGELS", Codes({3, 4, 17, 18}), "ANAHEIM STADIUM", 2, 2, 0},
    {"ANGELS", Codes({5, 6, 9, 10}), "ANAHEIM STADIUM", -1, -1, 0},
    {"ANGELS", Codes({7, 8}), "EDISON INTERNATIONAL FIELD", -2, -2, 0},
    {"ANGELS", Codes({11, 12}), "ANAHEIM STADIUM", 2, 1, 0},
    {"ANGELS", Codes({13, 14}), "ANGEL STADIUM", 0, 3, 0},
    {"ANGELS", Codes({15, 16}), "ANAHEIM STADIUM", 3, -3, 0},
    {"ANGELS", Codes({19, 20}), "ANGEL STADIUM", 2, 2, 0},
    {"BLUE JAYS", Codes({1, 2}), "SKYDOME", 4, -2, 0},
    {"BLUE JAYS", Codes({3, 4, 17, 18}), "SKYDOME", -1, 3, 0},
    {"BLUE JAYS", Codes({7, 8}), "SKYDOME", 1, 1, 0},
    {"BLUE JAYS", Codes({13, 14}), "SKYDOME", 2, -1, 0},
    {"BLUE JAYS", Codes({15, 16}), "EXHIBITION STADIUM", 2, 2, 0},
    {"CARDINALS", Codes({1, 2}), "BUSCH STADIUM", -2, -1, 1},
    {"CARDINALS", Codes({3, 4, 17, 18}), "BUSCH STADIUM", 0, -1, 1},
    {"CARDINALS", Codes({5, 6, 13, 14}), "BUSCH STADIUM", -2, -2, 1},
    {"CARDINALS", Codes({7, 8}), "BUSCH STADIUM", -1, 0, 1},
    {"CARDINALS", Codes({9, 10}), "SPORTSMAN'S PARK", 4, 4, 1},
    {"CARDINALS", Codes({11, 12}), "SPORTSMAN'S PARK", -1, -3, 1},
    {"CARDINALS", Codes({15, 16}), "BUSCH STADIUM", -3, -5, 1},
    {"CARDINALS", Codes({19, 20}), "SPORTSMAN'S PARK", -1, 3, 1},
    {"CARDINALS", Codes({21, 22}), "SPORTSMAN'S PARK", -2, 1, 1},
    {"CUBS", Codes({1, 2}), "WRIGLEY FIELD", 1, 0, 1},
    {"CUBS", Codes({3, 4, 17, 18}), "WRIGLEY FIELD", 2, -2, 1},
    {"CUBS", Codes({5, 6}), "WRIGLEY FIELD", 2, 2, 1},
    {"CUBS", Codes({7, 8}), "WRIGLEY FIELD", 4, 1, 1},
    {"CUBS", Codes({9, 10}), "WRIGLEY FIELD", 5, 5, 1},
    {"CUBS", Codes({11, 12}), "WRIGLEY FIELD", 2, 6, 1},
    {"CUBS", Codes({13, 14}), "WRIGLEY FIELD", 6, 1, 1},
    {"CUBS", Codes({15, 16}), "WRIGLEY FIELD", 5, 8, 1},
    {"CUBS", Codes({19, 20}), "WRIGLEY FIELD", 5, 0, 1},
    {"CUBS", Codes({21, 22}), "WRIGLEY FIELD", 1, -5, 1},
    {"PHILLIES", Codes({1, 2}), "VETERANS STADIUM", 1, 5, 1},
    {"PHILLIES", Codes({3, 4, 17, 18}), "VETERANS STADIUM", -1, -2, 1},
    {"PHILLIES", Codes({5, 6}), "VETERANS STADIUM", 5, 5, 1},
    {"PHILLIES", Codes({7, 8}), "VETERANS STADIUM", 0, 0, 1},
    {"PHILLIES", Codes({9, 10, 11, 12}), "SHIBE PARK", -1, -1, 1},
    {"PHILLIES", Codes({13, 14}), "CITIZENS BANK PARK", 2, 3, 1},
    {"PHILLIES", Codes({15, 16}), "VETERANS STADIUM", 1, 1, 1},
    {"PHILLIES", Codes({19, 20}), "CONNIE MACK STADIUM", -1, -1, 1},
    {"PHILLIES", Codes({21, 22}), "CONNIE MACK STADIUM", 1, -5, 1},
    {"RED SOX", Codes({1, 2}), "FENWAY PARK", -1, -4, 0},
    {"RED SOX", Codes({3, 4, 17, 18}), "FENWAY PARK", 2, 1, 0},
    {"RED SOX", Codes({5, 6}), "FENWAY PARK", 3, 3, 0},
    {"RED SOX", Codes({7, 8}), "FENWAY PARK", 0, -3, 0},
    {"RED SOX", Codes({9, 10}), "FENWAY PARK", 1, 1, 0},
    {"RED SOX", Codes({11, 12}), "FENWAY PARK", 3, -2, 0},
    {"RED SOX", Codes({13, 14}), "FENWAY PARK", 0, -1, 0},
    {"RED SOX", Codes({15, 16}), "FENWAY PARK", 5, 3, 0},
    {"RED SOX", Codes({19, 20}), "FENWAY PARK", -1, 0, 0},
    {"RED SOX", Codes({21, 22}), "FENWAY PARK", 1, -2, 0},
    {"WHITE SOX", Codes({1, 2}), "COMISKEY PARK", -1, -4, 0},
    {"WHITE SOX", Codes({3, 4, 17, 18}), "COMISKEY PARK", -1, -3, 0},
    {"WHITE SOX", Codes({5, 6}), "COMISKEY PARK", -1, -1, 0},
    {"WHITE SOX", Codes({7, 8}), "COMISKEY PARK", 3, 1, 0},
    {"WHITE SOX", Codes({9, 10}), "OLD COMISKEY PARK", -4, -4, 0},
    {"WHITE SOX", Codes({11, 12}), "OLD COMISKEY PARK", 4, -1, 0},
    {"WHITE SOX", Codes({13, 14}), "U.S. CELLULAR FIELD", 4, 2, 0},
    {"WHITE SOX", Codes({15, 16}), "COMISKEY PARK", -2, -2, 0},
    {"WHITE SOX", Codes({19, 20}), "OLD COMISKEY PARK", -1, -4, 0},
    {"WHITE SOX", Codes({21, 22}), "OLD COMISKEY PARK", -1, -1, 0},
    {"YANKEES", Codes({1, 2}), "YANKEE STADIUM", -1, 3, 0},
    {"YANKEES", Codes({3, 4, 17, 18}), "YANKEE STADIUM", -1, 2, 0},
    {"YANKEES", Codes({5, 6, 9, 10}), "YANKEE STADIUM", -2, -2, 0},
    {"YANKEES", Codes({7, 8, 13, 14}), "YANKEE STADIUM", 0, 1, 0},
    {"YANKEES", Codes({11, 12}), "YANKEE STADIUM", -4, 2, 0},
    {"YANKEES", Codes({15, 16}), "YANKEE STADIUM", -4, 1, 0},
    {"YANKEES", Codes({19, 20}), "YANKEE STADIUM", -5, 4, 0},
    {"YANKEES", Codes({21, 22}), "YANKEE STADIUM", -4, 4, 0},
    {"ASTROS", Codes({1, 2}), "ASTRODOME", -2, -6, 1},
    {"ASTROS", Codes({3, 4, 11, 12, 17, 18}), "ASTRODOME", -3, -1, 1},
    {"ASTROS", Codes({5, 6}), "ASTRODOME", -5, -5, 1},
    {"ASTROS", Codes({7, 8}), "MINUTE MAID PARK", -1, 0, 1},
    {"ASTROS", Codes({9, 10}), "COLT STADIUM", -3, -3, 1},
    {"ASTROS", Codes({13, 14}), "MINUTE MAID PARK", 4, -4, 1},
    {"ASTROS", Codes({15, 16}), "ASTRODOME", -5, -4, 1},
    {"ASTROS", Codes({19, 20}), "COLT STADIUM", -2, -7, 1},
    {"ATHLETICS", Codes({1, 2}), "ALAMEDA COUNTY COLISEUM", 1, -3, 0},
    {"ATHLETICS", Codes({3, 4, 17, 18}), "NETWORK ASSOCIATES COLISEUM", 0, -3, 0},
    {"ATHLETICS", Codes({5, 6}), "ALAMEDA COUNTY COLISEUM", 2, 2, 0},
    {"ATHLETICS", Codes({7, 8}), "NETWORK ASSOCIATES COLISEUM", 1, 3, 0},
    {"ATHLETICS", Codes({11, 12}), "ALAMEDA COUNTY COLISEUM", -1, -2, 0},
    {"ATHLETICS", Codes({13, 14}), "NETWORK ASSOCIATES COLISEUM", 1, -1, 0},
    {"ATHLETICS", Codes({15, 16}), "OAKLAND COLISEUM", 0, -1, 0},
    {"BRAVES", Codes({1, 2}), "FULTON COUNTY STADIUM", 2, 7, 1},
    {"BRAVES", Codes({3, 4, 17, 18}), "FULTON COUNTY STADIUM", 1, 4, 1},
    {"BRAVES", Codes({5, 6}), "FULTON COUNTY STADIUM", 5, 5, 1},
    {"BRAVES", Codes({7, 8}), "TURNER FIELD", -1, 4, 1},
    {"BRAVES", Codes({11, 12}), "FULTON COUNTY STADIUM", 2, 6, 1},
    {"BRAVES", Codes({13, 14}), "TURNER FIELD", 1, 2, 1},
    {"BRAVES", Codes({15, 16}), "FULTON COUNTY STADIUM", 10, 13, 1},
    {"BREWERS", Codes({1, 2}), "COUNTY STADIUM", -3, 0, 0},
    {"BREWERS", Codes({3, 4, 17, 18}), "COUNTY STADIUM", 1, -3, 0},
    {"BREWERS", Codes({5, 6}), "COUNTY STADIUM", -1, -1, 0},
    {"BREWERS", Codes({7, 8}), "MILLER PARK", -1, 0, 1},
    {"BREWERS", Codes({9, 10}), "COUNTY STADIUM", 1, 1, 1},
    {"BREWERS", Codes({11, 12}), "COUNTY STADIUM", 1, 1, 1},
    {"BREWERS", Codes({13, 14}), "MILLER PARK", -1, -2, 1},
    {"BREWERS", Codes({15, 16}), "COUNTY STADIUM", -4, -2, 0},
    {"BREWERS", Codes({19, 20}), "COUNTY STADIUM", 0, 2, 1},
    {"BREWERS", Codes({21, 22}), "COUNTY STADIUM", -2, -5, 1},
    {"DODGERS", Codes({1, 2}), "DODGER STADIUM", -3, -2, 1},
    {"DODGERS", Codes({3, 4, 17, 18}), "DODGER STADIUM", -2, -5, 1},
    {"DODGERS", Codes({5, 6}), "DODGER STADIUM", -1, -1, 1},
    {"DODGERS", Codes({7, 8}), "DODGER STADIUM", 1, -1, 1},
    {"DODGERS", Codes({9}), "CHAVEZ RAVINE", -5, -5, 0},
    {"DODGERS", Codes({10}), "CHAVEZ RAVINE", -4, -4, 1},
    {"DODGERS", Codes({11, 12}), "DODGER STADIUM", -3, -1, 1},
    {"DODGERS", Codes({13, 14}), "DODGER STADIUM", 0, 0, 1},
    {"DODGERS", Codes({15, 16}), "DODGER STADIUM", 2, 0, 1},
    {"DODGERS", Codes({19}), "CHAVEZ RAVINE", -7, -4, 1},
    {"DODGERS", Codes({20}), "CHAVEZ RAVINE", -4, -3, 0},
    {"DODGERS", Codes({21, 22}), "EBBETTS FIELD", 1, 4, 1},
    {"GIANTS", Codes({1, 2}), "CANDLESTICK PARK", 0, -3, 1},
    {"GIANTS", Codes({3, 4, 17, 18}), "CANDLESTICK PARK", -1, 2, 1},
    {"GIANTS", Codes({5, 6}), "CANDLESTICK PARK", -1, -1, 1},
    {"GIANTS", Codes({7, 8}), "PAC BELL PARK", -4, -5, 1},
    {"GIANTS", Codes({9, 10}), "CANDLESTICK PARK", 1, 1, 1},
    {"GIANTS", Codes({11, 12}), "CANDLESTICK PARK", 4, -1, 1},
    {"GIANTS", Codes({13, 14}), "SBC PARK", -1, -1, 1},
    {"GIANTS", Codes({15, 16}), "CANDLESTICK PARK", 0, -2, 1},
    {"GIANTS", Codes({19, 20}), "CANDLESTICK PARK", 1, 2, 1},
    {"GIANTS", Codes({21, 22}), "POLO GROUNDS", 6, 9, 1},
    {"TIGERS", Codes({1, 2}), "TIGER STADIUM", 2, 5, 0},
    {"TIGERS", Codes({3, 4, 5, 6, 17, 18, 21, 22}), "TIGER STADIUM", 1, 1, 0},
    {"TIGERS", Codes({7, 8}), "COMERICA PARK", -5, 0, 0},
    {"TIGERS", Codes({9, 10, 15, 16}), "TIGER STADIUM", 2, 2, 0},
    {"TIGERS", Codes({11, 12}), "TIGER STADIUM", 2, 4, 0},
    {"TIGERS", Codes({13, 14}), "COMERICA PARK", -2, -1, 0},
    {"TIGERS", Codes({19, 20}), "TIGER STADIUM", 1, 3, 0},
    {"TWINS", Codes({1, 2}), "METRODOME", 1, 3, 0},
    {"TWINS", Codes({3, 4, 17, 18}), "METRODOME", 0, 1, 0},
    {"TWINS", Codes({5, 6, 9, 10}), "METROPOLITAN STADIUM", 0, 0, 0},
    {"TWINS", Codes({7, 8}), "METRODOME", -2, -3, 0},
    {"TWINS", Codes({11, 12, 15, 16}), "METROPOLITAN STADIUM", 1, 0, 0},
    {"TWINS", Codes({13, 14}), "METRODOME", 0, -1, 0},
    {"TWINS", Codes({19, 20}), "METROPOLITAN STADIUM", 2, 2, 0},
    {"EXPOS", Codes({1, 2}), "OLYMPIC STADIUM", -4, -2, 1},
    {"EXPOS", Codes({3, 4, 17, 18}), "OLYMPIC STADIUM", 0, 3, 1},
    {"EXPOS", Codes({5, 6}), "PARC JARRY", 2, 2, 1},
    {"EXPOS", Codes({7, 8}), "OLYMPIC STADIUM", 0, 0, 1},
    {"EXPOS", Codes({11, 12}), "PARC JARRY", 5, 3, 1},
    {"EXPOS", Codes({13, 14}), "OLYMPIC STADIUM", -1, -1, 1},
    {"EXPOS", Codes({15, 16}), "OLYMPIC STADIUM", 0, -3, 1},
    {"MARINERS", Codes({1, 2}), "KINGDOME", 0, 3, 0},
    {"MARINERS", Codes({3, 4, 17, 18}), "KINGDOME", 0, 1, 0},
    {"MARINERS", Codes({7, 8}), "SAFECO FIELD", -3, -1, 0},
    {"MARINERS", Codes({11, 12}), "SICKS STADIUM", 2, 2, 0},
    {"MARINERS", Codes({13, 14}), "SAFECO FIELD", 0, 5, 0},
    {"MARINERS", Codes({15, 16}), "KINGDOME", 1, 3, 0},
    {"MARLINS", Codes({1, 2}), "PRO PLAYER STADIUM", -1, -3, 1},
    {"MARLINS", Codes({3, 4, 7, 8, 17, 18}), "PRO PLAYER STADIUM", -1, -4, 1},
    {"MARLINS", Codes({13, 14}), "PRO PLAYER STADIUM", -1, 1, 1},
    {"METS", Codes({1, 2, 15, 16}), "SHEA STADIUM", -1, 2, 1},
    {"METS", Codes({3, 4, 13, 14, 17, 18}), "SHEA STADIUM", -3, -1, 1},
    {"METS", Codes({5, 6, 9, 10, 11, 12}), "SHEA STADIUM", 0, 0, 1},
    {"METS", Codes({7, 8}), "SHEA STADIUM", -2, 3, 1},
    {"METS", Codes({19, 20}), "POLO GROUNDS", 3, 18, 1},
    {"ORIOLES", Codes({1, 2}), "CAMDEN YARDS", 2, 1, 0},
    {"ORIOLES", Codes({3, 4, 17, 18}), "CAMDEN YARDS", 0, 0, 0},
    {"ORIOLES", Codes({5, 6}), "MEMORIAL STADIUM", 1, 1, 0},
    {"ORIOLES", Codes({7, 8}), "CAMDEN YARDS", 2, 2, 0},
    {"ORIOLES", Codes({9, 10}), "MEMORIAL STADIUM", 0, 0, 0},
    {"ORIOLES", Codes({11, 12}), "MEMORIAL STADIUM", -1, -2, 0},
    {"ORIOLES", Codes({13, 14}), "CAMDEN YARDS", 1, 0, 0},
    {"ORIOLES", Codes({15, 16}), "MEMORIAL STADIUM", 0, -1, 0},
    {"ORIOLES", Codes({19, 20}), "MEMORIAL STADIUM", -2, -3, 0},
    {"ORIOLES", Codes({21, 22}), "MEMORIAL STADIUM", -2, -6, 0},
    {"PADRES", Codes({1, 2}), "JACK MURPHY STADIUM", 2, -2, 1},
    {"PADRES", Codes({3, 4, 17, 18}), "JACK MURPHY STADIUM", 1, -1, 1},
    {"PADRES", Codes({5, 6}), "SAN DIEGO STADIUM", -2, -2, 1},
    {"PADRES", Codes({7, 8}), "QUALCOMM STADIUM", -2, -3, 1},
    {"PADRES", Codes({11, 12}), "SAN DIEGO STADIUM", -2, -5, 1},
    {"PADRES", Codes({13, 14}), "PETCO PARK", -4, -3, 1},
    {"PADRES", Codes({15, 16}), "JACK MURPHY STADIUM", -1, -5, 1},
    {"PIRATES", Codes({1, 2}), "THREE RIVERS STADIUM", 2, 0, 1},
    {"PIRATES", Codes({3, 4, 17, 18}), "THREE RIVERS STADIUM", 0, -1, 1},
    {"PIRATES", Codes({5, 6}), "THREE RIVERS STADIUM", -2, -2, 1},
    {"PIRATES", Codes({7, 8}), "PNC PARK", 0, -2, 1},
    {"PIRATES", Codes({9, 10}), "FORBES FIELD", -3, -3, 1},
    {"PIRATES", Codes({11, 12}), "FORBES FIELD", -6, -3, 1},
    {"PIRATES", Codes({13, 14}), "PNC PARK", -2, 0, 1},
    {"PIRATES", Codes({15, 16}), "THREE RIVERS STADIUM", -2, 3, 1},
    {"PIRATES", Codes({19, 20}), "FORBES FIELD", -1, -2, 1},
    {"PIRATES", Codes({21, 22}), "FORBES FIELD", -3, -4, 1},
    {"RANGERS", Codes({1, 2}), "ARLINGTON STADIUM", 0, 3, 0},
    {"RANGERS", Codes({3, 4, 17, 18}), "THE BALLPARK at ARLINGTON", -1, 4, 0},
    {"RANGERS", Codes({7, 8}), "THE BALLPARK at ARLINGTON", 4, 3, 0},
    {"RANGERS", Codes({13, 14}), "THE BALLPARK at ARLINGTON", 0, 2, 0},
    {"RANGERS", Codes({15, 16}), "ARLINGTON STADIUM", -1, 4, 0},
    {"REDS", Codes({1, 2}), "RIVERFRONT STADIUM", -3, 2, 1},
    {"REDS", Codes({3, 4, 17, 18}), "RIVERFRONT STADIUM", -1, 1, 1},
    {"REDS", Codes({5, 6}), "RIVERFRONT STADIUM", -1, -1, 1},
    {"REDS", Codes({7, 8}), "CIENERGY FIELD", 5, 2, 1},
    {"REDS", Codes({9, 10}), "CROSLEY FIELD", 0, 0, 1},
    {"REDS", Codes({11, 12}), "CROSLEY FIELD", 1, 4, 1},
    {"REDS", Codes({13, 14}), "GREAT AMERICAN BALLPARK", 1, 1, 1},
    {"REDS", Codes({15, 16}), "RIVERFRONT STADIUM", 0, 0, 1},
    {"REDS", Codes({19, 20}), "CROSLEY FIELD", 1, 1, 1},
    {"REDS", Codes({21, 22}), "CROSLEY FIELD", 0, 7, 1},
    {"SENATORS", Codes({5, 6, 9, 10}), "RFK STADIUM", -3, -3, 0},
    {"SENATORS", Codes({11, 12}), "RFK STADIUM", 0, -1, 0},
    {"SENATORS", Codes({19, 20}), "RFK STADIUM", 2, -2, 0},
    {"SENATORS", Codes({21, 22}), "GRIFFITH STADIUM", 4, -1, 0},
    {"INDIANS", Codes({1, 2}), "JACOBS FIELD", -1, -1, 0},
    {"INDIANS", Codes({3, 4, 17, 18}), "JACOBS FIELD", -1, -2, 0},
    {"INDIANS", Codes({5, 6}), "CLEVELAND STADIUM", 6, 6, 0},
    {"INDIANS", Codes({7, 8}), "JACOBS FIELD", 0, 0, 0},
    {"INDIANS", Codes({9, 10}), "CLEVELAND STADIUM", -1, -1, 0},
    {"INDIANS", Codes({11, 12}), "CLEVELAND STADIUM", -2, -3, 0},
    {"INDIANS", Codes({13, 14}), "JACOBS FIELD", -3, -3, 0},
    {"INDIANS", Codes({15, 16}), "CLEVELAND STADIUM", 2, -2, 0},
    {"INDIANS", Codes({19, 20}), "CLEVELAND STADIUM", 3, 1, 0},
    {"INDIANS", Codes({21, 22}), "CLEVELAND STADIUM", 0, 1, 0},
    {"ROCKIES", Codes({1, 2}), "COORS FIELD", 12, 4, 1},
    {"ROCKIES", Codes({3, 4, 17, 18}), "COORS FIELD", 7, 6, 1},
    {"ROCKIES", Codes({7, 8}), "COORS FIELD", 5, 5, 1},
    {"ROCKIES", Codes({13, 14}), "COORS FIELD", 1, 4, 1},
    {"ROYALS", Codes({1, 2}), "ROYALS STADIUM", -3, 0, 0},
    {"ROYALS", Codes({3, 4, 17, 18}), "ROYALS STADIUM", 0, -2, 0},
    {"ROYALS", Codes({5, 6}), "MUNICIPAL STADIUM", -5, -5, 0},
    {"ROYALS", Codes({7, 8}), "EWING M. KAUFFMAN STADIUM", 4, 3, 0},
    {"ROYALS", Codes({9, 10}), "MUNICIPAL STADIUM", 6, 6, 0},
    {"ROYALS", Codes({11, 12}), "MUNICIPAL STADIUM", -5, 2, 0},
    {"ROYALS", Codes({13, 14}), "EWING M. KAUFFMAN STADIUM", -3, -2, 0},
    {"ROYALS", Codes({15, 16}), "ROYALS STADIUM", -3, -3, 0},
    {"ROYALS", Codes({19, 20}), "MUNICIPAL STADIUM", 3, 3, 0},
    {"ROYALS", Codes({21, 22}), "MUNICIPAL STADIUM", 3, 4, 0},
    {"DIAMONDBACKS", Codes({7, 8}), "BANK ONE BALL PARK", 1, -1, 1},
    {"DIAMONDBACKS", Codes({13, 14}), "BANK ONE BALL PARK", 2, 5, 1},
    {"DEVIL RAYS", Codes({7, 8}), "TROPICANA FIELD", -3, 0, 0},
    {"DEVIL RAYS", Codes({13, 14}), "TROPICANA FIELD", -1, 1, 0},
};

// The size of one park, whatever the season or the club: SHEA STADIUM has a single row here
// against four in kParkRows.
struct DimensionRow {
  const char* ballPark;
  // Five points along the outfield, the middle one at index 2. The middle need not be the deepest:
  // PAC BELL PARK has 399 there and 421 next to it.
  std::array<int, 5> distance;
  // Same order as distance, so index i of both belongs to one point. FENWAY PARK pairs 310 with a
  // wall of 37 at one end and 302 with a wall of 3 at the other; reversing just one array would
  // mix them up.
  std::array<int, 5> wallHeight;
};

// Covers each ballpark named in kParkRows, so a park that HomeParkOf returns finds its own
// numbers; a new park there needs a row here too. The names stand in alphabetical order, but the
// lookup walks the table from the top and does not depend on it.
constexpr DimensionRow kDimensions[] = {
    {"ALAMEDA COUNTY COLISEUM", {330, 375, 400, 375, 330}, {8, 8, 8, 8, 8}},
    {"ANAHEIM STADIUM", {333, 370, 404, 370, 333}, {8, 8, 8, 8, 8}},
    {"ANGEL STADIUM", {330, 387, 400, 370, 330}, {8, 8, 8, 18, 18}},
    {"ARLINGTON STADIUM", {330, 380, 400, 380, 330}, {11, 11, 11, 11, 11}},
    {"ASTRODOME", {325, 375, 400, 375, 325}, {10, 10, 10, 10, 10}},
    {"BANK ONE BALL PARK", {330, 374, 407, 374, 334}, {8, 8, 25, 8, 8}},
    {"BUSCH STADIUM", {330, 375, 402, 375, 330}, {8, 8, 8, 8, 8}},
    {"CAMDEN YARDS", {333, 364, 400, 373, 318}, {7, 7, 7, 25, 25}},
    {"CANDLESTICK PARK", {335, 365, 400, 365, 328}, {8, 8, 8, 8, 8}},
    {"CHAVEZ RAVINE", {330, 380, 410, 380, 330}, {10, 10, 10, 10, 10}},
    {"CIENERGY FIELD", {330, 375, 404, 375, 330}, {12, 12, 12, 12, 12}},
    {"CITIZENS BANK PARK", {329, 374, 401, 369, 330}, {10, 10, 6, 13, 13}},
    {"CLEVELAND STADIUM", {320, 380, 400, 380, 320}, {8, 8, 8, 8, 8}},
    {"COLT STADIUM", {360, 395, 420, 395, 360}, {8, 8, 8, 8, 8}},
    {"COMERICA PARK", {345, 398, 420, 365, 330}, {7, 7, 8, 8, 8}},
    {"COMISKEY PARK", {347, 375, 400, 375, 347}, {8, 8, 8, 8, 8}},
    {"CONNIE MACK STADIUM", {334, 387, 410, 390, 329}, {12, 12, 12, 34, 34}},
    {"COORS FIELD", {347, 390, 415, 375, 350}, {8, 8, 8, 14, 14}},
    {"COUNTY STADIUM", {320, 370, 402, 370, 315}, {10, 10, 10, 10, 10}},
    {"CROSLEY FIELD", {328, 380, 387, 383, 366}, {18, 18, 14, 14, 14}},
    {"DODGER STADIUM", {330, 385, 395, 385, 330}, {8, 8, 8, 8, 8}},
    {"EBBETTS FIELD", {348, 351, 393, 352, 297}, {10, 10, 10, 38, 38}},
    {"EDISON INTERNATIONAL FIELD", {330, 387, 400, 370, 330}, {8, 8, 8, 18, 18}},
    {"EWING M. KAUFFMAN STADIUM", {330, 375, 400, 375, 330}, {10, 10, 10, 10, 10}},
    {"EXHIBITION STADIUM", {330, 375, 400, 375, 330}, {12, 12, 12, 12, 12}},
    {"FENWAY PARK", {310, 379, 390, 380, 302}, {37, 37, 17, 5, 3}},
    {"FORBES FIELD", {365, 406, 435, 375, 300}, {12, 12, 12, 10, 28}},
    {"FULTON COUNTY STADIUM", {330, 385, 402, 385, 330}, {10, 10, 10, 10, 10}},
    {"GREAT AMERICAN BALLPARK", {328, 379, 404, 370, 325}, {12, 12, 8, 8, 8}},
    {"GRIFFITH STADIUM", {350, 391, 421, 378, 320}, {11, 11, 11, 30, 30}},
    {"JACK MURPHY STADIUM", {327, 370, 405, 370, 327}, {10, 10, 10, 10, 10}},
    {"JACOBS FIELD", {325, 370, 405, 375, 325}, {19, 19, 9, 9, 9}},
    {"KINGDOME", {331, 376, 405, 352, 312}, {11, 11, 11, 23, 23}},
    {"MEMORIAL STADIUM", {309, 378, 405, 378, 309}, {14, 14, 14, 14, 14}},
    {"METRODOME", {343, 385, 408, 367, 327}, {7, 7, 7, 23, 23}},
    {"METROPOLITAN STADIUM", {343, 360, 402, 365, 330}, {8, 8, 8, 8, 8}},
    {"MILLER PARK", {344, 370, 400, 374, 345}, {8, 8, 8, 8, 8}},
    {"MINUTE MAID PARK", {315, 362, 435, 373, 326}, {19, 25, 10, 10, 7}},
    {"MUNICIPAL STADIUM", {369, 408, 421, 382, 338}, {12, 12, 12, 12, 12}},
    {"NETWORK ASSOCIATES COLISEUM", {330, 367, 400, 367, 330}, {8, 8, 8, 8, 8}},
    {"OAKLAND COLISEUM", {330, 372, 400, 372, 330}, {8, 8, 8, 8, 8}},
    {"OLD COMISKEY PARK", {352, 382, 415, 382, 352}, {10, 10, 10, 10, 10}},
    {"OLYMPIC STADIUM", {325, 375, 404, 375, 325}, {12, 12, 12, 12, 12}},
    {"PAC BELL PARK", {339, 364, 399, 421, 309}, {8, 8, 8, 25, 25}},
    {"PARC JARRY", {340, 368, 420, 368, 340}, {8, 8, 8, 8, 8}},
    {"PETCO PARK", {334, 367, 396, 387, 322}, {10, 10, 10, 10, 10}},
    {"PNC PARK", {325, 389, 399, 375, 320}, {6, 6, 10, 10, 21}},
    {"POLO GROUNDS", {279, 450, 483, 449, 258}, {16, 16, 10, 11, 11}},
    {"PRO PLAYER STADIUM", {330, 385, 434, 385, 345}, {33, 33, 8, 8, 8}},
    {"QUALCOMM STADIUM", {327, 370, 405, 370, 327}, {10, 10, 10, 10, 10}},
    {"RFK STADIUM", {335, 380, 410, 380, 335}, {8, 8, 8, 8, 8}},
    {"RIVERFRONT STADIUM", {330, 375, 404, 375, 330}, {12, 12, 12, 12, 12}},
    {"ROYALS STADIUM", {330, 375, 410, 375, 330}, {12, 12, 12, 12, 12}},
    {"SAFECO FIELD", {331, 390, 405, 387, 326}, {8, 8, 8, 8, 8}},
    {"SAN DIEGO STADIUM", {330, 375, 410, 375, 330}, {10, 10, 10, 10, 10}},
    {"SBC PARK", {339, 364, 399, 421, 309}, {8, 8, 8, 25, 25}},
    {"SHEA STADIUM", {338, 371, 410, 371, 338}, {8, 8, 8, 8, 8}},
    {"SHIBE PARK", {334, 387, 410, 390, 329}, {12, 12, 12, 34, 34}},
    {"SICKS STADIUM", {305, 345, 402, 345, 320}, {10, 10, 10, 10, 10}},
    {"SKYDOME", {328, 375, 400, 375, 328}, {10, 10, 10, 10, 10}},
    {"SPORTSMAN'S PARK", {351, 379, 422, 354, 310}, {11, 11, 11, 33, 33}},
    {"THE BALLPARK at ARLINGTON", {332, 390, 400, 381, 325}, {14, 14, 8, 14, 14}},
    {"THREE RIVERS STADIUM", {335, 375, 400, 375, 335}, {10, 10, 10, 10, 10}},
    {"TIGER STADIUM", {340, 365, 440, 370, 325}, {9, 9, 9, 9, 9}},
    {"TROPICANA FIELD", {315, 370, 404, 370, 322}, {11, 11, 9, 11, 11}},
    {"TURNER FIELD", {335, 380, 401, 390, 330}, {8, 8, 8, 8, 8}},
    {"U.S. CELLULAR FIELD", {330, 377, 400, 372, 335}, {8, 8, 8, 8, 8}},
    {"VETERANS STADIUM", {330, 371, 408, 371, 330}, {12, 12, 12, 12, 12}},
    {"WRIGLEY FIELD", {355, 368, 400, 368, 353}, {15, 15, 15, 15, 15}},
    {"YANKEE STADIUM", {318, 399, 408, 385, 314}, {8, 8, 7, 10, 10}},
};

// Older clubs that played in another club's park and kept their files in a
// folder of their own.
struct SharedParkRow {
  const char* team;
  // Seasons in which the switch applies; outside them the team keeps its own name, as ANGELS does
  // in season 10.
  uint32_t codes;
  // Has to be a club with a kParkRows row for each of these codes, or the team ends up without a
  // park.
  const char* generatorClub;
};

// These rows win over the team's own: ANGELS has park rows that include 9 and 20, yet in those
// seasons it gets the DODGERS park. COLT45S and PILOTS have no park rows of their own, so outside
// the seasons listed here they have no park.
constexpr SharedParkRow kSharedParks[] = {
    {"ATHLETICS", Codes({9, 10, 19, 20, 21, 22}), "ROYALS"},
    {"ANGELS", Codes({9, 20}), "DODGERS"},
    {"BRAVES", Codes({9, 10, 19, 20, 21, 22}), "BREWERS"},
    {"COLT45S", Codes({9, 10, 19, 20}), "ASTROS"},
    {"PILOTS", Codes({11, 12}), "MARINERS"},
};

// The range test comes first and && stops there, so 0, a negative code or one past
// kLeagueSeasonCount answers false without reaching the shift. The shift brings the wanted bit
// down to bit 0: with Codes({9}), which is 512, code 9 leaves 1 and code 10 leaves 0. The brackets
// around the & are needed because != binds tighter.
bool HasCode(uint32_t codes, int code) { return code >= 1 && code <= kLeagueSeasonCount && (codes >> code & 1u) != 0; }

}  // namespace

// One step of renaming, not a chain: the result is not looked up again. ATHLETICS gives ROYALS in
// season 9 and stays ATHLETICS in season 5. An unknown team comes back unchanged, so a result is
// no promise that the club has a park.
std::string GeneratorClubOf(std::string_view team, int leagueSeasonCode) {
  for (const auto& row : kSharedParks)
    if (team == row.team && HasCode(row.codes, leagueSeasonCode)) return row.generatorClub;
  return std::string(team);
}

// Two lookups in a row: the team becomes a generator club, then that club and the season pick the
// row. PILOTS in season 11 becomes MARINERS, which gives SICKS STADIUM with factors 2 and 2 and
// league 0.
std::optional<HomePark> HomeParkOf(std::string_view team, int leagueSeasonCode) {
  // Has to come before the scan, as the table is keyed by generator club. Scanning for the team
  // itself would find nothing for COLT45S, and ANAHEIM STADIUM instead of CHAVEZ RAVINE for ANGELS
  // in season 9.
  const std::string generator = GeneratorClubOf(team, leagueSeasonCode);
  for (const auto& row : kParkRows)
    if (generator == row.generatorClub && HasCode(row.codes, leagueSeasonCode))
      return HomePark{row.ballPark, row.hrRight, row.hrLeft, row.league};
  // No row means no park, and callers have to allow for it: an unknown team, a season code out of
  // range, or a club with no row for that season, such as EXPOS in season 9.
  return std::nullopt;
}

// Takes the ballpark name, not the team, so a caller that starts from a team goes through
// HomeParkOf first and hands over the name it got.
ParkDimensions DimensionsOf(std::string_view ballPark) {
  for (const auto& row : kDimensions)
    if (ballPark == row.ballPark) return {row.distance, row.wallHeight};
  // An unlisted name gets a symmetrical default instead of an error. Its numbers equal the ALAMEDA
  // COUNTY COLISEUM row, so a caller cannot tell from the result that the name was missed.
  return {{330, 375, 400, 375, 330}, {8, 8, 8, 8, 8}};
}

namespace {

// The part before the dash repeats the cell text of the rules that use the remark.
// StarredResultsOf does not compare the two, so a change to one has to be carried over to the
// other by hand. This remark and the next both explain OUT*, so a list holds one of them at most.
constexpr const char* kFoulPopToCatcher = "OUT* - FOUL POP CAUGHT BY THE CATCHER";
constexpr const char* kFoulPopInFoulGround = "OUT* - FOUL POP CAUGHT IN FOUL TERRITORY";
constexpr const char* kFoulPopToThird = "OUT** - FOUL POP CAUGHT BY THE THIRD BASEMAN";
constexpr const char* kLineDriveSingle = "SINGLE* - LINE DRIVE SINGLE";
constexpr const char* kDoubleOffTheWall = "DOUBLE* - DOUBLE OFF THE WALL";
constexpr const char* kTripleToCenter = "TRIPLE* - TRIPLE TO DEEP CENTER FIELD";

// When a starred cell is played in a park: by the home club in some seasons
// (a club of "" stands for any club). Rows of one cell text are tried in
// order; the club's own rows come first so that they are kept when a card
// has room for three remarks only.
struct StarredRule {
  const char* cellText;
  // Matched against the home team's own name, not its generator club, so ATHLETICS in a season
  // shared with ROYALS is still looked up as ATHLETICS.
  const char* team;
  // Seasons in which the rule holds. Outside them a general rule for the same cell can still step
  // in: GIANTS in season 1 gets its OUT* from kAnyClubRules.
  uint32_t codes;
  const char* peculiarity;
};

// Bits 1 to 22, which is 2^23 - 2 = 8388606. The list is written out and does not follow
// kLeagueSeasonCount, so a further season has to be added here by hand, or the rules that use this
// set will skip it.
constexpr uint32_t kAllCodes = Codes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});

// No club has more than one row here, so club rules fill at most one of the three places. In
// season 3, ROCKIES takes SINGLE* from here, then OUT* and OUT** from kAnyClubRules. Seasons 9,
// 10, 17 and 18 are in no general row, so there a club gets its own row or nothing: GIANTS in
// season 9 has one remark, CUBS none.
constexpr StarredRule kClubRules[] = {
    {"OUT*", "YANKEES", kAllCodes, kFoulPopToCatcher},
    {"OUT*", "GIANTS", Codes({9, 10}), kFoulPopInFoulGround},
    {"OUT**", "ATHLETICS", Codes({5, 6}), kFoulPopToThird},
    {"SINGLE*", "ROCKIES", Codes({3, 4}), kLineDriveSingle},
    {"DOUBLE*", "RED SOX", kAllCodes, kDoubleOffTheWall},
    {"DOUBLE*", "INDIANS", Codes({3, 4}), kDoubleOffTheWall},
    {"DOUBLE*", "TWINS", Codes({3, 4}), kDoubleOffTheWall},
    {"DOUBLE*", "WHITE SOX", Codes({21, 22}), kDoubleOffTheWall},
    {"DOUBLE*", "SENATORS", Codes({21, 22}), kDoubleOffTheWall},
    {"DOUBLE*", "REDS", Codes({21, 22}), kDoubleOffTheWall},
    {"DOUBLE*", "DODGERS", Codes({21, 22}), kDoubleOffTheWall},
    {"DOUBLE*", "PHILLIES", Codes({21, 22}), kDoubleOffTheWall},
    {"DOUBLE*", "PIRATES", Codes({21, 22}), kDoubleOffTheWall},
    {"DOUBLE*", "CARDINALS", Codes({21, 22}), kDoubleOffTheWall},
    {"TRIPLE*", "MARLINS", Codes({3, 4}), kTripleToCenter},
};

// Order is priority: once three remarks are in, later rows are passed over. In season 5 just OUT*
// applies, in season 21 OUT* and TRIPLE*, while in season 1 OUT*, OUT** and DOUBLE* can take all
// three places. Moving a row can therefore change the result for seasons with more candidates than
// places. The two OUT* rows cover different seasons and do not compete.
constexpr StarredRule kAnyClubRules[] = {
    {"OUT*", "", Codes({1, 2, 3, 4, 5, 6, 11, 12, 15, 16, 19, 20, 21, 22}), kFoulPopInFoulGround},
    {"OUT*", "", Codes({7, 8, 13, 14}), kFoulPopInFoulGround},
    {"OUT**", "", Codes({1, 2, 3, 4, 7, 8, 13, 14, 15, 16}), kFoulPopToThird},
    {"DOUBLE*", "", Codes({1, 2, 7, 8, 13, 14}), kDoubleOffTheWall},
    {"SINGLE*", "", Codes({1, 2, 7, 8, 13, 14}), kLineDriveSingle},
    {"TRIPLE*", "", Codes({1, 2, 7, 8, 13, 14, 21, 22}), kTripleToCenter},
};

constexpr size_t kMaxPeculiarities = 3;

}  // namespace

// Builds the list in two passes. YANKEES in season 1 shows both limits: its own OUT* goes in with
// the catcher remark, the general OUT* is refused as a repeat, OUT** and DOUBLE* fill the list,
// and SINGLE* and TRIPLE* find it full. An empty list is a normal result, as for CUBS in season
// 17.
std::vector<StarredResult> StarredResultsOf(std::string_view homeTeam, int leagueSeasonCode) {
  std::vector<StarredResult> out;
  // Captures out by reference, so both passes work on one list; that is what lets a club rule shut
  // out the general one.
  auto add = [&](const StarredRule& rule) {
    // First come, first kept. The view makes == compare characters, where two char pointers would
    // compare addresses. OUT* and OUT** differ as whole strings, so both can be in the list.
    for (const auto& r : out)
      if (std::string_view(r.cellText) == rule.cellText) return;
    // A full list drops the rule silently; the remaining rows are still visited but change
    // nothing.
    if (out.size() < kMaxPeculiarities) out.push_back({rule.cellText, rule.peculiarity});
  };
  // Has to run before the general pass. The other way round, YANKEES in season 1 would keep the
  // general OUT* remark and lose the one about the catcher.
  for (const auto& rule : kClubRules)
    if (homeTeam == rule.team && HasCode(rule.codes, leagueSeasonCode)) add(rule);
  // The team is not tested, so even a name with no park gets these remarks; a season code out of
  // range matches no row and adds none.
  for (const auto& rule : kAnyClubRules)
    if (HasCode(rule.codes, leagueSeasonCode)) add(rule);
  // The club's own remark stands first if there is one, then the general ones in table order:
  // PIRATES in season 21 gives DOUBLE*, OUT*, TRIPLE*.
  return out;
}

}  // namespace tvr::demo
