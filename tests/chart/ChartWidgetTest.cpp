/*
 * Tests the chart as a live Qt widget: what its drawing repaints on screen, how its image and
 * mapping follow a change of size, and how Qt's mouse events reach its callbacks. The repaint
 * tests share a fixture that shows the chart, draws the axes, lets pending paints run out and only
 * then starts recording. A test then draws, runs the event loop and looks at the recorded regions;
 * since Qt delivers paints through that loop, a check made before processEvents would see nothing.
 * The resize and mouse tests build their own charts, and the mouse tests gather what the callbacks
 * report in one record.
 */
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QPaintEvent>
#include <QTest>
#include <cmath>
#include <vector>

#include "ChartFixture.h"

namespace {

// Records the paint events the chart receives and the regions they repaint.
class PaintRecorder : public QObject {
 public:
  std::vector<QRegion> regions;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      regions.push_back(static_cast<QPaintEvent*>(event)->region());
    // False passes the event on to the chart; true would swallow it and the chart would never
    // paint.
    return false;
  }
};

class ShownChart : public testing::Test {
 protected:
  void SetUp() override {
    chart = MakeChart();
    chart->show();
    // Qt sends no paint events to a window that is not exposed yet, so the repaint tests would
    // have nothing to record.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart.get()));
    DrawRunAxes(*chart);
    Settle();
    // Installed only after Settle, so the paints of showing the window and drawing the axes are
    // not recorded.
    chart->installEventFilter(&paints);
    chart->Pen().setColor(kNavy);
  }

  // Handling one event may post another, so the loop runs several times before the record is
  // emptied. What is recorded afterwards comes from drawing done later.
  void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    paints.regions.clear();
  }

  // The bounding rectangle also covers gaps between separate regions, so it can be larger than
  // what was really repainted. It is empty when nothing was recorded.
  QRect Repainted() const {
    QRegion all;
    for (const QRegion& r : paints.regions) all += r;
    return all.boundingRect();
  }

  // Members are destroyed in reverse order, so the recorder goes first. Qt then drops it from the
  // chart's event filters, and the chart's own destruction no longer calls it.
  std::unique_ptr<TMathImage> chart;
  PaintRecorder paints;
};

TEST_F(ShownChart, ABatchRepaintsOnlyWhenItsCountReturnsToZero) {
  chart->BeginDrawBatch();
  chart->BeginDrawBatch();
  EXPECT_EQ(chart->DrawBatchLevel(), 2);
  chart->DrawWorldLine(0.1, 0.1, 0.2, 0.2);  // takes a batch of its own inside ours
  // The count goes from 2 to 1, so the batch is still open and the next line must not repaint
  // either.
  chart->EndDrawBatch();
  chart->DrawWorldLine(0.7, 0.7, 0.8, 0.8);
  QCoreApplication::processEvents();
  EXPECT_TRUE(paints.regions.empty()) << "repainted inside a batch";

  chart->EndDrawBatch();
  EXPECT_EQ(chart->DrawBatchLevel(), 0);
  QCoreApplication::processEvents();
  ASSERT_FALSE(paints.regions.empty());
  const TWorldMapping& m = chart->Mapping();
  // Pixel y grows downwards, so the top left corner takes the smallest x with the largest y. The
  // rectangle from (0.1, 0.8) to (0.8, 0.1) holds both lines, the one drawn at level 2 and the one
  // drawn at level 1.
  const QRect lines(QPoint(Round(m.XToPixel(0.1)), Round(m.YToPixel(0.8))),
                    QPoint(Round(m.XToPixel(0.8)), Round(m.YToPixel(0.1))));
  EXPECT_TRUE(Repainted().contains(lines));

  chart->EndDrawBatch();  // one end too many leaves the count at zero
  EXPECT_EQ(chart->DrawBatchLevel(), 0);
  // If the surplus end were remembered as -1, this begin would bring the count to 0 instead of 1,
  // and later batches would be out of step.
  chart->BeginDrawBatch();
  EXPECT_EQ(chart->DrawBatchLevel(), 1);
  chart->EndDrawBatch();
}

TEST_F(ShownChart, ALinePieceRepaintsAroundItselfOnly) {
  chart->DrawWorldLine(0.5, 0.5, 0.51, 0.52);
  QCoreApplication::processEvents();
  ASSERT_FALSE(paints.regions.empty());
  const QRect repainted = Repainted();
  const TWorldMapping& m = chart->Mapping();
  EXPECT_TRUE(repainted.contains(QPoint(Round(m.XToPixel(0.5)), Round(m.YToPixel(0.5)))));
  EXPECT_TRUE(repainted.contains(QPoint(Round(m.XToPixel(0.51)), Round(m.YToPixel(0.52)))));
  // The piece is only a few pixels long. An area of 400, such as 20 by 20, leaves room for a
  // margin around it but not for a repaint of the whole chart.
  EXPECT_LT(repainted.width() * repainted.height(), 400);
}

TEST_F(ShownChart, EachOperationOutsideABatchMarksTheChart) {
  TFloatPointlist list;
  list.AddPoint(0, 0);
  list.AddPoint(1, 1);
  const std::vector<std::function<void()>> operations = {
      [&] { chart->ClearChart(); },
      [&] { chart->DrawChartAxes("n  ", "x", true, kGrey, kBlack, false); },
      [&] { chart->DrawPointPolyline(list); },
  };
  for (std::size_t i = 0; i < operations.size(); ++i) {
    // Clears the record each time, so a paint left from one operation cannot pass for the next.
    Settle();
    operations[i]();
    QCoreApplication::processEvents();
    EXPECT_FALSE(paints.regions.empty()) << "operation " << i;
  }
}

TEST_F(ShownChart, TheScreenShowsTheOffScreenImage) {
  chart->DrawWorldLine(0, 0, 1, 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(chart->grab().toImage().convertToFormat(QImage::Format_RGB32), chart->Image());
}

TEST(ChartResize, RaisesOnResizeWithImageAndMappingResized) {
  auto chart = MakeChart(622, 200);
  chart->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(chart.get()));
  DrawRunAxes(*chart);
  // The last pixel column is 621 at width 622. The margin keeps its size in pixels, so at width
  // 800 the plot area must end at 799 less the same margin.
  const int rightMargin = 621 - chart->PlotArea().right();
  int raised = 0;
  // The checks run inside the callback because a handler redraws there: image, plot area and
  // mapping must already have the new size when it is raised.
  chart->OnResize = [&](TMathImage* sender) {
    ++raised;
    EXPECT_EQ(sender, chart.get());
    EXPECT_EQ(sender->Image().size(), QSize(800, 200) * sender->Image().devicePixelRatio());
    EXPECT_EQ(sender->PlotArea().right(), 799 - rightMargin);
    EXPECT_NEAR(sender->PixelToWorldX(sender->PlotArea().right()), 1.0, 1e-12);
    sender->ClearChart();
    sender->DrawChartAxes("n  ", "x", true, kGrey, kBlack, false);
  };
  chart->resize(800, 200);
  QCoreApplication::processEvents();
  // Drawing from within the handler must not raise the event again.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(PixelAt(*chart, chart->PlotArea().right(), chart->PlotArea().bottom() + 1), kGrey);
}

// A chart that was resized while hidden draws into an image of its new size at once.
TEST(ChartResize, DrawingBeforeTheFirstShowUsesTheNewSize) {
  auto chart = MakeChart(300, 100);
  // Qt holds back the resize event of a hidden widget until it is shown, so the chart has to
  // notice its new size when it draws.
  chart->resize(500, 150);
  DrawRunAxes(*chart);
  EXPECT_EQ(chart->Image().size(), QSize(500, 150) * chart->Image().devicePixelRatio());
  EXPECT_GT(chart->PlotArea().right(), 450);
  // Column 450 lies beyond the first width of 300, so grey there shows that the axis was drawn
  // into the larger image.
  EXPECT_EQ(PixelAt(*chart, 450, chart->PlotArea().bottom() + 1), kGrey);
}

// The events pile up in the order they arrive, while the other fields keep only the latest values.
// A move does not touch the button, which stays as the last press left it.
struct Recorded {
  std::vector<std::string> events;
  Qt::MouseButton button = Qt::NoButton;
  TShiftState shift{};
  int x = 0, y = 0;
};

// The callbacks hold a reference to the record, so it must be alive whenever one of them is
// called.
void Record(TMathImage& chart, Recorded& r) {
  chart.OnMouseEnter = [&r](TMathImage*) { r.events.push_back("enter"); };
  chart.OnMouseLeave = [&r](TMathImage*) { r.events.push_back("leave"); };
  chart.OnMouseDown = [&r](TMathImage*, Qt::MouseButton b, TShiftState s, int x, int y) {
    r.events.push_back("down");
    r.button = b, r.shift = s, r.x = x, r.y = y;
  };
  chart.OnMouseMove = [&r](TMathImage*, TShiftState s, int x, int y) {
    r.events.push_back("move");
    r.shift = s, r.x = x, r.y = y;
  };
}

TEST(ChartMouse, PressReportsButtonShiftStateAndPosition) {
  auto chart = MakeChart();
  chart->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(chart.get()));
  Recorded r;
  Record(*chart, r);
  QTest::mousePress(chart.get(), Qt::RightButton, Qt::ShiftModifier, QPoint(30, 40));
  ASSERT_FALSE(r.events.empty());
  // Only the last event counts, since the pointer's arrival may have been reported before the
  // press.
  EXPECT_EQ(r.events.back(), "down");
  EXPECT_EQ(r.button, Qt::RightButton);
  EXPECT_EQ(r.shift.keys, Qt::ShiftModifier);
  // The button going down already counts as held in the state passed with its own press.
  EXPECT_EQ(r.shift.buttons, Qt::RightButton);
  EXPECT_EQ(r.x, 30);
  EXPECT_EQ(r.y, 40);
  // Ends the press, so that no button counts as held in the tests that follow.
  QTest::mouseRelease(chart.get(), Qt::RightButton, Qt::ShiftModifier, QPoint(30, 40));
}

TEST(ChartMouse, MovesAreReportedWithAndWithoutButtonAlsoOutsideWhileHeld) {
  auto chart = MakeChart();
  chart->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(chart.get()));
  Recorded r;
  Record(*chart, r);

  QTest::mouseMove(chart.get(), QPoint(100, 50));
  ASSERT_FALSE(r.events.empty());
  EXPECT_EQ(r.events.back(), "move");
  EXPECT_EQ(r.shift.buttons, Qt::NoButton);

  QTest::mousePress(chart.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
  QTest::mouseMove(chart.get(), QPoint(150, 60));
  EXPECT_EQ(r.events.back(), "move");
  EXPECT_EQ(r.shift.buttons, Qt::LeftButton);
  EXPECT_EQ(r.shift.keys, Qt::NoModifier);
  EXPECT_EQ(r.x, 150);
  EXPECT_EQ(r.y, 60);

  // The chart holds the mouse after the press: moves beyond its left edge still reach it.
  QTest::mouseMove(chart.get(), QPoint(-20, 60));
  EXPECT_EQ(r.events.back(), "move");
  // The position is passed on as it is, negative here, and not pulled back to the chart's edge.
  EXPECT_EQ(r.x, -20);
  EXPECT_EQ(r.shift.buttons, Qt::LeftButton);
  QTest::mouseRelease(chart.get(), Qt::LeftButton, Qt::NoModifier, QPoint(-20, 60));
}

TEST(ChartMouse, EnterAndLeaveAreReported) {
  auto chart = MakeChart();
  chart->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(chart.get()));
  Recorded r;
  Record(*chart, r);
  // Sending the events straight to the chart makes the exact list predictable, without depending
  // on where the real pointer is.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(chart.get(), &enter);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(chart.get(), &leave);
  EXPECT_EQ(r.events, (std::vector<std::string>{"enter", "leave"}));
}

}  // namespace

namespace {

// A chart smaller than the margins of its axes: everything still works on the little there is.
TEST(ChartResize, AChartSmallerThanItsMarginsStillDraws) {
  // The first two sizes are tiny both ways; the third is narrow but tall, so that only its width
  // is short.
  for (const QSize size : {QSize(12, 8), QSize(1, 1), QSize(40, 200)}) {
    auto chart = MakeChart(size.width(), size.height());
    DrawRunAxes(*chart);
    TFloatPointlist list;
    for (int i = 0; i < 50; ++i) list.AddPoint(i / 50.0, (i % 7) / 7.0);
    chart->Pen().setColor(kNavy);
    chart->DrawWorldLine(0, 0, 1, 1);
    chart->DrawPointPolyline(list);
    EXPECT_EQ(chart->Image().size(), size * chart->Image().devicePixelRatio());
    // A plot area left without width would invite a division by zero, which would show here as an
    // infinity or NaN.
    EXPECT_TRUE(std::isfinite(chart->PixelToWorldX(0)));
    EXPECT_TRUE(std::isfinite(chart->PixelToWorldX(size.width())));
    // Each drawing call must have closed the batch it opened, even with next to nothing to draw
    // on.
    EXPECT_EQ(chart->DrawBatchLevel(), 0);
  }
}

}  // namespace
