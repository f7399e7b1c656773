// The phrase classes through their interface: numbering, the two fill
// forms, the stored properties, letter case and the failures.

#include "phrases/narrantic.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "phrases/phrase_tables.h"

namespace tvr::narrantic {
namespace {

// The cast down is not checked at run time, so T has to be the interface of the class that the
// ProgID names.
template <class T>
std::unique_ptr<T> Make(const char* progId) {
  std::unique_ptr<PhraseObject> object = CreatePhraseObject(progId);
  // An ASSERT would not compile here, because it returns without a value.
  EXPECT_NE(object, nullptr) << progId;
  // Ownership moves from the base pointer to the typed one, so the object is still deleted once.
  return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

// One answer, status and sentence together, so that a test can check either from a single call.
struct Said {
  PhraseStatus status;
  std::string text;
};

Said Strikeout(ClsNRT1& o, int16_t index, std::string_view fill) {
  // The text starts empty, so if it is still empty after a failed call, the call wrote no partial
  // sentence.
  Said s;
  s.status = o.StrikeoutDes(index, fill, s.text);
  return s;
}
Said Walk(ClsNRT3& o, int16_t index, std::string_view fill) {
  Said s;
  s.status = o.WalkDes(index, fill, s.text);
  return s;
}
Said HomeRun(ClsNRT4& o, int16_t index, std::string_view fill) {
  Said s;
  s.status = o.HomerunDes(index, fill, s.text);
  return s;
}
Said Wild(ClsNRT2& o, int16_t index, std::string_view fill) {
  Said s;
  s.status = o.WildPlays(index, fill, s.text);
  return s;
}
Said Error(ClsNRT6& o, int16_t index, std::string_view fill) {
  Said s;
  s.status = o.Errors(index, fill, s.text);
  return s;
}
// Range plays take no fill, only the number.
Said Range(ClsNRT5& o, int16_t index) {
  Said s;
  s.status = o.RangeHitDes(index, s.text);
  return s;
}
// Infield singles are asked for by a letter code instead of a number.
Said Infield(ClsNRT7& o, std::string_view code, std::string_view fill) {
  Said s;
  s.status = o.InfieldSingle(code, fill, s.text);
  return s;
}

TEST(PhraseClasses, EveryProgIdMakesItsClassAndNoOtherNameDoes) {
  for (const char* id :
       {"TVR.clsNRT1", "TVR.clsNRT2", "TVR.clsNRT3", "TVR.clsNRT4", "TVR.clsNRT5", "TVR.clsNRT6", "TVR.clsNRT7"})
    EXPECT_NE(CreatePhraseObject(id), nullptr) << id;
  // A number past the last, another letter case, a missing prefix and an empty name: the lookup is
  // exact.
  for (const char* id : {"TVR.clsNRT8", "tvr.clsnrt1", "clsNRT1", ""}) EXPECT_EQ(CreatePhraseObject(id), nullptr) << id;
}

// Strikeouts: first, last and one of each kind of entry, swinging and called.
TEST(PhraseClasses, StrikeoutPhrasesByNumberAndDie) {
  struct Case {
    int16_t index;
    int16_t die;
    const char* fill;
    const char* text;
  };
  // In the first case the fill is trimmed to RJSMITH and loses RJ, which leaves SMITH. In the
  // third the fill goes in as passed, so its trailing blank and the sentence's own blank stand
  // side by side.
  const Case cases[] = {
      {1, 0, "  RJSMITH ", "SMITH SWINGS AND MISSES!"},                   // pair, surname at the start
      {1, 7, "RJSMITH", "SMITH TAKES A CALLED THIRD STRIKE!"},            // its called sentence
      {2, 9, " Lopez ", " Lopez  GUNS IT TO SECOND"},                     // plain fill, blanks kept
      {4, 0, "RJSMITH", "THAT'S ALL FOR SMITH"},                          // surname at the end
      {6, 0, "", "SWUNG ON AND MISSED"},                                  // swinging from 0 ..
      {6, 6, "", "SWUNG ON AND MISSED"},                                  // .. to 6
      {27, 8, "", "STRIKE THREE CALLED!"},                                // quoted called sentence
      {28, 3, "RJSMITH", "A SWING AND A MISS, SMITH IS OUT ON STRIKES"},  // surname inside
      {28, 9, "RJSMITH", "UMP RINGS HIM UP, SMITH IS OUT ON STRIKES"},
      {39, 2, "", "CHECK SWING - "},  // ends in a blank, a dash and a blank
      {39, 7, "", "UMP RINGS HIM UP - "},
      {48, 3, "SEAVER", "HE LOOKED BAD ON THAT ONE"},  // called form only takes the fill
      {48, 8, "SEAVER", "TWO-STRIKE PARALYSIS BY SEAVER!"},
      {56, 7, "BENCH", "UMP RINGS HIM UP, BENCH IS CAUGHT LOOKING"},
      {58, 0, "CUBS", "A BIG STRIKEOUT, IT KEEPS THE CUBS FROM SCORING"},
      {68, 0, "RJSMITH", "THAT'S AN AT BAT SMITH WOULD LIKE TO FORGET!"},
      {78, 5, "RJSMITH", "STRIKE THREE!"},  // last
  };
  auto o = Make<ClsNRT1>("TVR.clsNRT1");
  for (const Case& c : cases) {
    // The die stays in the object between calls, so each case sets its own before asking.
    o->DecisionDie(c.die);
    const Said s = Strikeout(*o, c.index, c.fill);
    EXPECT_EQ(s.status, PhraseStatus::Ok) << c.index;
    EXPECT_EQ(s.text, c.text) << c.index << " die " << c.die;
  }
}

TEST(PhraseClasses, StrikeoutPairsTurnOnTheDieAndNumbersOutsideGiveNothing) {
  auto o = Make<ClsNRT1>("TVR.clsNRT1");
  // Never set: 0, a swinging die.
  EXPECT_EQ(Strikeout(*o, 8, "").text, "SWUNG ON AND MISSED, STRIKE THREE");
  // 7 is the first die above the swinging range, and -1 lies just below it; both must give the
  // called sentence.
  for (int16_t die : {7, 9, -1}) {
    o->DecisionDie(die);
    EXPECT_EQ(Strikeout(*o, 6, "").text, "RUNG UP BY THE UMP FOR A CALLED THIRD STRIKE") << die;
  }
  // 13 and 14 are separate entries with the same wording, both for a swinging die and for a called
  // one.
  for (int16_t die : {0, 8}) {
    o->DecisionDie(die);
    EXPECT_EQ(Strikeout(*o, 13, "").text, Strikeout(*o, 14, "").text);
  }
  // 79 is one past the last phrase. The negative numbers would become huge if they reached the
  // unsigned comparison, so they must be turned away before it.
  for (int16_t index : {0, 79, -1, SHRT_MIN}) {
    const Said s = Strikeout(*o, index, "X");
    EXPECT_EQ(s.status, PhraseStatus::Ok);
    EXPECT_EQ(s.text, "") << index;
  }
}

// Exactly the pairs have a called sentence; the rest say the same for
// every die.
TEST(PhraseClasses, StrikeoutPairsAreTheListedEntries) {
  const std::set<int> pairs = {1,  6,  7,  8,  11, 12, 13, 14, 16, 17, 18, 20, 22, 23, 24, 25, 26,
                               27, 28, 29, 31, 33, 35, 36, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
                               48, 49, 50, 52, 54, 55, 56, 57, 62, 64, 65, 66, 69, 72, 74, 75, 77};
  // A set swallows duplicates, so a number typed twice in the list above would show up here as a
  // short count.
  ASSERT_EQ(pairs.size(), 51u);
  const auto rows = StrikeoutRows();
  // 78 phrases and the unused row 0.
  ASSERT_EQ(rows.size(), 79u);
  for (int i = 1; i <= 78; ++i) {
    ASSERT_NE(rows[i].text, nullptr) << i;
    // Checked in both directions: a listed entry without a called sentence fails, and so does an
    // unlisted entry that has one.
    EXPECT_EQ(rows[i].called != nullptr, pairs.count(i) == 1) << i;
  }
}

TEST(PhraseClasses, SurnameFillFailsBelowTwoCharactersAndOverflowsPastSixteenBits) {
  auto o = Make<ClsNRT3>("TVR.clsNRT3");
  EXPECT_EQ(Walk(*o, 9, "RJSMITH").text, "SMITH CHECKS HIS SWING");
  // Blanks are trimmed before the prefix is dropped; otherwise the two characters lost would be
  // blanks.
  EXPECT_EQ(Walk(*o, 9, "   RJSMITH  ").text, "SMITH CHECKS HIS SWING");
  // Two characters are just enough: the surname is empty and the sentence starts with the blank
  // that followed it.
  EXPECT_EQ(Walk(*o, 9, "RJ").text, " CHECKS HIS SWING");
  Said s = Walk(*o, 9, "R");
  EXPECT_EQ(s.status, PhraseStatus::InvalidArgument);
  // Nothing was written, although the failure comes while the sentence is being built.
  EXPECT_EQ(s.text, "");
  // No fill in the sentence: a short fill is no fault.
  EXPECT_EQ(Walk(*o, 13, "R").text, "IT ISN'T CLOSE");
  // The length is taken before the number is looked at.
  const std::string huge(32768, 'X');
  // One character past the limit of 32767, with no blanks to trim away. Sentence 13 does not use
  // the fill, yet the call still fails.
  EXPECT_EQ(Walk(*o, 13, huge).status, PhraseStatus::Overflow);
  EXPECT_EQ(Walk(*o, 0, huge).status, PhraseStatus::Overflow);
  // The longest fill that passes.
  EXPECT_EQ(Walk(*o, 13, std::string(32767, 'X')).status, PhraseStatus::Ok);
  // An index outside the table never fails.
  EXPECT_EQ(Walk(*o, 60, "R").status, PhraseStatus::Ok);
}

TEST(PhraseClasses, WalkPhrasesWithTheStoredClubsAndOuts) {
  auto o = Make<ClsNRT3>("TVR.clsNRT3");
  // Never set: empty, so two blanks stand between WITH and OUT.
  EXPECT_EQ(Walk(*o, 50, "").text, "THE  NOW HAVE RUNNERS ON FIRST AND SECOND WITH  OUT");
  // The setter trims these blanks, so the sentences below show the club with single blanks around
  // it.
  o->HomeTeam("  RED SOX ");
  o->VisitorTeam("CUBS");
  o->TotalOuts("ONE");
  struct Case {
    int16_t index;
    const char* fill;
    const char* text;
  };
  // The fills reach the sentences in two ways: SEAVER is told whole, while RJSMITH and KBJONES
  // lose their first two letters.
  const Case cases[] = {
      {1, "SEAVER", "A FOUR-PITCH WALK BY SEAVER"},  // first
      {2, "RJSMITH", "BALL FOUR, SMITH DRAWS A WALK"},
      {3, "RJSMITH", "BALL FOUR, SMITH DRAWS A LEADOFF WALK"},
      {14, "RJSMITH", "SMITH IS ON WITH A WALK"},
      {16, "RJSMITH", "SMITH IS ON WITH A WALK"},
      {45, "KBJONES", "THAT PUTS CUBS AT FIRST AND SECOND FOR JONES"},
      {49, "", "WITH TWO ABOARD THE RED SOX HAVE SOMETHING BREWING"},
      {50, "", "THE CUBS NOW HAVE RUNNERS ON FIRST AND SECOND WITH ONE OUT"},
      {51, "", "THE RED SOX NOW HAVE RUNNERS ON FIRST AND SECOND WITH ONE OUT"},
      {53, "KBJONES", "THAT LOADS EM' UP FOR JONES"},
      {59, "SEAVER", "SEAVER HAS WALKED IN A RUN"},  // last
  };
  for (const Case& c : cases) EXPECT_EQ(Walk(*o, c.index, c.fill).text, c.text) << c.index;
  // Two numbers with one wording; a change to either sentence alone breaks this.
  EXPECT_EQ(Walk(*o, 18, "RJSMITH").text, Walk(*o, 31, "RJSMITH").text);
  // 60 is one past the last walk phrase.
  EXPECT_EQ(Walk(*o, 60, "RJSMITH").text, "");
}

TEST(PhraseClasses, HomeRunPhrasesAndTheWalkSentencesBehindThem) {
  auto hr = Make<ClsNRT4>("TVR.clsNRT4");
  auto walk = Make<ClsNRT3>("TVR.clsNRT3");
  EXPECT_EQ(HomeRun(*hr, 1, "").text, "DEEP DRIVE!  LEFT-CENTER FIELD");
  EXPECT_EQ(HomeRun(*hr, 9, "").text, "HOMERUN!");
  // The lower-case letters survive, so this sentence takes the fill as passed and is not
  // upper-cased.
  EXPECT_EQ(HomeRun(*hr, 10, "Dawson").text, "Dawson COULD ONLY WATCH THAT ONE");
  EXPECT_EQ(HomeRun(*hr, 11, "RJSMITH").text, "SMITH TOOK IT THE OTHER WAY AND IT LEFT THE BALLPARK");
  EXPECT_EQ(HomeRun(*hr, 12, "DAWSON").text, "DAWSON IS RETREATING");
  // The club and out setters belong to the common base, so one loop can give both objects the same
  // values. Without that, sentences naming a club would differ for reasons that have nothing to do
  // with the tables.
  for (PhraseObject* o : {static_cast<PhraseObject*>(hr.get()), static_cast<PhraseObject*>(walk.get())}) {
    o->VisitorTeam("CUBS");
    o->HomeTeam("METS");
    o->TotalOuts("TWO");
  }
  // Covers each number shared with the walks, from the first, 13, to the last, 59.
  for (int16_t i = 13; i <= 59; ++i) {
    EXPECT_EQ(HomeRun(*hr, i, "RJSMITH").text, Walk(*walk, i, "RJSMITH").text) << i;
    // A one-letter fill fails only where the sentence needs a surname, so the two classes must
    // also agree on which numbers fail.
    EXPECT_EQ(HomeRun(*hr, i, "R").status, Walk(*walk, i, "R").status) << i;
  }
  // 60 is looked up in the walk table and 0 in the home-run table; both fall outside and give the
  // empty sentence.
  EXPECT_EQ(HomeRun(*hr, 60, "").text, "");
  EXPECT_EQ(HomeRun(*hr, 0, "").text, "");
}

TEST(PhraseClasses, WildPlayPhrasesFillsCaseAndSecondPlayer) {
  auto o = Make<ClsNRT2>("TVR.clsNRT2");
  // Never set: Player2 is empty.
  EXPECT_EQ(Wild(*o, 21, "GRACE").text, "GRACE JUST TAGGED  OUT");
  struct Case {
    int16_t index;
    const char* fill;
    const char* text;
  };
  // Trimmed to CFMAYS and then cut by two letters, this is stored as MAYS.
  o->Player2("  CFMAYS ");
  // Stored in mixed case. Sentence 155 shows it as SANDBERG because that row is upper-cased after
  // the values are put in.
  o->Fielder2("Sandberg");
  const Case cases[] = {
      {1, "", "STRIKEOUT LOOKING!"},  // first
      {9, "RJSMITH", "BAD BASE RUNNING MY SMITH"},
      {21, "GRACE", "GRACE JUST TAGGED MAYS OUT"},
      {86, "CUBS", "THE CUBS MANAGER MUST BE STEAMING ON THAT ONE"},
      {135, "rjsmith", "SMITH SKIES A HIGH POP INTO SHORT LEFT"},  // mixed case upper-cased, fill too
      {155, "Grace", "GRACE AND SANDBERG ARE BOTH IN POSITION TO MAKE THE CATCH"},
      {200, "Grace", " HE FLIPS IT TO GRACE"},
      {212, "Bonds", "BONDS AND MAYS COLLIDE"},
      {239, "BENCH", "BENCH TAGS OUT MAYS AT THE PLATE!"},
      {262, "RJSmith", "Smith is slow out of the batter's box thinking it was leaving the yard -"},
      {276, "rjsmith", "smith is held to a long single"},  // kept in mixed case
      {302, "GRACE", "A ERROR WILL BE CHARGED TO GRACE"},
      {310, "GRACE", "A ERROR WILL BE CHARGED TO GRACE"},  // last
  };
  for (const Case& c : cases) EXPECT_EQ(Wild(*o, c.index, c.fill).text, c.text) << c.index;
  // 160 and 249 lie inside the table but have no sentence; 0, 311 and -5 lie outside. Both kinds
  // answer Ok with an empty text, even for a fill too short to be a surname.
  for (int16_t i : {160, 249, 0, 311, -5}) {
    EXPECT_EQ(Wild(*o, i, "R").status, PhraseStatus::Ok) << i;
    EXPECT_EQ(Wild(*o, i, "R").text, "") << i;
  }
  // This and the next two checks compare entries that repeat a sentence under another number.
  EXPECT_EQ(Wild(*o, 14, "").text, Wild(*o, 150, "").text);
  EXPECT_EQ(Wild(*o, 73, "SEAVER").text, Wild(*o, 81, "SEAVER").text);
  EXPECT_EQ(Wild(*o, 257, "RJSMITH").text, Wild(*o, 307, "RJSMITH").text);
  // Sentence 3 uses the surname, so one letter is too short.
  EXPECT_EQ(Wild(*o, 3, "R").status, PhraseStatus::InvalidArgument);
}

TEST(PhraseClasses, Player2DropsThePrefixAndKeepsItsValueWhenTooShort) {
  auto o = Make<ClsNRT2>("TVR.clsNRT2");
  EXPECT_EQ(o->Player2("CFMAYS"), PhraseStatus::Ok);
  EXPECT_EQ(o->Player2("X"), PhraseStatus::InvalidArgument);
  // Trimming comes before the length check, so two blanks count as no characters at all.
  EXPECT_EQ(o->Player2("  "), PhraseStatus::InvalidArgument);
  // Both refused values left MAYS in place.
  EXPECT_EQ(Wild(*o, 239, "BENCH").text, "BENCH TAGS OUT MAYS AT THE PLATE!");
  // Just long enough: an empty name is stored and replaces MAYS, which leaves two blanks in the
  // sentence below.
  EXPECT_EQ(o->Player2("AB"), PhraseStatus::Ok);
  EXPECT_EQ(Wild(*o, 239, "BENCH").text, "BENCH TAGS OUT  AT THE PLATE!");
}

// Mixed case: exactly the listed entries change case (upper-cased whole)
// or keep it; every other entry is written in upper case.
TEST(PhraseClasses, WildPlayLetterCaseByEntry) {
  // Both ends of a range count as inside it, so {184, 184} stands for one entry.
  auto inRanges = [](int i, std::initializer_list<std::pair<int, int>> ranges) {
    for (auto [a, b] : ranges)
      if (i >= a && i <= b) return true;
    return false;
  };
  const auto rows = WildPlayRows();
  // 310 phrases and the unused row 0.
  ASSERT_EQ(rows.size(), 311u);
  for (int i = 1; i <= 310; ++i) {
    // Entries written in mixed case but told in capitals.
    const bool upcased = inRanges(i, {{135, 139}, {144, 149}, {151, 157}, {163, 181}, {184, 184}, {188, 226}});
    // Entries told in mixed case just as they are written.
    const bool kept = inRanges(i, {{261, 263}, {269, 269}, {273, 276}, {278, 278}, {284, 284}, {292, 294}});
    EXPECT_EQ(rows[i].upcase, upcased) << i;
    if (rows[i].text == nullptr) {
      // The two numbers without a sentence must be the ones the test expects; a third null text
      // fails here.
      EXPECT_TRUE(i == 160 || i == 249) << i;
      continue;
    }
    std::string words = rows[i].text;
    // The search repeats until a token is no longer found, so one that stands twice in a sentence
    // is erased twice.
    for (const char* token : {"{S}", "{F}", "{P2}", "{F2}"})
      for (size_t at; (at = words.find(token)) != std::string::npos;) words.erase(at, std::string(token).size());
    const bool hasLower = words.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos;
    // A lower-case letter must appear in the listed entries and in no others, so a sentence
    // retyped in another case is caught either way.
    EXPECT_EQ(hasLower, upcased || kept) << i << ": " << rows[i].text;
  }
}

TEST(PhraseClasses, ErrorLinesKeepTheirBlanksAndTheirPlainFill) {
  auto o = Make<ClsNRT6>("TVR.clsNRT6");
  struct Case {
    int16_t index;
    const char* fill;
    const char* text;
  };
  // The fill is used as passed, so SEAVER keeps all its letters and the blanks around GRACE in
  // case 8 survive. The last two cases lie just outside the table, on either side.
  const Case cases[] = {
      {1, "SEAVER", "SEAVER DROPS THE BALL BEFORE MAKING THE THROW"},  // first
      {3, "SEAVER", "GROUNDER GOES OFF SEAVER'S BODY!"},
      {8, " GRACE ", " GRACE  BACKS UP THE PLAY"},
      {10, "ANYONE", "NO THROW IS MADE"},
      {14, "BENCH", "IT GETS AWAY FROM BENCH!"},
      {20, "GRACE", " IT GOES THROUGH GRACE'S LEGS!"},
      {46, "GRACE", "IT'S IN THE DIRT AND GRACE CAN'T DIG IT OUT"},
      {79, "SCHMIDT", "SCHMIDT 'AIR MAILS' THROW OVER THE FIRST BASEMAN"},
      {83, "", "THE THROW TO FIRST IS TOO LATE"},
      {85, "", "THE THROW TO SECOND IS TOO LATE FOR THE FORCE ATTEMPT"},  // last
      {86, "X", ""},
      {0, "X", ""},
  };
  for (const Case& c : cases) {
    const Said s = Error(*o, c.index, c.fill);
    EXPECT_EQ(s.status, PhraseStatus::Ok) << c.index;
    EXPECT_EQ(s.text, c.text) << c.index;
  }
  // A one-character fill never fails.
  EXPECT_EQ(Error(*o, 5, "X").text, "X CAN'T DIG IT OUT");
  // The lines that the table lists as one.
  const std::vector<std::vector<int16_t>> same = {{5, 17},          {10, 44},
                                                  {11, 13},         {15, 43, 63, 65, 82},
                                                  {20, 32, 49, 67}, {22, 34, 51, 69, 71},
                                                  {23, 35, 52},     {24, 36, 53, 73},
                                                  {41, 48},         {45, 55},
                                                  {64, 83}};
  // Each number is compared with the first of its group, so a failure names the entry that strayed
  // from it.
  for (const auto& group : same)
    for (int16_t i : group) EXPECT_EQ(Error(*o, i, "NAME").text, Error(*o, group[0], "NAME").text) << i;
  // Thirteen lines begin with a blank.
  int leading = 0;
  // The comparison adds 1 or 0. NAME itself has no leading blank, so what is counted comes from
  // the table's own text.
  for (int16_t i = 1; i <= 85; ++i) leading += Error(*o, i, "NAME").text.starts_with(' ');
  EXPECT_EQ(leading, 13);
}

TEST(PhraseClasses, RangePlaySentences) {
  auto o = Make<ClsNRT5>("TVR.clsNRT5");
  EXPECT_EQ(Range(*o, 1).text, "Bare - handed pickup and perfect throw to get batter.");
  EXPECT_EQ(Range(*o, 18).text,
            "Outfielder robs batter of home run by leaping at the wall and snagging ball headed for the bleachers!");
  // Two numbers that share one sentence.
  EXPECT_EQ(Range(*o, 14).text, Range(*o, 16).text);
  EXPECT_EQ(Range(*o, 0).text, "");
  // 20 is one past the last range play.
  EXPECT_EQ(Range(*o, 20).text, "");
  // Each sentence has to end in a full stop or an exclamation mark and contain lower-case letters,
  // so a cut-off or upper-cased one fails.
  for (int16_t i = 1; i <= 19; ++i) {
    const std::string s = Range(*o, i).text;
    ASSERT_FALSE(s.empty()) << i;
    EXPECT_TRUE(s.ends_with('.') || s.ends_with('!')) << i;
    EXPECT_NE(s.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << i;
  }
}

TEST(PhraseClasses, InfieldSinglesByCaseSensitiveCode) {
  auto o = Make<ClsNRT7>("TVR.clsNRT7");
  struct Case {
    const char* code;
    const char* text;
  };
  // The last five cases match no code: Qd and R are not listed, the empty code finds nothing, and
  // aa and AA differ from Aa in letter case alone.
  const Case cases[] = {
      {"Aa", "SLOW ROLLER TO GRACE"},  // first
      {"Ab", "HE DOESN'T PICK IT UP!"},
      {"Cc", "AND MAKES A LATE THROW!"},
      {"Gb", "GRACE KNOCKS IT DOWN"},
      {"Hc", "GRACE'S THROW IS OFF LINE!"},
      {"Mc", "GRACE CAN ONLY DEFLECT IT!"},
      {"Ob", "GRACE'S THROW IS OFF LINE!"},
      {"Qb", "GRACE HAS NO PLAY!"},  // last
      {"Qd", ""},
      {"R", ""},
      {"", ""},
      {"aa", ""},
      {"AA", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Infield(*o, c.code, "GRACE").text, c.text) << c.code;
  // These rows are searched by code, not indexed by number, so the count includes no unused row 0.
  EXPECT_EQ(InfieldSingleRows().size(), 40u);
}

// The built library, as GAME loads it: from the folder of the running
// program, through its one exported factory.
TEST(PhraseLibraryFile, LoadsFromTheProgramsFolderAndMakesObjects) {
  // On Linux this link points to the running executable, so the library is found beside the test
  // program whatever the current directory is.
  const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / kPhraseLibraryFile;
  // RTLD_NOW resolves the library's functions at load, so a missing one fails here and not at a
  // later call. RTLD_LOCAL keeps its symbols out of reach of libraries loaded afterwards.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  // dlsym returns an untyped pointer, so the compiler cannot check that PhraseFactory matches the
  // function's real signature.
  auto factory = reinterpret_cast<PhraseFactory>(dlsym(handle, kPhraseFactorySymbol));
  ASSERT_NE(factory, nullptr);
  // The factory hands over a raw pointer, and the unique_ptr takes ownership of it at once.
  std::unique_ptr<ClsNRT1> o(static_cast<ClsNRT1*>(factory("TVR.clsNRT1")));
  ASSERT_NE(o, nullptr);
  // 8 lies above the swinging range of 0 to 6, so the called sentence is expected, which shows
  // that the setter took effect across the library boundary.
  o->DecisionDie(8);
  std::string text;
  EXPECT_EQ(o->StrikeoutDes(1, "RJSMITH", text), PhraseStatus::Ok);
  EXPECT_EQ(text, "SMITH TAKES A CALLED THIRD STRIKE!");
  EXPECT_EQ(factory("TVR.nothing"), nullptr);
  // A null name must be answered with null, just like an unknown one.
  EXPECT_EQ(factory(nullptr), nullptr);
  // The object's destructor is code inside the library, so the object has to go before dlclose can
  // unload it.
  o.reset();
  dlclose(handle);
}

}  // namespace
}  // namespace tvr::narrantic
