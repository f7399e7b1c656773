#pragma once
// GAME's game state: the 227 items of the game-state file under their own
// names, then the working values of a game that are never written to that
// file. The same struct is the hand-over record that DIVEVED and DERIZOZ read
// and write (game_state_file.h).
//
// Arrays keep their index ranges: an array used from index 1 has an unused
// element 0. Fixed-width texts (score-sheet codes, box-score substitutes,
// signal slots) are always held at their width, padded with blanks.

#include <array>
#include <cstdint>
#include <string>

namespace tvr {

inline constexpr size_t kScoreSheetCodeWidth = 8;
inline constexpr size_t kBoxScoreSubWidth = 20;
inline constexpr size_t kBoxScoreSubEntries = 10;  // of each side's list
// How a box-score substitute came in, besides a fielding position (the mark
// of his line, GameState::BoxScoreSubMarks).
inline constexpr int16_t kCameInToPinchHit = -1;
inline constexpr int16_t kCameInToPinchRun = -2;
inline constexpr size_t kSignalRunnerWidth = 20;
inline constexpr size_t kSignalCodeWidth = 10;

// Score-sheet cells 1..270 (9 x (inning - 1) + slot), three codes 0..2 each.
inline constexpr int kScoreSheetCells = 270;
using ScoreSheetTable = std::array<std::array<std::string, 3>, kScoreSheetCells + 1>;

namespace game_state_detail {
template <size_t N>
std::array<std::string, N> Blanks(size_t width) {
  std::array<std::string, N> texts;
  texts.fill(std::string(width, ' '));
  return texts;
}
inline ScoreSheetTable BlankScoreSheet() {
  ScoreSheetTable sheet;
  for (auto& cell : sheet) cell = Blanks<3>(kScoreSheetCodeWidth);
  return sheet;
}
}  // namespace game_state_detail

// Index of the three bases in the inherited-runner items (133 to 144).
enum InheritedBase : int { kInheritedFirst = 0, kInheritedSecond = 1, kInheritedThird = 2 };

struct GameState {
  // ---- Items of the game-state file, in file order (the item number first).
  int16_t HitAndRunOn = 0;                      // 1
  int16_t DeepFlyHitPending = 0;                // 2
  int16_t Outs = 0;                             // 3
  std::array<std::string, 10> VisitorLineup{};  // 4, slots 1..9
  std::array<std::string, 10> HomeLineup{};     // 5, slots 1..9
  std::array<int16_t, 11> VisitorPositions{};   // 6, slots 1..9 (10 unused)
  std::array<int16_t, 11> HomePositions{};      // 7
  int16_t ErrorCheckFlag = 0;                   // 8
  int16_t VisitorHits = 0;                      // 9
  int16_t HomeHits = 0;                         // 10
  int16_t VisitorBatting = 0;                   // 11
  int16_t HomeBatting = 0;                      // 12
  int16_t RunnerOnThird = 0;                    // 13
  int16_t RunnerOnSecond = 0;                   // 14
  int16_t RunnerOnFirst = 0;                    // 15
  int16_t VisitorCmPinchRunnerUsed = 0;         // 16
  int16_t HomeCmPinchRunnerUsed = 0;            // 17
  float InningValue = 0;                        // 18
  std::string VisitorTeamName;                  // 19
  std::string HomeTeamName;                     // 20
  std::string HomePitcher;                      // 21
  std::string VisitorPitcher;                   // 22
  int16_t HomeBattingSlot = 0;                  // 23
  int16_t VisitorBattingSlot = 0;               // 24
  std::string VisitorPitcherThrows;             // 25
  std::string HomePitcherThrows;                // 26
  // 27, 1..20: how each box-score substitute came in, as his line is marked
  // ("ph", "pr" or the position he took, "cf"): entries 1..10 for the home
  // list's 0..9 (item 196), 11..20 for the visitors' (item 198); blank where
  // not known, as in a file written without them.
  std::array<std::string, 21> BoxScoreSubMarks{};
  float VisitorPitcherEndurance = 0;               // 28
  float HomePitcherEndurance = 0;                  // 29
  std::string BallparkName;                        // 30
  int16_t ParkHomeRunFactorRight = 0;              // 31
  int16_t ParkHomeRunFactorLeft = 0;               // 32
  int16_t WindEffect = 0;                          // 33
  std::string RunnerNameThird;                     // 34
  std::string RunnerNameSecond;                    // 35
  std::string RunnerNameFirst;                     // 36
  int16_t InningErrorFlag = 0;                     // 37
  bool VisitorComputerManaged = false;             // 38
  bool VisitorSemiComputer = false;                // 39
  bool HomeComputerManaged = false;                // 40
  bool HomeSemiComputer = false;                   // 41
  int16_t InfieldIn = 0;                           // 42
  std::array<int16_t, 10> PlayEventFlags{};        // 43, 1..9
  std::string DecisionLetter;                      // 44
  int16_t StealPitcherRating = 0;                  // 45
  int16_t StealCatcherArm = 0;                     // 46
  float StealRunnerRating = 0;                     // 47
  int16_t StealRunnerRatingBase = 0;               // 48
  int16_t StrikeoutOnPlayFlag = 0;                 // 49
  int16_t StealCheckDone = 0;                      // 50
  std::string RunnerName;                          // 51
  int16_t GameStarted = 0;                         // 52
  int16_t AdvanceThreshold = 0;                    // 53
  std::array<std::string, 121> GamePlayersUsed{};  // 54, 1..120
  int16_t GamePlayersUsedCount = 0;                // 55
  // 56 EmptyItem56 carries no value in GAME.
  int16_t VisitorPitchingChanged = 0;                                        // 57
  int16_t VisitorPitchersUsedCount = 0;                                      // 58
  int16_t HomePitchingChanged = 0;                                           // 59
  int16_t HomePitchersUsedCount = 0;                                         // 60
  float VisitorPitcherEntryInning = 0;                                       // 61
  float HomePitcherEntryInning = 0;                                          // 62
  std::array<std::string, 16> VisitorPitchersUsed{};                         // 63, 1..15
  std::array<std::string, 16> HomePitchersUsed{};                            // 64, 1..15
  std::array<int16_t, 2> FielderPosition{};                                  // 65 [0] position, 66 [1] range
  std::string FielderName;                                                   // 67
  int16_t GameOver = 0;                                                      // 68
  std::string CurrentBatterName;                                             // 69
  int16_t RunnerSpeedLetter = 0;                                             // 70
  int16_t FielderArmLetter = 0;                                              // 71
  int16_t PitcherFatigued = 0;                                               // 72
  int16_t HitCredited = 0;                                                   // 73
  ScoreSheetTable HomeScoreSheet = game_state_detail::BlankScoreSheet();     // 74
  ScoreSheetTable VisitorScoreSheet = game_state_detail::BlankScoreSheet();  // 75
  int16_t HalfInningStart = 0;                                               // 76
  int16_t CmPinchMoveThisBatter = 0;                                         // 77
  int16_t CmPitchingChangeThisHalf = 0;                                      // 78
  int16_t VisitorCmReliefCalled = 0;                                         // 79
  int16_t HomeCmReliefCalled = 0;                                            // 80
  int16_t SubstitutionRequested = 0;                                         // 81
  // 82 EmptyItem82 carries no value in GAME.
  int16_t DiceRoll = 0;                                   // 83
  int16_t PhraseRollValue = 0;                            // 84
  int16_t BatterSideCode = 0;                             // 85
  int16_t CmReliefRule1Flag = 0;                          // 86
  int16_t CmReliefRule2Flag = 0;                          // 87
  int16_t CmReliefRule3Flag = 0;                          // 88
  int16_t GroundBallPlay = 0;                             // 89
  int16_t LineDrivePlay = 0;                              // 90
  int16_t PopUpPlay = 0;                                  // 91
  int16_t FlyBallPlay = 0;                                // 92
  int16_t CmSubstitutionPending = 0;                      // 93
  int16_t LineupsLoaded = 0;                              // 94
  int16_t HomeLeague = 0;                                 // 95
  std::string PitcherHandLetter;                          // 96
  int16_t StealThrowMade = 0;                             // 97
  int32_t AnnouncerSpeed = 0;                             // 98
  int16_t SpareCount99 = 0;                               // 99
  int16_t ToolbarInterrupt = 0;                           // 100
  std::array<int16_t, 2> TeamRuns{};                      // 101 [0] visitors, 102 [1] home
  std::array<std::string, 11> HomePinchPlayers{};         // 103, 1..10
  std::array<int16_t, 11> HomePinchPlayerPositions{};     // 104, 1..10
  int16_t HomePinchPlayerCount = 0;                       // 105
  std::array<std::string, 11> VisitorPinchPlayers{};      // 106, 1..10
  std::array<int16_t, 11> VisitorPinchPlayerPositions{};  // 107, 1..10
  int16_t VisitorPinchPlayerCount = 0;                    // 108
  std::string PendingCmChange;                            // 109
  int16_t AdvanceFlag = 0;                                // 110
  int16_t ThresholdSuccessFlag = 0;                       // 111
  int16_t FoulPopPlay = 0;                                // 112
  int16_t BaseState = 0;                                  // 113
  int16_t DoubleStealChoiceSecond = 0;                    // 114
  int16_t DoubleStealChoiceThird = 0;                     // 115
  std::string StealRunnerName;                            // 116
  int16_t FielderErrorRating = 0;                         // 117
  int16_t RangeCheckDone = 0;                             // 118
  std::string SpareText119;                               // 119
  int16_t StealSbfValue = 0;                              // 120
  int16_t StealAttemptMade = 0;                           // 121
  std::array<int16_t, 10> LineupFilePositions{};          // 122, 1..9
  std::array<std::string, 10> LineupFileNames{};          // 123, 1..9
  std::string CurrentTeam;                                // 124
  int16_t CurrentSide = 0;                                // 125
  float SpareReal126 = 0;                                 // 126
  std::string DayNight;                                   // 127
  std::string WindText;                                   // 128
  // 129 EmptyItem129 carries no value in GAME.
  int16_t HomeErrors = 0;                                    // 130
  int16_t VisitorErrors = 0;                                 // 131
  int16_t SpareCount132 = 0;                                 // 132
  std::array<int16_t, 3> HomeInheritedRunnerRuns{};          // 133..135 (InheritedBase)
  std::array<int16_t, 3> VisitorInheritedRunnerRuns{};       // 136..138
  std::array<std::string, 3> HomeInheritedRunnerNames{};     // 139..141
  std::array<std::string, 3> VisitorInheritedRunnerNames{};  // 142..144
  std::array<std::string, 31> UnearnedRunners{};             // 145, 1..30
  // 146 EmptyItem146 carries no value in GAME.
  int16_t DeepFlyLeft = 0;         // 147
  int16_t DeepFlyRight = 0;        // 148
  int16_t DeepFlyCenter = 0;       // 149
  int16_t ParkResultApplied = 0;   // 150
  int16_t OutfieldArmChecked = 0;  // 151
  int16_t WhiteDieValue = 0;       // 152
  int16_t BlackDieValue = 0;       // 153
  int16_t RangeCheckMark = 0;      // 154
  int16_t ShortFlyFlag = 0;        // 155
  // 156 EmptyItem156 carries no value in GAME.
  int16_t SpareCount157 = 0;                                // 157
  int16_t CardRowIndex = 0;                                 // 158
  int16_t UnearnedRunnerCount = 0;                          // 159
  int16_t ScoreSheetInningBase = 0;                         // 160
  int16_t CurrentBatterNameLength = 0;                      // 161
  std::string GameMonth;                                    // 162
  int16_t ResumeMarker = 0;                                 // 163
  int16_t SettingsAnswered = 0;                             // 164
  std::string CardCellText;                                 // 165
  std::array<int16_t, 61> VisitorLineScore{};               // 166, innings 1..30 (0..60 saved)
  std::array<int16_t, 61> HomeLineScore{};                  // 167
  int16_t GameMode = 0;                                     // 168
  bool HomeManualDice = false;                              // 169
  bool VisitorManualDice = false;                           // 170
  std::array<std::string, 10> PitcherFacedByVisitorSlot{};  // 171, 1..9
  std::array<std::string, 10> PitcherFacedByHomeSlot{};     // 172, 1..9
  bool AnnouncerTextOn = false;                             // 173
  bool BoardGameFlag = false;                               // 174
  // Rows 0..14: name, batting slot (as text), InningValue (as text).
  std::array<std::array<std::string, 3>, 15> HomeSubstitutionLog{};     // 175
  std::array<std::array<std::string, 3>, 15> VisitorSubstitutionLog{};  // 176
  int16_t HomeSubstitutionCount = 0;                                    // 177
  int16_t VisitorSubstitutionCount = 0;                                 // 178
  // Pitcher number 1..12 by batting slot 1..9.
  std::array<std::array<std::string, 10>, 13> BattersFacedByVisitorPitchers{};  // 179
  std::array<std::array<std::string, 10>, 13> BattersFacedByHomePitchers{};     // 180
  // Pitcher number 1..12 by run 1..18 of the half-inning.
  std::array<std::array<std::string, 19>, 13> RunsAgainstVisitorPitchers{};  // 181
  std::array<std::array<std::string, 19>, 13> RunsAgainstHomePitchers{};     // 182
  int16_t RunsAgainstVisitorPitchersCount = 0;                               // 183
  int16_t RunsAgainstHomePitchersCount = 0;                                  // 184
  std::array<std::string, 3> VisitorErrorRunners{};                          // 185, 0 first .. 2 third
  std::array<std::string, 3> HomeErrorRunners{};                             // 186
  std::array<bool, 23> ManualRosterFlags{};                                  // 187, by LeagueSeasonCode 1..22
  bool ManualChartsOn = false;                                               // 188
  bool ParkEffectsOn = false;                                                // 189
  bool HighColorOn = false;                                                  // 190
  bool NormalPlayDefault = false;                                            // 191
  std::array<std::string, 10> VisitorStartingLineup{};                       // 192, 1..9
  std::array<int16_t, 10> VisitorStartingPositions{};                        // 193, 1..9
  std::array<std::string, 10> HomeStartingLineup{};                          // 194, 1..9
  std::array<int16_t, 10> HomeStartingPositions{};                           // 195, 1..9
  std::array<std::string, 10> HomeBoxScoreSubs = game_state_detail::Blanks<10>(kBoxScoreSubWidth);     // 196, 0..9
  std::array<int16_t, 10> HomeBoxScoreSubSlots{};                                                      // 197, 0..9
  std::array<std::string, 10> VisitorBoxScoreSubs = game_state_detail::Blanks<10>(kBoxScoreSubWidth);  // 198, 0..9
  std::array<int16_t, 10> VisitorBoxScoreSubSlots{};                                                   // 199, 0..9
  int16_t HomeBoxScoreSubCount = 0;                                                                    // 200
  int16_t VisitorBoxScoreSubCount = 0;                                                                 // 201
  bool HidePlayerCardsOn = false;                                                                      // 202
  std::array<bool, 23> ActualLineupFlags{};                    // 203, by LeagueSeasonCode 1..22
  std::string GameDate;                                        // 204
  std::array<bool, 16> VisitorPitcherPinchHitFlags{};          // 205, 0..15
  std::array<bool, 16> HomePitcherPinchHitFlags{};             // 206, 0..15
  bool DiceAnimationOn = false;                                // 207
  bool BoxScorePromptOn = false;                               // 208
  std::array<std::array<std::string, 2>, 5> SpareTextPairs{};  // 209, rows 0..4 x 0..1
  bool TeamColorsOn = false;                                   // 210
  bool AbbreviationChartOn = false;                            // 211
  bool NonScheduledGameFlag = false;                           // 212
  bool InterleagueFlag = false;                                // 213
  bool AllStarGameFlag = false;                                // 214
  bool HomerunLocatorChartsOn = false;                         // 215
  bool HomerunRerollOn = false;                                // 216
  bool PitcherDieOffFlipCardOn = false;                        // 217
  bool AutoStealFull = false;                                  // 218
  std::array<std::string, 4> SignalSlotRunner = game_state_detail::Blanks<4>(kSignalRunnerWidth);  // 219, 0..3
  std::array<int16_t, 4> SignalSlotBase{};                                                         // 220, 0..3
  std::array<std::string, 4> SignalSlotCode = game_state_detail::Blanks<4>(kSignalCodeWidth);      // 221, 0..3
  std::array<bool, 4> SignalSlotQualified{};                                                       // 222, 0..3
  bool OutOfTownFlag = false;                                                                      // 223
  int16_t OutOfTownStartGame = 0;                                                                  // 224
  bool OutOfTownScoreboardOn = false;                                                              // 225
  double WaitingProgramId = 0;                                                                     // 226
  bool AutoStealMinimal = false;                                                                   // 227

  // ---- Working values: never in the game-state file. ResetGameState leaves
  // them alone. Other parts of GAME add their own below.
  int16_t LeagueSeasonCode = 0;  // kept in activeDir
  std::string SeasonFolder;      // kept in activeDir
  int32_t ChartSpeed = 0;        // kept in PlaySpeed
  int16_t DecisionDieValue = 0;  // 0..9
  std::string PitcherDieFace;    // "-3" .. "R"
  std::string CardResult;
  std::string CardRangeText;
  int16_t ChartNumber = 0;
  bool CornersIn = false;
  float QuickPlayStopInning = 0;  // 0, or 5.0 .. 8.0
  // Carried only by the one-play backup's tail.
  int16_t ShownVisitorPitchersUsedCount = 0;
  int16_t ShownHomePitchersUsedCount = 0;
  bool StealSignalQualified = false;

  // ---- Working values of the outs, the statistics recorders and the
  // take-back of the last play (engine rules).
  // Batters of the half-inning (the loop counts them, the out line reads
  // them); zeroed at the third out.
  int16_t HalfInningBatterCount = 0;
  // A quick-played stretch chosen in the substitution menu is running.
  bool QuickPlayActive = false;
  // What the quick-play choice saved; put back when the stretch ends.
  struct QuickPlaySettings {
    int32_t AnnouncerSpeed = 0;
    int32_t ChartSpeed = 0;
    int16_t ResumeMarker = 0;
    bool VisitorComputerManaged = false;
    bool VisitorSemiComputer = false;
    bool HomeComputerManaged = false;
    bool HomeSemiComputer = false;
  };
  QuickPlaySettings SettingsBeforeQuickPlay;
  // ChargeFieldingError charged a fielder in the current play.
  bool PlayErrorCharged = false;
  // A take-back asks the next refresh to redraw the pitcher card.
  bool PitcherCardReloadPending = false;
  // Entries 1..4: the back-to-back home-run tracker of the home-run play,
  // cleared at every third out and when a turn at bat ends without one.
  std::array<int16_t, 5> BackToBackHomeRunTracker{};

  // ---- Working values of the plate-appearance loop.
  bool NormalPlayChosen = false;  // Normal Play: "D" then "H" without a second wait
  bool RunOnContact = false;      // Run on Contact chose "H"
  bool SettingsWindowRequested = false;
  bool SubstitutionMenuRequested = false;
  // [0] visitors, [1] home: the side was handed to its human manager for one
  // decision and becomes semi-computer again at the next batter.
  std::array<bool, 2> SemiComputerRestorePending{};
  std::string LastBatterUp;
  bool OneTwoThreeInning = false;
  // [0] visitors, [1] home; marks 1..3 of the out-of-position warnings shown.
  std::array<std::array<bool, 4>, 2> PositionWarnings{};
  bool AutoStealActive = false;
  bool StealChosenByManager = false;
  bool InningEndedOnBases = false;
  int16_t CmOffensiveSubPending = 0;

  // ---- Working values of the lineups and the end of the game.
  // A stored starting lineup named a player (hitter) or a starter whom the
  // roster lacks; the completion windows read them, then they are cleared.
  bool VisitorStarterMissing = false;
  bool VisitorHittersMissing = false;
  bool HomeStarterMissing = false;
  bool HomeHittersMissing = false;
  // The closing line of a game is typed out character by character.
  bool TypewriterMode = false;

  // ---- Working values of the card-result routing and the flip-card cells.
  // The two letters of the last double's flip-card cell; kept until the next
  // double sets them.
  std::string DoubleAdvanceCode;
  // -1 once the starter's grade letter settled a play; cleared when the
  // screen is refreshed before the next plate appearance (in quick play by
  // the grade check itself).
  int16_t StarterGradeApplied = 0;

  // ---- Working values of the computer manager's defense: the sides the
  // batter at the plate and the next two bat from, as character codes (66
  // both, 76 left, 82 right; 0 before a card was read). A card that names no
  // side leaves the value as it was.
  int16_t BatterBattingSide = 0;
  int16_t OnDeckBattingSide = 0;
  int16_t InTheHoleBattingSide = 0;

  // ---- Working values of the game screen.
  // The batter's grade letter ("A" .. "D"), set by the screen refresh for
  // the computer manager's offense tables; not saved.
  std::string BatterGradeLetter;
};

// ResumeMarker of a game that GAME saved at a decision, to be continued.
inline constexpr int16_t kGameSavedInProgress = 100;

// A game left for later: saved in progress and not finished. It is GAME's
// to continue; the statistics program never posts or clears it, and nothing
// but a new game's reset abandons it.
inline bool IsGameSavedInProgress(const GameState& s) {
  return s.ResumeMarker == kGameSavedInProgress && s.GameOver != 1;
}

// Gives every item its new-game value; the settings, the per-season flags,
// the game-type flags, the signal slots and the out-of-town values survive.
// Working values are not touched.
void ResetGameState(GameState& state);

// Empties both box-score substitute lists (items 196 to 201) and their
// marks (item 27).
void ClearSubstituteLists(GameState& state);

}  // namespace tvr
