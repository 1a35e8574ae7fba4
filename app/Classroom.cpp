/*
 * Adds the whole-series, thick-lines and lesson entries to the chart's menu, and supplies the
 * orbit pens and the picture's legend. The check mark of ThickLinesAction holds the thick or thin
 * state: MakePens turns it into pens, and a toggle stores it, remakes the pens and redraws the
 * chart.
 */
#include "Classroom.h"

#include <QCheckBox>
#include <QSettings>

#include "ChartMenu.h"
#include "LessonSetup.h"
#include "Lessons.h"
#include "Orbits.h"
#include "ParamLetters.h"
#include "QuendraForm.h"

namespace {

constexpr char kThickLinesKey[] = "chart/thickLines";
constexpr double kThickWidth = 3;

QSettings UserSettings() {
  return QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra"));
}

}  // namespace

TClassroom::TClassroom(TForm1& form) : QObject(&form), FForm(form), FZoom(form) {
  setObjectName(QStringLiteral("Classroom"));
  WholeSeriesAction = new QAction(tr("Ver toda a serie"), this);
  ThickLinesAction = new QAction(tr("Liñas grosas"), this);
  ThickLinesAction->setCheckable(true);
  ThickLinesAction->setChecked(UserSettings().value(kThickLinesKey, false).toBool());
  connect(WholeSeriesAction, &QAction::triggered, this, [this] { FZoom.ShowWholeSeries(); });
  // Called directly because the stored state was set before the toggle was connected; it reads
  // ThickLinesAction, which must exist by now.
  MakePens();
  connect(ThickLinesAction, &QAction::toggled, this, &TClassroom::SetThickLines);
  FLessons = new TLessons(form);
  FLessons->setParent(this);
  // The menu keeps this callback and runs it at each filling, so this object must still exist
  // whenever the menu opens.
  FForm.ChartMenu().AddMenuEntries([this](QMenu& menu) { AddEntries(menu); });
}

TClassroom::~TClassroom() = default;

void TClassroom::AddEntries(QMenu& menu) {
  menu.addSeparator();
  menu.addAction(WholeSeriesAction);
  menu.addAction(ThickLinesAction);
  FLessons->AddMenu(menu);
}

void TClassroom::SetThickLines(bool on) {
  UserSettings().setValue(kThickLinesKey, on);
  // The pens come before the redraw, which would otherwise show the old width.
  MakePens();
  FForm.RedrawChart();
}

void TClassroom::MakePens() {
  const bool thick = ThickLinesAction->isChecked();
  for (int i = 0; i < kOrbits; ++i) {
    // Thin, the chart's own pen with the orbit's colour, which it writes straight into its pixels.
    FPens[i] = QPen(OrbitColour(i), thick ? kThickWidth : 1);
    if (thick) {
      FPens[i].setCapStyle(Qt::RoundCap);
      FPens[i].setJoinStyle(Qt::RoundJoin);
    }
  }
}

// Lists the formula first, then its parameters, then the orbits, whose entries alone set the third
// field.
TChartLegend TClassroom::LegendOfChart() const {
  TChartLegend legend;
  legend.font = FForm.Chart->Font();
  legend.lineWidth = OrbitPen(0).widthF();
  legend.entries.push_back({QStringLiteral("f(x) = ") + FForm.TermEdit1->text(), Qt::black});
  const TTBaum& formula = FForm.TermEdit1->Formula();
  for (const char letter : UsedParamLetters(formula)) {
    const QString value = StartValueText(FForm.NumberLocale(), ParamValue(formula, letter));
    legend.entries.push_back({QString(QLatin1Char(letter)) + " = " + value, Qt::black});
  }
  const QLabel* const labels[kOrbits] = {FForm.Label1, FForm.Label2, FForm.Label3};
  for (int i = 0; i < kOrbits; ++i) {
    const TFloatPointlist& points = OrbitPoints(FForm, i);
    // The empty test also guards points[0] below, the point a run adds at n = 0 with the orbit's
    // start value.
    if (!OrbitSwitch(FForm, i).isChecked() || points.IsEmpty()) continue;
    legend.entries.push_back(
        {labels[i]->text().trimmed() + " = " + StartValueText(FForm.NumberLocale(), points[0].y),
         OrbitColour(i), true});
  }
  return legend;
}
