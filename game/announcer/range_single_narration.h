#pragma once
// The announcer's call of a single that fell in past an outfielder who tried
// to run it down: a line drive or a bloop by field, the hit line and the
// batter's hitting streak. Each call writes the single's code ("SNG 8",
// "SNG 7", "SNG 9") in quick play too. The fielders a line names are looked
// up for it; when the call ends FielderPosition[0] and FielderName are the
// outfielder's again, so that the error check on the hit concerns him.

#include "game/engine/game.h"

namespace tvr {

void NarrateRangeBloopToCenter(Game& g);
void NarrateRangeBloopToLeft(Game& g);
void NarrateRangeBloopToRight(Game& g);
void NarrateRangeLinerToCenter(Game& g);
void NarrateRangeLinerToLeft(Game& g);
void NarrateRangeLinerToRight(Game& g);

// "THAT EXTENDS HIS HIT STREAK TO n GAMES" when the batter at the plate comes
// in with a hitting streak of 4 games or more; his batting file is only read.
// A file that cannot be read is named in a message and costs the line alone.
void AnnounceHitStreak(Game& g);

}  // namespace tvr
