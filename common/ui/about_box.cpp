/*
 * Builds the modal About box and starts a system information program from it. The constructor lays
 * out the fixed-size dialog in twips and fills SystemInfoPrograms and ShowMessage, which
 * StartSysInfo reads when the second button is clicked. "OK" closes the box through accept().
 */
#include "common/ui/about_box.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr {

FrmAbout::FrmAbout(const QString& programTitle, QWidget* parent, const QString& version)
    : QDialog(parent), title_(programTitle) {
  setObjectName(kId);
  setWindowTitle("About " + programTitle);
  SetWindowFrame(*this, {.taskBar = false});
  setModal(true);
  setFixedSize(TwipsSize(5730, 3555));
  // The order is the preference: StartSysInfo stops at the first program that starts.
  SystemInfoPrograms = {"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor"};
  // The message goes through a replaceable function, so StartSysInfo can run without a box that
  // waits for the user. The default one blocks in exec() until it is closed.
  ShowMessage = [this](const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, this);
    box.exec();
  };

  // The running program's icon, as its windows carry it (UseProgramIcon).
  picIcon = new QLabel(this);
  picIcon->setGeometry(TwipsRect(240, 240, 540, 540));
  // The pixmap is asked for at the label's own side, 540 twips.
  picIcon->setPixmap(QApplication::windowIcon().pixmap(Twips(540)));
  const QColor black(Qt::black);
  const QColor clear(Qt::transparent);
  lblTitle =
      MakeLabel(this, TwipsRect(1050, 240, 3885, 480), programTitle, black, clear, MakeFont("Sans Serif", 12, true));
  lblVersion = MakeLabel(this, TwipsRect(1050, 780, 3885, 225), "Version " + version);
  lblDescription = MakeLabel(this, TwipsRect(1050, 1125, 3885, 1170),
                             "Plays the dice-and-card baseball board game and keeps whole seasons of it.", black, clear,
                             font(), Qt::AlignLeft | Qt::AlignTop);
  lblDescription->setWordWrap(true);
  // The etched separator: a grey line over a white one.
  auto* grey = new QFrame(this);
  // Both lines end at 5654 twips, which is why each width subtracts its own left edge. The white
  // one starts 15 twips further right and lower, which gives the etched look.
  grey->setGeometry(Twips(90), Twips(2445), Twips(5654 - 90), 1);
  PaintBackground(grey, 0x808080);
  auto* white = new QFrame(this);
  white->setGeometry(Twips(105), Twips(2460), Twips(5654 - 105), 2);
  PaintBackground(white, kWhite);
  lblDisclaimer = MakeLabel(this, TwipsRect(255, 2625, 3870, 825),
                            "Warning: this program is for personal use with the board game's season data.", black,
                            clear, font(), Qt::AlignLeft | Qt::AlignTop);
  // Without word wrap the sentence would run on in one line and be cut at the label's edge.
  lblDisclaimer->setWordWrap(true);
  // The two buttons a little wider than the design's, which cut the second
  // caption in this font.
  cmdOK = MakeButton(this, "OK", TwipsRect(4140, 2625, 1440, 345));
  cmdOK->setDefault(true);
  cmdSysInfo = MakeButton(this, "&System Info...", TwipsRect(4140, 3075, 1440, 345));
  FitCaption(cmdSysInfo);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });
  // Esc closes the box as reject() does; Enter presses the default "OK".
}

void FrmAbout::StartSysInfo() {
  for (const QString& name : SystemInfoPrograms) {
    // findExecutable answers an empty string for a program that is not on the search path.
    const QString program = QStandardPaths::findExecutable(name);
    // A program that is found but fails to start does not end the search; the next name is tried.
    // A started one runs detached, so it outlives this box and program.
    if (!program.isEmpty() && QProcess::startDetached(program, {})) return;
  }
  // Reached only when no listed program could be started, or the list is empty.
  ShowMessage("System Information Is Unavailable At This Time", title_);
}

}  // namespace tvr
