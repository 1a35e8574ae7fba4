// The main window's ways into the separation window: Ctrl+D anywhere in the window, and
// "Separación..." in the chart's context menu; and the menu's switch that marks the run's resets on
// the chart.
#include <QKeySequence>
#include <QMenu>
#include <QSettings>

#include "ChartMenu.h"
#include "OrbitReadout.h"
#include "Orbits.h"
#include "PrecisionShadowView.h"
#include "Presentation.h"
#include "QuendraForm.h"
#include "ResetTicksView.h"
#include "SeparationWindow.h"
#include "WindowShortcut.h"

namespace {

// Tells the follower of each run's start and steps.
class TSeparationRunObserver : public TRunObserver {
 public:
  TSeparationRunObserver(TSeparationFollower& follower, const TTermEdit& formula)
      : FFollower(follower), FFormula(formula) {}

  void RunStarted(const TRunSetup& setup) override {
    FFollower.RunStarted(setup.depth, setup.starts, setup.formula.toStdString(),
                         FFormula.Formula());
  }
  void RunStep(const TRunStepReport& step) override {
    FFollower.RunStep(step.depth, step.x, step.reset, step.drawn);
  }
  void RunCleared() override { FFollower.Clear(); }

 private:
  TSeparationFollower& FFollower;
  const TTermEdit& FFormula;
};

// Remembered in the user's settings of the program, beside the chart's other switches.
constexpr char kMarkResetsKey[] = "chart/markResets";

QSettings UserSettings() {
  return QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra"));
}

}  // namespace

void TForm1::InstallSeparationShortcut() {
  FSeparation = std::make_unique<TSeparationFollower>();
  FSeparationObserver = std::make_unique<TSeparationRunObserver>(*FSeparation, *TermEdit1);
  Observers().Add(*FSeparationObserver);
  const auto shown = [this] {
    TOrbitMask on{};
    for (int i = 0; i < kOrbits; ++i) on[i] = OrbitOn(i);
    return on;
  };
  FResetTicks = new TResetTicksView(*Chart, *FSeparation, shown);
  FMarkResetsAction = new QAction(this);  // its text from Retranslate
  FMarkResetsAction->setObjectName(QStringLiteral("MarkResetsAction"));
  FMarkResetsAction->setCheckable(true);
  const auto apply = [this](bool on) {
    FResetTicks->setVisible(on);
    Readout().SetResetQuery(on ? TOrbitReadoutTip::ResetQuery([this](int i, std::int32_t n) {
      return FSeparation->Run().ResetAt(i, n);
    })
                               : nullptr);
  };
  FMarkResetsAction->setChecked(UserSettings().value(kMarkResetsKey, false).toBool());
  apply(FMarkResetsAction->isChecked());
  connect(FMarkResetsAction, &QAction::toggled, this, [apply](bool on) {
    UserSettings().setValue(kMarkResetsKey, on);
    apply(on);
  });

  const QKeySequence keys(Qt::CTRL | Qt::Key_D);
  new TWindowShortcut(keys, this, [this] { OpenSeparation(); });
  ChartMenu().AddMenuEntries([this, keys](QMenu& menu) {
    // The key is only shown beside the entry: the window's own shortcut does the work.
    QAction* open = menu.addAction(
        tr("Separación...") + QLatin1Char('\t') + keys.toString(QKeySequence::NativeText), this,
        &TForm1::OpenSeparation);
    open->setObjectName(QStringLiteral("SeparationAction"));
    menu.addAction(FMarkResetsAction);
  });
}

void TForm1::MakeSeparationWindow() {
  if (FSeparationWindow == nullptr) {
    FSeparationWindow =
        new TSeparationWindow(*FSeparation,
                              {{OrbitColour(0), OrbitColour(1), OrbitColour(2)},
                               FNumberLocale,
                               [this] {
                                 TOrbitMask shown{};
                                 for (int i = 0; i < kOrbits; ++i) shown[i] = OrbitOn(i);
                                 return shown;
                               },
                               [this](int i) -> std::span<const double> {
                                 return PrecisionShadow().Shadows().Distances(i);
                               },
                               [this](int i) { return PrecisionShadow().RoundOff(i); },
                               Chart},
                              this);
  }
}

void TForm1::OpenSeparation() {
  // In the presentation it is a panel of this window.
  if (FPresenting) {
    Presentation().Switch(TPresentation::SeparationPanel)->setChecked(true);
    Presentation().Refresh();
    return;
  }
  MakeSeparationWindow();
  FSeparationWindow->show();
  FSeparationWindow->raise();
  FSeparationWindow->activateWindow();
}
