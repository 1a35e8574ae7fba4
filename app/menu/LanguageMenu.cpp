#include "LanguageMenu.h"

#include <QMessageBox>

#include "Language.h"

TLanguageMenu::TLanguageMenu(QWidget& window) : QObject(&window), FWindow(window) {
  setObjectName(QStringLiteral("LanguageMenu"));
  FGroup = new QActionGroup(this);
  FGroup->setExclusive(true);
  const QString stored = StoredLanguage();
  for (const QString& language : Languages()) {
    // Each language in its own words, so that whoever cannot read the others finds theirs.
    QAction* action = FGroup->addAction(LanguageName(language));
    action->setCheckable(true);
    action->setData(language);
    action->setChecked(language == stored);
    connect(action, &QAction::triggered, this, [this, language] { Choose(language); });
  }
}

void TLanguageMenu::AddTo(QMenu& menu) {
  QMenu* languages = menu.addMenu(tr("Idioma"));
  languages->setObjectName(QStringLiteral("LanguageMenu"));
  languages->addActions(FGroup->actions());
}

void TLanguageMenu::Choose(const QString& language) {
  StoreLanguage(language);
  if (language == InstalledLanguage()) return;
  auto* box =
      new QMessageBox(QMessageBox::Information, tr("Idioma"),
                      tr("O programa falará %1 cando se volva abrir.").arg(LanguageName(language)),
                      QMessageBox::Ok, &FWindow);
  box->setObjectName(QStringLiteral("LanguageNote"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}
