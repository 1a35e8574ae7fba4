/*
 * Carries a lesson's settings between the window's controls and a TLesson, both ways, and reads
 * and writes lessons as files. LessonOfWindow starts from a lesson it is given and overwrites what
 * the controls show; ApplyLesson puts the same fields back and redraws the chart at the end.
 * Starting values are written in the window's number locale, the one LessonOfWindow converts the
 * edits with. Reading a file ends in a lesson or in a message made by LessonErrorReason.
 */
#include "LessonSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include "ChartMenu.h"
#include "Classroom.h"
#include "Explorer.h"
#include "OrbitExport.h"
#include "ParamLetters.h"
#include "QuendraForm.h"
#include "RunInputs.h"
#include "SeparationWindow.h"

namespace {

// A lesson is a few lines; anything this large is not one.
constexpr qint64 kMaxLessonBytes = 1 << 20;

QString Tr(const char* text) {
  return QCoreApplication::translate("Lesson", text);
}

}  // namespace

// The shortest exact form matters for orbits that start close together: with the usual six digits
// 0.4000001 would be written as 0.4, and an orbit meant to part from one at 0.4 would start on top
// of it. The locale is copied because its number options are changed.
QString StartValueText(const QLocale& locale, double value) {
  QLocale plain = locale;
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  return plain.toString(value, 'g', QLocale::FloatingPointShortest);
}

TLessonOfWindow LessonOfWindow(TForm1& form, const TLesson& unshown) {
  // The texts go by position: three starts, then steps, note length and note range, as ApplyLesson
  // fills the same edits. All are converted before anything is taken, so one bad edit gives an
  // error and no half-made lesson.
  const TRunInputsResult converted = ConvertRunInputs(
      form.NumberLocale(), {form.Edit1->text(), form.Edit2->text(), form.Edit3->text(),
                            form.Edit5->text(), form.Edit6->text(), form.Edit7->text()});
  if (!converted.inputs) return {std::nullopt, converted.error};
  const TRunInputs& in = *converted.inputs;
  // Starting from a copy keeps the fields that are not set below, such as an explorer range when
  // there is no explorer to ask.
  TLesson lesson = unshown;
  lesson.formula = form.TermEdit1->text().toUtf8().toStdString();
  // Only letters the present formula uses may remain. If `unshown` had R and a, and the formula
  // now uses R alone, the old a would otherwise go along into the lesson.
  lesson.params.clear();
  const TTBaum& formula = form.TermEdit1->Formula();
  for (const char letter : UsedParamLetters(formula))
    lesson.params[letter] = ParamValue(formula, letter);
  lesson.starts = in.starts;
  lesson.orbitsOn = {form.CheckBox1->isChecked(), form.CheckBox2->isChecked(),
                     form.CheckBox3->isChecked()};
  lesson.iterations = in.steps;
  lesson.noteLength = in.length;
  lesson.noteRange = in.range;
  TChartMenu& menu = form.ChartMenu();
  lesson.markParting = menu.PartingAction->isChecked();
  lesson.threeVoices = menu.ThreeVoicesAction->isChecked();
  lesson.thickLines = form.Classroom().ThickLinesAction->isChecked();
  lesson.markResets = form.MarkResetsAction()->isChecked();
  lesson.precisionShadow = menu.PrecisionShadowAction->isChecked();
  // The separation window follows the run's orbits; it has no letter, range or value of its own.
  lesson.separation.open =
      form.SeparationWindow() != nullptr && form.SeparationWindow()->isVisible();
  const TExplorer* explorer = form.Explorer();
  lesson.explorer.open = explorer != nullptr && explorer->isVisible();
  // A hidden explorer still gives its letter, range and value; only `open` depends on its being
  // visible. '\0' means that it has no letter, and then those of `unshown` stay.
  if (explorer != nullptr && explorer->Letter() != '\0') {
    lesson.explorer.letter = explorer->Letter();
    lesson.explorer.from = explorer->From();
    lesson.explorer.to = explorer->To();
    lesson.explorer.value = explorer->Value();
  }
  return {lesson, {}};
}

// Overwrites the controls without asking and reports nothing back. The formula goes first, because
// the parameters and the explorer's letters depend on it.
void ApplyLesson(TForm1& form, const TLesson& lesson) {
  form.TermEdit1->setText(QString::fromStdString(lesson.formula));
  // SetParam below works on the object Formula() gives, so the new text has to be checked before
  // the parameters are set.
  form.TermEdit1->CheckTerm();
  for (const auto& [letter, value] : lesson.params)
    form.TermEdit1->Formula().SetParam(letter, value);
  QLineEdit* const starts[] = {form.Edit1, form.Edit2, form.Edit3};
  QCheckBox* const switches[] = {form.CheckBox1, form.CheckBox2, form.CheckBox3};
  // The three arrays run in step: index 0 is Edit1, CheckBox1 and the lesson's first start.
  for (int i = 0; i < 3; ++i) {
    starts[i]->setText(StartValueText(form.NumberLocale(), lesson.starts[i]));
    switches[i]->setChecked(lesson.orbitsOn[i]);
  }
  // Whole numbers go in as plain digits, without the locale's group separators.
  form.Edit5->setText(QString::number(lesson.iterations));
  form.Edit6->setText(QString::number(lesson.noteLength));
  form.Edit7->setText(QString::number(lesson.noteRange));
  TChartMenu& menu = form.ChartMenu();
  menu.PartingAction->setChecked(lesson.markParting);
  menu.ThreeVoicesAction->setChecked(lesson.threeVoices);
  form.Classroom().ThickLinesAction->setChecked(lesson.thickLines);
  form.MarkResetsAction()->setChecked(lesson.markResets);
  menu.PrecisionShadowAction->setChecked(lesson.precisionShadow);
  // A lesson opens the separation window but does not close it: one already open stays when the
  // lesson says nothing of it. The explorer below is treated the same way.
  if (lesson.separation.open) form.OpenSeparation();
  if (lesson.explorer.open) {
    // Explorer() can be null until the explorer has been opened, as LessonOfWindow allows for, so
    // this must come before the reference is taken.
    form.OpenExplorer();
    TExplorer& explorer = *form.Explorer();
    // A letter the explorer does not offer gives -1. The explorer is then open but keeps its own
    // letter, range and value, since the lesson's belong to the missing letter.
    const int index = explorer.Letters().indexOf(QLatin1Char(lesson.explorer.letter));
    if (index >= 0) {
      explorer.LetterBox()->setCurrentIndex(index);
      explorer.SetRange(lesson.explorer.from, lesson.explorer.to);
      explorer.SetValue(lesson.explorer.value);
    }
  }
  form.RedrawChart();
}

QString LessonErrorReason(const TLessonError& error) {
  const QString detail = QString::fromStdString(error.detail);
  switch (error.kind) {
    case TLessonError::NotALesson:
      return Tr("non é unha lección de Quendra");
    case TLessonError::NewerVersion:
      return Tr("é dunha versión máis nova (%1) ca esta do programa (%2)")
          .arg(detail)
          .arg(kLessonVersion);
    case TLessonError::BadVersion:
      return Tr("falta a versión ou non é válida");
    case TLessonError::BadFormula:
      return Tr("a fórmula non é válida: %1").arg(detail);
    case TLessonError::BadNumber:
      return Tr("'%1' non é un número").arg(detail);
    case TLessonError::BadWhole:
      return Tr("'%1' non é un número enteiro").arg(detail);
    case TLessonError::BadSwitch:
      return Tr("'%1' non é yes nin no").arg(detail);
    case TLessonError::BadLetter:
      return Tr("'%1' non é unha letra de parámetro").arg(detail);
    case TLessonError::BadRange:
      return Tr("o intervalo acaba antes de comezar");
    case TLessonError::BadLine:
      return Tr("a liña non é nin [sección] nin clave = valor");
    case TLessonError::UnknownSection:
      return Tr("sección descoñecida [%1]").arg(detail);
    case TLessonError::UnknownKey:
      return Tr("clave descoñecida '%1'").arg(detail);
    case TLessonError::Repeated:
      return Tr("a clave '%1' está repetida").arg(detail);
  }
  return {};
}

// Each way out fills either the lesson or the error. The checks go from cheap to costly: opening,
// size, encoding, and only then the lesson's own syntax.
TLessonFile ReadLessonFile(const QString& path) {
  const QString name = QDir::toNativeSeparators(path);
  auto refused = [&](int line, const QString& reason) {
    const QString where = line > 0 ? Tr("%1, liña %2").arg(name).arg(line) : name;
    return TLessonFile{std::nullopt, Tr("Non se puido abrir a lección %1: %2").arg(where, reason)};
  };
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return refused(0, file.errorString());
  // One byte more than the limit is asked for, so that a file of exactly 1048576 bytes passes
  // while a longer one shows itself by the extra byte, without being read whole.
  const QByteArray bytes = file.read(kMaxLessonBytes + 1);
  // A read that fails midway still hands back the bytes it got; without this test a cut-off lesson
  // could be taken for a complete one.
  if (file.error() != QFileDevice::NoError) return refused(0, file.errorString());
  if (bytes.size() > kMaxLessonBytes)
    return refused(0, LessonErrorReason({0, TLessonError::NotALesson, {}}));
  // Lessons are UTF-8; a file in another encoding is no lesson of this program.
  QStringDecoder utf8(QStringDecoder::Utf8);
  // The conversion happens when the result is stored in the QString, and hasError() knows of bad
  // bytes only after that. The decoded text serves just for this check: ReadLesson gets the bytes
  // as they were read.
  const QString decoded = utf8(bytes);
  if (utf8.hasError() || decoded.contains(QChar(0)))
    return refused(0, LessonErrorReason({0, TLessonError::NotALesson, {}}));
  const auto read = ReadLesson(std::string_view(bytes.constData(), bytes.size()));
  if (const auto* error = std::get_if<TLessonError>(&read))
    return refused(error->line, LessonErrorReason(*error));
  return {std::get<TLesson>(read), {}};
}

// The whole text goes out in a single write. An empty answer means success, and the device's own
// message is given when the write returns a negative count.
QString SaveLessonFile(const QString& path, const TLesson& lesson) {
  const std::string text = WriteLesson(lesson);
  return SaveAtomically(path, [&](QIODevice& out) {
    return out.write(text.data(), static_cast<qint64>(text.size())) < 0 ? out.errorString()
                                                                        : QString();
  });
}
