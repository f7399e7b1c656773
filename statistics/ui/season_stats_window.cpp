#include "statistics/ui/season_stats_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <exception>

#include "common/storage/file_io.h"
#include "common/ui/design_scroll_bar.h"
#include "common/ui/grid_reports.h"
#include "common/ui/message_boxes.h"
#include "common/ui/picture_converter_window.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "statistics/leaders/leaders_file.h"
#include "statistics/reports/leader_pages.h"
#include "statistics/reports/league_totals.h"
#include "statistics/reports/standings.h"
#include "statistics/reports/team_pages.h"

namespace tvr::stats {

namespace {

constexpr const char* kTvr = "TVR";

// ComboStats' items, in the order of FrmSta3::Report.
constexpr const char* kReports[] = {
    FrmSta3::kSelect,
    "Standings",
    "Standings BAVG/ERA",
    "Team Stats Hitting",
    "Team Stats Hitting (Pitchers)",
    "Team Stats Pitching",
    "League Totals Hitting",
    "League Totals Pitching",
    "League Leaders Hitting Pg_1",
    "League Leaders Hitting Pg_2",
    "League Leaders Pitching",
};

// The month chooser: text and the game log's month number (0 the season).
struct MonthItem {
  const char* text;
  int month;
};
constexpr MonthItem kMonths[] = {
    {"Season", 0}, {"March", 3},  {"April", 4},     {"May", 5},      {"June", 6},
    {"July", 7},   {"August", 8}, {"September", 9}, {"October", 10}, {"November", 11},
};

// Toolbar1's commands by button position; the other positions carry none.
struct ToolbarItem {
  int position;
  const char* text;
  QStyle::StandardPixmap icon;
};
constexpr ToolbarItem kToolbarItems[] = {
    {2, "Exit", QStyle::SP_DialogCloseButton},
    {4, "Save Report", QStyle::SP_DialogSaveButton},
    {6, "Print Report", QStyle::SP_FileDialogDetailedView},
    {9, "Convert Stat Report Image", QStyle::SP_BrowserReload},
};

// The team and league-totals palettes by "No Color Grid".
struct Palette {
  Rgb headingBack, headingText, oddRowBack;
};
constexpr Palette kColourPalette{{122, 181, 248}, {255, 255, 255}, {175, 228, 245}};
constexpr Palette kPlainPalette{{243, 239, 239}, {0, 0, 0}, {243, 239, 239}};

// The picture surface's size and its frame's, and the pixels of a screen twip.
constexpr int kPictureWidth = 12435;
constexpr int kPictureHeight = 16093;
constexpr int kFrameWidth = 12975;
constexpr int kFrameHeight = 9990;
constexpr double kScreenPixelsPerTwip = 1.0 / kTwipsPerPixel;
// 96 dots an inch: points on the picture measure as on the screen.
constexpr int kPictureDotsPerMeter = 3780;

QColor Colour(const Rgb& c) { return QColor(c.r, c.g, c.b); }

bool IsGridReport(FrmSta3::Report r) { return r >= FrmSta3::kStandings && r <= FrmSta3::kLeaguePitching; }
bool IsTeamReport(FrmSta3::Report r) { return r >= FrmSta3::kTeamHitting && r <= FrmSta3::kTeamPitching; }
bool IsLeaderReport(FrmSta3::Report r) { return r >= FrmSta3::kLeadersHitting1; }

}  // namespace

// ------------------------------------------------------------------ dialogs

std::optional<QString> QtSeasonStatsDialogs::AskSaveFile(QWidget* parent) {
  // The dialog of every report of the suite: a bare name is the bitmap of
  // that name, asked about before one there is replaced.
  const QString file = StandardSaveDialog(parent, "Save Stat Report")();
  if (file.isEmpty()) return std::nullopt;
  return file;
}

bool QtSeasonStatsDialogs::AskPrint(QWidget* parent, QPrinter& printer) { return StandardPrintDialog(parent)(printer); }

void QtSeasonStatsDialogs::Inform(QWidget* parent, const QString& title, const QString& text) {
  ShowMessageBox(parent, QMessageBox::Information, title, text);
}

void QtSeasonStatsDialogs::ShowConverter(QWidget* parent) {
  FrmConverter converter(parent);
  converter.exec();
}

// ------------------------------------------------------------------ picture

ReportPicture::ReportPicture(QWidget* parent)
    : QWidget(parent), image_(Twips(kPictureWidth), Twips(kPictureHeight), QImage::Format_RGB32) {
  setObjectName("PicStats");
  setFixedSize(image_.size());
  image_.setDotsPerMeterX(kPictureDotsPerMeter);
  image_.setDotsPerMeterY(kPictureDotsPerMeter);
  setFont(MakeFont("Arial", 8.25));
  Cls();
}

void ReportPicture::Cls() {
  image_.fill(Qt::white);
  update();
}

void ReportPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

int LinePitchTwips(double points) {
  // A line of the face the picture was laid out for is 1.15 of its size
  // (20 twips a point).
  return static_cast<int>(std::lround(points * 20 * 1.15));
}

std::vector<PlacedText> LeaderPageLayout(const ReportPage& page) {
  constexpr double kPictureFontPoints = 8.25;  // the picture's own size, before the page sets one
  constexpr double kTitlePoints = 12;
  constexpr double kLinePoints = 8;
  std::vector<PlacedText> texts;
  // Four empty lines in the picture's size, then the title; bold stays on
  // for the whole page.
  texts.push_back({30, 4 * LinePitchTwips(kPictureFontPoints), kTitlePoints, true, false, page.title});
  const int pitch = LinePitchTwips(kLinePoints);
  for (const ReportSection& section : page.sections) {
    // One empty line above every block's title, in the size then in effect:
    // the page title's for the first block, so that block's title stands a
    // little lower than the others of its row.
    const bool first = &section == &page.sections.front();
    int top = section.top + (first ? LinePitchTwips(kTitlePoints) : pitch);
    texts.push_back({section.column, top, kLinePoints, true, true, section.title});
    for (const auto& line : section.rows) {
      top += pitch;
      const int offsets[] = {0, kSectionNameOffset, kSectionValueOffset};
      for (size_t i = 0; i < line.size() && i < std::size(offsets); ++i)
        texts.push_back({section.column + offsets[i], top, kLinePoints, true, false, line[i]});
    }
  }
  return texts;
}

void DrawLeaderPage(QPainter& painter, const ReportPage& page, double pixelsPerTwip) {
  painter.setPen(Qt::black);
  for (const PlacedText& t : LeaderPageLayout(page)) {
    QFont font = MakeFont("Arial", t.points, t.bold);
    font.setUnderline(t.underline);
    painter.setFont(font);
    // Text is placed by print columns: character cells of the font in
    // effect, column n the n-th cell from the left edge.
    const QFontMetricsF metrics(font, painter.device());
    painter.drawText(QPointF((t.column - 1) * metrics.averageCharWidth(), t.top * pixelsPerTwip + metrics.ascent()),
                     Text(t.text));
  }
}

StatsGrid GridOfPage(const ReportPage& page, bool noColorGrid) {
  const Palette& palette = noColorGrid ? kPlainPalette : kColourPalette;
  const int cols = std::max<int>(1, static_cast<int>(page.headers.size()));
  StatsGrid grid(static_cast<int>(page.rows.size()) + 2, cols);
  grid.SetTitleRow(0, page.title, 14);
  for (int c = 0; c < cols; ++c) {
    StatsCell& cell = grid.At(1, c);
    cell.text = c < static_cast<int>(page.headers.size()) ? page.headers[c] : "";
    cell.back = palette.headingBack;
    cell.fore = palette.headingText;
    cell.alignment = c == 0 ? CellAlignment::LeftCenter : CellAlignment::CenterCenter;
    if (c < static_cast<int>(page.widths.size())) grid.SetColumnWidth(c, page.widths[c]);
  }
  for (int i = 0; i < static_cast<int>(page.rows.size()); ++i) {
    const int row = i + 2;
    // The empty row above TOTALS is left as the grid has it; every other row
    // takes its own row's colour, TOTALS too unless the page says otherwise.
    const bool empty = std::all_of(page.rows[i].begin(), page.rows[i].end(), [](const auto& t) { return t.empty(); });
    const bool totals = i + 1 == static_cast<int>(page.rows.size());
    const int colourRow = totals && page.totalsTakeTheEmptyRowsColour ? row - 1 : row;
    for (int c = 0; c < cols; ++c) {
      StatsCell& cell = grid.At(row, c);
      cell.text = c < static_cast<int>(page.rows[i].size()) ? page.rows[i][c] : "";
      cell.back = empty ? std::nullopt : std::optional<Rgb>(colourRow % 2 == 1 ? palette.oddRowBack : kWhiteRgb);
      cell.alignment = c == 0 ? CellAlignment::LeftCenter : CellAlignment::CenterCenter;
    }
  }
  return grid;
}

// ------------------------------------------------------------------- window

FrmSta3::FrmSta3(const StatsProgram& p, Database& db, ReportSelection& selection, SeasonStatsDialogs* dialogs,
                 QWidget* parent)
    : QDialog(parent), p_(p), db_(db), selection_(selection), dialogs_(dialogs ? dialogs : &qtDialogs_) {
  setObjectName("FrmSta3");
  setWindowTitle(kTitle);
  SetWindowFrame(*this, {.movable = false});
  setModal(true);
  // The client area: the design's outer height less a caption, with room for
  // HScroll1 (10560 + 228) whole.
  setFixedSize(TwipsSize(13590, 10830));
  // On the screen's middle, not over the main window: the window is larger.
  CentreOnScreen(this);
  setAttribute(Qt::WA_DeleteOnClose, false);

  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->setGeometry(0, 0, width(), Twips(420));
  Toolbar1->setMovable(false);
  Toolbar1->setIconSize(QSize(16, 16));
  Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  int position = 1;
  for (const ToolbarItem& item : kToolbarItems) {
    for (; position < item.position; ++position) Toolbar1->addSeparator();
    QAction* action = Toolbar1->addAction(style()->standardIcon(item.icon), item.text);
    action->setToolTip(item.text);
    toolbarButtons_[item.position] = action;
    ++position;
  }

  const QFont chooserFont = MakeFont("Arial", 10.5);
  ComboStats = new QComboBox(this);
  ComboStats->setObjectName("ComboStats");
  ComboStats->setFont(chooserFont);
  ComboStats->setGeometry(Twips(2730), Twips(15), Twips(3510), Twips(390));
  for (const char* report : kReports) ComboStats->addItem(report);
  cmbMonth = new QComboBox(this);
  cmbMonth->setObjectName("cmbMonth");
  cmbMonth->setFont(chooserFont);
  cmbMonth->setGeometry(Twips(6495), Twips(15), Twips(2268), Twips(390));
  cmbMonth->hide();
  ComboTeams = new QComboBox(this);
  ComboTeams->setObjectName("ComboTeams");
  ComboTeams->setFont(chooserFont);
  ComboTeams->setGeometry(Twips(6510), Twips(30), Twips(2268), Twips(390));
  ComboTeams->addItem(kSelect);
  ComboTeams->hide();
  const QFont boxFont = MakeFont("MS Sans Serif", 8.25, true);
  ckb_nocolorgrid = MakeCheckBox(this, "No Color Grid", TwipsRect(9390, 45, 1635, 345));
  ckb_nocolorgrid->setObjectName("ckb_nocolorgrid");
  ckb_nocolorgrid->setFont(boxFont);
  chbx_gridlines = MakeCheckBox(this, "Print Grid Lines", TwipsRect(11145, 45, 2415, 345));
  chbx_gridlines->setObjectName("chbx_gridlines");
  chbx_gridlines->setFont(boxFont);
  chbx_gridlines->setChecked(true);

  picStatFrame = new QFrame(this);
  picStatFrame->setObjectName("picStatFrame");
  picStatFrame->setGeometry(TwipsRect(300, 576, kFrameWidth, kFrameHeight));
  picStatFrame->setBackgroundRole(QPalette::Dark);
  picStatFrame->setAutoFillBackground(true);
  PicStats = new ReportPicture(picStatFrame);
  PicStats->move(0, 0);
  MSFlexGrid1 = new QTableWidget(PicStats);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  MSFlexGrid1->setGeometry(TwipsRect(0, 0, 7245, 6720));
  MSFlexGrid1->horizontalHeader()->hide();
  MSFlexGrid1->verticalHeader()->hide();
  MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid1->setFont(MakeFont("MS Sans Serif", 8.25));
  MSFlexGrid1->hide();

  // Load: the bars run over what of the picture lies outside the frame, in
  // twips: down to the picture's foot, and across from 0 down to -540 (the
  // picture is narrower than its frame), which moves it right of the frame's
  // edge.
  VScroll1 = new DesignScrollBar(Qt::Vertical, {0, kPictureHeight - kFrameHeight, 100, 1000}, this);
  VScroll1->setObjectName("VScroll1");
  VScroll1->setGeometry(TwipsRect(13200, 576, 255, 9990));
  HScroll1 = new DesignScrollBar(Qt::Horizontal, {0, kPictureWidth - kFrameWidth, 100, 1000}, this);
  HScroll1->setObjectName("HScroll1");
  HScroll1->setGeometry(TwipsRect(270, 10560, 13185, 228));
  FollowDesignScrollBars(PicStats, HScroll1, VScroll1);

  // The choosers: the league's clubs (all-star clubs left out) and the months.
  try {
    for (const std::string& team : ListLeagueTeams(db_, p_.LeagueSeasonCode)) ComboTeams->addItem(Text(team));
  } catch (const std::exception& e) {
    Inform(kTvr, Text(e.what()));
  }
  for (const MonthItem& month : kMonths) cmbMonth->addItem(month.text, month.month);
  ComboStats->setCurrentIndex(0);
  ComboTeams->setCurrentIndex(0);
  cmbMonth->setCurrentIndex(0);

  connect(ComboStats, &QComboBox::currentIndexChanged, this, [this] { ReportChosen(); });
  connect(cmbMonth, &QComboBox::currentIndexChanged, this, [this] { MonthChosen(); });
  connect(ComboTeams, &QComboBox::currentIndexChanged, this, [this] { TeamChosen(); });
  connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this](int, int column) { GridClicked(column); });
  connect(toolbarButtons_[2], &QAction::triggered, this, [this] { close(); });
  connect(toolbarButtons_[4], &QAction::triggered, this, [this] { SaveReport(); });
  connect(toolbarButtons_[6], &QAction::triggered, this, [this] { PrintReport(); });
  connect(toolbarButtons_[9], &QAction::triggered, this, [this] { dialogs_->ShowConverter(this); });
}

FrmSta3::~FrmSta3() = default;

QAction* FrmSta3::Toolbar1Button(int index) const {
  if (index < 0 || index >= static_cast<int>(toolbarButtons_.size())) return nullptr;
  return toolbarButtons_[index];
}

FrmSta3::Report FrmSta3::ChosenReport() const { return static_cast<Report>(std::max(0, ComboStats->currentIndex())); }

void FrmSta3::Inform(const QString& title, const QString& text) { dialogs_->Inform(this, title, text); }

void FrmSta3::SetReportChoosers(const char* code) {
  ComboTeams->setVisible(code[0] == '1');
  cmbMonth->setVisible(code[2] == '1');
}

void FrmSta3::ReportChosen() {
  PicStats->Cls();
  ComboTeams->setCurrentIndex(0);
  const Report report = ChosenReport();
  if (report == kStandings || report == kStandingsAverages) SetReportChoosers("001");
  if (IsTeamReport(report)) SetReportChoosers("110");
  if (report == kLeagueHitting || report == kLeaguePitching) SetReportChoosers("010");
  if (IsLeaderReport(report)) SetReportChoosers("000");
  switch (report) {
    case kStandings:
    case kStandingsAverages:
      ShowStandings(report == kStandingsAverages);
      break;
    case kLeagueHitting:
    case kLeaguePitching:
      ShowLeagueTotals(report == kLeaguePitching);
      break;
    case kLeadersHitting1:
    case kLeadersHitting2:
    case kLeadersPitching:
      MSFlexGrid1->hide();
      ShowLeaderPage(report);
      break;
    default:
      // A team report waits for its team, and "____SELECT____" draws
      // nothing: the grid of the report chosen before goes, so that the
      // window never shows one report under the name of another.
      MSFlexGrid1->hide();
      break;
  }
}

void FrmSta3::MonthChosen() {
  // Both standings reports follow the month, so the page always says which
  // month it shows.
  const Report report = ChosenReport();
  if (report != kStandings && report != kStandingsAverages) return;
  PicStats->Cls();
  ShowStandings(report == kStandingsAverages);
}

void FrmSta3::TeamChosen() {
  selection_.WorkingTeamName = Cp1252(ComboTeams->currentText());
  if (ComboTeams->currentIndex() <= 0) return;
  if (!IsTeamReport(ChosenReport())) return;
  selection_.ReportSortColumn = 0;
  ShowTeamPage();
}

void FrmSta3::GridClicked(int column) {
  if (column < 1) return;
  const Report report = ChosenReport();
  const bool teamChosen = ComboTeams->currentIndex() > 0;
  if ((report == kTeamHitting || report == kTeamHittingPitchers) && teamChosen) {
    selection_.ReportSortColumn = column - 2;
    ShowTeamPage();
  } else if (report == kTeamPitching && teamChosen) {
    selection_.ReportSortColumn = column - 3;
    ShowTeamPage();
  } else if (report == kLeagueHitting || report == kLeaguePitching) {
    selection_.ReportSortColumn = column - 1;
    ShowLeagueTotals(report == kLeaguePitching);
  }
}

void FrmSta3::Draw(const std::function<void()>& page) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    page();
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    Inform(kTvr, Text(std::string("The report could not be drawn: ") + e.what()));
    return;
  }
  QApplication::restoreOverrideCursor();
}

void FrmSta3::ShowStandings(bool withAverages) {
  Draw([&] {
    StandingsSource source;
    source.database = &db_;
    source.seasonFolder = p_.SeasonPath().value_or(std::filesystem::path());
    source.leagueSeasonCode = p_.LeagueSeasonCode;
    source.month = cmbMonth->currentData().toInt();
    source.withAverages = withAverages;
    if (auto grid = BuildStandingsGrid(source, Cp1252(cmbMonth->currentText()))) ShowGrid(*grid);
  });
}

void FrmSta3::ShowLeagueTotals(bool pitching) {
  Draw([&] {
    LeagueTotalsRequest request;
    request.database = &db_;
    request.seasonFolder = p_.SeasonPath().value_or(std::filesystem::path());
    request.leagueSeasonCode = p_.LeagueSeasonCode;
    request.sortColumn = selection_.ReportSortColumn;
    request.noColorGrid = ckb_nocolorgrid->isChecked();
    ShowGrid(pitching ? BuildLeaguePitchingTotals(request) : BuildLeagueHittingTotals(request));
  });
}

void FrmSta3::ShowTeamPage() {
  const Report report = ChosenReport();
  Draw([&] {
    const std::filesystem::path season = p_.SeasonPath().value_or(std::filesystem::path());
    const ReportPage page =
        report == kTeamPitching
            ? TeamPitchingPage(season, p_.LeagueSeasonCode, selection_.WorkingTeamName, selection_.ReportSortColumn)
            : TeamHittingPage(season, p_.LeagueSeasonCode, selection_.WorkingTeamName, selection_.ReportSortColumn,
                              report == kTeamHitting);
    ShowGrid(GridOfPage(page, ckb_nocolorgrid->isChecked()));
    for (const std::string& note : page.notes) Inform(kTvr, Text(note));
  });
}

ReportPage FrmSta3::LeaderPage(Report report) {
  const std::filesystem::path season = p_.SeasonPath().value_or(std::filesystem::path());
  if (report == kLeadersHitting1) return HittingLeadersPage1(db_, season, p_.LeagueSeasonCode);
  if (report == kLeadersHitting2) return HittingLeadersPage2(db_, season, p_.LeagueSeasonCode);
  return PitchingLeadersPage(db_, season, p_.LeagueSeasonCode);
}

void FrmSta3::ShowLeaderPage(Report report) {
  Draw([&] {
    const ReportPage page = LeaderPage(report);
    PicStats->Cls();
    QPainter painter(&PicStats->Image());
    DrawLeaderPage(painter, page, kScreenPixelsPerTwip);
    painter.end();
    PicStats->update();
    for (const std::string& note : page.notes) Inform(kTvr, Text(note));
  });
}

void FrmSta3::ShowGrid(const StatsGrid& grid) {
  QTableWidget* g = MSFlexGrid1;
  g->hide();
  g->clear();
  g->clearSpans();
  g->setRowCount(grid.Rows());
  g->setColumnCount(grid.Cols());
  g->setGeometry(0, 0, PicStats->width(), PicStats->height());
  for (int c = 0; c < grid.Cols(); ++c)
    g->setColumnWidth(c, grid.ColumnWidth(c) > 0 ? Twips(grid.ColumnWidth(c)) : Twips(960));
  for (int r = 0; r < grid.Rows(); ++r) {
    g->setRowHeight(r, Twips(StatsGrid::kRowHeightTwips));
    for (int c = 0; c < grid.Cols(); ++c) {
      const StatsCell& cell = grid.At(r, c);
      auto* item = new QTableWidgetItem(Text(cell.text));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (cell.back) item->setBackground(Colour(*cell.back));
      if (cell.fore) item->setForeground(Colour(*cell.fore));
      if (cell.fontSize > 0) {
        QFont font = g->font();
        font.setPointSizeF(cell.fontSize);
        item->setFont(font);
      }
      item->setTextAlignment(cell.alignment == CellAlignment::LeftCenter ? (Qt::AlignLeft | Qt::AlignVCenter)
                                                                         : Qt::AlignCenter);
      g->setItem(r, c, item);
    }
    // A merged row shows each run of equal texts as one cell.
    if (!grid.IsMerged(r)) continue;
    for (int c = 0; c < grid.Cols();) {
      int end = c + 1;
      while (end < grid.Cols() && grid.Text(r, end) == grid.Text(r, c)) ++end;
      if (end - c > 1) g->setSpan(r, c, 1, end - c);
      // A title longer than the columns it spans ("... STANDINGS(September)"
      // over the eight columns of the standings) takes a smaller size
      // rather than being cut.
      int room = -6;
      for (int k = c; k < end; ++k) room += g->columnWidth(k);
      if (QTableWidgetItem* item = g->item(r, c)) {
        QFont font = item->font();
        while (font.pointSizeF() > 8 && QFontMetrics(font).horizontalAdvance(item->text()) > room)
          font.setPointSizeF(font.pointSizeF() - 0.5);
        item->setFont(font);
      }
      c = end;
    }
  }
  shownGrid_ = grid;
  // A fresh page shows no highlighted cell.
  g->selectionModel()->clear();
  g->show();
}

QImage FrmSta3::GridPicture() {
  QTableWidget* g = MSFlexGrid1;
  const bool lines = g->showGrid();
  if (!chbx_gridlines->isChecked()) g->setShowGrid(false);
  // Nothing selected, or one cell: the whole grid.
  int top = 0, left = 0, bottom = g->rowCount() - 1, right = g->columnCount() - 1;
  const QList<QTableWidgetSelectionRange> ranges = g->selectedRanges();
  bool block = false;
  if (!ranges.isEmpty()) {
    top = ranges.front().topRow(), left = ranges.front().leftColumn();
    bottom = ranges.front().bottomRow(), right = ranges.front().rightColumn();
    for (const auto& r : ranges) {
      top = std::min(top, r.topRow()), left = std::min(left, r.leftColumn());
      bottom = std::max(bottom, r.bottomRow()), right = std::max(right, r.rightColumn());
    }
    block = top != bottom || left != right;
  }
  std::vector<int> hiddenRows, hiddenCols;
  if (block) {
    // The selected block with the fixed row and column, and nothing else.
    for (int r = 1; r < g->rowCount(); ++r)
      if ((r < top || r > bottom) && !g->isRowHidden(r)) hiddenRows.push_back(r);
    for (int c = 1; c < g->columnCount(); ++c)
      if ((c < left || c > right) && !g->isColumnHidden(c)) hiddenCols.push_back(c);
    for (int r : hiddenRows) g->setRowHidden(r, true);
    for (int c : hiddenCols) g->setColumnHidden(c, true);
  }
  g->clearSelection();
  // The cells that show, with the grid's frame; not the empty area below them.
  int width = 2 * g->frameWidth(), height = 2 * g->frameWidth();
  for (int c = 0; c < g->columnCount(); ++c)
    if (!g->isColumnHidden(c)) width += g->columnWidth(c);
  for (int r = 0; r < g->rowCount(); ++r)
    if (!g->isRowHidden(r)) height += g->rowHeight(r);
  const QImage picture = g->grab(QRect(0, 0, std::min(width, g->width()), std::min(height, g->height()))).toImage();
  for (int r : hiddenRows) g->setRowHidden(r, false);
  for (int c : hiddenCols) g->setColumnHidden(c, false);
  if (block) g->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
  g->setShowGrid(lines);
  return picture;
}

void FrmSta3::SavePicture(const QImage& picture) {
  // A cancelled dialog saves nothing and says nothing. The bitmap gets its
  // ".bmp" when the name typed lacks it, as every report of the suite does.
  SaveReportPicture(
      picture, [this] { return dialogs_->AskSaveFile(this).value_or(QString()); },
      [this](const QString& text, const QString& title) { Inform(title, text); }, "SAVE STAT REPORT");
}

void FrmSta3::SaveGrid() { SavePicture(GridPicture()); }

bool FrmSta3::TeamReportWithoutItsTeam() {
  if (!IsTeamReport(ChosenReport()) || ComboTeams->currentIndex() > 0) return false;
  Inform(kTvr, "Please Select Team");
  return true;
}

void FrmSta3::SaveReport() {
  // A team report without its team shows nothing: nothing is saved, and the
  // team is asked for.
  if (TeamReportWithoutItsTeam()) return;
  const Report report = ChosenReport();
  if (IsGridReport(report))
    SaveGrid();
  else
    SavePicture(PicStats->Image());
}

void FrmSta3::PrintReport() {
  // A team report without its team, or no report, shows nothing to print:
  // the printer is not asked for, and what is missing is.
  if (TeamReportWithoutItsTeam()) return;
  const Report report = ChosenReport();
  if (report == kNone) return Inform(kTvr, "Please Select Report");
  QPrinter printer(QPrinter::HighResolution);
  // A cancelled print dialog prints nothing.
  if (!dialogs_->AskPrint(this, printer)) return;
  if (IsGridReport(report)) {
    // The grid's picture at its own size, at the page's top left corner.
    const QImage picture = GridPicture();
    QPainter painter(&printer);
    const double scale = printer.resolution() * kTwipsPerPixel / 1440.0;
    painter.scale(scale, scale);
    painter.drawImage(0, 0, picture);
    return;
  }
  Draw([&] {
    const ReportPage page = LeaderPage(report);
    QPainter painter(&printer);
    DrawLeaderPage(painter, page, printer.resolution() / 1440.0);
  });
}

}  // namespace tvr::stats
