#pragma once
// frmTVR64, the Season Stats window: one line of a hitter's or a pitcher's
// season totals under its heading. The lower-case "c" closes it.

#include <QDialog>
#include <QString>
#include <string>

#include "common/pages/box_score_model.h"
#include "game/engine/game.h"

namespace tvr {

// The property of the main window's rankings label that is true while it
// shows the batting club's averages instead of its division standings.
inline constexpr const char* kTeamAveragesShown = "tvrTeamAveragesShown";

class FrmTVR64 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR64";

  // An empty player or team is the one of the game at this moment.
  FrmTVR64(const Game& g, bool hitter, bool pitcher, const std::string& player, const std::string& team,
           QWidget* parent = nullptr);

  const BoxScorePage& Strip() const { return strip_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  BoxScorePage strip_;
};

// The window's four properties: a hitter's line, a pitcher's line (neither:
// an empty window), the player and his club (empty: the batter at the plate or
// the pitcher on the mound, and his side).
struct SeasonStatsChoice {
  bool hitter = false;
  bool pitcher = false;
  std::string player = {};
  std::string team = {};
};

// Shows the window modally. True when the "c" key closed it, which lets go of
// its properties; closed by its close box, it keeps them for the next showing
// that sets none.
bool ShowSeasonStatsWindow(const Game& g, QWidget* parent, const SeasonStatsChoice& choice);
bool ShowSeasonStatsWindow(const Game& g, QWidget* parent, bool hitter, bool pitcher, const std::string& player = {},
                           const std::string& team = {});

}  // namespace tvr
