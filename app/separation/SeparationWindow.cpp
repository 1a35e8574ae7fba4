/*
 * Keeps a plot, a legend and a text report in step with the run that the follower records. Each
 * notice from the follower reaches the window through its listener, which only starts a short
 * timer; the timeout then redraws the plot and rewrites the texts. While the window is hidden no
 * timer starts, and showing it catches up at once. A flag shared by these paths decides whether
 * the next redraw restarts the plot or merely refreshes it.
 */
#include "SeparationWindow.h"

#include <QEvent>
#include <QVBoxLayout>

#include "SeparationTexts.h"
#include "WindowPlacement.h"

namespace {

// A run with no note wait steps far faster than a screen refreshes: the window follows at about
// the screen's rate.
constexpr int kRefreshMs = 30;

constexpr QSize kWantedSize{560, 540};
constexpr QSize kSmallestSize{380, 360};

}  // namespace

// The follower is held by reference and must outlive the window, whose destructor still calls it.
TSeparationWindow::TSeparationWindow(TSeparationFollower& follower, TSeparationInputs inputs,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window), FFollower(follower), FIn(std::move(inputs)) {
  setObjectName(QStringLiteral("SeparationWindow"));
  FPlot = new TSeparationPlot(follower.Run(), FIn.colours, this);
  FPlot->SetShadowDistances(FIn.shadowDistances);
  FPlot->SetLocale(FIn.locale);
  FLegend = new QLabel(this);
  FLegend->setObjectName(QStringLiteral("SeparationLegend"));
  FReport = new QLabel(this);
  FReport->setObjectName(QStringLiteral("SeparationReport"));
  FReport->setTextInteractionFlags(Qt::TextSelectableByMouse);
  FReport->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  // Stretch 1 gives the plot the spare height; the two labels take what their texts need.
  layout->addWidget(FPlot, 1);
  layout->addWidget(FLegend);
  layout->addWidget(FReport);
  FReport->setWordWrap(true);
  resize(kWantedSize);

  // Notices that arrive while the timer is pending are folded into one redraw.
  FPending.setSingleShot(true);
  FPending.setInterval(kRefreshMs);
  connect(&FPending, &QTimer::timeout, this, &TSeparationWindow::RefreshNow);
  FFollower.SetListener(this, [this] { Changed(); });
  // Comes last because it writes into the plot and both labels, which must exist by then.
  Retranslate();
}

void TSeparationWindow::Retranslate() {
  setWindowTitle(tr("Separación"));
  FPlot->setAccessibleName(tr("Distancia entre as órbitas"));
  ShowTexts();
}

void TSeparationWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

TSeparationWindow::~TSeparationWindow() {
  // The listener captured this window, so it is withdrawn before the window goes.
  FFollower.SetListener(this, nullptr);
}

void TSeparationWindow::Changed() {
  // Noted even when no redraw follows now: if steps 1 to 50 arrive before the timeout, the plot
  // must still restart, not refresh.
  if (FFollower.Run().Steps() == 0) FRestart = true;
  // A running timer is left alone; starting it again at each step would put the redraw off for as
  // long as steps keep coming.
  if (isVisible() && !FPending.isActive()) FPending.start();
}

void TSeparationWindow::showEvent(QShowEvent* event) {
  // Placed when first shown as a window of its own: inside the screen, clear of the chart.
  if (!FPlaced && isWindow() && parentWidget() != nullptr) {
    // Inside a presentation panel isWindow() is false, so the placing waits until the window first
    // stands alone.
    FPlaced = true;
    PlaceWindowClearOf(*this, *parentWidget(), FIn.keepInSight, kWantedSize, kSmallestSize);
  }
  QWidget::showEvent(event);
  FRestart = true;
  RefreshNow();
}

void TSeparationWindow::RefreshNow() {
  // Called directly, this makes a pending timeout redundant.
  FPending.stop();
  const TOrbitMask shown = FIn.shown ? FIn.shown() : kAllOrbits;
  // The mask goes in before the redraw, and ShowTexts reads it back from the plot, so picture and
  // texts agree on the orbits.
  FPlot->SetShown(shown);
  if (FRestart) {
    FPlot->Restart();
    FRestart = false;
  } else {
    FPlot->Refresh();
  }
  ShowTexts();
}

void TSeparationWindow::ShowTexts() {
  const TOrbitMask shown = FPlot->Shown();
  // The legend names each pair shown in its two colours: the solid one and the dashes.
  QStringList pairs;
  for (int k = 0; k < static_cast<int>(kOrbitPairs.size()); ++k) {
    // A pair needs both its orbits: with 0 and 1 on and 2 off, a pair of 0 and 2 is left out.
    if (!shown[kOrbitPairs[k][0]] || !shown[kOrbitPairs[k][1]]) continue;
    const std::array<QColor, 2> colours = FPlot->PairColours(k);
    pairs << QStringLiteral("<span style='color:%1'>━━</span><span style='color:%2'>╍╍</span> %3")
                 .arg(colours[0].name(), colours[1].name(), PairName(k));
  }
  const QString gap = QStringLiteral("&nbsp;&nbsp;&nbsp;");
  QString legend = pairs.isEmpty() ? tr("Acende dúas órbitas para ver a súa distancia.")
                                   : pairs.join(gap) + gap +
                                         QStringLiteral("<span style='color:%1'>━━</span> ")
                                             .arg(TSeparationPlot::kFitColour.name()) +
                                         tr("pendente: λ (separación)") + gap + tr("○ reinicio");
  // The shadow's dotted lines and where each shown orbit left its shadow.
  QStringList report = SeparationReport(FFollower, shown, FIn.locale);
  bool shadowed = false;
  for (int i = 0; i < kOrbits; ++i) {
    // An orbit that is on but has no shadow distances gets no line.
    if (!shown[i] || !FIn.shadowDistances || FIn.shadowDistances(i).empty()) continue;
    shadowed = true;
    const std::optional<TRoundOff> departure =
        FIn.shadowDeparture ? FIn.shadowDeparture(i) : std::nullopt;
    report << ShadowText(i, departure);
  }
  if (shadowed) legend += gap + tr("┈┈ distancia á sombra");
  FLegend->setText(legend);
  FReport->setText(report.join(QLatin1Char('\n')));
}
