#include "QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtTexts(const QString& language) {
  // Parented to the application, so it is removed and deleted with it.
  auto* translator = new QTranslator(QCoreApplication::instance());
  // Named, so that a change of language (Language.h) finds it to take it out.
  translator->setObjectName(QStringLiteral("QuendraTexts"));
  const bool loaded = translator->load(QStringLiteral(":/translations/qt_%1.qm").arg(language)) ||
                      translator->load(QStringLiteral("qtbase_%1").arg(language),
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!loaded || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}
