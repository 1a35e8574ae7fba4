// "Idioma" in the chart's menu: Galego, English, Español, the one the windows speak checked. A
// choice is remembered for the next start (Language.h) and takes effect at once: the windows open
// set their texts again in the new language, and keep their contents and a run in progress goes on.
#pragma once

#include <QActionGroup>
#include <QMenu>
#include <QObject>

class TLanguageMenu : public QObject {
  Q_OBJECT

 public:
  explicit TLanguageMenu(QWidget& window);

  // Adds the "Idioma" submenu to `menu`.
  void AddTo(QMenu& menu);
  // The entries, one for each language in Languages()' order.
  QList<QAction*> Actions() const { return FGroup->actions(); }

 private:
  void Choose(const QString& language);
  void CheckInstalled();

  QActionGroup* FGroup;
};
