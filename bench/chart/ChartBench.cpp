// What the chart costs where a run and a pan use it: one step's line pieces, the axes of every
// 100th step, and a redraw of three long orbits after a pan, next to drawing every point of them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <cmath>
#include <memory>
#include <vector>

#include "MathImage.h"

namespace {

const QColor kOrbitColours[3] = {QColor(0, 0, 128), QColor(128, 0, 0), QColor(0, 128, 128)};

std::unique_ptr<TMathImage> ShownChart() {
  auto chart = std::make_unique<TMathImage>(nullptr);
  chart->resize(622, 200);
  chart->show();
  chart->Brush().setColor(Qt::white);
  chart->SetWorldRect(-1, -1, 100, 1.2);
  chart->ClearChart();
  chart->DrawChartAxes("n  ", "x", true, QColor(128, 128, 128), Qt::black, false);
  QCoreApplication::processEvents();
  return chart;
}

enum class Order { Growing, Restarted, Unknown };

// Three orbits of the logistic map that start almost together, as a run records them. Restarted
// lists start again at n = 0 halfway, as after a nested run; lists of unknown order begin with a
// point whose x is NaN, so that the chart must walk them whole.
std::vector<TFloatPointlist> Orbits(int points, Order order) {
  const bool restart = order == Order::Restarted;
  std::vector<TFloatPointlist> lists(3);
  for (int i = 0; i < 3; ++i) {
    if (order == Order::Unknown) lists[i].AddPoint(std::nan(""), 0);
    double x = 0.4 + i * 1e-7;
    for (int n = 0; n < points; ++n) {
      const int step = restart && n >= points / 2 ? n - points / 2 : n;
      lists[i].AddPoint(step, x);
      x = 3.83 * x * (1 - x);
    }
  }
  return lists;
}

void RedrawAll(TMathImage& chart, const std::vector<TFloatPointlist>& lists) {
  chart.BeginDrawBatch();
  chart.ClearChart();
  chart.DrawChartAxes("n  ", "x", true, QColor(128, 128, 128), Qt::black, false);
  for (int i = 0; i < 3; ++i) {
    chart.Pen().setColor(kOrbitColours[i]);
    chart.DrawPointPolyline(lists[i]);
  }
  chart.EndDrawBatch();
}

// One line piece of a run's step, outside any batch: drawn and marked for a repaint of its own
// few pixels.
void BM_DrawWorldLine(benchmark::State& state) {
  auto chart = ShownChart();
  double p = 0.4;
  int n = 1;
  for (auto _ : state) {
    const double x = 3.83 * p * (1 - p);
    chart->DrawWorldLine(n - 1, p, n, x);
    p = x;
    if (++n == 100) n = 1;
  }
}
BENCHMARK(BM_DrawWorldLine);

// The two pieces of a step in one batch, with the thin pen of a run (written straight into the
// image) and, for comparison, with a pen two pixels wide (drawn by the painter).
void BM_StepPieces(benchmark::State& state) {
  auto chart = ShownChart();
  chart->Pen().setWidth(static_cast<int>(state.range(0)));
  double p = 0.4;
  int n = 1;
  for (auto _ : state) {
    const double x = 3.83 * p * (1 - p);
    chart->BeginDrawBatch();
    for (int i = 0; i < 2; ++i) {
      chart->Pen().setColor(kOrbitColours[i]);
      chart->DrawWorldLine(n - 1, p, n, x);
    }
    chart->EndDrawBatch();
    p = x;
    if (++n == 100) n = 1;
  }
}
BENCHMARK(BM_StepPieces)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The chart's move at every 100th step of a run: cleared, with axes whose x numbers are new each
// time, as over a long run. Arg 1 keeps the same rectangle, so that every text is known.
void BM_ClearAndAxes(benchmark::State& state) {
  auto chart = ShownChart();
  const bool moving = state.range(0) == 0;
  int n = 0;
  for (auto _ : state) {
    if (moving) n += 100;
    chart->SetWorldRect(n, -0.2, n + 101.0, 1.2);
    chart->BeginDrawBatch();
    chart->ClearChart();
    chart->DrawChartAxes("n  ", "x", true, QColor(128, 128, 128), Qt::black, false);
    chart->EndDrawBatch();
  }
}
BENCHMARK(BM_ClearAndAxes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The axes of a rescale alone, drawn into an image as the chart does, with the texts' measures and
// numbers kept from one drawing to the next (Arg 1) or made anew each time (Arg 0), the plain
// painter calls. The axes' text cache stays where this differs by more than 10%.
void BM_AxesTexts(benchmark::State& state) {
  const bool keep = state.range(0) != 0;
  QImage image(622, 200, QImage::Format_RGB32);
  QFont font(QStringLiteral("Arial"));
  font.setBold(true);
  font.setItalic(true);
  font.setPointSize(8);
  const TAxesLook look{QStringLiteral("n  "),
                       QStringLiteral("x"),
                       true,
                       QColor(128, 128, 128),
                       Qt::black,
                       false,
                       font,
                       QColor(128, 128, 128)};
  TAxesTextCache kept;
  int n = 0;
  for (auto _ : state) {
    n += 100;
    TWorldMapping mapping;
    mapping.SetWorld(n, -0.2, n + 101.0, 1.2);
    mapping.SetPlotArea(0, 0, image.width() - 1, image.height() - 1);
    TAxesTextCache fresh;
    TAxesTextCache& texts = keep ? kept : fresh;
    QPainter painter(&image);
    const TChartMargins margins = AxesMargins(painter, look, mapping, image.size(), texts);
    const QRect area = PlotAreaOf(image.size(), margins);
    mapping.SetPlotArea(area.left(), area.top(), area.right(), area.bottom());
    DrawAxes(painter, look, mapping, image.size(), texts);
  }
}
BENCHMARK(BM_AxesTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole step of a run: the batch of three pieces, then the window paints what changed.
void BM_RunStepWithPaint(benchmark::State& state) {
  auto chart = ShownChart();
  double p[3] = {0.4, 0.4000001, 0.4000002};
  int n = 1;
  for (auto _ : state) {
    chart->BeginDrawBatch();
    for (int i = 0; i < 3; ++i) {
      const double x = 3.83 * p[i] * (1 - p[i]);
      chart->Pen().setColor(kOrbitColours[i]);
      chart->DrawWorldLine(n - 1, p[i], n, x);
      p[i] = x;
    }
    chart->EndDrawBatch();
    QCoreApplication::processEvents();
    if (++n == 100) n = 1;
  }
}
BENCHMARK(BM_RunStepWithPaint)->Unit(benchmark::kMicrosecond);

// The redraw of a pan move: clear, axes and three orbits of state.range(0) points each, the
// world 101 steps wide, starting at the given part of the lists and moved on a little each time.
void PanAndRedraw(benchmark::State& state, Order order, double startPart) {
  auto chart = ShownChart();
  const auto lists = Orbits(static_cast<int>(state.range(0)), order);
  double left = state.range(0) * startPart;
  for (auto _ : state) {
    chart->SetWorldRect(left, -0.2, left + 101, 1.2);
    RedrawAll(*chart, lists);
    left += 1.37;
  }
}

void BM_RedrawAfterPan(benchmark::State& state) {
  PanAndRedraw(state, Order::Growing, 0.5);
}
BENCHMARK(BM_RedrawAfterPan)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Only the three polylines of such a redraw.
void BM_PolylinesAfterPan(benchmark::State& state) {
  auto chart = ShownChart();
  const auto lists = Orbits(static_cast<int>(state.range(0)), Order::Growing);
  double left = state.range(0) / 2.0;
  for (auto _ : state) {
    chart->SetWorldRect(left, -0.2, left + 101, 1.2);
    chart->BeginDrawBatch();
    for (int i = 0; i < 3; ++i) chart->DrawPointPolyline(lists[i]);
    chart->EndDrawBatch();
    left += 1.37;
  }
}
BENCHMARK(BM_PolylinesAfterPan)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Lists whose x goes back once (after a nested run): each stretch is bisected. The same pan,
// 101 steps wide.
void BM_RedrawAfterPanRestartedLists(benchmark::State& state) {
  PanAndRedraw(state, Order::Restarted, 0.25);
}
BENCHMARK(BM_RedrawAfterPanRestartedLists)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Lists of unknown order are walked whole, every piece outside the window rejected at once.
void BM_RedrawAfterPanUnorderedLists(benchmark::State& state) {
  PanAndRedraw(state, Order::Unknown, 0.5);
}
BENCHMARK(BM_RedrawAfterPanUnorderedLists)->Arg(1000000)->Unit(benchmark::kMillisecond);

// All points in view: a million points per list over some 560 pixel columns.
void BM_RedrawAllInView(benchmark::State& state) {
  auto chart = ShownChart();
  const auto lists = Orbits(static_cast<int>(state.range(0)), Order::Growing);
  chart->SetWorldRect(0, -0.2, state.range(0), 1.2);
  for (auto _ : state) RedrawAll(*chart, lists);
}
BENCHMARK(BM_RedrawAllInView)->Arg(1000000)->Unit(benchmark::kMillisecond);

// For comparison: every point of the three lists mapped and handed to the painter as one
// polyline each, as a chart without bisection or thinning would do.
void BM_PlainPolylinesOfAllPoints(benchmark::State& state) {
  auto chart = ShownChart();
  const auto lists = Orbits(static_cast<int>(state.range(0)), Order::Growing);
  const bool allInView = state.range(1) != 0;
  if (allInView)
    chart->SetWorldRect(0, -0.2, state.range(0), 1.2);
  else
    chart->SetWorldRect(state.range(0) / 2.0, -0.2, state.range(0) / 2.0 + 101, 1.2);
  chart->ClearChart();
  chart->DrawChartAxes("n  ", "x", true, QColor(128, 128, 128), Qt::black, false);
  QImage image = chart->Image().copy();
  const TWorldMapping& m = chart->Mapping();
  std::vector<QPointF> pixels(lists[0].Count());
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setClipRect(chart->PlotArea());
    for (int i = 0; i < 3; ++i) {
      painter.setPen(QPen(kOrbitColours[i], 1));
      const auto& points = lists[i].Points();
      for (std::size_t k = 0; k < points.size(); ++k)
        pixels[k] = QPointF(m.XToPixel(points[k].x), m.YToPixel(points[k].y));
      painter.drawPolyline(pixels.data(), static_cast<int>(pixels.size()));
    }
  }
}
BENCHMARK(BM_PlainPolylinesOfAllPoints)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
