// The window on a classroom's screen: the chart's menu from the keyboard, the chart and help text
// that grow with the window, the presentation's layout, and where windows of their own open.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <algorithm>

#include "Classroom.h"
#include "Explorer.h"
#include "FormFixture.h"
#include "LessonExplanation.h"
#include "Lessons.h"
#include "MathImage.h"
#include "Presentation.h"
#include "SeparationWindow.h"
#include "WindowPlacement.h"

namespace {

// The chart's menu now popped up, or nullptr.
QMenu* OpenChartMenu(TForm1& form) {
  for (QMenu* menu :
       FormControls(form).Chart()->findChildren<QMenu*>(QStringLiteral("ChartContextMenu")))
    if (menu->isVisible()) return menu;
  return nullptr;
}

void CloseMenus(TForm1& form) {
  for (QMenu* menu : FormControls(form).Chart()->findChildren<QMenu*>()) menu->close();
  // The window is active again, as it is once a menu closes on a desktop.
  form.activateWindow();
  QCoreApplication::processEvents();
}

// The window's controls in Tab order from the first starting value, for as long as they come back
// round.
std::vector<QString> TabChain(TForm1& form) {
  std::vector<QString> names;
  QWidget* at = FormControls(form).Edit1();
  do {
    names.push_back(at->objectName());
    do {
      at = at->nextInFocusChain();
    } while (at != FormControls(form).Edit1() &&
             !((at->focusPolicy() & Qt::TabFocus) && at->isVisible() && at->isEnabled() &&
               at->window() == &form));
  } while (at != FormControls(form).Edit1() && names.size() < 100);
  return names;
}

const std::vector<QString> kSpecifiedTabChain = {
    "Edit1",   "Edit2",     "Edit3",     "Edit5",     "Edit6",     "Edit7",  "Button1",
    "Button2", "CheckBox1", "CheckBox2", "CheckBox3", "TermEdit1", "Button3"};

QRect InWindow(const QWidget& widget, const QWidget& window) {
  return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

int CountWhite(const QImage& image) {
  int white = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) white += image.pixel(x, y) == qRgb(255, 255, 255);
  return white;
}

}  // namespace

TEST_F(FormTest, TheKeyboardOpensTheChartsMenu) {
  // The chart takes the focus from a click only: the Tab order stays the window's own.
  EXPECT_EQ(FormControls(form).Chart()->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(TabChain(*form), kSpecifiedTabChain);

  // F10 from any control, also from inside an edit; Shift+F10 and the menu key on the chart.
  const std::vector<std::function<void()>> ways = {
      [&] { QTest::keyClick(FormControls(form).Edit1(), Qt::Key_F10); },
      [&] { QTest::keyClick(FormControls(form).TermEdit1(), Qt::Key_F10); },
      [&] { QTest::keyClick(FormControls(form).Chart(), Qt::Key_F10, Qt::ShiftModifier); },
      [&] {
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(-500, -500), QPoint(-500, -500));
        QCoreApplication::sendEvent(FormControls(form).Chart(), &key);
      },
  };
  for (std::size_t i = 0; i < ways.size(); ++i) {
    SCOPED_TRACE(i);
    ways[i]();
    QMenu* menu = OpenChartMenu(*form);
    ASSERT_NE(menu, nullptr);
    // Over the chart, wherever the pointer is, its first entry chosen for Enter.
    EXPECT_TRUE(QRect(FormControls(form).Chart()->mapToGlobal(QPoint(0, 0)),
                      FormControls(form).Chart()->size())
                    .contains(menu->pos()));
    EXPECT_EQ(menu->activeAction(), menu->actions().first());
    EXPECT_NE(menu->findChild<QAction*>(QStringLiteral("PresentationAction")), nullptr);
    CloseMenus(*form);
  }
}

TEST_F(FormTest, TheExplorersDiagramsTakeTheFocusInTurnWithTheirMenus) {
  FormControls(form).OpenExplorer();
  TExplorer& explorer = *form->Explorer();
  QWidget* const plots[] = {explorer.Bifurcation(), explorer.LyapunovPlot(), explorer.Cobweb()};
  for (QWidget* plot : plots) {
    SCOPED_TRACE(plot->metaObject()->className());
    EXPECT_TRUE(plot->focusPolicy() & Qt::TabFocus);
    // In the explorer's Tab chain.
    bool chained = false;
    for (QWidget* at = explorer.nextInFocusChain(); at != &explorer; at = at->nextInFocusChain())
      chained = chained || at == plot;
    EXPECT_TRUE(chained);
    QTest::keyClick(plot, Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = plot->findChild<QMenu*>(QStringLiteral("PlotContextMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->activeAction(), menu->actions().first());
    menu->close();
    QCoreApplication::processEvents();
  }
}

TEST_F(FormTest, AnEnlargedWindowGrowsItsChartAndHelpText) {
  const QImage first = FormControls(form).Chart()->grab().toImage();
  const QSize firstSize = form->size();
  form->resize(1366, 768);
  QCoreApplication::processEvents();
  // The chart and the help text share the height gained; the settings move down below them,
  // each as far as the others, and all of it inside the window.
  const QRect chart = FormControls(form).Chart()->geometry();
  const QRect help = FormControls(form).StaticText1()->geometry();
  EXPECT_EQ(chart.topLeft(), QPoint(0, 0));
  EXPECT_EQ(chart.width(), 1366);
  EXPECT_GT(chart.height(), 2 * 200);
  EXPECT_GT(help.height(), 121);
  EXPECT_EQ(help.top(), chart.bottom() + 1);
  const int frameHeight = form->frameGeometry().height() - form->height();
  EXPECT_EQ(FormControls(form).Button3()->y() - 392, form->height() - (453 - frameHeight));
  for (QWidget* control : {static_cast<QWidget*>(FormControls(form).Edit1()),
                           static_cast<QWidget*>(FormControls(form).Label7()),
                           static_cast<QWidget*>(FormControls(form).CheckBox3())}) {
    EXPECT_GT(control->y(), help.bottom()) << control->objectName().toStdString();
  }
  EXPECT_LE(FormControls(form).Button3()->geometry().bottom(), form->height());
  // The chart's picture grew with it: more of its white background.
  const QImage grown = FormControls(form).Chart()->grab().toImage();
  EXPECT_GT(CountWhite(grown), 4 * CountWhite(first));

  // Back to the first size, the first layout.
  form->resize(firstSize);
  QCoreApplication::processEvents();
  EXPECT_EQ(FormControls(form).Chart()->geometry(), QRect(0, 0, firstSize.width(), 200));
  EXPECT_EQ(FormControls(form).StaticText1()->geometry(), QRect(0, 200, firstSize.width(), 121));
  EXPECT_EQ(FormControls(form).Button3()->geometry(), QRect(512, 392, 75, 25));
}

TEST(PresentationScale, GrowsWithTheScreen) {
  const struct {
    QSize screen;
    double scale;
  } cases[] = {
      {{1024, 600}, 1.0},  {{1366, 768}, 768 / 720.0}, {{1920, 1080}, 1.5},
      {{3840, 2160}, 3.0}, {{3840, 800}, 800 / 720.0},  // the narrower side decides
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(TPresentation::ScaleFor(c.screen), c.scale) << c.screen.width();
}

TEST_F(FormTest, ThePresentationLaysOutEveryPanelWithoutOverlapAtClassroomSizes) {
  // A lesson that opens the explorer: the three panels have something to hold.
  ASSERT_TRUE(form->Classroom().Lessons().Open(QStringLiteral(":/lessons/3-duplicacion.quendra")));
  TExplorer* const explorer = form->Explorer();
  ASSERT_NE(explorer, nullptr);
  FormControls(form).SetPresenting(true);
  TPresentation& presentation = FormControls(form).Presentation();
  ASSERT_TRUE(presentation.On());
  for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
    SCOPED_TRACE(screen.width());
    // The test's screen is smaller: the window is given the size a full screen of these would.
    form->setWindowState(Qt::WindowNoState);
    form->resize(screen);
    QCoreApplication::processEvents();
    ASSERT_EQ(form->size(), screen);
    EXPECT_DOUBLE_EQ(presentation.Scale(), TPresentation::ScaleFor(screen));
    // The very explorer, in its panel; the separation window's too.
    EXPECT_EQ(form->Explorer(), explorer);
    EXPECT_FALSE(explorer->isWindow());
    EXPECT_TRUE(explorer->isVisible());
    ASSERT_NE(FormControls(form).SeparationWindow(), nullptr);
    EXPECT_TRUE(FormControls(form).SeparationWindow()->isVisible());
    EXPECT_FALSE(form->Classroom().Lessons().Explanation()->isWindow());

    const std::vector<QWidget*> parts = {FormControls(form).Chart(), presentation.SettingsStrip(),
                                         presentation.PanelWidget(TPresentation::LessonPanel),
                                         presentation.PanelWidget(TPresentation::ExplorerPanel),
                                         presentation.PanelWidget(TPresentation::SeparationPanel)};
    for (std::size_t i = 0; i < parts.size(); ++i) {
      SCOPED_TRACE(parts[i]->objectName().toStdString());
      const QRect r = InWindow(*parts[i], *form);
      EXPECT_TRUE(parts[i]->isVisible());
      EXPECT_TRUE(form->rect().contains(r)) << r.x() << "," << r.y() << " " << r.width();
      EXPECT_GE(r.height(), 50);
      for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(r.intersects(InWindow(*parts[j], *form)));
    }
    // Each window's widget has at least the room it asks for: nothing in it is squeezed.
    for (QWidget* held : {static_cast<QWidget*>(explorer),
                          static_cast<QWidget*>(FormControls(form).SeparationWindow()),
                          static_cast<QWidget*>(form->Classroom().Lessons().Explanation())}) {
      EXPECT_GE(held->width(), held->minimumSizeHint().width()) << held->objectName().toStdString();
      EXPECT_GE(held->height(), held->minimumSizeHint().height())
          << held->objectName().toStdString();
    }
    const QSize chart = FormControls(form).Chart()->size();
    EXPECT_GE(2 * chart.width() * chart.height(), screen.width() * screen.height());
    // Every setting and button inside its strip, the fonts scaled.
    for (QWidget* control : {static_cast<QWidget*>(FormControls(form).Button3()),
                             static_cast<QWidget*>(FormControls(form).Edit7()),
                             static_cast<QWidget*>(FormControls(form).TermEdit1())}) {
      EXPECT_TRUE(presentation.SettingsStrip()->rect().contains(control->geometry()))
          << control->objectName().toStdString();
    }
    EXPECT_EQ(FormControls(form).Button1()->font().pixelSize(),
              std::lround(13 * presentation.Scale()));
    EXPECT_TRUE(FormControls(form).Button1()->font().bold());
    EXPECT_EQ(FormControls(form).TermEdit1()->font().pixelSize(),
              std::lround(21 * presentation.Scale()));
    // Thick lines, wider on a larger screen.
    EXPECT_DOUBLE_EQ(form->Classroom().OrbitPen(0).widthF(), 3 * presentation.Scale());
  }

  // Leaving gives everything back: the first layout, the windows as they now stand, the Tab order.
  FormControls(form).SetPresenting(false);
  QCoreApplication::processEvents();
  EXPECT_FALSE(presentation.isVisible());
  EXPECT_TRUE(explorer->isWindow());
  EXPECT_TRUE(explorer->isVisible());
  EXPECT_TRUE(FormControls(form).SeparationWindow()->isWindow());
  EXPECT_EQ(FormControls(form).Chart()->parentWidget(), form.get());
  EXPECT_EQ(FormControls(form).Chart()->geometry(), QRect(0, 0, form->width(), 200));
  EXPECT_EQ(FormControls(form).StaticText1()->geometry(), QRect(0, 200, form->width(), 121));
  EXPECT_EQ(FormControls(form).Button1()->geometry(), QRect(512, 329, 75, 25));
  EXPECT_EQ(FormControls(form).Button1()->font().pixelSize(), 13);
  EXPECT_EQ(FormControls(form).Edit1()->font().pixelSize(), 13);
  EXPECT_EQ(FormControls(form).TermEdit1()->geometry(), QRect(376, -8, 233, 32));
  EXPECT_EQ(TabChain(*form), kSpecifiedTabChain);
  // As the switch says (the lesson switched it on).
  EXPECT_DOUBLE_EQ(form->Classroom().OrbitPen(0).widthF(),
                   form->Classroom().ThickLinesAction->isChecked() ? 3 : 1);
}

TEST_F(FormTest, ThePresentationRemembersItsPanelsAndIsReachedFromTheKeyboard) {
  form->activateWindow();
  FormControls(form).Edit1()->setFocus();
  QCoreApplication::processEvents();
  QTest::keyClick(FormControls(form).Edit1(), Qt::Key_F11);
  ASSERT_TRUE(FormControls(form).Presenting());
  // The focus stays where it was, so that Tab goes on from there.
  EXPECT_EQ(form->focusWidget(), FormControls(form).Edit1());
  TPresentation& presentation = FormControls(form).Presentation();
  // No lesson yet: its panel stays folded away; the explorer and separation panels show.
  EXPECT_FALSE(presentation.PanelWidget(TPresentation::LessonPanel)->isVisible());
  EXPECT_TRUE(presentation.PanelWidget(TPresentation::ExplorerPanel)->isVisible());
  presentation.Switch(TPresentation::SeparationPanel)->setChecked(false);
  EXPECT_FALSE(presentation.PanelWidget(TPresentation::SeparationPanel)->isVisible());
  // Ctrl+E in the presentation shows its panel, not a window, and gives its slider the focus.
  presentation.Switch(TPresentation::ExplorerPanel)->setChecked(false);
  FormControls(form).TermEdit1()->setText(QStringLiteral("R*x*(1-x)"));
  QTest::keyClick(FormControls(form).Edit1(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(presentation.Switch(TPresentation::ExplorerPanel)->isChecked());
  EXPECT_FALSE(form->Explorer()->isWindow());
  form->activateWindow();
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), form->Explorer()->ValueSlider());
  QTest::keyClick(FormControls(form).Edit1(), Qt::Key_Escape);
  EXPECT_FALSE(FormControls(form).Presenting());
  EXPECT_FALSE(FormControls(form).SeparationWindow() != nullptr &&
               FormControls(form).SeparationWindow()->isVisible());

  // Remembered, also by a new window.
  MakeForm(QLocale(QLocale::Galician, QLocale::Spain));
  QTest::keyClick(FormControls(form).Edit1(), Qt::Key_F11);
  ASSERT_TRUE(FormControls(form).Presenting());
  EXPECT_FALSE(
      FormControls(form).Presentation().Switch(TPresentation::SeparationPanel)->isChecked());
  EXPECT_TRUE(FormControls(form).Presentation().Switch(TPresentation::ExplorerPanel)->isChecked());
  QTest::keyClick(FormControls(form).Edit1(), Qt::Key_F11);
  EXPECT_FALSE(FormControls(form).Presenting());
}

TEST(WindowPlacement, OpensInsideTheScreenCoveringTheChartAsLittleAsItCan) {
  const QRect laptop(0, 0, 1366, 740);
  const QMargins frame(4, 30, 4, 4);
  // The main window at its first place, its chart the top 200 pixels of its client.
  const QRect mainFrame(297, 174, 630, 453);
  const QRect chart(301, 204, 622, 200);
  const struct {
    const char* what;
    QSize wanted, smallest;
    long long mostCovered;  // pixels of the chart
  } cases[] = {
      {"explanation", {360, 420}, {260, 260}, 0},
      {"separation", {560, 540}, {380, 360}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QRect client = PlaceClearOf(laptop, chart, mainFrame, c.wanted, c.smallest, frame);
    const QRect outer = client.marginsAdded(frame);
    EXPECT_TRUE(laptop.contains(outer));  // the title bar too
    EXPECT_GE(client.width(), c.smallest.width());
    EXPECT_GE(client.height(), c.smallest.height());
    const QRect covered = outer.intersected(chart);
    const long long area = covered.isEmpty() ? 0 : 1LL * covered.width() * covered.height();
    EXPECT_LE(area, c.mostCovered);
  }
  // The explorer, too large for the room around the chart on a 1280 x 1024 screen: it spans the
  // chart's width whatever its place, but lies as low as the screen lets it, under the chart's top.
  {
    const QRect screen(0, 0, 1280, 1024);
    const QRect client =
        PlaceClearOf(screen, chart, mainFrame, QSize(1200, 760), QSize(1200, 760), frame);
    const QRect outer = client.marginsAdded(frame);
    EXPECT_TRUE(screen.contains(outer));
    EXPECT_EQ(client.size(), QSize(1200, 760));
    EXPECT_EQ(outer.bottom(), screen.bottom());
  }
  // Where there is room it gets the size it asks for, beside the main window.
  const QRect wide = PlaceClearOf(QRect(0, 0, 2560, 1400), chart, mainFrame, QSize(1200, 760),
                                  QSize(900, 600), frame);
  EXPECT_EQ(wide.size(), QSize(1200, 760));
  EXPECT_EQ(wide.left(), mainFrame.right() + 1 + frame.left());
  // A screen smaller than the window: all of it, title bar inside.
  const QRect tiny = PlaceClearOf(QRect(0, 0, 800, 600), chart, mainFrame, QSize(1200, 760),
                                  QSize(900, 600), frame);
  EXPECT_TRUE(QRect(0, 0, 800, 600).contains(tiny.marginsAdded(frame)));
}
