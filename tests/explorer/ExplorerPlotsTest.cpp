// The explorer's plots taken home (their menus' pictures and values), the cobweb's iterates, steps
// and transient, the window on a classroom laptop's screen, and tick numbers that fit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <vector>

#include "ChartAxes.h"
#include "ExplorerFixture.h"
#include "Orbit.h"
#include "PlotFrame.h"
#include "WindowPlacement.h"

namespace {

// The numbers of a CSV file written by the explorer: its header, then its rows.
struct TCsv {
  QString header;
  std::vector<std::vector<double>> rows;
};

TCsv ReadCsv(const QString& path) {
  TCsv csv;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return csv;
  csv.header = QString::fromUtf8(file.readLine()).trimmed();
  while (!file.atEnd()) {
    std::vector<double> row;
    for (const QByteArray& field : file.readLine().trimmed().split(',')) {
      row.push_back(field == "nan" ? NAN : field.toDouble());
    }
    csv.rows.push_back(row);
  }
  return csv;
}

bool SameNumber(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

TEST_F(ExplorerTest, EachPlotsMenuSavesItsPictureAndItsValues) {
  SetFormula(QStringLiteral("R*X*(1-X)"));
  explorer->SetValue(3.5);
  // A save lets events through, so columns still arriving would change the plot under it: the
  // sweep ends first.
  WaitForSweep();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  int index = 0;
  for (TPlotActions* actions :
       {explorer->BifurcationActions(), explorer->LyapunovActions(), explorer->CobwebActions()}) {
    SCOPED_TRACE(index);
    QMenu menu;
    actions->FillMenu(menu);
    QStringList texts;
    for (const QAction* action : menu.actions()) texts << action->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Copiar imaxe"), QStringLiteral("Gardar imaxe..."),
                                  QStringLiteral("Gardar valores...")}));

    const QString png = dir.filePath(QStringLiteral("plot%1.png").arg(index));
    ASSERT_EQ(actions->SaveImageTo(png), QString());
    const QImage picture(png);
    EXPECT_EQ(picture, actions->Image().convertToFormat(picture.format()));

    const QString svg = dir.filePath(QStringLiteral("plot%1.svg").arg(index));
    ASSERT_EQ(actions->SaveImageTo(svg), QString());
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray drawing = svgFile.readAll();
    EXPECT_TRUE(drawing.contains("<svg")) << index;
    EXPECT_TRUE(drawing.contains("<polyline") || drawing.contains("<path")) << index;
    ++index;
  }

  // The values, through the save dialog as the user chooses them.
  const QString lambdaPath = dir.filePath(QStringLiteral("lambda.csv"));
  explorer->LyapunovActions()->SetSaveDialog(
      [&](const QString&, const QString& suggested, const QString&, TSaveChosen chosen) {
        EXPECT_TRUE(suggested.endsWith(QStringLiteral("lyapunov.csv")));
        chosen(lambdaPath, QString());
      });
  // As the plot was when the save began (λ of later columns may arrive while it is written).
  const TSweep sweep = explorer->LyapunovPlot()->Sweep();
  std::vector<double> lambdas;
  for (int c = 0; c < sweep.count; ++c) lambdas.push_back(explorer->LyapunovPlot()->Lambda(c));
  explorer->LyapunovActions()->SaveValuesAction->trigger();
  const TCsv lambda = ReadCsv(lambdaPath);
  EXPECT_EQ(lambda.header, QStringLiteral("p,lambda"));
  ASSERT_EQ(static_cast<int>(lambda.rows.size()), sweep.count);
  for (int c = 0; c < sweep.count; ++c) {
    EXPECT_EQ(lambda.rows[c][0], SweepValue(sweep, c));
    EXPECT_TRUE(SameNumber(lambda.rows[c][1], lambdas[c])) << c;
  }

  // The file holds the diagram as it was when the save began: the save lets messages through, and
  // columns of a finer pass may arrive meanwhile.
  std::vector<std::vector<double>> expected;
  const auto& columns = explorer->Bifurcation()->Columns();
  for (std::size_t c = 0; c < columns.size(); ++c) {
    for (const double x : columns[c])
      expected.push_back({SweepValue(explorer->Bifurcation()->Sweep(), static_cast<int>(c)), x});
  }
  const QString bifurcationPath = dir.filePath(QStringLiteral("bifurcation.csv"));
  ASSERT_EQ(explorer->BifurcationActions()->SaveValuesTo(bifurcationPath), QString());
  const TCsv sample = ReadCsv(bifurcationPath);
  EXPECT_EQ(sample.header, QStringLiteral("p,x"));
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(sample.rows, expected);

  const QString cobwebPath = dir.filePath(QStringLiteral("cobweb.csv"));
  ASSERT_EQ(explorer->CobwebActions()->SaveValuesTo(cobwebPath), QString());
  const TCsv web = ReadCsv(cobwebPath);
  EXPECT_EQ(web.header, QStringLiteral("curve,x,y"));
  const TCobweb& shown = explorer->Cobweb()->Cobweb();
  std::size_t points = shown.graph.size();
  for (const auto& stair : shown.stairs) points += stair.size();
  ASSERT_EQ(web.rows.size(), points);
  EXPECT_EQ(web.rows[shown.graph.size()][0], 1.0);  // the first staircase after the graph
  EXPECT_EQ(web.rows[shown.graph.size()][1], 0.4);

  // A folder that cannot be written: the reason, and no file.
  EXPECT_NE(explorer->LyapunovActions()->SaveValuesTo(QStringLiteral("/nonexistent/l.csv")),
            QString());
}

TEST_F(ExplorerTest, TheCobwebShowsAnIterateStepByStepAfterATransient) {
  SetFormula(QStringLiteral("R*X*(1-X)"));
  explorer->SetValue(3.449);
  Settle();
  TTBaum f("R*X*(1-X)");
  f.SetParam('R', 3.449);
  const TOrbit orbit = Orbit(f, 0.4, 200);

  // f²: the graph is f(f(x)), each step of the staircase two steps of the orbit.
  explorer->IterateBox()->setCurrentIndex(1);
  explorer->TransientBox()->setValue(100);
  Settle();
  const TCobweb& web = explorer->Cobweb()->Cobweb();
  EXPECT_EQ(web.iterate, 2);
  for (const TPlotPoint& p : web.graph) EXPECT_EQ(p.y, f.Evaluate(f.Evaluate(p.x)));
  const auto& stair = web.stairs[0];
  ASSERT_GE(stair.size(), 5u);
  EXPECT_EQ(stair[0].x, orbit.x[100]);  // after the transient
  EXPECT_EQ(stair[1].y, orbit.x[102]);
  EXPECT_EQ(stair[3].y, orbit.x[104]);

  // "Paso" (also Alt+P) draws one step, then one more at each press.
  explorer->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(explorer));
  QTest::keyClick(explorer->ValueEdit(), Qt::Key_P, Qt::AltModifier);
  Settle();
  EXPECT_EQ(explorer->Cobweb()->Cobweb().stairs[0].size(), 3u);
  explorer->StepButton()->click();
  Settle();
  EXPECT_EQ(explorer->Cobweb()->Cobweb().stairs[0].size(), 5u);
}

TEST_F(ExplorerTest, TheCobwebOfTheNewestRequestWinsOverASlowOlderOne) {
  // A long formula and a transient of 100,000 steps: the older cobweb takes a while.
  QString text = QStringLiteral("R*X*(1-X)");
  for (int i = 0; i < 60; ++i) text += QStringLiteral("+0,001*SIN(R*X)");
  SetFormula(text);
  explorer->SetValue(3.7);
  Settle();
  explorer->TransientBox()->setValue(100000);
  QCoreApplication::processEvents();  // its computation starts
  explorer->TransientBox()->setValue(0);
  Settle();
  // The staircase starts at the first starting value itself, not after the older transient.
  const TCobweb& web = explorer->Cobweb()->Cobweb();
  ASSERT_FALSE(web.stairs[0].empty());
  EXPECT_EQ(web.stairs[0].front().x, 0.4);
}

TEST(ExplorerPlacement, OpensInsideTheScreenBesideTheMainWindow) {
  const QRect laptop(0, 0, 1366, 740);  // 1366 x 768 without a 28-pixel panel
  const QMargins frame(1, 24, 1, 1);
  const struct {
    QRect mainFrame;
    int left;  // where the explorer's frame starts
  } cases[] = {
      {QRect(0, 0, 160, 600), 160},             // room on the right: beside it
      {QRect(1206, 0, 160, 600), 1206 - 1202},  // room on the left: beside it
      {QRect(0, 0, 500, 600), 1366 - 1202},     // room on neither side: against the roomier
      {QRect(800, 100, 566, 600), 0},           // edge, the right and then the left one
      {QRect(3000, 0, 500, 600), 1366 - 1202},  // a main window off the screen
  };
  for (const auto& c : cases) {
    const QRect client = PlaceBeside(laptop, c.mainFrame, QSize(1200, 760), frame);
    const QRect outer = client.marginsAdded(frame);
    EXPECT_TRUE(laptop.contains(outer))
        << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    EXPECT_EQ(outer.left(), c.left);
  }
  // On a large screen it gets the size it asks for, to the main window's right.
  const QRect wide =
      PlaceBeside(QRect(0, 0, 2560, 1400), QRect(0, 0, 700, 650), QSize(1200, 760), frame);
  EXPECT_EQ(wide.size(), QSize(1200, 760));
  EXPECT_EQ(wide.left(), 701);
}

TEST_F(ExplorerTest, AtClassroomLaptopSizeEveryPartShowsWithoutOverlap) {
  SetFormula(QStringLiteral("R*X*(1-X)"));
  const QRect client = PlaceBeside(QRect(0, 0, 1366, 740), QRect(0, 0, 700, 600),
                                   TExplorer::kWantedSize, QMargins(1, 24, 1, 1));
  explorer->resize(client.size());
  explorer->layout()->activate();
  Settle();
  EXPECT_LE(explorer->height(), 740 - 25);
  const std::vector<QWidget*> parts = {explorer->Bifurcation(), explorer->LyapunovPlot(),
                                       explorer->Cobweb(),      explorer->ValueSlider(),
                                       explorer->Readout(),     explorer->StepButton()};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(parts[i]->metaObject()->className());
    const QRect r = parts[i]->geometry();
    EXPECT_TRUE(parts[i]->isVisible());
    EXPECT_TRUE(explorer->rect().contains(r));
    EXPECT_GE(r.height(), 10);
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(r.intersects(parts[j]->geometry())) << j;
  }
  EXPECT_GE(explorer->Bifurcation()->height(), 250);
  EXPECT_GE(explorer->LyapunovPlot()->height(), 80);

  // A long message wraps under the cobweb and leaves the diagrams' widths as they were.
  const int width = explorer->Bifurcation()->width();
  explorer->Readout()->setText(QString(300, QLatin1Char('m')));
  explorer->layout()->activate();
  EXPECT_EQ(explorer->Bifurcation()->width(), width);
}

TEST(ExplorerPlotFrame, TickNumbersOfTinyAndHugeRangesFitTheMargin) {
  QImage canvas(10, 10, QImage::Format_ARGB32);
  QPainter painter(&canvas);
  const QSize size(900, 400);
  const struct {
    double y1, y2;
  } ranges[] = {{0.5, 0.5 + 1e-9}, {-1e-9, 1e-9}, {-1e300, 1e300}, {0, 1e300}, {-2.5, 0.25}};
  for (const auto& r : ranges) {
    const TWorldMapping m = PlotMapping(size, 2.5, 4, r.y1, r.y2);
    TAxesLook look;
    look.xLabel = QStringLiteral("R");
    look.yLabel = QStringLiteral("x");
    look.font = QApplication::font();
    TAxesTextCache texts;
    // What the tick numbers of this y range need on the left, against what the plot leaves.
    EXPECT_LE(AxesMargins(painter, look, m, size, texts).left, m.PlotLeft())
        << r.y1 << " .. " << r.y2;
  }
}
