// The main window's way into the explorer: Ctrl+E anywhere in the window, and the slot the chart's
// context menu calls.
#include <QKeySequence>

#include "Explorer.h"
#include "QuendraForm.h"
#include "WindowShortcut.h"

void TForm1::InstallExplorerShortcut() {
  new TWindowShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this, [this] { OpenExplorer(); });
}

void TForm1::OpenExplorer() {
  if (FExplorer == nullptr) {
    FExplorer = new TExplorer(
        {TermEdit1, {Edit1, Edit2, Edit3}, {clNavy, clMaroon, clTeal}, FNumberLocale}, this);
  }
  FExplorer->show();
  FExplorer->raise();
  FExplorer->activateWindow();
}
