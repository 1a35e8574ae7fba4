#include "LessonFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include "AtomicSave.h"

namespace {

// A lesson is a few lines; anything this large is not one.
constexpr qint64 kMaxLessonBytes = 1 << 20;

QString Tr(const char* text) {
  return QCoreApplication::translate("Lesson", text);
}

}  // namespace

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

TLessonFile ReadLessonFile(const QString& path) {
  const QString name = QDir::toNativeSeparators(path);
  auto refused = [&](int line, const QString& reason) {
    const QString where = line > 0 ? Tr("%1, liña %2").arg(name).arg(line) : name;
    return TLessonFile{std::nullopt, Tr("Non se puido abrir a lección %1: %2").arg(where, reason)};
  };
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return refused(0, file.errorString());
  const QByteArray bytes = file.read(kMaxLessonBytes + 1);
  if (file.error() != QFileDevice::NoError) return refused(0, file.errorString());
  if (bytes.size() > kMaxLessonBytes)
    return refused(0, LessonErrorReason({0, TLessonError::NotALesson, {}}));
  // Lessons are UTF-8; a file in another encoding is no lesson of this program.
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString decoded = utf8(bytes);
  if (utf8.hasError() || decoded.contains(QChar(0)))
    return refused(0, LessonErrorReason({0, TLessonError::NotALesson, {}}));
  const auto read = ReadLesson(std::string_view(bytes.constData(), bytes.size()));
  if (const auto* error = std::get_if<TLessonError>(&read))
    return refused(error->line, LessonErrorReason(*error));
  return {std::get<TLesson>(read), {}};
}

QString SaveLessonFile(const QString& path, const TLesson& lesson) {
  const std::string text = WriteLesson(lesson);
  return SaveAtomically(path, [&](QIODevice& out) {
    return out.write(text.data(), static_cast<qint64>(text.size())) < 0 ? out.errorString()
                                                                        : QString();
  });
}
