#pragma once
// The line after an out: a short count at the first and second outs, a line
// that closes the half-inning at the third. Before a third out that decides
// the game it ends the game instead (also in quick play, where nothing is
// spoken). The out narrations call AnnounceOut after their own line and
// score-sheet code and before RecordOut, so Outs still counts the outs made
// before this one.

#include <cstdint>
#include <string>

#include "game/engine/game.h"

namespace tvr {

// The words the phrasings are built from.
// "ONE", "TWO", "THREE" for Outs 0, 1, 2; empty otherwise.
std::string OutCountWords(int16_t outs);
// "FIRST", "SECOND", "THIRD" for Outs 0, 1, 2; empty otherwise.
std::string OutOrdinalWords(int16_t outs);
// The inning's ordinal ("FIRST" .. "TWENTYNINTH") for both halves of it;
// empty from the 30th inning on.
std::string InningOrdinalWords(float inningValue);
// The innings played when the half-inning ends ("A HALF INNING" ..
// "NINE INNINGS"); from 9.0 on the inning's ordinal.
std::string InningsCompletedWords(float inningValue);
// The half-inning that comes next ("BOTTOM HALF OF THE FIRST" ..
// "BOTTOM OF THE NINTH"); from 8.5 on the inning's ordinal.
std::string NextHalfInningWords(float inningValue);

// `AnnounceOut`: the game-over test one out early, the one-two-three inning
// mark and line, then one of twelve phrasings chosen by a phrase roll from
// the wording stream (stored in PhraseRollValue).
void AnnounceOut(Game& g);

// The phrasing variants that AnnounceOut hands the out to. Each returns at
// once in quick play.
void NarrateOutIsRetired(Game& g, const std::string& countWord, const std::string& inningWord);
void NarrateOutGone(Game& g, const std::string& countWord, const std::string& inningWord);
void NarrateOutAway(Game& g, const std::string& countWord, const std::string& inningWord);
// The away phrasing's later closing lines: the top of the 5th to the top of
// the 7th, then the rest of the game. Each takes the third outs that the one
// before has no line for.
void NarrateOutAwayContinued(Game& g, const std::string& countWord, const std::string& inningWord);
void NarrateOutAwayConcluded(Game& g, const std::string& countWord, const std::string& inningWord);
void NarrateOutDown(Game& g, const std::string& countWord, const std::string& inningWord);
void NarrateOutGetsTheOut(Game& g, const std::string& countWord, const std::string& ordinalWord,
                          const std::string& inningWord);
void NarrateOutNumber(Game& g, const std::string& countWord, const std::string& inningWord);
// The out-number phrasing's closing lines from the 5th inning on.
void NarrateOutNumberContinued(Game& g, const std::string& countWord, const std::string& inningWord);
void NarrateOutIsTheOut(Game& g, const std::string& countWord, const std::string& ordinalWord,
                        const std::string& inningWord);
void NarrateOutMenDown(Game& g, const std::string& countWord, const std::string& inningWord);
void NarrateOutThereAreOuts(Game& g, const std::string& countWord, const std::string& inningWord);
// The closing line of a half-inning ended by a double play.
void NarrateInningEndingDoublePlay(Game& g, const std::string& inningWord);

}  // namespace tvr
