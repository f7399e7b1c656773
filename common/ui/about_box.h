#pragma once
// frmAbout, the about box every program shows from its menu: the program's
// icon (the one its windows carry, program_icon.h), title and version, a
// short description and notice, "OK" (Enter and Esc close it too) and
// "System Info...", which starts the system's information tool when one is
// installed.
//
//   FrmAbout about("TVR Game", parent);   // "About TVR Game", "Version 6.0.0"
//   about.exec();

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QPushButton;

namespace tvr {

class FrmAbout : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmAbout";

  explicit FrmAbout(const QString& programTitle, QWidget* parent = nullptr, const QString& version = "6.0.0");

  // `StartSysInfo`: starts the first of the known system information
  // programs found on PATH, by its full path; with none it says "System
  // Information Is Unavailable At This Time".
  void StartSysInfo();

  // The programs looked for, first found first; tests put their own here.
  QStringList SystemInfoPrograms;
  // Shows the message of a missing tool; tests put their own here.
  std::function<void(const QString& text, const QString& title)> ShowMessage;

  QLabel* picIcon;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblDescription;
  QLabel* lblDisclaimer;
  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;

 private:
  QString title_;
};

}  // namespace tvr
