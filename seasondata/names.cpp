/*
 * Draws invented player names and turns them into the two spellings the demo uses. DrawPersonName
 * picks a first name and a surname from fixed lists; PlayerCode and CardName then derive the code
 * and the printed name from that pair. Neither looks at other players, so keeping codes distinct
 * is the caller's business.
 */
#include "seasondata/names.h"

#include "common/storage/file_io.h"

namespace tvr::demo {

namespace {

// Plain names only: no apostrophe, blank or hyphen (codes become file names
// and SQL values), and short enough that "First Last" fits the 16
// characters of a hitter card's name.
constexpr const char* kFirstNames[] = {
    "Adam",   "Alan",  "Albert",  "Alvin",  "Andrew", "Arthur", "Barry",  "Ben",   "Bill",   "Bobby", "Brian", "Bruce",
    "Carl",   "Chad",  "Charlie", "Chris",  "Clyde",  "Craig",  "Dale",   "Dan",   "Darren", "Dave",  "Dean",  "Dennis",
    "Don",    "Doug",  "Earl",    "Eddie",  "Edwin",  "Eric",   "Floyd",  "Frank", "Fred",   "Gary",  "Gene",  "Glenn",
    "Gordon", "Greg",  "Harold",  "Harvey", "Henry",  "Howard", "Ira",    "Jack",  "Jake",   "James", "Jason", "Jeff",
    "Jerry",  "Jim",   "Joe",     "Joel",   "John",   "Jonas",  "Keith",  "Ken",   "Kevin",  "Kurt",  "Larry", "Lee",
    "Leon",   "Lewis", "Lloyd",   "Lou",    "Marcus", "Mark",   "Martin", "Matt",  "Mike",   "Neil",  "Nick",  "Norman",
    "Oscar",  "Owen",  "Paul",    "Pete",   "Phil",   "Ralph",  "Ray",    "Rick",  "Roger",  "Ron",   "Ross",  "Roy",
    "Russ",   "Sam",   "Scott",   "Sean",   "Steve",  "Stan",   "Ted",    "Terry", "Tim",    "Todd",  "Tom",   "Tony",
    "Troy",   "Vern",  "Victor",  "Wade",   "Walt",   "Wayne",  "Wes",    "Will",  "Zach",
};

// The longest entry is Chandler with 8 letters and the longest first name is Charlie with 7, so 7
// + 1 + 8 = 16 leaves nothing to spare: a 9-letter surname here would break the limit.
constexpr const char* kLastNames[] = {
    "Adler",   "Alden",   "Ambler",  "Ayers",    "Bader",  "Barker",  "Barlow", "Barton",  "Baxter",  "Beal",
    "Bender",  "Birkett", "Bishop",  "Blake",    "Bowen",  "Boyle",   "Brandt", "Brooks",  "Burke",   "Burns",
    "Calder",  "Carlow",  "Carver",  "Chandler", "Chase",  "Cobbs",   "Colby",  "Conway",  "Cooper",  "Crane",
    "Dalton",  "Danner",  "Davies",  "Dawson",   "Decker", "Dixon",   "Dobbs",  "Dorsey",  "Drake",   "Dunmore",
    "Eaton",   "Egan",    "Elder",   "Elwood",   "Emery",  "Farley",  "Farmer", "Fenton",  "Fenwick", "Finch",
    "Fleming", "Foley",   "Forbes",  "Fowler",   "Fuller", "Gaffney", "Gaines", "Gilbert", "Glover",  "Graves",
    "Greer",   "Hale",    "Halsey",  "Hammond",  "Hardy",  "Harlan",  "Harper", "Hayden",  "Heller",  "Hicks",
    "Hobart",  "Holden",  "Hooper",  "Ingram",   "Irwin",  "Jarvis",  "Jensen", "Judd",    "Keane",   "Kimball",
    "Kirby",   "Knapp",   "Lacey",   "Lambert",  "Landry", "Langley", "Lawson", "Leland",  "Lester",  "Linwood",
    "Madden",  "Malone",  "Marlow",  "Marsh",    "Meade",  "Mercer",  "Miles",  "Morrow",  "Moss",    "Mullins",
    "Neely",   "Newell",  "Noble",   "Oakes",    "Olsen",  "Osborne", "Parish", "Payne",   "Pearce",  "Pelham",
    "Pender",  "Pike",    "Porter",  "Pratt",    "Quinn",  "Ramsey",  "Rankin", "Redfern", "Reeves",  "Rigby",
    "Riley",   "Rowe",    "Rudd",    "Sadler",   "Sawyer", "Selden",  "Sexton", "Shaw",    "Shelton", "Slater",
    "Sloan",   "Stark",   "Stokes",  "Tanner",   "Tatum",  "Thayer",  "Thorne", "Tipton",  "Tucker",  "Tyler",
    "Upton",   "Vance",   "Vaughan", "Walton",   "Warner", "Watts",   "Webb",   "Wexley",  "Wheeler", "Whitman",
    "Wilder",  "Winters", "Wolfe",   "Yates",    "York",   "Zeller",
};

}  // namespace

// A view of the constant array, with no copy, valid for the whole run. The order of the names
// matters, since a drawn number is an index into it.
std::span<const char* const> FirstNames() { return kFirstNames; }
std::span<const char* const> LastNames() { return kLastNames; }

PersonName DrawPersonName(RandomSource& rng) {
  const auto firsts = FirstNames();
  const auto lasts = LastNames();
  PersonName name;
  // First name before surname: this order fixes which random number goes to which list, so
  // swapping the two lines would give other names from the same numbers. Below has to return an
  // index from 0 to size - 1.
  name.first = firsts[rng.Below(static_cast<int>(firsts.size()))];
  name.last = lasts[rng.Below(static_cast<int>(lasts.size()))];
  return name;
}

// Different people can share a code: James Barker and Joe Barker both give J.BARKER.
std::string PlayerCode(const PersonName& name) {
  // substr(0, 1) of an empty first name is empty, not an error; the code would then start with the
  // period.
  return ToUpperAscii(name.first.substr(0, 1)) + "." + ToUpperAscii(name.last);
}

std::string CardName(const PersonName& name) { return name.first + " " + name.last; }

}  // namespace tvr::demo
