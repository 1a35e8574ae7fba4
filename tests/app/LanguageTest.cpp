// The windows in each language: no text is left in Galician under English or Spanish, the formula
// engine's messages and the error boxes come translated, Qt's own buttons follow, the choice made
// with --lang or "Idioma" is remembered, "Idioma" changes the language of the windows open and
// keeps what they hold, and the chart tells its run in words.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <map>

#include "ChartDescription.h"
#include "Classroom.h"
#include "CommandLine.h"
#include "Explorer.h"
#include "FormFixture.h"
#include "Language.h"
#include "LanguageMenu.h"
#include "LessonEditor.h"
#include "LessonExplanation.h"
#include "Lessons.h"
#include "PlotActions.h"
#include "Readout.h"
#include "RunDefaults.h"
#include "SeparationWindow.h"
#include "ShownTexts.h"
#include "SilenceNote.h"

namespace {

// The Galician sources of `language`'s translations whose translation is other words: a text
// the windows show that is one of these was left untranslated.
QSet<QString> GalicianSources(const QString& language) {
  const QSet<QString> sources =
      ChangedEntries(QStringLiteral(QUENDRA_TS_DIR "/quendra_%1.ts").arg(language), TsSide::Source);
  EXPECT_GT(sources.size(), 100);
  return sources;
}

// Qt's own words in qt_gl.ts: its English sources, or the Galician translations, where the two
// differ. Under Galician or Spanish no dialog may show one of the English; under English none of
// the Galician.
QSet<QString> QtWords(bool english) {
  const QSet<QString> words = ChangedEntries(QStringLiteral(QUENDRA_TS_DIR "/qt_gl.ts"),
                                             english ? TsSide::Source : TsSide::Translation);
  EXPECT_GT(words.size(), 30);
  return words;
}

// What a dialog shows: its title, what ShownTexts reads, and the entries of its context menus.
QStringList DialogTexts(const QWidget& dialog) {
  QStringList texts = ShownTexts(dialog);
  texts << dialog.windowTitle();
  for (const auto* action : dialog.findChildren<QAction*>())
    texts << action->text().section(QLatin1Char('\t'), 0, 0) << action->toolTip();
  texts.removeAll(QString());
  return texts;
}

// The texts shown, each under where it shows: "Explorer/StepButton#12.toolTip".
using Texts = QMap<QString, QString>;

QStringList Values(const Texts& texts) {
  QStringList values;
  for (const QString& text : texts) values << text.split(QLatin1Char('\n'));
  values.removeAll(QString());
  return values;
}

void AddMenuTexts(const QMenu& menu, const QString& where, Texts& texts) {
  texts[where + QStringLiteral(".title")] = menu.title();
  const QList<QAction*> actions = menu.actions();
  for (int i = 0; i < actions.size(); ++i) {
    const QString at = QStringLiteral("%1/%2").arg(where).arg(i);
    texts[at + QStringLiteral(".text")] = actions[i]->text();
    texts[at + QStringLiteral(".toolTip")] = actions[i]->toolTip();
    if (actions[i]->menu() != nullptr) AddMenuTexts(*actions[i]->menu(), at, texts);
  }
}

// What a user or a screen reader meets in a window: titles, labels, buttons, edits' names and
// descriptions, tooltips, tables' headings. The contents of `usersWords` are left out: words the
// user wrote, in whatever language.
Texts WindowTexts(const QWidget& window, const QString& where,
                  const QWidget* usersWords = nullptr) {
  Texts texts{{where + QStringLiteral(".windowTitle"), window.windowTitle()}};
  QList<const QWidget*> widgets{&window};
  for (const QWidget* child : window.findChildren<QWidget*>()) widgets << child;
  for (int i = 0; i < widgets.size(); ++i) {
    const QWidget* widget = widgets[i];
    const QString name = widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName();
    const QString at = QStringLiteral("%1/%2#%3.").arg(where, name).arg(i);
    texts[at + QStringLiteral("accessibleName")] = widget->accessibleName();
    texts[at + QStringLiteral("accessibleDescription")] = widget->accessibleDescription();
    texts[at + QStringLiteral("toolTip")] = widget->toolTip();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
      texts[at + QStringLiteral("text")] = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
      texts[at + QStringLiteral("text")] = button->text();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget); text && widget != usersWords)
      texts[at + QStringLiteral("text")] = text->toPlainText();
    if (const auto* table = qobject_cast<const QTableWidget*>(widget)) {
      for (int c = 0; c < table->columnCount(); ++c)
        if (const QTableWidgetItem* item = table->horizontalHeaderItem(c))
          texts[at + QStringLiteral("heading%1").arg(c)] = item->text();
    }
  }
  return texts;
}

QStringList WindowTextList(const QWidget& window) {
  return Values(WindowTexts(window, QString()));
}

// The chart menu's entries, from a menu filled as a right click fills it.
Texts ChartMenuTexts(TForm1& form) {
  QMenu menu;
  FormControls(form).ChartMenu().FillMenu(menu);
  Texts texts;
  AddMenuTexts(menu, QStringLiteral("ChartMenu"), texts);
  return texts;
}

// "Idioma" in the chart's menu, as a user picks it there: the entry for `language`. The windows
// are told of the change through the events it posts.
void ChooseLanguage(TForm1& form, const QString& language) {
  QMenu menu;
  FormControls(form).ChartMenu().FillMenu(menu);
  auto* languages = menu.findChild<QMenu*>(QStringLiteral("LanguageMenu"));
  ASSERT_NE(languages, nullptr);
  QAction* entry = nullptr;
  for (QAction* action : languages->actions())
    if (action->data().toString() == language) entry = action;
  ASSERT_NE(entry, nullptr) << language.toStdString();
  entry->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(entry->isChecked());
}

class LanguageTest : public FormTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    language = QString::fromLatin1(GetParam());
    ASSERT_TRUE(InstallLanguage(language));
    MakeForm(QLocale(QLocale::Galician, QLocale::Spain));
  }
  void TearDown() override {
    FormTest::TearDown();
    RemoveLanguage();
  }

  // Every window the program opens: the main one with its chart menu, the explorer, the separation
  // window and a built-in lesson's explanation.
  QStringList AllTexts() {
    QStringList texts = WindowTextList(*form) + Values(ChartMenuTexts(*form));
    FormControls(form).OpenExplorer();
    texts << WindowTextList(*form->Explorer());
    FormControls(form).OpenSeparation();
    texts << WindowTextList(*FormControls(form).SeparationWindow());
    TLessons& lessons = form->Classroom().Lessons();
    for (const QString& path : TLessons::BuiltIn()) {
      EXPECT_TRUE(lessons.Open(path));
      // With the answers and the teacher's notes.
      lessons.Explanation()->TeacherNotes()->setChecked(true);
      texts << WindowTextList(*lessons.Explanation());
    }
    return texts;
  }

  QString language;
};

// English and Spanish, the languages with translations of the window's texts.
class TranslatedTest : public LanguageTest {};

TEST_P(TranslatedTest, NoWindowTextIsLeftInGalician) {
  const QSet<QString> galician = GalicianSources(language);
  const QStringList texts = AllTexts();
  EXPECT_GT(texts.size(), 80);
  for (const QString& text : texts)
    EXPECT_FALSE(galician.contains(WithoutMnemonic(text)))
        << language.toStdString() << ": " << text.toStdString();
  if (language == QLatin1String("en")) {
    // English has no accents: a word with one was left in another language (the language menu
    // names Español in its own words).
    const QRegularExpression accented(QStringLiteral("[áéíóúñÁÉÍÓÚÑ]"));
    for (const QString& text : texts) {
      if (text != QStringLiteral("Español")) {
        EXPECT_FALSE(text.contains(accented)) << text.toStdString();
      }
    }
  }
}

TEST_P(LanguageTest, ErrorsAndQtButtonsSpeakTheLanguage) {
  struct Expected {
    const char* valueError;
    const char* invalid;
    const char* missingSummand;
    const char* ok;
    const char* noteFault;   // a note number that cannot be rounded ends the run
    const char* orbitFault;  // the explorer's readout of an orbit that faults (LN(0))
  };
  const Expected expected =
      language == QLatin1String("en")
          ? Expected{"'abc' is not a valid floating point value.",
                     "is not a valid expression",
                     "summand missing!",
                     "OK",
                     "Invalid floating point operation.",
                     "The orbit fails: floating-point fault (invalid operation, division by zero "
                     "or overflow)"}
      : language == QLatin1String("es")
          ? Expected{"'abc' no es un valor de coma flotante válido.",
                     "no es una expresión válida",
                     "¡falta un sumando!",
                     "Aceptar",
                     "Operación de coma flotante no válida.",
                     "La órbita falla: fallo de coma flotante (operación no válida, división por "
                     "cero o desbordamiento)"}
          // Galician keeps the engine's and the platform's words as they are.
          : Expected{"'abc' is not a valid floating point value.",
                     "no es una expresión válida",
                     "falta sumando !",
                     "OK",
                     "Invalid floating point operation.",
                     "A órbita falla: fallo de coma flotante (operación non válida, división por "
                     "cero ou desbordamento)"};

  FormControls(form).Edit1()->setText(QStringLiteral("abc"));
  FormControls(form).Button1()->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].message.toStdString(), expected.valueError);

  QString dialog;
  FormControls(form).TermEdit1()->SetErrorDialog([&](TTermEdit*, const QString& message) {
    dialog = message;
    return QMessageBox::Cancel;
  });
  FormControls(form).TermEdit1()->setText(QStringLiteral("3-"));
  FormControls(form).TermEdit1()->CheckTerm();
  const QStringList lines = dialog.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 3) << dialog.toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("\"3-\""));
  EXPECT_EQ(lines[1].toStdString(), expected.invalid);
  EXPECT_EQ(lines[2].toStdString(), std::string("\n") + expected.missingSummand);
  // The engine keeps its own words whatever the language.
  EXPECT_EQ(FormControls(form).TermEdit1()->ErrorMsg(), QStringLiteral("falta sumando !"));

  // The orbits' own reasons: -0,5 runs away until its note number overflows; LN(1) = 0, then
  // LN(0) faults without a message of the engine's.
  FormControls(form).TermEdit1()->setText(QString::fromUtf8(kDefaultFormula));
  FormControls(form).TermEdit1()->CheckTerm();
  FormControls(form).Edit1()->setText(QStringLiteral("-0,5"));
  FormControls(form).CheckBox1()->setChecked(true);
  boxes.clear();
  Run(10);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].message.toStdString(), expected.noteFault);
  TTBaum ln("LN(X)");
  const QString readout =
      ReadoutText(ComputeReadout(ln, {1.0, ""}), FormControls(form).NumberLocale());
  EXPECT_EQ(readout.toStdString(), expected.orbitFault);

  // Qt's own texts: Debian's Spanish, Qt's English, and (QtTextsTest) the project's Galician.
  RemoveLanguage();
  if (language != QLatin1String("gl")) {
    ASSERT_TRUE(InstallLanguage(language));
  }
  QMessageBox box(QMessageBox::Critical, QString(), QString(), QMessageBox::Ok);
  EXPECT_EQ(WithoutMnemonic(box.button(QMessageBox::Ok)->text()).toStdString(), expected.ok);
}

// Every file dialog the program opens and every kind of message box it shows, read through their
// widgets (Qt's own dialog, as on a desktop without one of its own): Galician and Spanish show no
// English word of Qt's, English no Galician one, and the program's captions and file types are
// translated.
TEST_P(LanguageTest, FileDialogsAndMessageBoxesSpeakTheLanguage) {
  const bool english = language == QLatin1String("en");
  QSet<QString> foreign = QtWords(!english);
  // Spanish answers "No" as English does.
  if (language == QLatin1String("es")) foreign.remove(QStringLiteral("No"));
  const QSet<QString> untranslated =
      language == QLatin1String("gl") ? QSet<QString>() : GalicianSources(language);
  auto expectInLanguage = [&](const QStringList& texts, const std::string& what) {
    EXPECT_GT(texts.size(), 1) << what;
    for (const QString& text : texts) {
      EXPECT_FALSE(foreign.contains(WithoutMnemonic(text)) ||
                   untranslated.contains(WithoutMnemonic(text)))
          << language.toStdString() << ": " << what << ": " << text.toStdString();
    }
  };

  // The chart menu's entries that ask for a file, found by their words in the language.
  QMenu menu;
  FormControls(form).ChartMenu().FillMenu(menu);
  std::map<QString, QAction*> entries;
  std::function<void(const QMenu&)> take = [&](const QMenu& in) {
    for (QAction* action : in.actions()) {
      entries[action->text().section(QLatin1Char('\t'), 0, 0)] = action;
      if (action->menu() != nullptr) take(*action->menu());
    }
  };
  take(menu);
  auto entry = [&](const char* context, const char* text) {
    const auto found = entries.find(QCoreApplication::translate(context, text));
    EXPECT_NE(found, entries.end()) << text;
    return found == entries.end() ? nullptr : found->second;
  };
  FormControls(form).OpenExplorer();
  const auto plots = form->Explorer()->findChildren<TPlotActions*>();
  ASSERT_FALSE(plots.isEmpty());
  const std::pair<const char*, QAction*> asks[] = {
      {"explorer's picture", plots.first()->SaveImageAction},
      {"explorer's values", plots.first()->SaveValuesAction},
      {"picture", FormControls(form).ChartMenu().SaveImageAction},
      {"values", FormControls(form).ChartMenu().SaveValuesAction},
      {"notes", FormControls(form).ChartMenu().SaveNotesAction},
      {"lesson", entry("TLessons", "Gardar lección...")},
      {"worksheet", entry("TLessons", "Gardar folla de traballo...")},
      {"answers", entry("TLessons", "Gardar folla de traballo con respostas...")},
      {"open lesson", entry("TLessons", "Abrir lección...")},
  };
  // A modal box's texts, read while it is shown, then the box closed (its escape button).
  auto boxTexts = [&](const std::function<void()>& show) {
    QStringList texts;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr) return;
      texts = DialogTexts(*box);
      box->close();
    });
    show();
    return texts;
  };
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString existing = folder.filePath(QStringLiteral("orbitas.csv"));
  QFile placed(existing);
  ASSERT_TRUE(placed.open(QIODevice::WriteOnly));
  placed.close();
  for (const auto& [what, ask] : asks) {
    ASSERT_NE(ask, nullptr) << what;
    ask->trigger();
    QFileDialog* dialog = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
      if (auto* shown = qobject_cast<QFileDialog*>(widget); shown != nullptr && shown->isVisible())
        dialog = shown;
    ASSERT_NE(dialog, nullptr) << what;
    ASSERT_TRUE(dialog->isVisible()) << what;
    dialog->setViewMode(QFileDialog::Detail);
    const QStringList texts = DialogTexts(*dialog);
    expectInLanguage(texts, what);
    // The file types are the program's own words.
    EXPECT_FALSE(dialog->nameFilters().isEmpty()) << what;
    if (what == std::string("values")) {
      // Qt's own question before a file is written over.
      dialog->selectFile(existing);
      expectInLanguage(boxTexts([&] { static_cast<QDialog*>(dialog)->accept(); }), "replace box");
      EXPECT_TRUE(dialog->isVisible());
    }
    dialog->reject();
    delete dialog;
  }

  // The message boxes: the window's error box (the explorer's is the same kind), the formula's
  // (OK and Cancel).
  form->SetErrorBox(nullptr);
  expectInLanguage(boxTexts([&] { FormControls(form).ShowErrorBox(QStringLiteral("?")); }),
                   "error box");
  expectInLanguage(
      boxTexts(
          [&] { TTermEdit::ShowErrorDialog(FormControls(form).TermEdit1(), QStringLiteral("?")); }),
      "formula box");
}

TEST_P(LanguageTest, TheWindowsLabelsFitTheirPlaces) {
  // The window's controls keep their places in every language: a label's text must fit its width
  // (a blank at its end shows nothing).
  for (const QLabel* label :
       {FormControls(form).Label1(), FormControls(form).Label2(), FormControls(form).Label3(),
        FormControls(form).Label5(), FormControls(form).Label6(), FormControls(form).Label7()}) {
    QString shown = label->text();
    while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->width())
        << language.toStdString() << ": " << label->text().toStdString();
  }
  for (const QPushButton* button :
       {FormControls(form).Button1(), FormControls(form).Button2(), FormControls(form).Button3()}) {
    EXPECT_LE(button->fontMetrics().horizontalAdvance(WithoutMnemonic(button->text())) + 8,
              button->width())
        << language.toStdString() << ": " << button->text().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::Values("gl", "en", "es"));
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedTest, ::testing::Values("en", "es"));

TEST_F(FormTest, BuiltInLessonShowsInTheChosenLanguageAndSavesAsWritten) {
  ASSERT_TRUE(InstallLanguage(QStringLiteral("en")));
  TLessons& lessons = form->Classroom().Lessons();
  const QString sensitivity = TLessons::BuiltIn().first();
  ASSERT_TRUE(lessons.Open(sensitivity));
  EXPECT_EQ(lessons.Explanation()->Title()->text(),
            QStringLiteral("Sensitivity to initial conditions (R = 4)"));
  const QString shown = lessons.Explanation()->Text()->toPlainText();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("At R = 4 the logistic map is fully chaotic.")))
      << shown.toStdString();
  // Each paragraph and question on its own.
  EXPECT_TRUE(shown.contains(QStringLiteral("\nThe distance between them doubles")));
  EXPECT_TRUE(shown.contains(QStringLiteral(
      "At which step do the notes of the two orbits part? How does the chart show it?")));
  // A save keeps the file's words.
  EXPECT_EQ(lessons.Texts().title, "Sensibilidade ás condicións iniciais (R = 4)");
  RemoveLanguage();
}

// Every text of the windows a class would have open (the main one with its chart menu and silence
// note, the explorer, the separation window, a built-in lesson's explanation and the lesson
// editor), each under where it shows; the editor's view is left out with `usersWords`.
Texts OpenWindowsTexts(TForm1& form, bool usersWords = true) {
  TLessons& lessons = form.Classroom().Lessons();
  // The editor shows the lesson as its file has it, in Galician.
  const QWidget* const view = usersWords ? nullptr : lessons.Editor()->View();
  // The main window's children include its windows, which come again under their own names.
  Texts texts = WindowTexts(form, QStringLiteral("Form1"), view);
  texts.insert(ChartMenuTexts(form));
  texts.insert(WindowTexts(*form.Explorer(), QStringLiteral("Explorer")));
  texts.insert(WindowTexts(*FormControls(form).SeparationWindow(), QStringLiteral("Separation")));
  texts.insert(WindowTexts(*lessons.Explanation(), QStringLiteral("Explanation")));
  texts.insert(WindowTexts(*lessons.Editor(), QStringLiteral("Editor"), view));
  return texts;
}

TEST_F(FormTest, IdiomaChangesTheOpenWindowsAndKeepsWhatTheyHold) {
  // As the program starts: Qt's own texts in Galician too.
  ASSERT_TRUE(InstallLanguage(QStringLiteral("gl")));
  QCoreApplication::processEvents();
  ShowSilenceNote(*FormControls(form).Chart(), false, {});
  TLessons& lessons = form->Classroom().Lessons();
  ASSERT_TRUE(lessons.Open(TLessons::BuiltIn().first()));
  lessons.Explanation()->TeacherNotes()->setChecked(true);
  lessons.OpenEditor();
  FormControls(form).OpenExplorer();
  FormControls(form).OpenSeparation();
  Run(30);
  TExplorer& explorer = *form->Explorer();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !explorer.Working() && !explorer.Readout()->text().isEmpty(); }, 60000));
  FormControls(form).SeparationWindow()->RefreshNow();
  // The editor says the set-up as it is when it shows or is activated: now, after the run.
  lessons.Editor()->ShowSetup();

  using Points = std::vector<std::pair<double, double>>;
  const auto orbits = [&] {
    std::array<Points, kOrbits> lists;
    for (int i = 0; i < kOrbits; ++i)
      for (const TFloatPoint& p : FormControls(form).OrbitPoints(i).Points())
        lists[i].emplace_back(p.x, p.y);
    return lists;
  };
  // What the windows hold: the set-up (formula, fields, switches, the explorer's letter and
  // range) and the chart's points.
  const TSetupTaken setup = form->Setup();
  ASSERT_TRUE(setup.setup);
  const std::array<Points, kOrbits> points = orbits();
  ASSERT_EQ(points[0].size(), 31u);  // the start and 30 steps
  // The texts made from what the windows hold, said again in each language.
  const auto madeOfData = [&] {
    return QStringList{FormControls(form).Chart()->accessibleDescription(),
                       explorer.Readout()->text(),
                       FormControls(form).SeparationWindow()->Report()->text(),
                       lessons.Explanation()->Text()->toPlainText(),
                       lessons.Editor()->View()->toPlainText(),
                       lessons.Editor()->SetupLabel()->text()};
  };
  const QStringList galicianData = madeOfData();
  const Texts galician = OpenWindowsTexts(*form);
  ASSERT_GT(galician.size(), 300);

  for (const QString language : {"en", "es", "gl"}) {
    SCOPED_TRACE(language.toStdString());
    ChooseLanguage(*form, language);
    EXPECT_EQ(InstalledLanguage(), language);
    // Remembered for the next start.
    EXPECT_EQ(StoredLanguage(), language);
    if (language != QLatin1String("gl")) {
      const QSet<QString> sources = GalicianSources(language);
      const Texts texts = OpenWindowsTexts(*form, false);
      for (auto at = texts.cbegin(); at != texts.cend(); ++at)
        for (const QString& line : at.value().split(QLatin1Char('\n')))
          EXPECT_FALSE(sources.contains(WithoutMnemonic(line)))
              << at.key().toStdString() << ": " << line.toStdString();
    }
    if (language == QLatin1String("en")) {
      // Spanish words them much as Galician does ("2 órbitas, paso 30 de 30"); English never.
      const QStringList data = madeOfData();
      for (int i = 0; i < data.size(); ++i)
        EXPECT_NE(data[i].toStdString(), galicianData[i].toStdString());
    }
    const TSetupTaken now = form->Setup();
    ASSERT_TRUE(now.setup);
    EXPECT_TRUE(*now.setup == *setup.setup);
    EXPECT_EQ(orbits(), points);
    EXPECT_EQ(explorer.Readout()->text().isEmpty(), false);
  }
  // Back in Galician, every text is the one the windows started with.
  const Texts back = OpenWindowsTexts(*form);
  EXPECT_EQ(back.keys(), galician.keys());
  for (auto at = galician.cbegin(); at != galician.cend(); ++at)
    EXPECT_EQ(back.value(at.key()).toStdString(), at.value().toStdString())
        << at.key().toStdString();
  EXPECT_EQ(madeOfData(), galicianData);
  RemoveLanguage();
}

TEST_F(FormTest, IdiomaDuringARunLetsItPlayToItsEnd) {
  DuringStep(*form, 10, [&] { ChooseLanguage(*form, QStringLiteral("en")); });
  Run(40);
  EXPECT_EQ(FormControls(form).OrbitPoints(0).Points().back().x, 40);
  EXPECT_EQ(FormControls(form).Button1()->text(), QStringLiteral("Go!"));
  // The run's end was told in the new language.
  const QString description = FormControls(form).Chart()->accessibleDescription();
  EXPECT_TRUE(description.contains(QStringLiteral(" 40 "))) << description.toStdString();
  EXPECT_FALSE(description.contains(QStringLiteral("órbitas"))) << description.toStdString();
  RemoveLanguage();
}

TEST(CommandLineLanguage, LangTakesGalicianEnglishOrSpanish) {
  struct Case {
    std::vector<const char*> args;
    CommandLine::Action action;
    std::string language;
  };
  const Case cases[] = {
      {{"quendra"}, CommandLine::Run, ""},
      {{"quendra", "--lang", "en"}, CommandLine::Run, "en"},
      {{"quendra", "--lang=es"}, CommandLine::Run, "es"},
      {{"quendra", "--lang", "gl", "lesson.quendra"}, CommandLine::Run, "gl"},
      {{"quendra", "--lang", "fr"}, CommandLine::Wrong, ""},
      {{"quendra", "--lang="}, CommandLine::Wrong, ""},
      {{"quendra", "--lang"}, CommandLine::Wrong, ""},
  };
  for (const Case& c : cases) {
    const CommandLine line = ReadCommandLine(static_cast<int>(c.args.size()), c.args.data());
    EXPECT_EQ(line.action, c.action) << c.args.back();
    EXPECT_EQ(line.language, c.language) << c.args.back();
  }
}

TEST_F(FormTest, ChartTellsItsRunAtMostOnceASecondAndAtItsEnd) {
  std::int64_t now = 0;
  QWidget chart;
  TChartDescription description(chart, QLocale(QLocale::Galician, QLocale::Spain),
                                [&] { return now; });
  EXPECT_FALSE(chart.accessibleDescription().isEmpty());
  TRunSetup setup;
  setup.switches = {true, true, true};
  setup.steps = 500;
  description.RunStarted(setup);
  TRunStepReport step;
  auto stepAt = [&](std::int64_t ms, std::int32_t n, TPerOrbit<double> x) {
    now = ms;
    step.n = n;
    step.x = x;
    description.RunStep(step);
  };
  stepAt(0, 1, {0.1, 0.2, 0.3});
  EXPECT_EQ(chart.accessibleDescription(),
            QStringLiteral("3 órbitas, paso 1 de 500; últimos valores 0,10; 0,20; 0,30"));
  stepAt(999, 119, {0.5, 0.5, 0.5});
  EXPECT_TRUE(chart.accessibleDescription().contains(QStringLiteral("paso 1 de")));
  stepAt(1000, 120, {0.41, 0.39, 0.77});
  EXPECT_EQ(chart.accessibleDescription(),
            QStringLiteral("3 órbitas, paso 120 de 500; últimos valores 0,41; 0,39; 0,77"));
  stepAt(1200, 121, {0.9, 0.8, 0.7});
  description.RunEnded({1, TRunEndReason::Stopped, 121});
  EXPECT_EQ(chart.accessibleDescription(),
            QStringLiteral("3 órbitas, paso 121 de 500; últimos valores 0,90; 0,80; 0,70"));
}

TEST_F(FormTest, ChartDescriptionFollowsARealRun) {
  const QString before = FormControls(form).Chart()->accessibleDescription();
  Run(20);
  const QString after = FormControls(form).Chart()->accessibleDescription();
  EXPECT_NE(after, before);
  // The default switches: the first two orbits.
  EXPECT_TRUE(after.startsWith(QStringLiteral("2 órbitas, paso 20 de 20; últimos valores ")))
      << after.toStdString();
  EXPECT_EQ(FormControls(form).Chart()->accessibleName(), QStringLiteral("Gráfico das órbitas"));
}

TEST_F(FormTest, EveryControlHasAName) {
  FormControls(form).OpenExplorer();
  FormControls(form).OpenSeparation();
  TLessons& lessons = form->Classroom().Lessons();
  ASSERT_TRUE(lessons.Open(TLessons::BuiltIn().first()));
  lessons.OpenEditor();
  const std::vector<QWidget*> windows = {form.get(), form->Explorer(),
                                         FormControls(form).SeparationWindow(),
                                         lessons.Explanation(), lessons.Editor()};
  for (QWidget* window : windows) {
    ASSERT_NE(window, nullptr);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      // Qt's own parts of a control (a spin box's edit) are named by the control.
      const bool control = widget->focusPolicy() != Qt::NoFocus && widget->isVisibleTo(window) &&
                           qobject_cast<QLabel*>(widget) == nullptr &&
                           !widget->objectName().startsWith(QLatin1String("qt_"));
      if (!control) continue;
      const auto* button = qobject_cast<QAbstractButton*>(widget);
      const QString name = button != nullptr && widget->accessibleName().isEmpty()
                               ? WithoutMnemonic(button->text())
                               : widget->accessibleName();
      EXPECT_FALSE(name.isEmpty())
          << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
  }
  EXPECT_EQ(FormControls(form).Edit5()->accessibleName(), QStringLiteral("Número de Iteracións"));
  EXPECT_EQ(FormControls(form).Edit1()->accessibleName(), QStringLiteral("1º x_0"));
}

}  // namespace
