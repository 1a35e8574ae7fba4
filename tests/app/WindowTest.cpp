// The window as a user first meets it: places, texts, colours, fonts, tab order and the chart's
// first picture.
#include <QKeySequence>
#include <QTest>
#include <algorithm>

#include "FormFixture.h"
#include "MathImage.h"
#include "SilenceNote.h"

namespace {

// A control's object name and its geometry, relative to its parent widget.
struct Placed {
  const char* name;
  QRect rect;
};

// Every control but the two top-aligned ones keeps its stored place.
const Placed kFixedPlaces[] = {
    {"TermEdit1", {376, -8, 233, 32}}, {"CheckBox1", {32, 329, 20, 17}},
    {"CheckBox2", {32, 353, 20, 17}},  {"CheckBox3", {32, 377, 20, 17}},
    {"Label1", {56, 329, 45, 16}},     {"Label2", {56, 353, 45, 16}},
    {"Label3", {56, 377, 45, 16}},     {"Edit1", {112, 329, 80, 24}},
    {"Edit2", {112, 353, 80, 24}},     {"Edit3", {112, 377, 80, 24}},
    {"Label6", {232, 337, 132, 16}},   {"Edit6", {384, 337, 80, 24}},
    {"Label5", {200, 361, 135, 16}},   {"Edit5", {232, 377, 80, 24}},
    {"Label7", {344, 361, 159, 16}},   {"Edit7", {384, 377, 80, 24}},
    {"Button1", {512, 329, 75, 25}},   {"Button2", {512, 361, 75, 25}},
    {"Button3", {512, 392, 75, 25}},
};

// Returns nothing because ASSERT_NE needs a void function. A missing control ends only this
// helper, and the calling test goes on with its own checks.
void ExpectFixedPlaces(TForm1& form) {
  for (const Placed& placed : kFixedPlaces) {
    auto* control = form.findChild<QWidget*>(QLatin1String(placed.name));
    ASSERT_NE(control, nullptr) << placed.name;
    EXPECT_EQ(control->geometry(), placed.rect) << placed.name;
  }
}

}  // namespace

TEST_F(FormTest, StartsWithTheChartOnTopAndTheHelpTextBelowIt) {
  EXPECT_EQ(form->windowTitle(),
            QStringLiteral("Tirnavel. (versión de Quendra para calquera función, Orsevin)"));
  // pos() counts the window frame, as frameGeometry() does, while width() and the controls' places
  // count from the client area.
  EXPECT_EQ(form->pos(), QPoint(297, 174));
  // 630 x 453 is the outer size, frame included; the client area is what the frame leaves.
  EXPECT_EQ(form->frameGeometry().size(), QSize(630, 453));
  // Read from the window, not written as a number, since the frame's thickness depends on the
  // platform. The heights are fixed: the chart takes rows 0 to 199 and the help text 200 to 320,
  // just above the first check box at 329.
  const int width = form->width();
  EXPECT_EQ(FormControls(form).Chart()->geometry(), QRect(0, 0, width, 200));
  EXPECT_EQ(FormControls(form).StaticText1()->geometry(), QRect(0, 200, width, 121));
  ExpectFixedPlaces(*form);
  // The formula edit lies in front of the chart's top right corner.
  QWidget* atEdit = form->childAt(400, 10);
  // The point (400, 10) lies in the chart's rectangle and also in the edit's, which spans x 376 to
  // 608 and y -8 to 23, so the answer tells which is in front. childAt gives the innermost widget,
  // which may be a child of the edit.
  EXPECT_TRUE(atEdit == FormControls(form).TermEdit1() ||
              FormControls(form).TermEdit1()->isAncestorOf(atEdit));
  EXPECT_EQ(form->childAt(100, 100), FormControls(form).Chart());
}

TEST_F(FormTest, WideningWidensOnlyTheChartAndTheHelpText) {
  // Only wider: a taller window grows the chart too (ScreenTest.cpp).
  form->resize(900, form->height());
  // Lets pending layout and resize events run before the places are read.
  QCoreApplication::processEvents();
  // resize() sets the client size, so 900 is the full width of both top-aligned controls.
  EXPECT_EQ(FormControls(form).Chart()->geometry(), QRect(0, 0, 900, 200));
  EXPECT_EQ(FormControls(form).StaticText1()->geometry(), QRect(0, 200, 900, 121));
  ExpectFixedPlaces(*form);
  // The chart's image and mapping followed the new width.
  EXPECT_EQ(FormControls(form).Chart()->Image().width(), 900);
}

TEST_F(FormTest, HelpTextIsTheWholeParagraphWithItsDoubleBlanks) {
  const QString text = FormControls(form).StaticText1()->text();
  // Counts UTF-16 units, so an accented letter such as ó is one, not the two bytes it takes in
  // UTF-8.
  EXPECT_EQ(text.size(), 649);
  EXPECT_TRUE(text.startsWith(QStringLiteral(" Demostración do caos")));
  EXPECT_TRUE(text.endsWith(QStringLiteral("obterá o seu son")));
  // Each of the four fragments below holds one double blank, so the count and the list together
  // account for them all. A run of three blanks would count as two.
  EXPECT_EQ(text.count(QStringLiteral("  ")), 4);
  for (const char* pair :
       {"de un  certo", "próximos  Adiante!", "o son:  a=3,56", "(\"por completo\"  caos)"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(pair))) << pair;
  }
  EXPECT_TRUE(FormControls(form).StaticText1()->wordWrap());
  EXPECT_EQ(FormControls(form).StaticText1()->frameShadow(), QFrame::Sunken);
  const QPalette palette = FormControls(form).StaticText1()->palette();
  EXPECT_EQ(palette.color(QPalette::Window), QApplication::palette().color(QPalette::ToolTipBase));
  EXPECT_EQ(palette.color(QPalette::WindowText), QColor(0, 128, 0));
}

TEST_F(FormTest, LegendLabelsShowTheOrbitColoursBehindWhiteText) {
  // Text and colour are checked in pairs, so that a label with another orbit's colour fails.
  const struct {
    QLabel* label;
    QString text;
    QColor colour;
  } legend[] = {{FormControls(form).Label1(), QStringLiteral(" 1º x_0 "), QColor(0, 0, 128)},
                {FormControls(form).Label2(), QStringLiteral(" 2º x_0 "), QColor(128, 0, 0)},
                {FormControls(form).Label3(), QStringLiteral(" 3º x_0 "), QColor(0, 128, 128)}};
  for (const auto& entry : legend) {
    EXPECT_EQ(entry.label->text(), entry.text);
    const QImage image = entry.label->grab().toImage();
    // A pixel near the corner shows the background, since the text begins with a blank.
    EXPECT_EQ(image.pixelColor(1, 1), entry.colour) << entry.text.toStdString();
    int light = 0;  // the white text, blended at the edges of its strokes
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // Adds one for a pixel whose weakest channel is at least 180. The three backgrounds each
        // have a channel at 0 and never count; a half blend of white and the dark blue has red
        // near 127 and does not count either.
        light += std::min({c.red(), c.green(), c.blue()}) >= 180;
      }
    }
    EXPECT_GT(light, 0) << entry.text.toStdString();
  }
}

TEST_F(FormTest, ControlsHaveTheirTextsDefaultsAndFonts) {
  // The starting values differ by only a ten-millionth from one to the next, and are written with
  // a decimal comma.
  EXPECT_EQ(FormControls(form).Edit1()->text(), QStringLiteral("0,4"));
  EXPECT_EQ(FormControls(form).Edit2()->text(), QStringLiteral("0,4000001"));
  EXPECT_EQ(FormControls(form).Edit3()->text(), QStringLiteral("0,4000002"));
  EXPECT_EQ(FormControls(form).Edit5()->text(), QStringLiteral("500"));
  EXPECT_EQ(FormControls(form).Edit6()->text(), QStringLiteral("240"));
  EXPECT_EQ(FormControls(form).Edit7()->text(), QStringLiteral("24"));
  EXPECT_EQ(FormControls(form).Label5()->text(), QStringLiteral(" Número de Iteracións: "));
  EXPECT_EQ(FormControls(form).Label6()->text(), QStringLiteral("Duración do son (ms): "));
  EXPECT_EQ(FormControls(form).Label7()->text(), QStringLiteral("Intervalo do son(semitons): "));
  EXPECT_EQ(FormControls(form).Button1()->text(), QStringLiteral("Adiante!"));
  EXPECT_EQ(FormControls(form).Button2()->text(), QStringLiteral("Para!"));
  EXPECT_EQ(FormControls(form).TermEdit1()->text(), QStringLiteral("3,83*x*(1-x)"));
  EXPECT_TRUE(FormControls(form).CheckBox1()->isChecked());
  EXPECT_TRUE(FormControls(form).CheckBox2()->isChecked());
  EXPECT_FALSE(FormControls(form).CheckBox3()->isChecked());
  // The stored formula was loaded, not checked: it compiles at its first use.
  EXPECT_EQ(FormControls(form).TermEdit1()->Formula().Status(), TTBaum::Empty);

  EXPECT_EQ(FormControls(form).Button3()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
  EXPECT_EQ(form->font().family(), QStringLiteral("Arial"));
  // pixelSize() is -1 for a font set in points, so these also check that the sizes were given in
  // pixels.
  EXPECT_EQ(FormControls(form).Edit1()->font().pixelSize(), 13);
  EXPECT_EQ(FormControls(form).TermEdit1()->font().pixelSize(), 21);
  EXPECT_TRUE(FormControls(form).Button1()->font().bold());
  EXPECT_TRUE(FormControls(form).Button2()->font().bold());
  EXPECT_FALSE(FormControls(form).Button3()->font().bold());
  EXPECT_EQ(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));
}

TEST_F(FormTest, TabGoesThroughTheControlsInTheStoredOrder) {
  const std::vector<QWidget*> expected = {
      FormControls(form).Edit1(),     FormControls(form).Edit2(),
      FormControls(form).Edit3(),     FormControls(form).Edit5(),
      FormControls(form).Edit6(),     FormControls(form).Edit7(),
      FormControls(form).Button1(),   FormControls(form).Button2(),
      FormControls(form).CheckBox1(), FormControls(form).CheckBox2(),
      FormControls(form).CheckBox3(), FormControls(form).TermEdit1(),
      FormControls(form).Button3()};
  // The focus chain is a ring that also holds widgets Tab skips, such as labels. Testing the
  // TabFocus bit keeps those with StrongFocus too, which includes it, and leaves out the chart,
  // which has ClickFocus.
  std::vector<QWidget*> order;
  QWidget* widget = FormControls(form).Edit1();
  // Edit1 is recorded before the condition is tested, otherwise the loop would end at once. The
  // limit of 30, well above the 13 expected, stops a chain that gathers entries without coming
  // back to Edit1.
  do {
    if (widget->focusPolicy() & Qt::TabFocus) order.push_back(widget);
    widget = widget->nextInFocusChain();
  } while (widget != FormControls(form).Edit1() && order.size() < 30);
  EXPECT_EQ(order, expected);
}

TEST_F(FormTest, FirstPictureShowsEmptyAxesFromZeroToOne) {
  TMathImage& chart = *FormControls(form).Chart();
  EXPECT_EQ(chart.d2WorldX1(), 0.0);
  EXPECT_EQ(chart.d2WorldXW(), 1.0);
  EXPECT_EQ(chart.d2WorldY1(), 0.0);
  EXPECT_EQ(chart.d2WorldYW(), 1.0);

  const QImage image = chart.Image();
  // Only exact colours count, so blended edge pixels fall in neither sum.
  int white = 0, grey = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      white += c == Qt::white;
      grey += c == QColor(128, 128, 128);
    }
  }
  // In an image of 600 x 200, for example, more than 60000 pixels have to be white.
  EXPECT_GT(white, image.width() * image.height() / 2);
  EXPECT_GT(grey, 0);
  // The zero lines are black along x = 0 and y = 0 through the plot area.
  const TWorldMapping& map = chart.Mapping();
  // The mapping gives fractional positions, rounded here to the nearest pixel. Each line is
  // sampled halfway along, at 0.5, away from the crossing at the origin, where one line could pass
  // for the other.
  const int zeroColumn = static_cast<int>(std::lround(map.XToPixel(0.0)));
  const int zeroRow = static_cast<int>(std::lround(map.YToPixel(0.0)));
  const int middleRow = static_cast<int>(std::lround(map.YToPixel(0.5)));
  const int middleColumn = static_cast<int>(std::lround(map.XToPixel(0.5)));
  EXPECT_EQ(image.pixelColor(zeroColumn, middleRow), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(middleColumn, zeroRow), QColor(Qt::black));
  // Labels in the corners: "x" at the top left, "n  " at the bottom right, in the grey font.
  auto inkIn = [&](QRect area) {
    // Ink is any pixel that is not pure white. QRect's right() and bottom() are the last column
    // and row inside it, hence the <= in both loops: a 20 x 16 area covers columns 0 to 19 and
    // rows 0 to 15. The area has to lie inside the image.
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) ink += image.pixelColor(x, y) != Qt::white;
    return ink;
  };
  EXPECT_GT(inkIn(QRect(0, 0, 20, 16)), 0);
  EXPECT_GT(inkIn(QRect(image.width() - 30, image.height() - 16, 30, 16)), 0);
  EXPECT_EQ(FormControls(form).Chart()->FontColor(), QColor(128, 128, 128));
  const QFont& font = FormControls(form).Chart()->Font();
  EXPECT_EQ(font.family(), QStringLiteral("Arial"));
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
  // The size is the platform's default, not the window's 13 pixels.
  EXPECT_EQ(font.pointSize(), 8);
}

TEST_F(FormTest, AWindowWithoutSoundSaysSoInTheChartsCornerAndOnlyThen) {
  TMathImage& chart = *FormControls(form).Chart();
  // Only the top left corner is compared at the end, because each case below widens the window,
  // and the chart with it, by 100 pixels.
  const QRect before = chart.geometry();
  // A device opened: nothing is added.
  EXPECT_EQ(form->ShowSilenceNote(true, {"sound: built-in FluidSynth"}), nullptr);
  // Looks for the note by its type among the chart's children, so one made but not returned would
  // be found.
  EXPECT_EQ(chart.findChild<TSilenceNote*>(), nullptr);

  // One report names no device at all, the other two devices that did not open, and the note's
  // text differs between them.
  const struct {
    std::vector<std::string> report;
    const char* text;
  } cases[] = {
      {{"silent: no MIDI output device"}, "sen son: non hai saída MIDI"},
      {{"silent: built-in FluidSynth: did not open: no SoundFont found",
        "silent: Midi Through: did not open: busy"},
       "sen son: ningunha saída MIDI abriu"},
  };
  for (const auto& c : cases) {
    TSilenceNote* note = form->ShowSilenceNote(false, c.report);
    // Has to stop the test here, as the note is used right after.
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QString::fromUtf8(c.text));
    EXPECT_FALSE(note->accessibleName().isEmpty());
    // The details, every device's line, in the tooltip.
    for (const std::string& line : c.report)
      EXPECT_TRUE(note->toolTip().contains(QString::fromStdString(line))) << line;
    // One line, inside the chart's top right corner, clear of the plot's left half.
    EXPECT_TRUE(chart.rect().contains(note->geometry())) << note->geometry().x();
    // Less than two lines of its own font in height, so the text has not wrapped.
    EXPECT_LT(note->height(), 2 * note->fontMetrics().height());
    EXPECT_GT(note->geometry().left(), chart.width() / 2);
    EXPECT_LT(note->geometry().top(), chart.Mapping().PlotTop() + note->height());
    // It follows the chart's right edge.
    form->resize(form->width() + 100, form->height());
    QCoreApplication::processEvents();
    // right() is the last column inside the note, so four columns stay free: in a chart 700 wide
    // the note ends at column 695, and 696 to 699 are left.
    EXPECT_EQ(note->geometry().right(), chart.width() - 5);
    // Deleting a child widget takes it out of its parent, so the next case starts with no note in
    // the chart.
    delete note;
  }
  // Nothing else of the window changed.
  EXPECT_EQ(chart.geometry().topLeft(), before.topLeft());
}
