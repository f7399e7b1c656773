#pragma once
// Whether a statistics record holds anything of a game: its game part (the
// fields player_files.h names) is all zero when no game was recorded in it,
// or its lines were posted or thrown away.

#include "common/formats/player_files.h"

namespace tvr {

bool GamePartIsEmpty(const BattingRecord& record);
bool GamePartIsEmpty(const PitchingRecord& record);
bool GamePartIsEmpty(const TeamRecord& record);

}  // namespace tvr
