/*
 * Adds thick lines, the whole-series view and the lessons to the chart's menu, and builds the
 * legend for the chart's pictures. The pens are kept ready in FPens; a change of the switch or of
 * the presentation's scale makes them anew and then redraws the chart.
 */
#include "Classroom.h"

#include <algorithm>

#include "ChartMenu.h"
#include "Language.h"
#include "Lessons.h"
#include "MathImage.h"
#include "Orbits.h"
#include "ParamLetters.h"
#include "RunInputs.h"

namespace {

const QString kThickLinesKey = QStringLiteral("chart/thickLines");
constexpr double kThickWidth = 3;

}  // namespace

TClassroom::TClassroom(TClassroomWindow& window, QObject* parent)
    : QObject(parent), FWindow(window), FZoom(window) {
  setObjectName(QStringLiteral("Classroom"));
  WholeSeriesAction = new QAction(this);
  ThickLinesAction =
      window.ChartMenu().AddSwitch(kThickLinesKey, [this](bool) { SetThickLines(); });
  connect(WholeSeriesAction, &QAction::triggered, this, [this] { FZoom.ShowWholeSeries(); });
  // MakePens asks ThickLinesAction for its state, so the switch has to exist by now.
  MakePens();
  FLessons = new TLessons(window, this);
  FWindow.ChartMenu().AddMenuEntries([this](QMenu& menu) { AddEntries(menu); });
  Retranslate();
  FollowLanguage(window.DialogParent(), *this, [this] { Retranslate(); });
}

void TClassroom::Retranslate() {
  WholeSeriesAction->setText(tr("Ver toda a serie"));
  ThickLinesAction->setText(tr("Liñas grosas"));
}

TClassroom::~TClassroom() = default;

void TClassroom::AddEntries(QMenu& menu) {
  menu.addSeparator();
  menu.addAction(WholeSeriesAction);
  FLessons->AddMenu(menu);
}

void TClassroom::SetThickLines() {
  MakePens();
  FWindow.RedrawChart();
}

void TClassroom::SetPresentationLines(double scale) {
  // Stored first, because MakePens reads it both for thin or thick and for the width.
  FPresentationScale = scale;
  SetThickLines();
}

void TClassroom::MakePens() {
  const bool thick = ThickLines();
  // Scale 1.5 gives a width of 4.5; scale 0, with only the switch on, is raised to 1 and gives 3.
  const double width = kThickWidth * std::max(1.0, FPresentationScale);
  for (int i = 0; i < kOrbits; ++i) {
    // Thin, the chart's own pen with the orbit's colour, which it writes straight into its pixels.
    FPens[i] = QPen(OrbitColour(i), thick ? width : 1);
    if (thick) {
      FPens[i].setCapStyle(Qt::RoundCap);
      FPens[i].setJoinStyle(Qt::RoundJoin);
    }
  }
}

TChartLegend TClassroom::LegendOfChart() const {
  TChartLegend legend;
  legend.font = FWindow.ChartImage().Font();
  // The orbits' pens share one width, so orbit 0 stands for them all.
  legend.lineWidth = OrbitPen(0).widthF();
  legend.entries.push_back({QStringLiteral("f(x) = ") + FWindow.FormulaText(), Qt::black});
  const TTBaum& formula = FWindow.Formula();
  for (const char letter : UsedParamLetters(formula)) {
    const QString value = StartValueText(FWindow.NumberLocale(), ParamValue(formula, letter));
    legend.entries.push_back({QString(QLatin1Char(letter)) + " = " + value, Qt::black});
  }
  for (int i = 0; i < kOrbits; ++i) {
    const TFloatPointlist& points = FWindow.OrbitPoints(i);
    // The test for an empty list also guards points[0] below. That value comes from the orbit's
    // list and not from the edit field, so the legend fits the points drawn even after the field
    // is edited.
    if (!FWindow.OrbitOn(i) || points.IsEmpty()) continue;
    legend.entries.push_back({FWindow.OrbitName(i).trimmed() + " = " +
                                  StartValueText(FWindow.NumberLocale(), points[0].y),
                              OrbitColour(i), true, MarksOrbits() ? i : -1});
  }
  return legend;
}
