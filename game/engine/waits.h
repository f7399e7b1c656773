#pragma once
// The pauses that pace a game on the screen. In quick play they return at
// once. The screen runs them as event loops ended by a timer, never by polling.

#include "game/engine/game.h"

namespace tvr {

// Play-by-play pause: AnnouncerSpeed milliseconds.
void WaitAnnouncerDelay(Game& g);
// Chart pause: ChartSpeed milliseconds.
void WaitChartDelay(Game& g);
// "Press 'Enter' to Continue" (waits only with manual charts on).
void WaitForEnter(Game& g);

// Shows chart `chartNumber` (ChartNumber is kept in every mode).
void ShowChart(Game& g, int16_t chartNumber);
// "Press 'Enter' to Continue" on the shown chart, then the chart closes.
void WaitForEnterAndCloseChart(Game& g);

// Chart 24, shown and waited for, by the hit-and-run branches of the plays.
void ShowHitAndRunChart(Game& g);

}  // namespace tvr
