/*
 * Builds the list of ballpark cards, then turns it into database rows and into bitmap files.
 * BallParkCards fixes the numbering: a card's resultsId ties its rows in the tables together, and
 * its imageId, shared by all cards of one park, names the two pictures. WriteBallParkTables and
 * WriteBallParkPictures both take that list and do not depend on each other, but the tables draw
 * from the random source card by card, so the order of the cards decides the results columns.
 */
#include "seasondata/ballpark_tables.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "common/formats/season_catalogue.h"
#include "seasondata/flip_card_tables.h"
#include "seasondata/parks.h"
#include "seasondata/season_clubs.h"

namespace tvr::demo {

namespace fs = std::filesystem;

namespace {

// The picture ids: one per park name, in alphabetical order of the names.
std::map<std::string, std::string> ImageIds() {
  // The set drops repeated parks and sorts the names, so a new park name moves the ids of those
  // after it, and with them the names of the picture files.
  std::set<std::string> parks;
  for (int code = 1; code <= kLeagueSeasonCount; ++code) {
    for (const auto& club : ClubsOf(code))
      if (auto park = HomeParkOf(club.team, code)) parks.insert(park->ballPark);
  }
  std::map<std::string, std::string> ids;
  int n = 0;
  for (const auto& park : parks) {
    std::string id = std::to_string(++n);
    // Pads to three digits, 7 to "007" and 12 to "012". The min keeps the unsigned subtraction
    // from wrapping round for a longer number.
    ids[park] = std::string(3 - std::min<size_t>(3, id.size()), '0') + id;
  }
  return ids;
}

}  // namespace

std::vector<BallParkCard> BallParkCards() {
  const auto imageIds = ImageIds();
  std::vector<BallParkCard> cards;
  std::map<std::tuple<std::string, std::string, int>, std::string> keys;  // key -> ballpark
  auto add = [&](const std::string& year, const std::string& team, const std::string& homeClub, const HomePark& park,
                 int code) {
    // The card is looked up by year, city and league only, so two parks must
    // never meet under one key (the clubs of one city play in two leagues).
    auto [at, added] = keys.insert({{year, team, park.league}, park.ballPark});
    // A card already there for the same park is kept as it is, with the club and code that came
    // first; its remarks are looked up by these.
    if (!added) {
      if (at->second != park.ballPark)
        throw std::logic_error("two parks for the card of " + team + " " + year + ": " + at->second + ", " +
                               park.ballPark);
      return;
    }
    // The number is taken before the card is added, so ids run from 1 without gaps and a skipped
    // repeat uses none up. The lookup by park name throws for a park that is no club's home park
    // in ImageIds.
    cards.push_back({static_cast<int>(cards.size()) + 1, year, team, park.league, park.ballPark, park.hrRight,
                     park.hrLeft, imageIds.at(park.ballPark), homeClub, code});
  };
  for (int code = 1; code <= kLeagueSeasonCount; ++code) {
    const auto season = FindLeagueSeason(code);
    const std::string year = std::to_string(season->year);
    for (const auto& club : ClubsOf(code)) {
      auto park = HomeParkOf(club.team, code);
      if (!park) throw std::logic_error(std::string("no home park for ") + club.team);
      add(year, TeamCity(club.team, season->year), club.team, *park, code);
    }
  }
  // A second pass, so that the all-star cards are numbered after those of the clubs.
  for (int code = 1; code <= kLeagueSeasonCount; ++code) {
    const auto season = FindLeagueSeason(code);
    const AllStarGame game = AllStarGameOf(code);
    auto park = HomeParkOf(game.hostClub, code);
    if (!park) throw std::logic_error(std::string("no all-star host park for ") + game.hostClub);
    // GAME names an all-star club's city by the club's own name.
    add(std::to_string(season->year), game.homeTeam, game.homeTeam, *park, code);
  }
  return cards;
}

void WriteBallParkTables(Database& db, const std::vector<BallParkCard>& cards, RandomSource& rng) {
  for (const auto& card : cards) {
    const int64_t id = card.resultsId;
    db.Execute(
        "INSERT INTO BallParkCards (CardYear, Team, League, BallPark, HRRight, HRLeft, ImageID, BPDiagramImageID, "
        "ResultsID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {card.cardYear, card.team, int64_t{card.league}, card.ballPark, int64_t{card.hrRight}, int64_t{card.hrLeft},
         card.imageId, card.imageId, id});

    const auto starred = StarredResultsOf(card.homeClub, card.leagueSeasonCode);
    // A park with one starred result fills Peculiarity1 and leaves the other two columns without a
    // value.
    auto remark = [&](size_t i) -> DbValue {
      if (i < starred.size()) return std::string(starred[i].peculiarity);
      return std::monostate{};
    };
    db.Execute(
        "INSERT INTO BallParkPeculiarities (ResultsID, Peculiarity1, Peculiarity2, Peculiarity3) VALUES (?, ?, ?, ?)",
        {id, remark(0), remark(1), remark(2)});

    // The columns carry exactly the starred cells the remarks explain.
    std::vector<std::string> starredTexts;
    for (const auto& s : starred) starredTexts.push_back(s.cellText);
    const BallparkResults results = MakeBallparkResults(rng, starredTexts);
    // Pairs each statement with the nine cells it stores; the pointers lead into `results`, which
    // must outlive the loop.
    const std::pair<const char*, const std::array<std::string, 9>*> columns[] = {
        {"INSERT INTO Results1 (ResultsID, R0, R1, R2, R3, R4, R5, R6, R7, R8) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         &results.singles},
        {"INSERT INTO Results2 (ResultsID, R0, R1, R2, R3, R4, R5, R6, R7, R8) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         &results.doubles},
        {"INSERT INTO Results3 (ResultsID, R0, R1, R2, R3, R4, R5, R6, R7, R8) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         &results.triples}};
    for (const auto& [sql, cells] : columns) {
      const auto& c = *cells;
      db.Execute(sql, {id, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]});
    }

    // Distances and wall heights run from left field over centre to right field, index 0 to 4.
    const ParkDimensions d = DimensionsOf(card.ballPark);
    auto wall = [&](size_t i) -> DbValue { return std::to_string(d.wallHeight[i]) + "ft"; };
    db.Execute(
        "INSERT INTO BallParkData (ResultsID, LF, LC, CF, RC, RF, LF_WallHt, LC_WallHt, CF_WallHt, RC_WallHt, "
        "RF_WallHt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, int64_t{d.distance[0]}, int64_t{d.distance[1]}, int64_t{d.distance[2]}, int64_t{d.distance[3]},
         int64_t{d.distance[4]}, wall(0), wall(1), wall(2), wall(3), wall(4)});
  }
}

namespace {

struct Rgb {
  uint8_t r, g, b;
};

// A 24-bit uncompressed Windows bitmap.
class Bitmap {
 public:
  Bitmap(int width, int height, Rgb fill) : w_(width), h_(height), px_(static_cast<size_t>(width * height), fill) {}
  void Set(int x, int y, Rgb c) {
    // Points outside the picture are dropped, so a drawing may run over the edge.
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<size_t>(y * w_ + x)] = c;
  }
  int Width() const { return w_; }
  int Height() const { return h_; }

  std::string Bytes() const {
    // Rows are padded to a multiple of four bytes: 160 pixels take 480 bytes and need no padding,
    // 101 pixels take 303 and get one zero byte.
    const int rowBytes = (w_ * 3 + 3) / 4 * 4;
    const uint32_t imageSize = static_cast<uint32_t>(rowBytes * h_);
    std::string out;
    // Low byte first, as the format wants: the file size 48054 of a 160 x 100 picture is written
    // as B6 BB 00 00.
    auto u16 = [&](uint32_t v) { out += static_cast<char>(v & 0xFF), out += static_cast<char>(v >> 8 & 0xFF); };
    auto u32 = [&](uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    out += "BM";
    u32(54 + imageSize);
    u32(0);
    // The pixels start after the 14 bytes of file header and the 40 of the info header.
    u32(54);
    u32(40);
    u32(static_cast<uint32_t>(w_));
    // A positive height tells readers that the rows come bottom first, which the loop below must
    // match.
    u32(static_cast<uint32_t>(h_));
    u16(1);
    u16(24);
    u32(0);
    u32(imageSize);
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    for (int y = h_ - 1; y >= 0; --y) {  // bottom row first
      int written = 0;
      for (int x = 0; x < w_; ++x) {
        const Rgb& c = px_[static_cast<size_t>(y * w_ + x)];
        // The format stores blue first, then green and red.
        out += static_cast<char>(c.b), out += static_cast<char>(c.g), out += static_cast<char>(c.r);
        written += 3;
      }
      for (; written < rowBytes; ++written) out += '\0';
    }
    return out;
  }

 private:
  int w_, h_;
  std::vector<Rgb> px_;
};

constexpr double kPi = 3.14159265358979323846;

// The field seen from above: home plate at the bottom centre, the foul lines
// at 45 degrees, the fence at the card's distances. `paint` gets, in feet,
// the point's distance from home plate, the fence's distance in its
// direction, its distance from the foul lines and the diamond's measure
// (|x| + |y - 63.6| is 63.6 on the base paths).
template <class Paint>
void ForEachFieldPoint(int width, int height, const ParkDimensions& d, Paint paint) {
  const double homeX = width / 2.0, homeY = height - 4.0;
  // At a height of 100 this is 0.184 pixels per foot, so a fence at 400 feet lies 73.6 pixels
  // above home plate.
  const double scale = (height - 8.0) / 500.0;  // pixels per foot
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double dx = (x - homeX) / scale, dy = (homeY - y) / scale;
      if (dy < -4.0 / scale) continue;
      const double feet = std::hypot(dx, dy);
      // The arguments are swapped from the usual order, so that 0 points to centre field and not
      // along the x axis.
      const double angle = std::atan2(dx, dy) * 180.0 / kPi;  // -45 left line .. 45 right line
      // Five degrees of foul ground are kept on either side, so that a pen stroke along a foul
      // line is not cut in half.
      if (angle < -50.0 || angle > 50.0) continue;
      // The fence between the five measured points.
      const double t = std::clamp((angle + 45.0) / 22.5, 0.0, 4.0);
      // At 45 degrees t is 4; holding i at 3 makes t - i equal 1, which gives the last distance
      // without reading past it. At -30 degrees t is 2/3, so 330 and 375 feet give a fence at 360.
      const int i = std::min(3, static_cast<int>(t));
      const double fence = d.distance[static_cast<size_t>(i)] +
                           (t - i) * (d.distance[static_cast<size_t>(i + 1)] - d.distance[static_cast<size_t>(i)]);
      const double line = feet * std::sin(std::abs(45.0 - std::abs(angle)) * kPi / 180.0);
      const double diamond = std::abs(dx) + std::abs(dy - 63.6);
      // Foul ground has no fence, which the callers see as -1.
      paint(x, y, feet, std::abs(angle) <= 45.0 ? fence : -1.0, line, diamond, scale);
    }
}

// The distance down the left or the right field line.
double DimensionsOfLine(const ParkDimensions& d, bool left) { return left ? d.distance[0] : d.distance[4]; }

void WritePicture(const fs::path& file, const Bitmap& bitmap) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bitmap.Bytes();
  // A file that could not be opened is caught here too, as the stream stays in its failed state.
  if (!out) throw DataFileError(file, "cannot be written");
}

}  // namespace

void WriteBallParkPictures(const fs::path& dataRoot, const std::vector<BallParkCard>& cards) {
  const fs::path pictures = dataRoot / "BallParks";
  const fs::path diagrams = dataRoot / "Ball Park Diagrams";
  fs::create_directories(pictures);
  fs::create_directories(diagrams);
  std::set<std::string> done;
  for (const auto& card : cards) {
    // Cards of one park share the image id and dimensions, so the first of them draws both
    // pictures.
    if (!done.insert(card.imageId).second) continue;
    const ParkDimensions d = DimensionsOf(card.ballPark);

    Bitmap picture(160, 100, Rgb{110, 160, 220});  // sky and stands behind the fence
    ForEachFieldPoint(picture.Width(), picture.Height(), d,
                      [&](int x, int y, double feet, double fence, double, double diamond, double) {
                        // Leaves the background in foul ground and more than 12 feet behind the
                        // fence; the strip between is drawn as the wall.
                        if (fence < 0 || feet > fence + 12) return;
                        Rgb c = feet > fence ? Rgb{40, 70, 40} : Rgb{50, 140, 60};
                        // The order matters, as a later colour replaces an earlier one: a measure
                        // of 63.6 on the base paths stays dirt, while 40 inside them turns back to
                        // grass.
                        if (diamond < 75) c = Rgb{170, 120, 70};
                        if (diamond < 58) c = Rgb{60, 150, 70};
                        picture.Set(x, y, c);
                      });
    WritePicture(pictures / ("bp" + card.imageId + ".bmp"), picture);

    Bitmap diagram(160, 100, Rgb{255, 255, 255});
    ForEachFieldPoint(diagram.Width(), diagram.Height(), d,
                      [&](int x, int y, double feet, double fence, double line, double diamond, double scale) {
                        // At this size the pen is about 3.3 feet to either side of a line.
                        const double pen = 0.6 / scale;  // about one pixel, in feet
                        const bool onFence = fence >= 0 && std::abs(feet - fence) < pen;
                        // Without the limit on feet the foul lines would run on past the fence.
                        const bool onLine = line < pen && feet <= DimensionsOfLine(d, x < diagram.Width() / 2);
                        if (onFence || onLine || std::abs(diamond - 63.6) < pen) diagram.Set(x, y, Rgb{0, 0, 0});
                      });
    WritePicture(diagrams / ("bpd" + card.imageId + ".bmp"), diagram);
  }
}

}  // namespace tvr::demo
