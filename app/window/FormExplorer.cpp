// The main window's ways into the explorer: Ctrl+E anywhere in the window, and "Explorar..." in the
// chart's context menu.
#include <QKeySequence>
#include <QMenu>

#include "Explorer.h"
#include "Orbits.h"
#include "Presentation.h"
#include "QuendraForm.h"
#include "WindowShortcut.h"

namespace {

// Tells the explorer whether a run plays, so that its sweeps leave the run a core meanwhile.
class TExplorerRunObserver : public TRunObserver {
 public:
  explicit TExplorerRunObserver(TExplorer*& explorer) : FExplorer(explorer) {}
  void RunStarted(const TRunSetup& setup) override { Tell(setup.depth, true); }
  void RunEnded(const TRunEnd& end) override { Tell(end.depth, false); }

 private:
  void Tell(int depth, bool playing) {
    if (depth == 1 && FExplorer != nullptr) FExplorer->SetRunPlaying(playing);
  }
  TExplorer*& FExplorer;
};

}  // namespace

void TForm1::InstallExplorerShortcut() {
  FExplorerObserver = std::make_unique<TExplorerRunObserver>(FExplorer);
  Observers().Add(*FExplorerObserver);
  const QKeySequence keys(Qt::CTRL | Qt::Key_E);
  new TWindowShortcut(keys, this, [this] {
    OpenExplorer();
    // In the presentation the key gives the panel's slider the focus, so that the arrow keys move
    // the letter's value at once (a window of its own takes the focus as it opens).
    if (FPresenting && FExplorer != nullptr) FExplorer->ValueSlider()->setFocus();
  });
  ChartMenu().AddMenuEntries([this, keys](QMenu& menu) {
    menu.addSeparator();
    // The key is only shown beside the entry: the window's own shortcut does the work.
    QAction* open = menu.addAction(
        tr("Explorar...") + QLatin1Char('\t') + keys.toString(QKeySequence::NativeText), this,
        &TForm1::OpenExplorer);
    open->setObjectName(QStringLiteral("ExploreAction"));
  });
}

void TForm1::MakeExplorer() {
  if (FExplorer == nullptr) {
    FExplorer = new TExplorer({TermEdit1,
                               {Edit1, Edit2, Edit3},
                               {OrbitColour(0), OrbitColour(1), OrbitColour(2)},
                               FNumberLocale,
                               &ChartMenu().Saving(),
                               Chart},
                              this);
    FExplorer->SetRunPlaying(RunDepth() > 0);
  }
}

void TForm1::OpenExplorer() {
  // In the presentation it is a panel of this window.
  if (FPresenting) {
    Presentation().Switch(TPresentation::ExplorerPanel)->setChecked(true);
    Presentation().Refresh();
    return;
  }
  MakeExplorer();
  FExplorer->show();
  FExplorer->raise();
  FExplorer->activateWindow();
}
