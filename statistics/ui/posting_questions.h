#pragma once
// The after-game dialogue of DERIZOZ on the screen: message boxes for the
// questions, the "Please Wait..." window for the long runs.

#include <QWidget>
#include <memory>
#include <string_view>

#include "statistics/posting/stats_startup.h"

namespace tvr::stats {

class FrmSta11;

class QtPostingQuestions : public PostingQuestions {
 public:
  explicit QtPostingQuestions(QWidget* parent = nullptr);
  ~QtPostingQuestions() override;

  bool AskYesNo(std::string_view title, std::string_view question) override;
  void Inform(std::string_view title, std::string_view text) override;
  void ShowBoxScore(const StatsProgram& p, Database* db) override;
  void ShowScoreSheet(const StatsProgram& p) override;
  StatsProgress* ShowProgress(std::string_view message) override;
  void CloseProgress() override;
  void SetBusy(bool busy) override;

 private:
  QWidget* parent_;
  std::unique_ptr<FrmSta11> progress_;
  bool busy_ = false;
};

}  // namespace tvr::stats
