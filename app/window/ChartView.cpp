// The chart view of the window: redrawing the orbits from the point lists, panning along n by
// dragging with the left button, and the hand pointer over the chart.
#include <QGuiApplication>
#include <exception>
#include <vector>

#include "Classroom.h"
#include "EngineText.h"
#include "Orbits.h"
#include "QuendraForm.h"
#include "SilenceNote.h"

namespace {

// A handler called from the chart's events must not let a failure escape into Qt's event delivery;
// like any unhandled failure it ends the handler with the standard error box.
template <typename ErrorBox, typename Handler>
void Guarded(ErrorBox&& showErrorBox, Handler&& handler) {
  try {
    handler();
  } catch (const std::bad_alloc&) {
    showErrorBox(TForm1::tr("Out of memory"));
  } catch (const std::exception& error) {
    showErrorBox(ReasonText(error.what()));
  }
}

}  // namespace

TSilenceNote* TForm1::ShowSilenceNote(bool opened, const std::vector<std::string>& report) {
  return ::ShowSilenceNote(*Chart, opened, report);
}

void TForm1::RedrawChart() {
  TDrawBatch batch(*Chart);
  Chart->ClearChart();
  DrawOrbitAxes(*Chart);
  // With thick lines, an orbit is dashed where it covers one drawn before it.
  std::vector<const TFloatPointlist*> drawn;
  for (int i = 0; i < kOrbits; ++i) {
    if (!OrbitOn(i)) continue;
    const TFloatPointlist& points = OrbitPoints(i);
    Chart->Pen() = FClassroom != nullptr ? FClassroom->OrbitPen(i) : QPen(OrbitColour(i), 1);
    if (FClassroom != nullptr && FClassroom->DashOverEarlier())
      Chart->DrawPointPolyline(points, drawn);
    else
      Chart->DrawPointPolyline(points);
    drawn.push_back(&points);
  }
}

void TForm1::ChartResize(TMathImage*) {
  Guarded([this](const QString& message) { ShowErrorBox(message); }, [this] { RedrawChart(); });
}

void TForm1::ChartMouseEnter(TMathImage*) {
  if (FHandCursor) return;
  QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
  FHandCursor = true;
}

void TForm1::ChartMouseLeave(TMathImage*) {
  if (!FHandCursor) return;
  QGuiApplication::restoreOverrideCursor();
  FHandCursor = false;
}

void TForm1::ChartMouseDown(TMathImage*, Qt::MouseButton, TShiftState, int x, int) {
  FDragStartX = Chart->PixelToWorldX(x);
}

void TForm1::ChartMouseMove(TMathImage*, TShiftState shift, int x, int) {
  const bool leftAlone =
      shift.buttons == Qt::LeftButton &&
      !(shift.keys & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
  if (!leftAlone) return;
  Guarded([this](const QString& message) { ShowErrorBox(message); },
          [&] {
            FDragCurrentX = Chart->PixelToWorldX(x);
            // The world x grabbed at the press stays under the pointer.
            const double x1 = Chart->d2WorldX1();
            const double xw = Chart->d2WorldXW();
            const double y1 = Chart->d2WorldY1();
            const double yw = Chart->d2WorldYW();
            Chart->SetWorldRect((x1 - FDragCurrentX) + FDragStartX, y1,
                                ((x1 + xw) - FDragCurrentX) + FDragStartX, y1 + yw);
            RedrawChart();
          });
}

void TForm1::ForgetRun() {
  // A run in progress would go on drawing the forgotten orbits: it ends at its next step.
  if (FRunDepth > 0) Button2Click();
  NewOrbitLists();
  FObservers.Cleared();
  RedrawChart();
}
