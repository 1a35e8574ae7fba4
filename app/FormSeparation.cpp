// The main window's ways into the separation window: Ctrl+D anywhere in the window, and
// "Separación..." in the chart's context menu.
#include <QKeySequence>
#include <QMenu>

#include "ChartMenu.h"
#include "Orbits.h"
#include "QuendraForm.h"
#include "SeparationWindow.h"
#include "WindowShortcut.h"

void TForm1::InstallSeparationShortcut() {
  FSeparation = std::make_unique<TSeparationFollower>();
  const QKeySequence keys(Qt::CTRL | Qt::Key_D);
  new TWindowShortcut(keys, this, [this] { OpenSeparation(); });
  ChartMenu().AddMenuEntries([this, keys](QMenu& menu) {
    // The key is only shown beside the entry: the window's own shortcut does the work.
    QAction* open = menu.addAction(
        tr("Separación...") + QLatin1Char('\t') + keys.toString(QKeySequence::NativeText), this,
        &TForm1::OpenSeparation);
    open->setObjectName(QStringLiteral("SeparationAction"));
  });
}

void TForm1::OpenSeparation() {
  if (FSeparationWindow == nullptr) {
    FSeparationWindow = new TSeparationWindow(*FSeparation,
                                              {{OrbitColour(0), OrbitColour(1), OrbitColour(2)},
                                               FNumberLocale,
                                               [this] {
                                                 TOrbitMask shown{};
                                                 for (int i = 0; i < kOrbits; ++i)
                                                   shown[i] = OrbitSwitch(*this, i).isChecked();
                                                 return shown;
                                               }},
                                              this);
  }
  FSeparationWindow->show();
  FSeparationWindow->raise();
  FSeparationWindow->activateWindow();
}
