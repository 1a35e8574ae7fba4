// The chart's context menu and its entries: the menu on a right press, the saved values and
// pictures, the switches and what they do to the run, and saves that fail.
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <charconv>
#include <cstring>
#include <map>

#include "ChartMenu.h"
#include "FormFixture.h"
#include "NoteNumber.h"
#include "PartingMarkerView.h"
#include "ResetRandom.h"
#include "RunStep.h"

namespace {

class ChartMenuTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ASSERT_TRUE(folder.isValid());
  }

  TChartMenu& Menu() { return FormControls(form).ChartMenu(); }
  QString PathOf(const QString& name) const { return folder.filePath(name); }

  // The next save dialog answers `path` at once, as if the user had typed it and pressed Save.
  void Answer(const QString& path) {
    Menu().SetSaveDialog(
        [this, path](const QString& caption, const QString&, const QString&, auto chosen) {
          captions.push_back(caption);
          chosen(path, QString());
        });
  }

  void SetStarts(double x1, double x2, double x3) {
    const QLocale& locale = FormControls(form).NumberLocale();
    FormControls(form).Edit1()->setText(locale.toString(x1, 'g', 17));
    FormControls(form).Edit2()->setText(locale.toString(x2, 'g', 17));
    FormControls(form).Edit3()->setText(locale.toString(x3, 'g', 17));
  }

  QTemporaryDir folder;
  std::vector<QString> captions;
};

QMenu* OpenPopup() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList TextsOf(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions())
    if (!action->isSeparator()) texts << action->text();
  return texts;
}

double ParseDouble(const std::string& text) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(result.ec, std::errc()) << text;
  EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
  return value;
}

std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t at; (at = line.find(separator, start)) != std::string::npos; start = at + 1)
    fields.push_back(line.substr(start, at - start));
  fields.push_back(line.substr(start));
  return fields;
}

}  // namespace

TEST_F(ChartMenuTest, RightPressOpensTheMenuWithItsEntriesAndDoesNotPan) {
  Run(30);
  TMathImage& chart = *FormControls(form).Chart();
  const double x1 = chart.d2WorldX1();
  // Through the window, as the platform delivers a press.
  QTest::mousePress(form->windowHandle(), Qt::RightButton, Qt::NoModifier,
                    chart.mapTo(form.get(), QPoint(200, 100)));
  QMenu* menu = OpenPopup();
  ASSERT_NE(menu, nullptr);
  // The menu's own entries, its switches, then the window's ways into the explorer and the
  // separation window, the switch that marks the run's resets, its extras for a class, and the
  // presentation, and the language.
  EXPECT_EQ(TextsOf(*menu),
            (QStringList{"Copiar imaxe", "Gardar imaxe...", "Gardar valores...",
                         "Gardar notas como MIDI...", "Marcar onde se separan as notas",
                         "Tres voces", "Sombra de precisión", "Liñas grosas", "Explorar...\tCtrl+E",
                         "Separación...\tCtrl+D", "Marcar os reinicios", "Ver toda a serie",
                         "Leccións", "Presentación\tF11", "Idioma"}));
  EXPECT_FALSE(Menu().PartingAction->isChecked());
  EXPECT_FALSE(Menu().ThreeVoicesAction->isChecked());
  EXPECT_FALSE(Menu().PrecisionShadowAction->isChecked());
  // Dragging with the right button held does not move the chart.
  QMouseEvent move(QEvent::MouseMove, QPointF(260, 100), chart.mapToGlobal(QPointF(260, 100)),
                   Qt::NoButton, Qt::RightButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&chart, &move);
  EXPECT_EQ(chart.d2WorldX1(), x1);
  menu->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(ChartMenuTest, OtherPartsOfTheWindowCanAddEntries) {
  Menu().AddMenuEntries([](QMenu& menu) { menu.addAction(QStringLiteral("Outra")); });
  QMenu menu;
  Menu().FillMenu(menu);
  // Four of its own, the window's four switches, "Explorar...", "Separación...", "Marcar os
  // reinicios", "Ver toda a serie", "Leccións", "Presentación", "Idioma", this one.
  EXPECT_EQ(TextsOf(menu).size(), 16);
  EXPECT_EQ(TextsOf(menu).back(), "Outra");
}

TEST_F(ChartMenuTest, SavedValuesAreTheListsWithAPointWhateverTheLocale) {
  // The window's locale writes a comma; one orbit is switched off but recorded all the same.
  FormControls(form).CheckBox2()->setChecked(false);
  Run(40);
  Answer(PathOf("values.csv"));
  Menu().SaveValuesAction->trigger();
  EXPECT_EQ(captions, std::vector<QString>{"Gardar valores"});
  EXPECT_TRUE(boxes.empty());
  QFile file(PathOf("values.csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_EQ(lines.size(), 1 + 41 + 1);  // header, n = 0..40, nothing after the last newline
  EXPECT_EQ(lines.front(), "n,x1,x2,x3");
  EXPECT_EQ(lines.back(), "");
  const TFloatPointlist* lists[] = {FormControls(form).Points1().get(),
                                    FormControls(form).Points2().get(),
                                    FormControls(form).Points3().get()};
  for (std::size_t i = 0; i < 41; ++i) {
    const std::vector<std::string> fields = Split(lines[i + 1].toStdString(), ',');
    ASSERT_EQ(fields.size(), 4u) << lines[i + 1].toStdString();
    EXPECT_EQ(ParseDouble(fields[0]), static_cast<double>(i));
    // %.17g gives every double back exactly.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(ParseDouble(fields[k + 1]), (*lists[k])[i].y);
  }
}

TEST_F(ChartMenuTest, SavedValuesAfterANestedRunAreTheListsAsTheyAre) {
  DuringStep(*form, 5, [this] { Run(3); });
  Run(8);
  // The inner run's steps 0..3, then the outer run's 6..8 appended to the inner's lists.
  ASSERT_EQ(FormControls(form).Points1()->Count(), 7u);
  Answer(PathOf("nested.csv"));
  Menu().SaveValuesAction->trigger();
  QFile file(PathOf("nested.csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_EQ(static_cast<std::size_t>(lines.size()), FormControls(form).Points1()->Count() + 2);
  for (std::size_t i = 0; i < FormControls(form).Points1()->Count(); ++i) {
    const std::vector<std::string> fields = Split(lines[i + 1].toStdString(), ',');
    EXPECT_EQ(ParseDouble(fields[0]), (*FormControls(form).Points1())[i].x);
    EXPECT_EQ(ParseDouble(fields[1]), (*FormControls(form).Points1())[i].y);
  }
}

// Above their legend.
TEST_F(ChartMenuTest, PngAndClipboardHoldTheChartAsShown) {
  Run(30);
  const QImage shown = FormControls(form).Chart()->grab().toImage();
  const QRect chart(QPoint(0, 0), shown.size());
  Answer(PathOf("chart.png"));
  Menu().SaveImageAction->trigger();
  EXPECT_TRUE(boxes.empty());
  const QImage saved(PathOf("chart.png"));
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.width(),
            FormControls(form).Chart()->width() * FormControls(form).Chart()->devicePixelRatioF());
  EXPECT_GT(saved.height(), shown.height());
  EXPECT_EQ(saved.copy(chart).convertToFormat(QImage::Format_RGB32),
            shown.convertToFormat(QImage::Format_RGB32));
  EXPECT_GT(CountHue(saved, Hue::Navy), 0);

  Menu().CopyImageAction->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            saved.convertToFormat(QImage::Format_RGB32));
}

namespace {

struct SvgPolyline {
  QString stroke;
  std::vector<QPointF> points;
};

// The polylines of an SVG file, each with the stroke colour it is drawn in (its own or that of the
// nearest group around it).
std::vector<SvgPolyline> ReadPolylines(const QString& path, bool* wellFormed) {
  QFile file(path);
  std::vector<SvgPolyline> lines;
  *wellFormed = false;
  if (!file.open(QIODevice::ReadOnly)) return lines;
  QXmlStreamReader xml(&file);
  std::vector<QString> strokes{QString()};
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const QString stroke = xml.attributes().hasAttribute("stroke")
                                 ? xml.attributes().value("stroke").toString()
                                 : strokes.back();
      strokes.push_back(stroke);
      if (xml.name() == QLatin1String("polyline")) {
        SvgPolyline line{stroke, {}};
        const QStringList pairs =
            xml.attributes().value("points").toString().split(' ', Qt::SkipEmptyParts);
        for (const QString& pair : pairs) {
          const QStringList xy = pair.split(',');
          line.points.emplace_back(xy.value(0).toDouble(), xy.value(1).toDouble());
        }
        lines.push_back(line);
      }
    } else if (xml.isEndElement()) {
      strokes.pop_back();
    }
  }
  *wellFormed = !xml.hasError();
  return lines;
}

}  // namespace

TEST_F(ChartMenuTest, SvgHoldsAPolylineForEachShownOrbitInItsColour) {
  FormControls(form).CheckBox3()->setChecked(true);
  Run(30);
  Answer(PathOf("chart.svg"));
  Menu().SaveImageAction->trigger();
  EXPECT_TRUE(boxes.empty());
  bool wellFormed = false;
  const std::vector<SvgPolyline> lines = ReadPolylines(PathOf("chart.svg"), &wellFormed);
  EXPECT_TRUE(wellFormed);
  const std::map<QString, const TFloatPointlist*> orbits = {
      {"#000080", FormControls(form).Points1().get()},
      {"#800000", FormControls(form).Points2().get()},
      {"#008080", FormControls(form).Points3().get()}};
  const TWorldMapping& m = FormControls(form).Chart()->Mapping();
  for (const auto& [colour, list] : orbits) {
    int found = 0;
    for (const SvgPolyline& line : lines) {
      if (line.stroke.compare(colour, Qt::CaseInsensitive) != 0) continue;
      ++found;
      // All 31 points lie inside the world rectangle -1..100: the whole orbit, in the chart's
      // pixels.
      ASSERT_EQ(line.points.size(), list->Count()) << colour.toStdString();
      for (std::size_t i = 0; i < list->Count(); ++i) {
        EXPECT_NEAR(line.points[i].x(), m.XToPixel((*list)[i].x), 0.01);
        EXPECT_NEAR(line.points[i].y(), m.YToPixel((*list)[i].y), 0.01);
      }
    }
    EXPECT_EQ(found, 1) << colour.toStdString();
  }
}

TEST_F(ChartMenuTest, ASaveThatCannotBeWrittenShowsTheReasonAndLeavesNoFile) {
  Run(5);
  QFile plain(PathOf("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  struct Case {
    QString path;
    const char* reason;  // what the system says
  };
  std::vector<Case> cases = {{PathOf("missing/values.csv"), std::strerror(ENOENT)},
                             {PathOf("plain/values.csv"), std::strerror(ENOTDIR)}};
  // A folder without write permission refuses everyone but the superuser.
  if (geteuid() != 0) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
    ASSERT_TRUE(QFile::setPermissions(PathOf("locked"), QFile::ReadOwner | QFile::ExeOwner));
    cases.push_back({PathOf("locked/values.csv"), std::strerror(EACCES)});
  }
  for (const Case& c : cases) {
    for (QAction* action : {Menu().SaveValuesAction, Menu().SaveImageAction}) {
      for (const char* suffix : {".csv", ".png", ".svg"}) {
        if ((action == Menu().SaveValuesAction) != (std::strcmp(suffix, ".csv") == 0)) continue;
        QString path = c.path;
        path.replace(".csv", suffix);
        boxes.clear();
        Answer(path);
        action->trigger();
        ASSERT_EQ(boxes.size(), 1u) << path.toStdString();
        EXPECT_TRUE(boxes[0].message.startsWith("Non se puido gardar " + path + ": "))
            << boxes[0].message.toStdString();
        EXPECT_TRUE(boxes[0].message.contains(QString::fromUtf8(c.reason), Qt::CaseInsensitive))
            << boxes[0].message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path));
      }
    }
  }
  if (geteuid() != 0) {
    EXPECT_TRUE(QDir(PathOf("locked")).isEmpty());
  }
  // The window goes on: the next run starts and plays.
  const std::size_t before = Notes().size();
  Run(2);
  EXPECT_GT(Notes().size(), before);
}

namespace {

// The first step at which two switched-on orbits play different notes, by the run's arithmetic:
// its reset rule, the formula as the window evaluates it, and its note numbers.
std::optional<int> PartingStep(TForm1& form, std::array<double, 3> x, std::array<bool, 3> on,
                               int steps) {
  TResetRandom random = FormControls(form).ResetRandom();
  const TNoteScale scale(24);
  for (int n = 1; n <= steps; ++n) {
    IterateStep(x, random,
                [&form](double value) { return FormControls(form).TermEdit1()->Evaluate(value); });
    std::optional<int> first;
    for (int i = 0; i < 3; ++i) {
      if (!on[i]) continue;
      const int note = scale.Note(x[i]) & 0x7F;
      if (!first) {
        first = note;
      } else if (note != *first) {
        return n;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

TEST_F(ChartMenuTest, TheMarkerStandsAtTheFirstStepWhereSoundingOrbitsPlayDifferentNotes) {
  struct Case {
    std::array<double, 3> starts;
    std::array<bool, 3> on;
    bool parts;  // whether they part within the 90 steps
  };
  const Case cases[] = {
      {{0.4, 0.4000001, 0.4000002}, {true, true, false}, true},    // the window's defaults
      {{0.4, 0.4, 0.4000002}, {true, true, true}, true},           // only orbit 3 parts
      {{0.4, 0.4000001, 0.4000002}, {true, false, false}, false},  // one orbit cannot part
      {{0.3, 0.7, 0.5}, {true, true, false}, false},  // 0.3 and 0.7 map to the same value
      {{0.2, 0.6, 0.5}, {true, true, false}, true},   // apart from the first step
      {{0.4, 0.9, 0.4000001}, {true, false, true}, true},
  };
  Menu().PartingAction->setChecked(true);
  for (const Case& c : cases) {
    SetStarts(c.starts[0], c.starts[1], c.starts[2]);
    FormControls(form).CheckBox1()->setChecked(c.on[0]);
    FormControls(form).CheckBox2()->setChecked(c.on[1]);
    FormControls(form).CheckBox3()->setChecked(c.on[2]);
    const std::optional<int> expected = PartingStep(*form, c.starts, c.on, 90);
    ASSERT_EQ(expected.has_value(), c.parts) << c.starts[0] << " " << c.starts[1];
    Run(90);
    EXPECT_EQ(FormControls(form).Recorder().Marker().Step(), expected)
        << c.starts[0] << " " << c.starts[1];
    EXPECT_EQ(FormControls(form).MarkerView().Step(), expected);
    EXPECT_EQ(FormControls(form).MarkerView().isVisible(), c.parts);
  }
  EXPECT_EQ(PartingStep(*form, {0.2, 0.6, 0}, {true, true, false}, 1), 1);
}

namespace {

// Pixels of the marker's colour in one column of the chart as shown.
int MarkerPixels(TMathImage& chart, int column) {
  const QImage image = chart.grab().toImage();
  const double ratio = image.devicePixelRatio();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    count += image.pixelColor(static_cast<int>(column * ratio), y) == TPartingMarkerView::kColour;
  return count;
}

int MarkerColumn(const TMathImage& chart, int step) {
  return static_cast<int>(std::lround(chart.Mapping().XToPixel(step)));
}

}  // namespace

TEST_F(ChartMenuTest, TheMarkerShowsDuringTheRunAndStaysThroughRedrawsAndPans) {
  Menu().PartingAction->setChecked(true);
  const std::optional<int> step =
      PartingStep(*form, {0.4, 0.4000001, 0.4000002}, {true, true, false}, 90);
  ASSERT_TRUE(step.has_value());
  TMathImage& chart = *FormControls(form).Chart();
  std::optional<int> seenDuringRun;
  DuringStep(*form, *step + 1,
             [&] { seenDuringRun = MarkerPixels(chart, MarkerColumn(chart, *step)); });
  // With a note length the run shows every step at once rather than at the screen's rate.
  Run(*step + 5, 1);
  ASSERT_TRUE(seenDuringRun.has_value());
  EXPECT_GT(*seenDuringRun, 20);
  FormControls(form).RedrawChart();
  EXPECT_GT(MarkerPixels(chart, MarkerColumn(chart, *step)), 20);
  // Pan 40 pixels to the left: the line moves with the orbits.
  QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
  QMouseEvent move(QEvent::MouseMove, QPointF(260, 100), chart.mapToGlobal(QPointF(260, 100)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&chart, &move);
  QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(260, 100));
  const int column = MarkerColumn(chart, *step);
  EXPECT_GT(MarkerPixels(chart, column), 20);
  // Switched off, the line goes; the step is still known and shows again when switched back on.
  Menu().PartingAction->setChecked(false);
  EXPECT_EQ(MarkerPixels(chart, column), 0);
  Menu().PartingAction->setChecked(true);
  EXPECT_GT(MarkerPixels(chart, column), 20);
}

TEST_F(ChartMenuTest, TheMarkerIsOffByDefaultAndNothingIsDrawn) {
  Run(90);
  ASSERT_TRUE(FormControls(form).Recorder().Marker().Step().has_value());
  EXPECT_FALSE(FormControls(form).MarkerView().isVisible());
  EXPECT_EQ(MarkerPixels(*FormControls(form).Chart(),
                         static_cast<int>(FormControls(form).Chart()->Mapping().XToPixel(
                             *FormControls(form).Recorder().Marker().Step()))),
            0);
}

namespace {

constexpr std::uint32_t Packed(int status, int data1, int data2) {
  return static_cast<std::uint32_t>(status | data1 << 8 | data2 << 16);
}
constexpr std::uint32_t Running(int data1, int data2) {
  return static_cast<std::uint32_t>(data1 | data2 << 8);
}

}  // namespace

TEST_F(ChartMenuTest, ThreeVoicesPutOrbitsOnTheirChannelsWithProgramAndPanAtEachRun) {
  FormControls(form).CheckBox3()->setChecked(true);
  const int n1 = NoteNumber(Logistic(0.4), 24, 12), n2 = NoteNumber(Logistic(0.4000001), 24, 12),
            n3 = NoteNumber(Logistic(0.4000002), 24, 12);
  // Off: the bytes of a single voice on channel 0, with running status.
  Run(1);
  EXPECT_EQ(Notes(), (std::vector<std::uint32_t>{Packed(0x90, n1, 100), Running(n2, 100),
                                                 Running(n3, 100), Packed(0x80, n1, 100),
                                                 Running(n2, 100), Running(n3, 100)}));
  Menu().ThreeVoicesAction->setChecked(true);
  log->events.clear();
  Run(1);
  const std::vector<std::uint32_t> setUp = {
      Packed(0xC0, 0, 0),  Packed(0xB0, 10, 0),    // orbit 1: piano, left
      Packed(0xC1, 73, 0), Packed(0xB1, 10, 64),   // orbit 2: flute, centre
      Packed(0xC2, 56, 0), Packed(0xB2, 10, 127),  // orbit 3: trumpet, right
  };
  std::vector<std::uint32_t> expected = setUp;
  for (const std::uint32_t m :
       {Packed(0x90, n1, 100), Packed(0x91, n2, 100), Packed(0x92, n3, 100), Packed(0x80, n1, 100),
        Packed(0x81, n2, 100), Packed(0x82, n3, 100)})
    expected.push_back(m);
  EXPECT_EQ(Notes(), expected);
  // Switched off again: channel 0 goes back to the middle, and runs are single-voiced as before.
  log->events.clear();
  Menu().ThreeVoicesAction->setChecked(false);
  EXPECT_EQ(Notes(), std::vector<std::uint32_t>{Packed(0xB0, 10, 64)});
  log->events.clear();
  Run(1);
  EXPECT_EQ(Notes().front(), Packed(0x90, n1, 100));
  EXPECT_EQ(Notes().size(), 6u);
}

TEST_F(ChartMenuTest, TheSwitchesAreRememberedForTheNextStart) {
  Menu().PartingAction->setChecked(true);
  Menu().ThreeVoicesAction->setChecked(true);
  MakeForm(QLocale(QLocale::Galician, QLocale::Spain));
  EXPECT_TRUE(Menu().PartingAction->isChecked());
  EXPECT_TRUE(Menu().ThreeVoicesAction->isChecked());
  Menu().ThreeVoicesAction->setChecked(false);
  MakeForm(QLocale(QLocale::Galician, QLocale::Spain));
  EXPECT_TRUE(Menu().PartingAction->isChecked());
  EXPECT_FALSE(Menu().ThreeVoicesAction->isChecked());
}
