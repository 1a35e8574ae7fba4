// The main window's presentation (F11, and "Presentación" in the chart's menu; F11 or Esc
// returns), and F10, which opens the chart's menu from anywhere in the window.
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

#include "Explorer.h"
#include "LessonExplanation.h"
#include "Lessons.h"
#include "Presentation.h"
#include "QuendraForm.h"
#include "SeparationWindow.h"
#include "WindowShortcut.h"

// Hands the presentation its controls and a set of callbacks. The explorer and the separation
// window are not made here: their callbacks run when a panel first has to hold them, and return
// the existing window if there is one.
void TForm1::InstallPresentation() {
  TPresentationParts parts;
  parts.chart = Chart;
  parts.formula = TermEdit1;
  parts.help = StaticText1;
  parts.settings = FLowerPlaces;
  parts.explorer = [this]() -> QWidget* {
    MakeExplorer();
    return FExplorer;
  };
  // Called for whichever widget a panel takes in or gives back; only the explorer changes its
  // layout for it.
  parts.held = [this](QWidget* widget, bool held) {
    if (widget == FExplorer) FExplorer->SetNarrow(held);
  };
  parts.separation = [this]() -> QWidget* {
    MakeSeparationWindow();
    return FSeparationWindow;
  };
  parts.explanation = [this]() -> QWidget* { return Classroom().Lessons().Explanation(); };
  // Leaving the presentation passes 0, which the max turns into the plain 8 points; a scale of 1.5
  // gives 12.
  parts.scaled = [this](double scale) {
    Chart->Font().setPointSizeF(8 * std::max(1.0, scale));
    Classroom().SetPresentationLines(scale);
  };
  FPresentation = new TPresentation(*this, std::move(parts));

  const QKeySequence presentKey(Qt::Key_F11);
  new TWindowShortcut(presentKey, this, [this] { SetPresenting(!FPresenting); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, [this] { SetPresenting(false); });
  new TWindowShortcut(QKeySequence(Qt::Key_F10), this, [this] { ChartMenu().PopUpFromKeyboard(); });

  ChartMenu().AddMenuEntries([this, presentKey](QMenu& menu) {
    // The key is only shown beside the entry: the window's own shortcut does the work.
    QAction* present = menu.addAction(tr("Presentación") + QLatin1Char('\t') +
                                      presentKey.toString(QKeySequence::NativeText));
    present->setObjectName(QStringLiteral("PresentationAction"));
    present->setCheckable(true);
    // Setting the tick does not emit triggered, so only a choice by the user switches the
    // presentation.
    present->setChecked(FPresenting);
    connect(present, &QAction::triggered, this, [this](bool on) { SetPresenting(on); });
  });
}

void TForm1::SetPresenting(bool on) {
  // Besides sparing work when Esc is pressed outside the presentation, this keeps a repeated entry
  // from overwriting the saved geometry with the full-screen one.
  if (on == FPresenting) return;
  if (on) {
    FNormalGeometry = geometry();
    FNormalState = windowState();
    FPresenting = true;
    FPresentation->Enter();
    showFullScreen();
  } else {
    // The controls go back to their stored places before the window takes its former state and
    // size.
    FPresentation->Leave();
    FPresenting = false;
    // A window that was maximized gets only its state back; its geometry is set by hand only if it
    // was neither maximized nor full screen.
    const bool normal = !(FNormalState & (Qt::WindowMaximized | Qt::WindowFullScreen));
    FLeavingFullScreen = normal;
    setWindowState(FNormalState);
    if (normal) setGeometry(FNormalGeometry);
    LayoutTopAligned();
    FitOuterSize();
  }
  RedrawChart();
}
