#include "Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QTranslator>

#include "QtTexts.h"

namespace {

constexpr char kLanguageKey[] = "ui/language";

QString& Installed() {
  static QString installed = QString::fromLatin1(kDefaultLanguage);
  return installed;
}

QSettings UserSettings() {
  return QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra"));
}

// Watches a widget for its change of language on behalf of its owner, whose child it is.
class TLanguageFollower : public QObject {
 public:
  TLanguageFollower(QObject& owner, std::function<void()> retranslate)
      : QObject(&owner), FRetranslate(std::move(retranslate)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) FRetranslate();
    return false;
  }

 private:
  std::function<void()> FRetranslate;
};

}  // namespace

QStringList Languages() {
  return {QStringLiteral("gl"), QStringLiteral("en"), QStringLiteral("es")};
}

QString LanguageName(const QString& language) {
  if (language == QLatin1String("en")) return QStringLiteral("English");
  if (language == QLatin1String("es")) return QStringLiteral("Español");
  return QStringLiteral("Galego");
}

QString StoredLanguage() {
  const QString stored = UserSettings().value(QLatin1String(kLanguageKey)).toString();
  return Languages().contains(stored) ? stored : QString::fromLatin1(kDefaultLanguage);
}

void StoreLanguage(const QString& language) {
  if (!Languages().contains(language)) return;
  QSettings settings = UserSettings();
  settings.setValue(QLatin1String(kLanguageKey), language);
  settings.sync();
}

bool InstallLanguage(const QString& language) {
  if (!Languages().contains(language)) return false;
  // The translations of a language installed before go first: Qt would look into them too.
  RemoveLanguage();
  if (language != QLatin1String(kDefaultLanguage)) {
    // Parented to the application, so it is removed and deleted with it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(QStringLiteral("QuendraTexts"));
    if (!translator->load(QStringLiteral(":/translations/quendra_%1.qm").arg(language)) ||
        !QCoreApplication::installTranslator(translator)) {
      delete translator;
      return false;
    }
  }
  // Qt's own texts are English already: only Galician and Spanish need a translation of them.
  if (language != QLatin1String("en")) InstallQtTexts(language);
  Installed() = language;
  return true;
}

void RemoveLanguage() {
  for (QTranslator* earlier : QCoreApplication::instance()->findChildren<QTranslator*>(
           QStringLiteral("QuendraTexts"), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(earlier);
    delete earlier;
  }
  Installed() = QString::fromLatin1(kDefaultLanguage);
}

QString InstalledLanguage() {
  return Installed();
}

void FollowLanguage(QObject& widget, QObject& owner, std::function<void()> retranslate) {
  widget.installEventFilter(new TLanguageFollower(owner, std::move(retranslate)));
}
