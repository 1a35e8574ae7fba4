// "Idioma" in the chart's menu: Galego, English, Español, the one the windows speak checked. A
// choice is remembered (Language.h) and the windows speak it from the program's next start; the
// menu says so in a message box.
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

  QWidget& FWindow;
  QActionGroup* FGroup;
};
