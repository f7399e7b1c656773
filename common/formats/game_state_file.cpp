/*
 * Writes a GameState as a text file with one value per line and reads it back. One ordered item
 * table drives both directions: each entry carries an address function, a width and index ranges,
 * and ForEachValue walks it, so the order of the table is the file format. activeDir holds the
 * season code and folder from which the state file's path is built, so loading starts there. The
 * strict loaders throw at the first bad value, while the DIVEVED and DERIZOZ readers end quietly
 * and keep what they have read. The savers format everything in memory before they write.
 */
#include "common/formats/game_state_file.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace fs = std::filesystem;

// ---- The item table.

namespace {

// Derives the item kind from the member's C++ type, so the table cannot disagree with GameState. A
// type outside the list stops the build at the static_assert.
template <class T>
constexpr ItemKind KindOf() {
  if constexpr (std::is_same_v<T, int16_t>)
    return ItemKind::Integer;
  else if constexpr (std::is_same_v<T, int32_t>)
    return ItemKind::Long;
  else if constexpr (std::is_same_v<T, float>)
    return ItemKind::Real;
  else if constexpr (std::is_same_v<T, double>)
    return ItemKind::Double;
  else if constexpr (std::is_same_v<T, bool>)
    return ItemKind::Boolean;
  else {
    static_assert(std::is_same_v<T, std::string>);
    return ItemKind::Text;
  }
}

// declval yields a reference, so the member access does too; it is stripped here to let the result
// be compared with plain types and asked for its value_type.
template <auto M>
using MemberType = std::remove_cvref_t<decltype(std::declval<GameState&>().*M)>;

// A fresh state's value: texts blank to the item's width (empty at 0), every
// other value 0 or false; the whole array, also the elements the file skips.
inline void Blank(std::string& text, size_t width) { text.assign(width, ' '); }
// The constraint keeps this overload off texts and arrays; the width has no meaning for a number
// and is ignored.
template <class T>
requires std::is_arithmetic_v<T>
void Blank(T& value, size_t) { value = T{}; }
// Calls itself for a table's rows until it reaches texts or numbers. The two overloads for those
// must stay declared above: argument-dependent lookup does not search this namespace for standard
// or built-in types, so later ones would not be found.
template <class T, size_t N>
void Blank(std::array<T, N>& values, size_t width) {
  for (T& value : values) Blank(value, width);
}

// Gives every member the same function signature, so that a StateItem can hold the reset as a
// plain function pointer.
template <auto M>
void ResetMember(GameState& s, size_t width) {
  Blank(s.*M, width);
}

// The pointer's type selects the alternative of ItemValueRef, which is how the visitors further
// down learn the value's type. The unused row and column keep the signature the same for all
// items.
template <auto M>
ItemValueRef ScalarAt(GameState& s, int, int) {
  return &(s.*M);
}

// The row is the subscript itself, with no shift: a list with range 1 to 9 uses elements [1] to
// [9] and leaves [0] out of the file. Nothing is checked here, so the array must have at least
// last + 1 elements.
template <auto M>
ItemValueRef ElementAt(GameState& s, int r, int) {
  return &(s.*M)[static_cast<size_t>(r)];
}

template <auto M>
ItemValueRef CellAt(GameState& s, int r, int c) {
  return &(s.*M)[static_cast<size_t>(r)][static_cast<size_t>(c)];
}

// The index is a template argument because two items on the same array, such as 65 and 66, need
// different accessors but receive the same row and column.
template <auto M, int I>
ItemValueRef FixedElementAt(GameState& s, int, int) {
  return &(s.*M)[I];
}

// The initialiser is positional: number, name, kind, width, rows, columns, shared pass, accessor,
// reset. Width 0 means that a text is written at its own length, without padding or cutting.
template <auto M>
StateItem Scalar(int number, const char* name) {
  return {number, name, KindOf<MemberType<M>>(), 0, {}, {}, false, &ScalarAt<M>, &ResetMember<M>};
}

// One element of an array that the file carries as an item of its own.
template <auto M, int I>
StateItem ElementItem(int number, const char* name) {
  using T = typename MemberType<M>::value_type;
  // Checks the fixed index when compiling. The reset below covers the whole array, so resetting
  // item 65 clears item 66 as well.
  static_assert(I < static_cast<int>(std::tuple_size_v<MemberType<M>>));
  return {number, name, KindOf<T>(), 0, {}, {}, false, &FixedElementAt<M, I>, &ResetMember<M>};
}

template <auto M>
StateItem List(int number, const char* name, IndexRange range, bool sharesPass = false, size_t width = 0) {
  using T = typename MemberType<M>::value_type;
  // Refuses an array of arrays, which needs Table with its second index; std::string is the one
  // class type allowed as an element.
  static_assert(!std::is_class_v<T> || std::is_same_v<T, std::string>);
  return {number, name, KindOf<T>(), width, range, {}, sharesPass, &ElementAt<M>, &ResetMember<M>};
}

// Goes through value_type twice, from the table to a row and from the row to a cell. Rows are the
// first subscript in memory and the first number in a message.
template <auto M>
StateItem Table(int number, const char* name, IndexRange rows, IndexRange cols, bool sharesPass = false,
                size_t width = 0) {
  using T = typename MemberType<M>::value_type::value_type;
  return {number, name, KindOf<T>(), width, rows, cols, sharesPass, &CellAt<M>, &ResetMember<M>};
}

// Holds a line in the file without a GameState member behind it. Both function pointers are null,
// so code must test for ItemKind::Empty before it calls the accessor.
StateItem EmptyItem(int number, const char* name) {
  return {number, name, ItemKind::Empty, 0, {}, {}, false, nullptr, nullptr};
}

// The member's name is also turned into the item's name, so messages follow when a member is
// renamed. The macros are undefined again after the table.
#define ONE(n, m) Scalar<&GameState::m>(n, #m)
#define ELEMENT(n, m, i) ElementItem<&GameState::m, i>(n, #m)
#define LIST(n, m, ...) List<&GameState::m>(n, #m, __VA_ARGS__)
#define TABLE(n, m, ...) Table<&GameState::m>(n, #m, __VA_ARGS__)

constexpr bool kJoin = true;  // shares the pass of the item before

// Built on first use, so it is ready even for another static's initialiser. Entry n must stand at
// index n - 1, because GameStateItem finds it by position, and moving an entry or changing a range
// shifts every later line of the file. A surplus entry fails to compile, but a forgotten one would
// leave a blank entry at the end.
const std::array<StateItem, kStateItemCount>& Items() {
  static const std::array<StateItem, kStateItemCount> items = {
      ONE(1, HitAndRunOn),
      ONE(2, DeepFlyHitPending),
      ONE(3, Outs),
      LIST(4, VisitorLineup, {1, 9}),
      LIST(5, HomeLineup, {1, 9}),
      LIST(6, VisitorPositions, {1, 9}),
      LIST(7, HomePositions, {1, 9}),
      ONE(8, ErrorCheckFlag),
      ONE(9, VisitorHits),
      ONE(10, HomeHits),
      ONE(11, VisitorBatting),
      ONE(12, HomeBatting),
      ONE(13, RunnerOnThird),
      ONE(14, RunnerOnSecond),
      ONE(15, RunnerOnFirst),
      ONE(16, VisitorCmPinchRunnerUsed),
      ONE(17, HomeCmPinchRunnerUsed),
      ONE(18, InningValue),
      ONE(19, VisitorTeamName),
      ONE(20, HomeTeamName),
      ONE(21, HomePitcher),
      ONE(22, VisitorPitcher),
      ONE(23, HomeBattingSlot),
      ONE(24, VisitorBattingSlot),
      ONE(25, VisitorPitcherThrows),
      ONE(26, HomePitcherThrows),
      LIST(27, BoxScoreSubMarks, {1, 20}),
      ONE(28, VisitorPitcherEndurance),
      ONE(29, HomePitcherEndurance),
      ONE(30, BallparkName),
      ONE(31, ParkHomeRunFactorRight),
      ONE(32, ParkHomeRunFactorLeft),
      ONE(33, WindEffect),
      ONE(34, RunnerNameThird),
      ONE(35, RunnerNameSecond),
      ONE(36, RunnerNameFirst),
      ONE(37, InningErrorFlag),
      ONE(38, VisitorComputerManaged),
      ONE(39, VisitorSemiComputer),
      ONE(40, HomeComputerManaged),
      ONE(41, HomeSemiComputer),
      ONE(42, InfieldIn),
      LIST(43, PlayEventFlags, {1, 9}),
      ONE(44, DecisionLetter),
      ONE(45, StealPitcherRating),
      ONE(46, StealCatcherArm),
      ONE(47, StealRunnerRating),
      ONE(48, StealRunnerRatingBase),
      ONE(49, StrikeoutOnPlayFlag),
      ONE(50, StealCheckDone),
      ONE(51, RunnerName),
      ONE(52, GameStarted),
      ONE(53, AdvanceThreshold),
      LIST(54, GamePlayersUsed, {1, 120}),
      ONE(55, GamePlayersUsedCount),
      EmptyItem(56, "EmptyItem56"),
      ONE(57, VisitorPitchingChanged),
      ONE(58, VisitorPitchersUsedCount),
      ONE(59, HomePitchingChanged),
      ONE(60, HomePitchersUsedCount),
      ONE(61, VisitorPitcherEntryInning),
      ONE(62, HomePitcherEntryInning),
      LIST(63, VisitorPitchersUsed, {1, 15}),
      LIST(64, HomePitchersUsed, {1, 15}),
      ELEMENT(65, FielderPosition, 0),
      ELEMENT(66, FielderPosition, 1),
      ONE(67, FielderName),
      ONE(68, GameOver),
      ONE(69, CurrentBatterName),
      ONE(70, RunnerSpeedLetter),
      ONE(71, FielderArmLetter),
      ONE(72, PitcherFatigued),
      ONE(73, HitCredited),
      TABLE(74, HomeScoreSheet, {1, kScoreSheetCells}, {0, 2}, false, kScoreSheetCodeWidth),
      TABLE(75, VisitorScoreSheet, {1, kScoreSheetCells}, {0, 2}, false, kScoreSheetCodeWidth),
      ONE(76, HalfInningStart),
      ONE(77, CmPinchMoveThisBatter),
      ONE(78, CmPitchingChangeThisHalf),
      ONE(79, VisitorCmReliefCalled),
      ONE(80, HomeCmReliefCalled),
      ONE(81, SubstitutionRequested),
      EmptyItem(82, "EmptyItem82"),
      ONE(83, DiceRoll),
      ONE(84, PhraseRollValue),
      ONE(85, BatterSideCode),
      ONE(86, CmReliefRule1Flag),
      ONE(87, CmReliefRule2Flag),
      ONE(88, CmReliefRule3Flag),
      ONE(89, GroundBallPlay),
      ONE(90, LineDrivePlay),
      ONE(91, PopUpPlay),
      ONE(92, FlyBallPlay),
      ONE(93, CmSubstitutionPending),
      ONE(94, LineupsLoaded),
      ONE(95, HomeLeague),
      ONE(96, PitcherHandLetter),
      ONE(97, StealThrowMade),
      ONE(98, AnnouncerSpeed),
      ONE(99, SpareCount99),
      ONE(100, ToolbarInterrupt),
      ELEMENT(101, TeamRuns, 0),
      ELEMENT(102, TeamRuns, 1),
      LIST(103, HomePinchPlayers, {1, 10}),
      LIST(104, HomePinchPlayerPositions, {1, 10}),
      ONE(105, HomePinchPlayerCount),
      LIST(106, VisitorPinchPlayers, {1, 10}),
      LIST(107, VisitorPinchPlayerPositions, {1, 10}),
      ONE(108, VisitorPinchPlayerCount),
      ONE(109, PendingCmChange),
      ONE(110, AdvanceFlag),
      ONE(111, ThresholdSuccessFlag),
      ONE(112, FoulPopPlay),
      ONE(113, BaseState),
      ONE(114, DoubleStealChoiceSecond),
      ONE(115, DoubleStealChoiceThird),
      ONE(116, StealRunnerName),
      ONE(117, FielderErrorRating),
      ONE(118, RangeCheckDone),
      ONE(119, SpareText119),
      ONE(120, StealSbfValue),
      ONE(121, StealAttemptMade),
      LIST(122, LineupFilePositions, {1, 9}),
      LIST(123, LineupFileNames, {1, 9}),
      ONE(124, CurrentTeam),
      ONE(125, CurrentSide),
      ONE(126, SpareReal126),
      ONE(127, DayNight),
      ONE(128, WindText),
      EmptyItem(129, "EmptyItem129"),
      ONE(130, HomeErrors),
      ONE(131, VisitorErrors),
      ONE(132, SpareCount132),
      ELEMENT(133, HomeInheritedRunnerRuns, kInheritedFirst),
      ELEMENT(134, HomeInheritedRunnerRuns, kInheritedSecond),
      ELEMENT(135, HomeInheritedRunnerRuns, kInheritedThird),
      ELEMENT(136, VisitorInheritedRunnerRuns, kInheritedFirst),
      ELEMENT(137, VisitorInheritedRunnerRuns, kInheritedSecond),
      ELEMENT(138, VisitorInheritedRunnerRuns, kInheritedThird),
      ELEMENT(139, HomeInheritedRunnerNames, kInheritedFirst),
      ELEMENT(140, HomeInheritedRunnerNames, kInheritedSecond),
      ELEMENT(141, HomeInheritedRunnerNames, kInheritedThird),
      ELEMENT(142, VisitorInheritedRunnerNames, kInheritedFirst),
      ELEMENT(143, VisitorInheritedRunnerNames, kInheritedSecond),
      ELEMENT(144, VisitorInheritedRunnerNames, kInheritedThird),
      LIST(145, UnearnedRunners, {1, 30}),
      EmptyItem(146, "EmptyItem146"),
      ONE(147, DeepFlyLeft),
      ONE(148, DeepFlyRight),
      ONE(149, DeepFlyCenter),
      ONE(150, ParkResultApplied),
      ONE(151, OutfieldArmChecked),
      ONE(152, WhiteDieValue),
      ONE(153, BlackDieValue),
      ONE(154, RangeCheckMark),
      ONE(155, ShortFlyFlag),
      EmptyItem(156, "EmptyItem156"),
      ONE(157, SpareCount157),
      ONE(158, CardRowIndex),
      ONE(159, UnearnedRunnerCount),
      ONE(160, ScoreSheetInningBase),
      ONE(161, CurrentBatterNameLength),
      ONE(162, GameMonth),
      ONE(163, ResumeMarker),
      ONE(164, SettingsAnswered),
      ONE(165, CardCellText),
      LIST(166, VisitorLineScore, {0, 60}),
      LIST(167, HomeLineScore, {0, 60}),
      ONE(168, GameMode),
      ONE(169, HomeManualDice),
      ONE(170, VisitorManualDice),
      LIST(171, PitcherFacedByVisitorSlot, {1, 9}),
      LIST(172, PitcherFacedByHomeSlot, {1, 9}, kJoin),
      ONE(173, AnnouncerTextOn),
      ONE(174, BoardGameFlag),
      TABLE(175, HomeSubstitutionLog, {0, 14}, {0, 2}),
      TABLE(176, VisitorSubstitutionLog, {0, 14}, {0, 2}, kJoin),
      ONE(177, HomeSubstitutionCount),
      ONE(178, VisitorSubstitutionCount),
      TABLE(179, BattersFacedByVisitorPitchers, {1, 12}, {1, 9}),
      TABLE(180, BattersFacedByHomePitchers, {1, 12}, {1, 9}, kJoin),
      TABLE(181, RunsAgainstVisitorPitchers, {1, 12}, {1, 18}),
      TABLE(182, RunsAgainstHomePitchers, {1, 12}, {1, 18}, kJoin),
      ONE(183, RunsAgainstVisitorPitchersCount),
      ONE(184, RunsAgainstHomePitchersCount),
      LIST(185, VisitorErrorRunners, {0, 2}),
      LIST(186, HomeErrorRunners, {0, 2}, kJoin),
      LIST(187, ManualRosterFlags, {1, 22}),
      ONE(188, ManualChartsOn),
      ONE(189, ParkEffectsOn),
      ONE(190, HighColorOn),
      ONE(191, NormalPlayDefault),
      LIST(192, VisitorStartingLineup, {1, 9}),
      LIST(193, VisitorStartingPositions, {1, 9}, kJoin),
      LIST(194, HomeStartingLineup, {1, 9}, kJoin),
      LIST(195, HomeStartingPositions, {1, 9}, kJoin),
      LIST(196, HomeBoxScoreSubs, {0, 9}, false, kBoxScoreSubWidth),
      LIST(197, HomeBoxScoreSubSlots, {0, 9}, kJoin),
      LIST(198, VisitorBoxScoreSubs, {0, 9}, kJoin, kBoxScoreSubWidth),
      LIST(199, VisitorBoxScoreSubSlots, {0, 9}, kJoin),
      ONE(200, HomeBoxScoreSubCount),
      ONE(201, VisitorBoxScoreSubCount),
      ONE(202, HidePlayerCardsOn),
      LIST(203, ActualLineupFlags, {1, 22}),
      ONE(204, GameDate),
      LIST(205, VisitorPitcherPinchHitFlags, {0, 15}),
      LIST(206, HomePitcherPinchHitFlags, {0, 15}, kJoin),
      ONE(207, DiceAnimationOn),
      ONE(208, BoxScorePromptOn),
      TABLE(209, SpareTextPairs, {0, 4}, {0, 1}),
      ONE(210, TeamColorsOn),
      ONE(211, AbbreviationChartOn),
      ONE(212, NonScheduledGameFlag),
      ONE(213, InterleagueFlag),
      ONE(214, AllStarGameFlag),
      ONE(215, HomerunLocatorChartsOn),
      ONE(216, HomerunRerollOn),
      ONE(217, PitcherDieOffFlipCardOn),
      ONE(218, AutoStealFull),
      LIST(219, SignalSlotRunner, {0, 3}, false, kSignalRunnerWidth),
      LIST(220, SignalSlotBase, {0, 3}, kJoin),
      LIST(221, SignalSlotCode, {0, 3}, kJoin, kSignalCodeWidth),
      LIST(222, SignalSlotQualified, {0, 3}, kJoin),
      ONE(223, OutOfTownFlag),
      ONE(224, OutOfTownStartGame),
      ONE(225, OutOfTownScoreboardOn),
      ONE(226, WaitingProgramId),
      ONE(227, AutoStealMinimal),
  };
  return items;
}

#undef ONE
#undef ELEMENT
#undef LIST
#undef TABLE

// Where the hand-over functions keep the numbers of the five empty items, which GameState has no
// member for. It must list the same numbers as the EmptyItem entries of the table, or
// EmptyItemValue throws.
constexpr std::array<std::pair<int, int16_t HandOverExtras::*>, 5> kEmptyItems = {{
    {56, &HandOverExtras::EmptyItem56},
    {82, &HandOverExtras::EmptyItem82},
    {129, &HandOverExtras::EmptyItem129},
    {146, &HandOverExtras::EmptyItem146},
    {156, &HandOverExtras::EmptyItem156},
}};

// The cells of this item may be quoted, bare or nothing at all. The DIVEVED functions keep that
// difference in HandOverExtras, since a plain std::string would lose it.
constexpr int kKindlessItem = 209;

// The largest 16-bit signed value, so for an int16_t count these bounds refuse only negative
// numbers.
constexpr int kMaxCount = 32767;

// 0 is let through where a fresh state holds it in an item whose meaning
// starts above it (a die before the first roll).
constexpr ValueBounds kValueBounds[] = {
    {1, 0, 1, false},            // HitAndRunOn
    {2, 0, 1, false},            // DeepFlyHitPending
    {3, 0, 3, false},            // Outs
    {8, 0, 2, false},            // ErrorCheckFlag: none, error check, two-base error
    {9, 0, kMaxCount, false},    // VisitorHits: a count
    {10, 0, kMaxCount, false},   // HomeHits: a count
    {11, 0, 1, false},           // VisitorBatting
    {12, 0, 1, false},           // HomeBatting
    {13, 0, 1, false},           // RunnerOnThird
    {14, 0, 1, false},           // RunnerOnSecond
    {15, 0, 1, false},           // RunnerOnFirst
    {16, 0, 1, false},           // VisitorCmPinchRunnerUsed
    {17, 0, 1, false},           // HomeCmPinchRunnerUsed
    {18, 0, 30, false},          // InningValue: 30 ends the game
    {23, 0, 9, false},           // HomeBattingSlot
    {24, 0, 9, false},           // VisitorBattingSlot
    {37, 0, 1, false},           // InningErrorFlag
    {42, 0, 1, false},           // InfieldIn
    {46, -2, 2, false},          // StealCatcherArm: arm "A" to "E"
    {49, 0, 1, false},           // StrikeoutOnPlayFlag
    {50, 0, 1, false},           // StealCheckDone
    {52, 0, 1, false},           // GameStarted
    {53, 0, 10, false},          // AdvanceThreshold
    {55, 0, 120, false},         // GamePlayersUsedCount: entries of a 120-name list
    {57, 0, 1, false},           // VisitorPitchingChanged
    {58, 0, 15, false},          // VisitorPitchersUsedCount
    {59, 0, 1, false},           // HomePitchingChanged
    {60, 0, 15, false},          // HomePitchersUsedCount
    {65, 1, 9, true},            // FielderPosition(0): a position, 0 before the first play
    {68, 0, 1, false},           // GameOver
    {72, 0, 1, false},           // PitcherFatigued
    {73, 0, 1, false},           // HitCredited
    {76, 0, 1, false},           // HalfInningStart
    {77, 0, 1, false},           // CmPinchMoveThisBatter
    {78, 0, 1, false},           // CmPitchingChangeThisHalf
    {79, 0, 1, false},           // VisitorCmReliefCalled
    {80, 0, 1, false},           // HomeCmReliefCalled
    {81, 0, 1, false},           // SubstitutionRequested
    {83, 11, 66, true},          // DiceRoll, 0 before the first roll
    {84, 0, 99, false},          // PhraseRollValue
    {86, 0, 1, false},           // CmReliefRule1Flag
    {87, 0, 1, false},           // CmReliefRule2Flag
    {88, 0, 1, false},           // CmReliefRule3Flag
    {89, 0, 1, false},           // GroundBallPlay
    {90, 0, 1, false},           // LineDrivePlay
    {91, 0, 1, false},           // PopUpPlay
    {92, 0, 1, false},           // FlyBallPlay
    {93, 0, 1, false},           // CmSubstitutionPending
    {95, 0, 1, false},           // HomeLeague
    {97, 0, 1, false},           // StealThrowMade
    {100, 0, 1, false},          // ToolbarInterrupt
    {101, 0, kMaxCount, false},  // TeamRuns(0): the visitors' runs
    {102, 0, kMaxCount, false},  // TeamRuns(1): the home team's runs
    {105, 0, 10, false},         // HomePinchPlayerCount
    {108, 0, 10, false},         // VisitorPinchPlayerCount
    {110, 0, 1, false},          // AdvanceFlag
    {111, 0, 1, false},          // ThresholdSuccessFlag
    {112, 0, 1, false},          // FoulPopPlay
    {113, 0, 7, false},          // BaseState
    {114, 0, 1, false},          // DoubleStealChoiceSecond
    {115, 0, 1, false},          // DoubleStealChoiceThird
    {118, 0, 1, false},          // RangeCheckDone
    {121, 0, 1, false},          // StealAttemptMade
    {125, 0, 1, false},          // CurrentSide
    {130, 0, kMaxCount, false},  // HomeErrors: a count
    {131, 0, kMaxCount, false},  // VisitorErrors: a count
    {147, 0, 1, false},          // DeepFlyLeft
    {148, 0, 1, false},          // DeepFlyRight
    {149, 0, 1, false},          // DeepFlyCenter
    {150, 0, 1, false},          // ParkResultApplied
    {151, 0, 1, false},          // OutfieldArmChecked
    {152, 1, 6, true},           // WhiteDieValue, 0 before the first roll
    {153, 1, 6, true},           // BlackDieValue, 0 before the first roll
    {154, 42, 42, true},         // RangeCheckMark: the character code of "*", or 0
    {155, 0, 1, false},          // ShortFlyFlag
    {158, 11, 66, true},         // CardRowIndex, 0 before the first lookup
    {159, 0, 30, false},         // UnearnedRunnerCount
    {164, 0, 1, false},          // SettingsAnswered
    {168, 0, 5, false},          // GameMode
    {177, 0, 15, false},         // HomeSubstitutionCount
    {178, 0, 15, false},         // VisitorSubstitutionCount
    {183, 0, 18, false},         // RunsAgainstVisitorPitchersCount
    {184, 0, 18, false},         // RunsAgainstHomePitchersCount
    {200, 0, 10, false},         // HomeBoxScoreSubCount
    {201, 0, 10, false},         // VisitorBoxScoreSubCount
};

// Finds the bounds of an item, or null when it has none. Items from outside the table carry number
// 0, which has no entry, so they go unchecked.
const ValueBounds* BoundsOf(int number) {
  // Looked up for every value read: a table by item number.
  static const std::array<const ValueBounds*, kStateItemCount + 1> byNumber = [] {
    // One slot more than there are items lets the item number be the index. Slots without bounds
    // stay null.
    std::array<const ValueBounds*, kStateItemCount + 1> table{};
    for (const ValueBounds& b : kValueBounds) table[static_cast<size_t>(b.number)] = &b;
    return table;
  }();
  if (number < 0 || number > kStateItemCount) return nullptr;
  return byNumber[static_cast<size_t>(number)];
}

std::string FormatBound(double v) { return FormatDouble(v); }

// The message for a value outside its item's bounds; nothing when it fits.
std::optional<std::string> OutOfBounds(const StateItem& item, GameState& state, int row, int col) {
  // Must come before the visit, because an empty item's accessor is null.
  if (item.kind == ItemKind::Empty) return std::nullopt;
  const ValueBounds* b = BoundsOf(item.number);
  if (b == nullptr) return std::nullopt;
  // Widens the value to double so that one comparison serves all kinds. Doubles, booleans and
  // texts give nothing here, so a bounds entry for such an item would have no effect.
  std::optional<double> value = std::visit(
      [](auto* v) -> std::optional<double> {
        using T = std::remove_pointer_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, float>)
          return static_cast<double>(*v);
        else
          return std::nullopt;
      },
      item.at(state, row, col));
  if (!value) return std::nullopt;
  const double v = *value;
  // DiceRoll, with bounds 11 to 66 and zero allowed, accepts 0, 11 and 66 but refuses 10 and 67. A
  // NaN would fail every comparison and be refused.
  if ((v >= b->lo && v <= b->hi) || (b->zeroToo && v == 0)) return std::nullopt;
  std::string expected = "expected " + FormatBound(b->lo);
  // When both bounds are equal, as with RangeCheckMark at 42, the message names that one number
  // instead of a range.
  if (b->hi != b->lo) expected += " to " + FormatBound(b->hi);
  if (b->zeroToo) expected += " (or 0)";
  return expected;
}

}  // namespace

// The span views the static table and stays valid as long as the program runs.
std::span<const StateItem> GameStateItems() { return Items(); }

std::optional<ValueBounds> GameStateItemBounds(int number) {
  if (const ValueBounds* b = BoundsOf(number)) return *b;
  return std::nullopt;
}

// Item numbers start at 1. Number 0 turns into a huge index after the cast, so at() throws
// std::out_of_range for it just as it does for a number past the end.
const StateItem& GameStateItem(int number) { return Items().at(static_cast<size_t>(number - 1)); }

// Hands out a reference so that the readers can assign to it directly. A number that is not one of
// the five empty items throws std::out_of_range, which the readers' handlers for bad values do not
// catch.
int16_t& EmptyItemValue(HandOverExtras& extras, int itemNumber) {
  for (const auto& [number, member] : kEmptyItems)
    if (number == itemNumber) return extras.*member;
  throw std::out_of_range("item " + std::to_string(itemNumber) + " is not an empty item");
}

int16_t EmptyItemValue(const HandOverExtras& extras, int itemNumber) {
  for (const auto& [number, member] : kEmptyItems)
    if (number == itemNumber) return extras.*member;
  throw std::out_of_range("item " + std::to_string(itemNumber) + " is not an empty item");
}

// ---- Values, one line each.

namespace state_file_detail {

// Names a value for messages, for example "Outs (item 3)", "VisitorLineup(3) (item 4)" or
// "SpareTextPairs(2, 1) (item 209)".
std::string ValueLabel(const StateItem& item, int row, int col) {
  std::string label = item.name;
  // A single value has the range 0 to 0 and gets no subscript. Testing the first index as well
  // keeps the subscript for a one-element list that does not start at 0.
  if (item.rows.last > item.rows.first || item.rows.first != 0) {
    label += "(" + std::to_string(row);
    if (item.cols.last > item.cols.first || item.cols.first != 0) label += ", " + std::to_string(col);
    label += ")";
  }
  // The backup's own tail items have number 0 and are named without one.
  if (item.number > 0) label += " (item " + std::to_string(item.number) + ")";
  return label;
}

// Gives the text of one line, without its line end. An empty item yields an empty string, which
// still takes up a line in the file and so keeps the later values in place.
std::string FormatValue(const StateItem& item, const GameState& state, int row, int col) {
  if (item.kind == ItemKind::Empty) return {};
  // The accessor only hands out the element's address; nothing is changed.
  ItemValueRef ref = item.at(const_cast<GameState&>(state), row, col);
  return std::visit(
      [&](auto* value) -> std::string {
        using T = std::remove_pointer_t<decltype(value)>;
        if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t>)
          return FormatInteger(*value);
        else if constexpr (std::is_same_v<T, float>)
          return FormatReal(*value);
        else if constexpr (std::is_same_v<T, double>)
          return FormatDouble(*value);
        else if constexpr (std::is_same_v<T, bool>)
          return FormatBool(*value);
        else {
          std::string text = *value;
          // Pads or cuts a copy to the fixed width: "SMITH" at width 20 gets 15 blanks, and a
          // longer name loses its end. The state itself is not changed.
          if (item.width > 0) text.resize(item.width, ' ');
          try {
            return FormatQuoted(text);
          } catch (const TextFormError&) {
            // The caught error does not know which item it concerns, so it is replaced by one that
            // names the value.
            throw TextFormError(ValueLabel(item, row, col) + " holds a double quote, which cannot be saved: " + text);
          }
        }
      },
      ref);
}

// The conversion runs before the assignment, so a token that does not fit throws
// TextFormValueError and leaves the old value in place; the forgiving readers rely on this. The
// token of an empty item is dropped.
void StoreValue(const StateItem& item, GameState& state, int row, int col, const TextFormToken& token) {
  if (item.kind == ItemKind::Empty) return;
  std::visit(
      [&](auto* value) {
        using T = std::remove_pointer_t<decltype(value)>;
        if constexpr (std::is_same_v<T, int16_t>)
          *value = TokenToInt16(token);
        else if constexpr (std::is_same_v<T, int32_t>)
          *value = TokenToInt32(token);
        else if constexpr (std::is_same_v<T, float>)
          *value = TokenToReal(token);
        else if constexpr (std::is_same_v<T, double>)
          *value = TokenToDouble(token);
        else if constexpr (std::is_same_v<T, bool>)
          *value = TokenToBool(token);
        else
          *value = item.width > 0 ? TokenToFixedText(token, item.width) : TokenToText(token);
      },
      item.at(state, row, col));
}

// Always throws, so callers need no return after it.
void StrictLineReader::Fail(size_t line, const std::string& what) const {
  throw DataFileError(file_, "line " + std::to_string(line) + ": " + what);
}

// Fetches the next value and checks its form, but not its type. The label is a callable, so its
// text is built only for a failure. The reference returned points at token_, which the next call
// overwrites.
template <class Label>
const TextFormToken& StrictLineReader::Take(const Label& label) {
  // Counts the values taken, which is also the line the next one must stand on. It is raised
  // before reading so that a file that ends early is reported at the line that is absent.
  ++line_;
  if (!reader_.NextInto(token_)) Fail(line_, "the file ends before " + label());
  const TextFormToken* token = &token_;
  // Every value stands on a line of its own; anything else means the file
  // was damaged and the values after it would land in the wrong items.
  if (token->unclosed) Fail(line_, "the quoted text is not closed on its line, expected for " + label());
  if (reader_.Line() != line_) Fail(line_, "the line does not hold one value as expected for " + label());
  if (token->text.size() > kLongestStateValue)
    Fail(line_, "the value is " + std::to_string(token->text.size()) + " characters long, more than the " +
                    std::to_string(kLongestStateValue) + " any value of the file may have, for " + label());
  return token_;
}

// Returns a copy, which stays valid after further reads, unlike the reference from Take.
TextFormToken StrictLineReader::Next(const std::string& label) {
  return Take([&] { return label; });
}

void StrictLineReader::Read(const StateItem& item, GameState& state, int row, int col) {
  // The label is made only for a message: a sound file needs none.
  const auto label = [&] { return ValueLabel(item, row, col); };
  const TextFormToken& token = Take(label);
  // Adds the line and the item's name to a failed conversion. Errors of other types pass through
  // unchanged.
  try {
    StoreValue(item, state, row, col, token);
  } catch (const TextFormValueError& e) {
    Fail(line_, std::string(e.what()) + ", expected for " + label());
  }
}

// The value is stored first and checked afterwards, so on a refusal the state already holds the
// bad value, and the message reads it from there. Callers that must keep their state pass in a
// copy.
void StrictLineReader::ReadInRange(const StateItem& item, GameState& state, int row, int col) {
  Read(item, state, row, col);
  if (std::optional<std::string> expected = OutOfBounds(item, state, row, col))
    Fail(line_, ValueLabel(item, row, col) + " holds " + FormatValue(item, state, row, col) + ", " + *expected);
}

// Empty tokens after the last value are accepted. The loop runs to the real end of the file, so a
// value that follows some blank lines is still found.
void StrictLineReader::ExpectEnd() {
  while (std::optional<TextFormToken> token = reader_.Next())
    if (!token->Empty()) Fail(reader_.Line(), "the file goes on after its last value");
}

}  // namespace state_file_detail

using state_file_detail::ForEachValue;
using state_file_detail::FormatValue;
using state_file_detail::StoreValue;
using state_file_detail::StrictLineReader;

// ---- File names and places.

std::optional<std::string> GameStateFileName(int leagueSeasonCode) {
  std::optional<LeagueSeason> season = FindLeagueSeason(leagueSeasonCode);
  if (!season) return std::nullopt;
  // Code 1, for example, gives "TVRVAL95al". SeasonStateFilePath cuts off the first six characters
  // to reuse the rest, so the length of this prefix matters there.
  return std::string("TVRVAL") + season->yy + season->lg;
}

fs::path ActiveDirPath(const fs::path& dataRoot) { return ResolveCaseInsensitive(dataRoot, "activeDir"); }

// Turns the season folder into a normalised absolute path and gives nothing when it lies outside
// the data folder. An empty name or the data folder itself is accepted.
std::optional<fs::path> SeasonFolderPath(const fs::path& dataRoot, std::string_view seasonFolder) {
  const fs::path root = fs::absolute(dataRoot).lexically_normal();
  fs::path folder = fs::path(seasonFolder);
  // A ".." is refused as it stands: what it climbs out of may be a link, so
  // the folder is not judged by the text it would leave.
  for (const fs::path& part : folder)
    if (part == "..") return std::nullopt;
  // A relative folder is taken from the data folder, not from the working directory; an absolute
  // one stays as it is and must pass the comparison below.
  if (folder.is_relative()) folder = root / folder;
  folder = folder.lexically_normal();
  // Compare component by component; a trailing separator leaves an empty last one.
  auto r = root.begin();
  // Comparing whole components keeps "/data2/x" from counting as inside "/data", which a
  // comparison of the leading characters would allow.
  auto f = folder.begin();
  for (; r != root.end(); ++r) {
    if (r->empty()) continue;
    if (f == folder.end() || *f != *r) return std::nullopt;
    ++f;
  }
  return folder;
}

// Builds the path for any kind of file kept per season. Both errors name activeDir, the file that
// records the season code and folder.
fs::path SeasonStateFilePath(const fs::path& dataRoot, std::string_view prefix, int leagueSeasonCode,
                             std::string_view seasonFolder) {
  std::optional<std::string> name = GameStateFileName(leagueSeasonCode);
  if (!name)
    throw DataFileError(ActiveDirPath(dataRoot),
                        "season code " + std::to_string(leagueSeasonCode) + " is not one of the seasons 1 to 22");
  std::optional<fs::path> folder = SeasonFolderPath(dataRoot, seasonFolder);
  if (!folder)
    throw DataFileError(ActiveDirPath(dataRoot), "the season folder \"" + ReadableText(seasonFolder, 200) +
                                                     "\" lies outside the data folder (or has a \"..\" part)");
  // For prefix "TVRRVAL" and code 1, the name "TVRVAL95al" loses its six-letter prefix, leaving
  // "95al", and the result is "TVRRVAL95al".
  return ResolveCaseInsensitive(*folder, std::string(prefix) + name->substr(6));
}

static fs::path GameStateFilePath(const fs::path& dataRoot, int code, std::string_view folder) {
  return SeasonStateFilePath(dataRoot, "TVRVAL", code, folder);
}

// ---- activeDir.

std::string FormatActiveDir(const CurrentSeason& season) {
  // The result is one line such as 11,"TVR69" with the code bare and the folder quoted. The writer
  // is given the finished line, because each of its own lines would hold a single value.
  std::string line = FormatInteger(season.LeagueSeasonCode) + ",";
  try {
    line += FormatQuoted(season.SeasonFolder);
  } catch (const TextFormError&) {
    throw TextFormError("the season folder holds a double quote, which cannot be saved: " + season.SeasonFolder);
  }
  TextFormWriter writer;
  writer.Line(line);
  return writer.Contents();
}

void WriteActiveDir(const fs::path& dataRoot, const CurrentSeason& season) {
  WriteFileAtomically(ActiveDirPath(dataRoot), FormatActiveDir(season));
}

// Strict reader of the season: a file without both values, or with values of the wrong form,
// throws DataFileError. Whether the code is one of the known seasons is left to
// SeasonStateFilePath.
CurrentSeason ReadActiveDir(const fs::path& dataRoot) {
  const fs::path file = ActiveDirPath(dataRoot);
  TextFormReader reader(ReadWholeFile(file, kActiveDirLimit));
  CurrentSeason season;
  std::optional<TextFormToken> code = reader.Next();
  std::optional<TextFormToken> folder = reader.Next();
  // Asked after both tokens are taken, so it also refuses a folder that stands on the second line.
  if (!code || !folder || reader.Line() != 1)
    throw DataFileError(file, "line 1 does not hold the season code and the season folder");
  if (folder->unclosed) throw DataFileError(file, "line 1: the season folder's quoted text is not closed on its line");
  try {
    season.LeagueSeasonCode = TokenToInt16(*code);
  } catch (const TextFormValueError& e) {
    throw DataFileError(file, std::string("line 1: ") + e.what() + ", expected for the season code");
  }
  season.SeasonFolder = TokenToText(*folder);
  return season;
}

// ---- GAME.

namespace {

// Room for a whole state file: its lines are mostly fixed-width texts.
constexpr size_t kStateFileReserve = 40 * 1024;

// The line FormatValue gives, CR LF ended, appended to `out`; a text goes
// straight in, without strings of its own on the way.
void AppendValueLine(std::string& out, const StateItem& item, const GameState& state, int row, int col) {
  // Numbers, booleans and empty items go through FormatValue; only texts, the bulk of the file,
  // are worth the direct way below.
  if (item.kind != ItemKind::Text) {
    out += FormatValue(item, state, row, col);
    out += "\r\n";
    return;
  }
  const std::string& text = *std::get<std::string*>(item.at(const_cast<GameState&>(state), row, col));
  // A view into the state's own string, cut to the width without a copy. Width 0 keeps the whole
  // text.
  const std::string_view kept = item.width > 0 ? std::string_view(text).substr(0, item.width) : text;
  // FormatValue names the value in its refusal.
  if (kept.find('"') != std::string_view::npos) FormatValue(item, state, row, col);
  // Quote, text padded with blanks to the width, quote, CR LF.
  const size_t shown = std::max(item.width, kept.size());
  const size_t at = out.size();
  // Filling with blanks here already does the padding, so only the text and the four marks are
  // written over it.
  out.resize(at + shown + 4, ' ');
  // Taken after the resize, which may move the buffer and would leave an earlier pointer dangling.
  char* line = out.data() + at;
  line[0] = '"';
  kept.copy(line + 1, kept.size());
  line[shown + 1] = '"';
  line[shown + 2] = '\r';
  line[shown + 3] = '\n';
}

// The whole file in memory first, so that a value that cannot be written
// stops the save before any file is touched.
std::string FormatGameFile(const GameState& state) {
  std::string contents;
  contents.reserve(kStateFileReserve);
  ForEachValue(GameStateItems(),
               [&](const StateItem& item, int r, int c) { AppendValueLine(contents, item, state, r, c); });
  return contents;
}

}  // namespace

// Both texts are finished before the first write, so a value that cannot be saved leaves both
// files as they were. The state file's path is worked out after activeDir is written: a season
// code without a file throws with activeDir already renewed.
void SaveGameState(const GameState& state, const fs::path& dataRoot) {
  const CurrentSeason season{state.LeagueSeasonCode, state.SeasonFolder};
  const std::string activeDir = FormatActiveDir(season);
  const std::string contents = FormatGameFile(state);
  WriteFileAtomically(ActiveDirPath(dataRoot), activeDir);
  WriteFileAtomically(GameStateFilePath(dataRoot, season.LeagueSeasonCode, season.SeasonFolder), contents);
}

namespace {

// Reads the state file of `season` into `target`; a failure leaves it partly
// read.
void ReadStateFileOf(GameState& target, const fs::path& dataRoot, CurrentSeason season) {
  // The path must be built before the folder is moved out of season below.
  const fs::path file = GameStateFilePath(dataRoot, season.LeagueSeasonCode, season.SeasonFolder);
  StrictLineReader reader(ReadWholeFile(file, kStateFileLimit), file);
  // The season code and folder are not items of the state file, so they are set from the season
  // that was asked for.
  target.LeagueSeasonCode = season.LeagueSeasonCode;
  target.SeasonFolder = std::move(season.SeasonFolder);
  ForEachValue(GameStateItems(), [&](const StateItem& item, int r, int c) { reader.ReadInRange(item, target, r, c); });
  reader.ExpectEnd();
}

// Reads activeDir and the season's state file into `target`; a failure leaves
// it partly read.
void ReadGameStateFile(GameState& target, const fs::path& dataRoot) {
  ReadStateFileOf(target, dataRoot, ReadActiveDir(dataRoot));
}

}  // namespace

void LoadGameState(GameState& state, const fs::path& dataRoot) {
  // Read into a copy: a file that breaks off leaves the state as it was.
  GameState loaded = state;
  ReadGameStateFile(loaded, dataRoot);
  state = std::move(loaded);
}

// Saves the copy of the whole state that LoadGameState makes. The price is that a failure leaves
// the state partly read, so the caller must not go on with it.
void LoadGameStateInPlace(GameState& state, const fs::path& dataRoot) { ReadGameStateFile(state, dataRoot); }

// Loads a given season without reading or changing activeDir. False means that there is no file; a
// file that is there but damaged throws, and so does a code or folder that names none. In every
// such case the state keeps its values.
bool LoadSeasonGameState(GameState& state, const fs::path& dataRoot, const CurrentSeason& season) {
  std::error_code ec;
  if (!fs::exists(GameStateFilePath(dataRoot, season.LeagueSeasonCode, season.SeasonFolder), ec)) return false;
  GameState loaded = state;
  ReadStateFileOf(loaded, dataRoot, season);
  state = std::move(loaded);
  return true;
}

// ---- DIVEVED.

namespace {

// The counterpart of ToKindless: what was bare is written bare and what was quoted is quoted
// again. Only the quoted form can throw, when the text holds a double quote.
std::string FormatKindless(const KindlessValue& value) {
  switch (value.kind) {
    case KindlessValue::Kind::Nothing:
      return {};
    case KindlessValue::Kind::Bare:
      return value.text;
    case KindlessValue::Kind::Text:
      return FormatQuoted(value.text);
  }
  return {};
}

KindlessValue ToKindless(const TextFormToken& token) {
  // Quoting is tested first so that an empty text in quotes stays a Text and does not become
  // Nothing.
  if (token.quoted) return {KindlessValue::Kind::Text, token.text};
  if (token.text.empty()) return {};
  return {KindlessValue::Kind::Bare, token.text};
}

// Where a season's state file is for the forgiving readers: nothing when the
// code or folder names none.
std::optional<fs::path> QuietStateFilePath(const fs::path& dataRoot, const GameState& state) {
  // Catches DataFileError only, the error for a season code or folder without a file; any other
  // exception still reaches the caller.
  try {
    return GameStateFilePath(dataRoot, state.LeagueSeasonCode, state.SeasonFolder);
  } catch (const DataFileError&) {
    return std::nullopt;
  }
}

std::optional<std::string> QuietRead(const fs::path& file, size_t limit) {
  try {
    return ReadWholeFile(file, limit);
  } catch (const DataFileError&) {
    return std::nullopt;
  }
}

}  // namespace

// Forgiving reader: it returns without a message wherever it gets stuck and keeps everything
// stored so far. It writes straight into the state and checks neither bounds nor line positions,
// unlike LoadGameState.
void LoadDivevedState(GameState& state, HandOverExtras& extras, const fs::path& dataRoot) {
  std::optional<std::string> activeDir = QuietRead(ActiveDirPath(dataRoot), kActiveDirLimit);
  if (!activeDir) return;
  TextFormReader seasonReader(std::move(*activeDir));
  try {
    std::optional<TextFormToken> code = seasonReader.Next();
    if (!code) return;
    // Stored at once, so the new code stays even when the folder after it is missing.
    state.LeagueSeasonCode = TokenToInt16(*code);
    std::optional<TextFormToken> folder = seasonReader.Next();
    if (!folder) return;
    state.SeasonFolder = TokenToText(*folder);
  } catch (const TextFormValueError&) {
    return;
  }
  std::optional<fs::path> file = QuietStateFilePath(dataRoot, state);
  if (!file) return;
  std::optional<std::string> contents = QuietRead(*file, kStateFileLimit);
  if (!contents) return;

  TextFormReader reader(std::move(*contents));
  // ForEachValue has no early exit, so after the first failure this flag turns the remaining calls
  // into no-ops.
  bool stopped = false;
  // One token, its text's storage reused from value to value.
  TextFormToken token;
  ForEachValue(GameStateItems(), [&](const StateItem& item, int r, int c) {
    if (stopped) return;
    if (!reader.NextInto(token)) {
      stopped = true;
      return;
    }
    try {
      // Two kinds of item bypass GameState here: the numbers of the empty items and the cells of
      // item 209 go into the extras, from where SaveDivevedState writes them back.
      if (item.kind == ItemKind::Empty)
        EmptyItemValue(extras, item.number) = TokenToInt16(token);
      else if (item.number == kKindlessItem)
        extras.SpareTextPairs[r][c] = ToKindless(token);
      else
        StoreValue(item, state, r, c, token);
    } catch (const TextFormValueError&) {
      // A bad value ends the reading. Its own item and all later ones keep what they held before.
      stopped = true;
    }
  });
}

// Writes the same lines as SaveGameState, except that the empty items and item 209 come from the
// extras. Everything is formatted before the first write, so a value that cannot be saved leaves
// both files alone.
void SaveDivevedState(const GameState& state, const HandOverExtras& extras, const fs::path& dataRoot) {
  const CurrentSeason season{state.LeagueSeasonCode, state.SeasonFolder};
  const std::string activeDir = FormatActiveDir(season);
  std::string contents;
  // Code 0 means no season: activeDir is still written, but there is no state file to build.
  if (season.LeagueSeasonCode != 0) {
    contents.reserve(kStateFileReserve);
    ForEachValue(GameStateItems(), [&](const StateItem& item, int r, int c) {
      if (item.kind == ItemKind::Empty) {
        // Written as a number, where SaveGameState leaves the line blank, because LoadDivevedState
        // expects a number here and would stop without one.
        contents += FormatInteger(EmptyItemValue(extras, item.number));
        contents += "\r\n";
      } else if (item.number == kKindlessItem) {
        try {
          contents += FormatKindless(extras.SpareTextPairs[r][c]);
          contents += "\r\n";
        } catch (const TextFormError&) {
          throw TextFormError(state_file_detail::ValueLabel(item, r, c) +
                              " holds a double quote, which cannot be saved");
        }
      } else
        AppendValueLine(contents, item, state, r, c);
    });
  }
  WriteFileAtomically(ActiveDirPath(dataRoot), activeDir);
  if (season.LeagueSeasonCode == 0) return;
  WriteFileAtomically(GameStateFilePath(dataRoot, season.LeagueSeasonCode, season.SeasonFolder), contents);
}

// ---- DERIZOZ.

void ReadGameHandOff(GameState& state, HandOverExtras& extras, const fs::path& dataRoot) {
  // A missing or unreadable activeDir does not end the hand-off: the code and folder already in
  // the state are used instead.
  if (std::optional<std::string> activeDir = QuietRead(ActiveDirPath(dataRoot), kActiveDirLimit)) {
    TextFormReader seasonReader(std::move(*activeDir));
    if (std::optional<TextFormToken> code = seasonReader.Next()) {
      try {
        // A bad code is passed over and the state keeps its own, while the folder after it is
        // still read.
        state.LeagueSeasonCode = TokenToInt16(*code);
      } catch (const TextFormValueError&) {
      }
    }
    if (std::optional<TextFormToken> folder = seasonReader.Next()) state.SeasonFolder = TokenToText(*folder);
  }
  std::optional<fs::path> file = QuietStateFilePath(dataRoot, state);
  if (!file) return;
  std::optional<std::string> contents = QuietRead(*file, kStateFileLimit);
  if (!contents) return;

  TextFormReader reader(std::move(*contents));
  TextFormToken token;
  // Unlike LoadDivevedState, this goes on after a bad value. Its token is already taken, so the
  // values behind it still land in their own items.
  ForEachValue(GameStateItems(), [&](const StateItem& item, int r, int c) {
    if (!reader.NextInto(token)) return;  // a file cut short: this and every later item keep their values
    try {
      // Item 209 has no special case here: its cells go into the state's own SpareTextPairs as
      // texts, not into the extras.
      if (item.kind == ItemKind::Empty)
        EmptyItemValue(extras, item.number) = TokenToInt16(token);
      else
        StoreValue(item, state, r, c, token);
    } catch (const TextFormValueError&) {
      // A value that cannot be read is skipped; its item keeps its value.
    }
  });
}

// Puts chosen items back to a fresh state's values: texts blank to their width, numbers 0,
// booleans false.
void ResetDivevedState(GameState& state, HandOverExtras& extras) {
  // Inclusive ranges of item numbers. The gaps keep their values, among them 39, 41, 168 to 170,
  // 173 and 187 to 191. An item added to the table belongs in a range here if it should be
  // cleared.
  static constexpr struct {
    int first, last;
  } kCleared[] = {{1, 38}, {40, 40}, {42, 167}, {171, 172}, {174, 186}, {192, 201}, {204, 206}, {212, 214}, {225, 225}};
  for (const auto& range : kCleared)
    for (int n = range.first; n <= range.last; ++n) {
      const StateItem& item = GameStateItem(n);
      // Empty items have no reset function, so the pointer is tested first; their number in the
      // extras is cleared on the next line. All five lie within the range 42 to 167.
      if (item.reset) item.reset(state, item.width);
      if (item.kind == ItemKind::Empty) EmptyItemValue(extras, n) = 0;
    }
}

}  // namespace tvr
