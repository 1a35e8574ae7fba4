// The readout under the pointer: which step it reads, what it says, and the tooltip that shows it.
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <limits>

#include "ChartMenu.h"
#include "FormFixture.h"
#include "OrbitReadout.h"

namespace {

// Checks the readout at three levels: ValueAtStep finds one step in one point list, ReadoutAt
// turns a chart position into a step with the orbits' values, and ReadoutText writes these for a
// locale and a scale. The first tests use lists built by hand and need no window. The ReadoutTip
// tests send events to the form's chart and compare the tooltip with text built by ReadoutAt and
// ReadoutText from the form's own lists, so they rely on the earlier tests for the correctness of
// those functions.
TFloatPointlist ListOf(std::initializer_list<TFloatPoint> points) {
  TFloatPointlist list;
  for (const TFloatPoint& p : points) list.AddPoint(p.x, p.y);
  return list;
}

TEST(OrbitReadout, FindsTheValueOfAStepAlsoInListsANestedRunLeft) {
  const TFloatPointlist ascending = ListOf({{0, 0.4}, {1, 0.9}, {2, 0.3}, {3, 0.8}});
  // An inner run's steps 0..3, then the outer run's steps 2 and 3 appended after them.
  const TFloatPointlist nested =
      ListOf({{0, 0.1}, {1, 0.2}, {2, 0.3}, {3, 0.4}, {2, 0.7}, {3, 0.6}});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const TFloatPointlist unordered = ListOf({{0, 0.5}, {nan, 0.1}, {1, 0.25}});
  // The NaN x keeps the list from knowing its runs; without this check the unordered cases below
  // might not test that state.
  ASSERT_FALSE(unordered.RunsKnown());
  // A step that occurs twice gives the value appended last: step 2 of nested is 0.7, not the inner
  // run's 0.3, while step 1 occurs once and gives 0.2.
  const struct {
    const TFloatPointlist* list;
    std::int32_t n;
    std::optional<double> value;
  } cases[] = {
      {&ascending, 0, 0.4}, {&ascending, 3, 0.8}, {&ascending, 4, std::nullopt},
      {&ascending, -1, {}}, {&nested, 1, 0.2},    {&nested, 2, 0.7},
      {&nested, 3, 0.6},    {&nested, 4, {}},     {&unordered, 1, 0.25},
      {&unordered, 0, 0.5}, {&unordered, 2, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ValueAtStep(*c.list, c.n), c.value) << c.n;
}

TEST(OrbitReadout, ReadsTheNearestStepAndOnlyOrbitsThatHaveIt) {
  const TFloatPointlist one = ListOf({{0, 0.4}, {1, 0.9192}, {2, 0.2}});
  const TFloatPointlist two = ListOf({{0, 0.5}, {1, 0.25}});
  const TFloatPointlist none;
  // 1.4 rounds to step 1, and the value is the stored one, not a point on the line between steps,
  // which would be about 0.63 for the first orbit.
  auto readout = ReadoutAt(1.4, one, two, none);
  ASSERT_TRUE(readout.has_value());
  EXPECT_EQ(readout->n, 1);
  EXPECT_EQ(readout->values[0], 0.9192);
  EXPECT_EQ(readout->values[1], 0.25);
  EXPECT_EQ(readout->values[2], std::nullopt);
  readout = ReadoutAt(1.6, one, two, none);
  ASSERT_TRUE(readout.has_value());
  EXPECT_EQ(readout->n, 2);
  EXPECT_EQ(readout->values[1], std::nullopt);
  // -0.6 and 2.6 round to steps -1 and 3, which no list has; 1e12 does not fit a 32-bit step and
  // NaN has no nearest step.
  for (const double x : {-0.6, 2.6, 1e12, -1e12, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_FALSE(ReadoutAt(x, one, two, none).has_value()) << x;

  // An orbit without a value gets no line, but the others keep their numbers, so 3º follows 1º.
  // The locale decides the exponent's letter as well as the separator.
  const TOrbitReadout shown{12, {0.9192, std::nullopt, 1e-20}};
  EXPECT_EQ(ReadoutText(shown, QLocale(QLocale::Galician, QLocale::Spain)),
            QString::fromUtf8("n = 12\n1º  0,9192\n3º  1E-20"));
  EXPECT_EQ(ReadoutText(shown, QLocale::c()), QString::fromUtf8("n = 12\n1º  0.9192\n3º  1e-20"));
  // The digits that tell values a pixel apart at the chart's scale: a chart of 0 to 1 shows three
  // decimals, never a double's tail; zoomed in, as many as it takes.
  EXPECT_EQ(ReadoutText({0, {0.5418000000000001, {}, {}}}, QLocale::c(), 0.0025),
            QString::fromUtf8("n = 0\n1º  0.542"));
  // To three decimals this is 0.400, and the trailing zeros are dropped.
  EXPECT_EQ(ReadoutText({0, {0.4000001, {}, {}}}, QLocale::c(), 0.0025),
            QString::fromUtf8("n = 0\n1º  0.4"));
  EXPECT_EQ(ReadoutText({0, {0.4000001, {}, {}}}, QLocale::c(), 1e-8),
            QString::fromUtf8("n = 0\n1º  0.4000001"));
}

class ReadoutTip : public FormTest {
 protected:
  // The pixel of the chart over step n at the height of the chart's middle.
  QPoint PixelOf(int n) const {
    const TWorldMapping& m = FormControls(form).Chart()->Mapping();
    return QPoint(static_cast<int>(std::lround(m.XToPixel(n))), (m.PlotTop() + m.PlotBottom()) / 2);
  }
  // Sent directly, the event is handled before Rest returns, with no wait for the hover delay.
  void Rest(QPoint pixel) {
    QHelpEvent help(QEvent::ToolTip, pixel, FormControls(form).Chart()->mapToGlobal(pixel));
    QCoreApplication::sendEvent(FormControls(form).Chart(), &help);
  }
  void MoveTo(QPoint pixel) {
    QMouseEvent move(QEvent::MouseMove, pixel, FormControls(form).Chart()->mapToGlobal(pixel),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(FormControls(form).Chart(), &move);
  }
  // At least one orbit must have step n, as the optional is dereferenced unchecked.
  QString Expected(int n) const {
    return ReadoutText(*ReadoutAt(n, *FormControls(form).Points1(), *FormControls(form).Points2(),
                                  *FormControls(form).Points3()),
                       FormControls(form).NumberLocale(),
                       FormControls(form).Chart()->Mapping().WorldPerPixelY());
  }
  void TearDown() override {
    // The tooltip belongs to the application, not to the form, so it could otherwise stay visible
    // into the next test.
    QToolTip::hideText();
    FormTest::TearDown();
  }
};

TEST_F(ReadoutTip, ShowsTheValuesAtTheStepUnderThePointerAndNothingWhereThereAreNone) {
  Run(30);
  Rest(PixelOf(7));
  ASSERT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), Expected(7));
  EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("n = 7\n1º  0,")));
  EXPECT_EQ(QToolTip::text().count('\n'), 3);  // all three orbits, the silent one too
  // Past the last step there is nothing to read.
  Rest(PixelOf(60));
  // The tooltip may hide with a delay, so its going is waited for.
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

TEST_F(ReadoutTip, FollowsThePointerDuringARun) {
  std::vector<QString> seen;
  DuringStep(*form, 10, [&] {
    Rest(PixelOf(3));
    seen.push_back(QToolTip::isVisible() ? QToolTip::text() : QString());
  });
  DuringStep(*form, 12, [&] {
    // No new help event is sent here: the mouse move alone must change the text from step 3 to
    // step 9, which the run has already computed by step 12.
    MoveTo(PixelOf(9));
    seen.push_back(QToolTip::isVisible() ? QToolTip::text() : QString());
  });
  Run(20, 1);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].startsWith(QStringLiteral("n = 3\n"))) << seen[0].toStdString();
  EXPECT_TRUE(seen[1].startsWith(QStringLiteral("n = 9\n"))) << seen[1].toStdString();
  EXPECT_EQ(seen[1], Expected(9));
}

}  // namespace
