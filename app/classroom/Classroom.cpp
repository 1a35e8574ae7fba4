#include "Classroom.h"

#include <QCheckBox>

#include "ChartMenu.h"
#include "LessonSetup.h"
#include "Lessons.h"
#include "Orbits.h"
#include "ParamLetters.h"
#include "QuendraForm.h"

namespace {

const QString kThickLinesKey = QStringLiteral("chart/thickLines");
constexpr double kThickWidth = 3;

}  // namespace

TClassroom::TClassroom(TForm1& form) : QObject(&form), FForm(form), FZoom(form) {
  setObjectName(QStringLiteral("Classroom"));
  WholeSeriesAction = new QAction(tr("Ver toda a serie"), this);
  ThickLinesAction = form.ChartMenu().AddSwitch(tr("Liñas grosas"), kThickLinesKey,
                                                [this](bool) { SetThickLines(); });
  connect(WholeSeriesAction, &QAction::triggered, this, [this] { FZoom.ShowWholeSeries(); });
  MakePens();
  FLessons = new TLessons(form);
  FLessons->setParent(this);
  FForm.ChartMenu().AddMenuEntries([this](QMenu& menu) { AddEntries(menu); });
}

TClassroom::~TClassroom() = default;

void TClassroom::AddEntries(QMenu& menu) {
  menu.addSeparator();
  menu.addAction(WholeSeriesAction);
  FLessons->AddMenu(menu);
}

void TClassroom::SetThickLines() {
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
    const TFloatPointlist& points = FForm.OrbitPoints(i);
    if (!FForm.OrbitSwitch(i).isChecked() || points.IsEmpty()) continue;
    legend.entries.push_back(
        {labels[i]->text().trimmed() + " = " + StartValueText(FForm.NumberLocale(), points[0].y),
         OrbitColour(i), true});
  }
  return legend;
}
