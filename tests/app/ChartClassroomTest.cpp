// The chart for a class: the whole series, the wheel zoom, thick lines and the legend of a saved
// picture.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <map>

#include "ChartMenu.h"
#include "Classroom.h"
#include "FormFixture.h"
#include "OrbitMarkSample.h"
#include "OrbitMarks.h"
#include "OrbitMarksView.h"
#include "Orbits.h"

namespace {

void TurnWheel(TMathImage& chart, QPoint at, int angle, Qt::KeyboardModifiers keys) {
  const QPointF position(at.x() + 0.5, at.y() + 0.5);
  QWheelEvent wheel(position, chart.mapToGlobal(position), QPoint(), QPoint(0, angle), Qt::NoButton,
                    keys, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&chart, &wheel);
}

double RightEdge(const TMathImage& chart) {
  return chart.d2WorldX1() + chart.d2WorldXW();
}

TEST_F(FormTest, WholeSeriesAfter500StepsSpansEveryStepAndDrawsAcrossTheChart) {
  Run(500);
  // The run ends on its move at step 500: the chart shows 500 to 601, empty.
  EXPECT_EQ(FormControls(form).Chart()->d2WorldX1(), 500.0);
  form->Classroom().WholeSeriesAction->trigger();
  EXPECT_EQ(FormControls(form).Chart()->d2WorldX1(), 0.0);
  EXPECT_EQ(RightEdge(*FormControls(form).Chart()), 500.0);
  // The default orbits stay within 0..1: the values' range with its margin, not -1..1.2.
  EXPECT_GT(FormControls(form).Chart()->d2WorldY1(), -0.1);
  EXPECT_LT(FormControls(form).Chart()->d2WorldY1() + FormControls(form).Chart()->d2WorldYW(), 1.1);
  const QRect plot = FormControls(form).Chart()->PlotArea();
  const QImage image = FormControls(form).Chart()->Image();
  const double ratio = image.devicePixelRatio();
  const int tenth = plot.width() / 10;
  for (int k = 0; k < 10; ++k) {
    const int from = static_cast<int>((plot.left() + k * tenth) * ratio);
    EXPECT_GT(CountHue(image, Hue::Navy, from, from + static_cast<int>(tenth * ratio)) +
                  CountHue(image, Hue::Maroon, from, from + static_cast<int>(tenth * ratio)),
              20)
        << "tenth " << k;
  }
  // Panning goes on from there.
  QTest::mousePress(FormControls(form).Chart(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
  QTest::mouseMove(FormControls(form).Chart(), QPoint(350, 100));
  EXPECT_LT(FormControls(form).Chart()->d2WorldX1(), 0.0);
  QTest::mouseRelease(FormControls(form).Chart(), Qt::LeftButton, Qt::NoModifier, QPoint(350, 100));
}

TEST_F(FormTest, TheWheelZoomsAboutThePointerAndADoubleClickShowsTheWholeSeriesAgain) {
  Run(300);
  form->Classroom().WholeSeriesAction->trigger();
  TMathImage& chart = *FormControls(form).Chart();
  const QPoint at(chart.PlotArea().left() + 123, chart.PlotArea().top() + 40);
  const double n = chart.PixelToWorldX(at.x());
  const double x = chart.PixelToWorldY(at.y());
  const double width = chart.d2WorldXW(), height = chart.d2WorldYW();

  TurnWheel(chart, at, 240, Qt::NoModifier);  // two notches in, along n
  EXPECT_NEAR(chart.PixelToWorldX(at.x()), n, 1e-9);
  EXPECT_NEAR(chart.d2WorldXW(), width * 0.64, 1e-9);
  EXPECT_EQ(chart.d2WorldYW(), height);

  TurnWheel(chart, at, 120, Qt::ControlModifier);  // with Ctrl, along the values
  EXPECT_NEAR(chart.PixelToWorldY(at.y()), x, 1e-12);
  EXPECT_NEAR(chart.d2WorldYW(), height * 0.8, 1e-12);
  EXPECT_NEAR(chart.d2WorldXW(), width * 0.64, 1e-9);

  TurnWheel(chart, at, -120, Qt::NoModifier);  // and out again
  EXPECT_NEAR(chart.d2WorldXW(), width * 0.8, 1e-9);
  EXPECT_NEAR(chart.PixelToWorldX(at.x()), n, 1e-9);

  QTest::mouseDClick(&chart, Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(chart.d2WorldX1(), 0.0);
  EXPECT_EQ(RightEdge(chart), 300.0);
  EXPECT_EQ(chart.d2WorldYW(), height);
}

// The default orbits lie within 1e-7 of each other for their first steps: with thin lines the
// maroon one hides the navy one; thick, it is dashed there and the navy shows in its gaps. Both
// in the run's own drawing and in a redraw.
TEST_F(FormTest, ThickLinesLetTheEarlierOrbitShowWhereTwoCoincide) {
  auto navyAndMaroon = [&] {
    const QImage image = FormControls(form).Chart()->Image();
    return std::pair(CountHue(image, Hue::Navy), CountHue(image, Hue::Maroon));
  };
  Run(8);
  const auto [thinNavy, thinMaroon] = navyAndMaroon();
  EXPECT_EQ(thinNavy, 0);
  ASSERT_GT(thinMaroon, 0);

  form->Classroom().ThickLinesAction->setChecked(true);
  Run(8);
  const auto [runNavy, runMaroon] = navyAndMaroon();
  EXPECT_GT(runNavy, thinMaroon / 2);
  EXPECT_GT(runMaroon, thinMaroon);
  FormControls(form).RedrawChart();
  const auto [redrawNavy, redrawMaroon] = navyAndMaroon();
  EXPECT_GT(redrawNavy, thinMaroon / 2);
  EXPECT_GT(redrawMaroon, thinMaroon);

  // Remembered for the next window.
  MakeForm(QLocale(FormControls(form).NumberLocale()));
  EXPECT_TRUE(form->Classroom().ThickLinesAction->isChecked());
}

TEST(OrbitMarks, EachOrbitMarksItsOwnStepsSpacedOnTheScreen) {
  struct Case {
    double pixelsPerStep;
    int orbit;
    std::vector<std::int64_t> marked;  // of the steps 0 to 80
  };
  // 36 pixels apart: every 36th step at a pixel a step, each orbit a third of that later; every
  // step once a step is wider than the spacing.
  const Case cases[] = {
      {1.0, 0, {0, 36, 72}},
      {1.0, 1, {12, 48}},
      {1.0, 2, {24, 60}},
      {10.0, 0, {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64, 68, 72, 76, 80}},
      {0.01, 1, {}}};
  for (const Case& c : cases) {
    std::vector<std::int64_t> marked;
    for (std::int64_t n = 0; n <= 80; ++n)
      if (OrbitMarkedStep(c.orbit, n, c.pixelsPerStep)) marked.push_back(n);
    EXPECT_EQ(marked, c.marked) << c.pixelsPerStep << " " << c.orbit;
  }
  EXPECT_TRUE(OrbitMarkedStep(2, 50, 100.0));
}

TEST_F(FormTest, ThickLinesMarkEachSwitchedOnOrbitWithItsShape) {
  auto* marks = FormControls(form).Chart()->findChild<TOrbitMarksView*>();
  ASSERT_NE(marks, nullptr);
  EXPECT_FALSE(marks->isVisible());
  form->Classroom().ThickLinesAction->setChecked(true);
  EXPECT_TRUE(marks->isVisible());
  // Only the third orbit, so only teal marks.
  FormControls(form).CheckBox1()->setChecked(false);
  FormControls(form).CheckBox2()->setChecked(false);
  FormControls(form).CheckBox3()->setChecked(true);
  Run(60);
  QImage over(marks->size(), QImage::Format_ARGB32);
  over.fill(Qt::white);
  marks->render(&over);
  EXPECT_GT(CountHue(over, Hue::Teal), 20);
  EXPECT_EQ(CountHue(over, Hue::Navy), 0);
  // The legend beside the starting values: each label with its orbit's shape, in its colour.
  const QLabel* const labels[kOrbits] = {FormControls(form).Label1(), FormControls(form).Label2(),
                                         FormControls(form).Label3()};
  const Hue hues[kOrbits] = {Hue::Navy, Hue::Maroon, Hue::Teal};
  const auto samples = form->findChildren<TOrbitMarkSample*>();
  ASSERT_EQ(samples.size(), kOrbits);
  for (TOrbitMarkSample* sample : samples) {
    const int i = sample->Orbit();
    EXPECT_TRUE(sample->isVisible()) << i;
    EXPECT_EQ(sample->geometry().left(), labels[i]->geometry().right() + 1) << i;
    EXPECT_LT(sample->geometry().right(), FormControls(form).Edit1()->geometry().left()) << i;
    EXPECT_GT(CountHue(sample->grab().toImage(), hues[i]), 10) << i;
  }
  form->Classroom().ThickLinesAction->setChecked(false);
  EXPECT_FALSE(marks->isVisible());
  for (const TOrbitMarkSample* sample : samples) EXPECT_FALSE(sample->isVisible());
}

// The shapes of an SVG picture by the colour of their outline: Qt's generator writes a circle as
// "circle", a square as "rect" and a triangle as "path" (the lines are "polyline"), each under the
// group that gives its stroke.
std::map<std::pair<QString, QString>, int> SvgShapes(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  std::map<std::pair<QString, QString>, int> shapes;
  QXmlStreamReader xml(&file);
  QStringList strokes{QString()};
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g"))
      strokes.removeLast();
    if (token != QXmlStreamReader::StartElement) continue;
    const QString stroke = xml.attributes().hasAttribute(QLatin1String("stroke"))
                               ? xml.attributes().value(QLatin1String("stroke")).toString()
                               : strokes.last();
    if (xml.name() == QLatin1String("g")) strokes << stroke;
    for (const char* shape : {"circle", "rect", "path"})
      if (xml.name() == QLatin1String(shape)) ++shapes[{QString::fromLatin1(shape), stroke}];
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return shapes;
}

TEST_F(FormTest, SvgPicturesCarryEachOrbitsShapeOnlyWithThickLines) {
  QTemporaryDir folder;
  FormControls(form).CheckBox3()->setChecked(true);
  Run(60);
  const char* const kinds[] = {"circle", "rect", "path"};
  for (const bool thick : {true, false}) {
    form->Classroom().ThickLinesAction->setChecked(thick);
    const QString path = folder.filePath(thick ? "thick.svg" : "thin.svg");
    FormControls(form).ChartMenu().SaveImageTo(path);
    ASSERT_TRUE(boxes.empty());
    const auto shapes = SvgShapes(path);
    for (int orbit = 0; orbit < kOrbits; ++orbit) {
      const QString colour = OrbitColour(orbit).name();
      for (int kind = 0; kind < kOrbits; ++kind) {
        const auto found = shapes.find({QString::fromLatin1(kinds[kind]), colour});
        const int count = found == shapes.end() ? 0 : found->second;
        // Along 60 steps a mark every 36 pixels or so, and one on the legend's sample.
        if (thick && kind == orbit)
          EXPECT_GE(count, 3) << kinds[kind] << " in orbit " << orbit + 1;
        else
          EXPECT_EQ(count, 0) << kinds[kind] << " in orbit " << orbit + 1
                              << (thick ? "" : ", thin");
      }
    }
  }
}

TEST_F(FormTest, SavedAndCopiedPicturesCarryALegendAndTheChartStaysAsItWas) {
  QTemporaryDir folder;
  FormControls(form).TermEdit1()->setText("R*x*(1-x)");
  FormControls(form).TermEdit1()->CheckTerm();
  FormControls(form).TermEdit1()->Formula().SetParam('R', 3.83);
  FormControls(form).CheckBox3()->setChecked(true);
  Run(20);
  const QImage shown = FormControls(form).Chart()->Image().copy();
  const QString path = folder.filePath("picture.png");
  FormControls(form).ChartMenu().SaveImageTo(path);
  ASSERT_TRUE(boxes.empty());
  const QImage saved = QImageReader(path).read();
  EXPECT_EQ(FormControls(form).Chart()->Image(), shown);
  ASSERT_EQ(saved.width(), shown.width());
  ASSERT_GT(saved.height(), shown.height());
  const QRect legend(0, shown.height(), saved.width(), saved.height() - shown.height());
  for (const Hue hue : {Hue::Navy, Hue::Maroon, Hue::Teal}) {
    int count = 0;
    const QImage strip = saved.copy(legend);
    count = CountHue(strip, hue);
    EXPECT_GT(count, 20);
  }
  EXPECT_EQ(form->Classroom().LegendOfChart().entries.size(), 5u);  // formula, R, three orbits
  const auto& entries = form->Classroom().LegendOfChart().entries;
  EXPECT_EQ(entries[0].text, "f(x) = R*x*(1-x)");
  EXPECT_EQ(entries[1].text, "R = 3,83");
  EXPECT_EQ(entries[3].text, QString::fromUtf8("2º x_0 = 0,4000001"));

  FormControls(form).ChartMenu().CopyImageAction->trigger();
  const QImage copied = QApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), saved.size());
}

}  // namespace
