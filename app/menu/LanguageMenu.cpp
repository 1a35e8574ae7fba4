#include "LanguageMenu.h"

#include "Language.h"

TLanguageMenu::TLanguageMenu(QWidget& window) : QObject(&window) {
  setObjectName(QStringLiteral("LanguageMenu"));
  FGroup = new QActionGroup(this);
  FGroup->setExclusive(true);
  for (const QString& language : Languages()) {
    // Each language in its own words, so that whoever cannot read the others finds theirs.
    QAction* action = FGroup->addAction(LanguageName(language));
    action->setCheckable(true);
    action->setData(language);
    connect(action, &QAction::triggered, this, [this, language] { Choose(language); });
  }
  CheckInstalled();
  // Whichever way the language changes, the checked entry is the one the windows speak.
  FollowLanguage(window, *this, [this] { CheckInstalled(); });
}

void TLanguageMenu::AddTo(QMenu& menu) {
  QMenu* languages = menu.addMenu(tr("Idioma"));
  languages->setObjectName(QStringLiteral("LanguageMenu"));
  languages->addActions(FGroup->actions());
}

void TLanguageMenu::Choose(const QString& language) {
  const QString before = InstalledLanguage();
  if (language != before && !InstallLanguage(language)) {
    // The translations are built into the program, so this is a broken build: the windows keep
    // the language they had and the choice is not remembered.
    InstallLanguage(before);
  } else {
    StoreLanguage(language);
  }
  CheckInstalled();
}

void TLanguageMenu::CheckInstalled() {
  const QString installed = InstalledLanguage();
  for (QAction* action : FGroup->actions())
    action->setChecked(action->data().toString() == installed);
}
