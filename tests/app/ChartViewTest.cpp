// The chart view: pan by dragging, the redraw from the point lists, the hand pointer.
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>

#include "FormFixture.h"

namespace {

// Sends a left-to-right drag's first event at a fixed height of y = 100. sendEvent delivers at
// once, so the chart has handled the press by the time this returns.
void Press(TMathImage& chart, Qt::MouseButton button, int x) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 100), chart.mapToGlobal(QPointF(x, 100)),
                    button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(&chart, &press);
}

// A move is caused by no button, hence Qt::NoButton; the buttons held down during it go in
// `buttons`.
void Move(TMathImage& chart, Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, int x) {
  QMouseEvent move(QEvent::MouseMove, QPointF(x, 100), chart.mapToGlobal(QPointF(x, 100)),
                   Qt::NoButton, buttons, keys);
  QCoreApplication::sendEvent(&chart, &move);
}

// The defaulted comparison is exact on all four doubles, so equality means that the view did not
// move at all.
struct Rect {
  double x1, xw, y1, yw;
  bool operator==(const Rect&) const = default;
};

Rect WorldOf(const TMathImage& chart) {
  return {chart.d2WorldX1(), chart.d2WorldXW(), chart.d2WorldY1(), chart.d2WorldYW()};
}

}  // namespace

TEST_F(FormTest, DraggingRightBy50PixelsShiftsTowardSmallerN) {
  Run(30);
  TMathImage& chart = *FormControls(form).Chart();
  const Rect before = WorldOf(chart);
  // Taken before the drag, as the world width of 50 pixels. If they span 5 units, x1 must fall by
  // 5 while xw stays.
  const double fiftyPixels = chart.PixelToWorldX(250) - chart.PixelToWorldX(200);
  Press(chart, Qt::LeftButton, 200);
  Move(chart, Qt::LeftButton, Qt::NoModifier, 250);
  const Rect after = WorldOf(chart);
  EXPECT_DOUBLE_EQ(after.x1, before.x1 - fiftyPixels);
  EXPECT_DOUBLE_EQ(after.xw, before.xw);
  EXPECT_EQ(after.y1, before.y1);
  EXPECT_EQ(after.yw, before.yw);
  // The grabbed world x stays under the pointer as the drag goes on.
  Move(chart, Qt::LeftButton, Qt::NoModifier, 300);
  // The tolerance allows for rounding in the pixel-to-world conversion.
  EXPECT_NEAR(chart.PixelToWorldX(300), FormControls(form).DragStartX(), 1e-9);
  // The redraw showed the orbits in the panned rectangle.
  EXPECT_GT(CountHue(chart.Image(), Hue::Navy), 0);
}

TEST_F(FormTest, OnlyTheLeftButtonAlonePansButAnyPressGrabs) {
  TMathImage& chart = *FormControls(form).Chart();
  const Rect before = WorldOf(chart);
  Press(chart, Qt::RightButton, 120);
  EXPECT_DOUBLE_EQ(FormControls(form).DragStartX(), chart.PixelToWorldX(120));
  const struct {
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers keys;
  } notPanning[] = {{Qt::RightButton, Qt::NoModifier},
                    {Qt::LeftButton, Qt::ShiftModifier},
                    {Qt::LeftButton, Qt::ControlModifier},
                    {Qt::LeftButton, Qt::AltModifier},
                    {Qt::LeftButton | Qt::RightButton, Qt::NoModifier},
                    {Qt::NoButton, Qt::NoModifier}};
  // All these moves follow the one right-button press at 120, so only the buttons and keys differ
  // between them and the final move, which pans.
  for (const auto& state : notPanning) {
    Move(chart, state.buttons, state.keys, 180);
    EXPECT_EQ(WorldOf(chart), before);
  }
  // Ignored moves leave the current drag position untouched too.
  EXPECT_EQ(FormControls(form).DragCurrentX(), 0.0);
  Move(chart, Qt::LeftButton, Qt::NoModifier, 180);
  EXPECT_NE(WorldOf(chart).x1, before.x1);
}

TEST_F(FormTest, RedrawLeavesOutUncheckedOrbitsAndDrawsRecheckedOnesWhole) {
  FormControls(form).CheckBox3()->setChecked(true);
  // Must be set up before Run, whose steps process the timer that unchecks the box once a point
  // with x >= 4 is recorded.
  DuringStep(*form, 4, [this] { FormControls(form).CheckBox3()->setChecked(false); });
  Run(40);
  TMathImage& chart = *FormControls(form).Chart();
  // Counts from x = 5.5 to the right edge, leaving room for a segment that ends at step 5.
  EXPECT_EQ(CountHue(chart.Image(), Hue::Teal, chart.Mapping().XToPixel(5.5)), 0);

  FormControls(form).CheckBox1()->setChecked(false);
  FormControls(form).CheckBox3()->setChecked(true);
  // The width has to change, as resizing to the same size sends no resize event.
  form->resize(form->width() + 10, form->height());  // a resize redraws
  QCoreApplication::processEvents();
  const QImage image = chart.Image();
  EXPECT_EQ(CountHue(image, Hue::Navy), 0);
  EXPECT_GT(CountHue(image, Hue::Maroon), 0);
  // Orbit 3 shows also at the steps run while it was unchecked, up to the last one.
  const int step35 = static_cast<int>(chart.Mapping().XToPixel(35));
  // Orbit 3 was unchecked from about step 4, so teal from step 35 on can only come from its stored
  // points.
  EXPECT_GT(CountHue(image, Hue::Teal, step35), 0);
}

TEST_F(FormTest, PointerOverTheChartIsAHand) {
  QEnterEvent enter(QPointF(10, 10), QPointF(10, 10),
                    FormControls(form).Chart()->mapToGlobal(QPointF(10, 10)));
  QCoreApplication::sendEvent(FormControls(form).Chart(), &enter);
  // Asserted, since the next line dereferences the cursor.
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(FormControls(form).Chart(), &leave);
  // Null means that no override is left on the application's cursor stack.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
