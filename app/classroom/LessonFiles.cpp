/*
 * Turns a path into a lesson or a worded refusal, and a lesson into a file that this program can
 * open again. Reading takes the bytes from ReadRegularFile, parses them with ReadLesson and has
 * LessonErrorReason word what went wrong. Saving runs the same parser over the text WriteLesson
 * makes before SaveAtomically gets any of it, so both directions refuse for the same reasons in
 * the same words. Nothing is kept between calls.
 */
#include "LessonFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <charconv>
#include <limits>

#include "LongSave.h"
#include "OrbitExport.h"
#include "RegularFile.h"

namespace {

// The functions here belong to no class and so have no tr() of their own. The context "Lesson" is
// part of the key a translation is looked up by; under another name the texts would stay as
// written here.
QString Tr(const char* text) {
  return QCoreApplication::translate("Lesson", text);
}

// A limit as a lesson file writes its numbers: with a point, as few digits as give it back.
QString NumberText(double value) {
  // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308, so
  // the buffer cannot run out and the result's error code is not needed. to_chars writes no
  // closing null, which is why the length is passed on.
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return QString::fromLatin1(digits, end - digits);
}

}  // namespace

// Answers with the reason alone; file name and line are the caller's to add. A kind without a case
// would reach the empty string at the end, which LessonSaveRefusal's callers take for "no
// refusal", so a new kind needs a case here.
QString LessonErrorReason(const TLessonError& error) {
  const QString detail = QString::fromStdString(error.detail);
  const QString key = QString::fromStdString(error.key);
  switch (error.kind) {
    case TLessonError::NotALesson:
      return Tr("non é unha lección de Quendra");
    case TLessonError::TooLarge:
      return Tr("é demasiado grande para ser unha lección: ocupa máis de %1 bytes (%2 MiB)")
          .arg(kMaxLessonBytes)
          .arg(kMaxLessonBytes >> 20);
    case TLessonError::NotUtf8:
      return Tr("o texto non está en UTF-8, a codificación das leccións");
    case TLessonError::NotText:
      return Tr("ten un carácter nulo: non é un ficheiro de texto");
    case TLessonError::NewerVersion:
      return Tr("é dunha versión máis nova (%1) ca esta do programa (%2)")
          .arg(detail)
          .arg(kLessonVersion);
    // An empty detail means that no version was given at all; otherwise it holds the text that did
    // not read as one.
    case TLessonError::BadVersion:
      if (detail.isEmpty())
        return Tr("falta a versión en [lesson] (version = %1)").arg(kLessonVersion);
      return Tr("a versión '%1' non é un número enteiro positivo").arg(detail);
    case TLessonError::BadFormula:
      return Tr("a fórmula non é válida: %1").arg(detail);
    case TLessonError::EmptyFormula:
      return Tr("a fórmula está baleira");
    case TLessonError::BadNumber:
      return Tr("'%1' non é un número").arg(detail);
    case TLessonError::NumberTooLarge:
      // The three texts go in with one call, so a "%2" inside the quoted detail is not taken for a
      // marker. Both places of %3 are filled, giving -1.7976931348623157e+308 to
      // 1.7976931348623157e+308.
      return Tr("'%1' é demasiado grande para %2: os números van de -%3 a %3")
          .arg(detail, key, NumberText(std::numeric_limits<double>::max()));
    // denorm_min is the smallest double above 0, 5e-324; min() would be the smallest normal one,
    // about 2.2e-308, and too high a limit to name.
    case TLessonError::NumberTooSmall:
      return Tr("'%1' está demasiado preto de 0 para %2: o menor número distinto de 0 é %3")
          .arg(detail, key, NumberText(std::numeric_limits<double>::denorm_min()));
    case TLessonError::BadWhole:
      return Tr("'%1' non é un número enteiro").arg(detail);
    case TLessonError::WholeTooLarge:
      return Tr("'%1' non cabe en %2, que vai de %3 a %4")
          .arg(detail, key)
          .arg(kLessonWholeMin)
          .arg(kLessonWholeMax);
    case TLessonError::BadSwitch:
      return Tr("'%1' non é yes nin no").arg(detail);
    case TLessonError::BadLetter:
      return Tr("'%1' non é unha letra de parámetro").arg(detail);
    case TLessonError::BadRange:
      return Tr("o intervalo acaba antes de comezar (from é maior ca to)");
    case TLessonError::EmptyRange:
      return Tr("o intervalo está baleiro (from é igual a to)");
    case TLessonError::BadLine:
      return Tr("a liña non é nin [sección] nin clave = valor");
    case TLessonError::UnknownSection:
      return Tr("sección descoñecida [%1]").arg(detail);
    case TLessonError::UnknownKey:
      return Tr("clave descoñecida '%1'").arg(detail);
    case TLessonError::Repeated:
      return Tr("a clave '%1' está repetida").arg(detail);
    case TLessonError::RepeatedText:
      return Tr("a sección [%1] está repetida").arg(detail);
    case TLessonError::AnswerAlone:
      return Tr("hai unha resposta ([answer]) antes de ningunha pregunta ([question])");
    case TLessonError::TooManyQuestions:
      return Tr("ten máis de %1 preguntas").arg(kMaxLessonQuestions);
    case TLessonError::TextTooLong:
      return Tr("o texto de [%1] é demasiado longo: pasa de %2 bytes")
          .arg(detail)
          .arg(kMaxLessonTextBytes);
  }
  return {};
}

// Fills either the lesson or the error, not both, so callers need only test the lesson.
TLessonFile ReadLessonFile(const QString& path) {
  const QString name = QDir::toNativeSeparators(path);
  auto refused = [&](int line, const QString& reason) {
    const QString where = line > 0 ? Tr("%1, liña %2").arg(name).arg(line) : name;
    return TLessonFile{std::nullopt, Tr("Non se puido abrir a lección %1: %2").arg(where, reason)};
  };
  // Only a regular file is read (a FIFO would hold the window up), and no more of it than a
  // lesson can be.
  const TRegularFileRead file = ReadRegularFile(path, static_cast<qint64>(kMaxLessonBytes));
  if (!file.failure.isEmpty()) return refused(0, file.failure);
  // The view carries its length, so a null byte does not cut the text short. It points into
  // file.bytes, which lives until the function returns.
  const auto read = ReadLesson(std::string_view(file.bytes.constData(), file.bytes.size()));
  if (const auto* error = std::get_if<TLessonError>(&read))
    return refused(error->line, LessonErrorReason(*error));
  return {std::get<TLesson>(read), {}};
}

QString LessonSaveRefusal(const TLesson& lesson) {
  // What is written is read back first: a file this program would refuse is not written.
  const auto read = ReadLesson(WriteLesson(lesson));
  // The error's line is left out: it counts lines of a text that has not been written, where the
  // user could not look it up.
  if (const auto* error = std::get_if<TLessonError>(&read)) return LessonErrorReason(*error);
  return {};
}

QString SaveLessonFile(const QString& path, const TLesson& lesson,
                       const std::function<bool(std::size_t, std::size_t)>& progress) {
  // Comes before SaveAtomically, so a refused lesson leaves whatever stands at the path alone.
  if (const QString refusal = LessonSaveRefusal(lesson); !refusal.isEmpty()) return refusal;
  const std::string text = WriteLesson(lesson);
  constexpr std::size_t kPiece = 1 << 16;
  return SaveAtomically(path, [&](QIODevice& out) {
    // A text of 150000 bytes goes out as 65536, 65536 and 18928. `progress` is asked before each
    // piece, here with 0, 65536 and 131072, so it does not hear of the full size, and a stop at
    // the first call comes before anything is written.
    for (std::size_t done = 0; done < text.size(); done += kPiece) {
      if (progress && !progress(done, text.size())) return kSaveCancelled;
      const std::size_t piece = std::min(kPiece, text.size() - done);
      if (out.write(text.data() + done, static_cast<qint64>(piece)) < 0) return out.errorString();
    }
    return QString();
  });
}
