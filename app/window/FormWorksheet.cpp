// What a lesson's worksheet shows of the main window and the windows beside it: the chart with its
// legend, and the plots of the explorer and the separation window while they are open.
#include "BifurcationView.h"
#include "ChartLegend.h"
#include "CobwebView.h"
#include "Explorer.h"
#include "LyapunovView.h"
#include "QuendraForm.h"
#include "SeparationWindow.h"

QImage TForm1::ChartPictureWithLegend() {
  return WithLegend(ChartPicture(), PictureLegend());
}

std::vector<TWorksheetPlot> TForm1::OpenPlots() {
  std::vector<TWorksheetPlot> plots;
  if (FExplorer != nullptr && FExplorer->isVisible()) {
    plots.push_back({tr("Diagrama de bifurcación"), FExplorer->Bifurcation()->grab().toImage()});
    plots.push_back({tr("Expoñente de Lyapunov λ"), FExplorer->LyapunovPlot()->grab().toImage()});
    plots.push_back({tr("Teia"), FExplorer->Cobweb()->grab().toImage()});
  }
  if (FSeparationWindow != nullptr && FSeparationWindow->isVisible())
    plots.push_back({tr("Separación das órbitas"), FSeparationWindow->Plot()->grab().toImage()});
  return plots;
}
