#include "PlotActions.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMessageBox>
#include <QPainter>
#include <QSvgGenerator>
#include <QToolTip>

#include "AtomicSave.h"
#include "CsvNumber.h"

TPlotActions::TPlotActions(QWidget& plot, TPlotContents contents)
    : QObject(&plot), FPlot(plot), FContents(std::move(contents)) {
  FExports = new TExportActions(
      plot,
      {FContents.fileName, [this] { return Image(); },
       [this](const QString& path, const QString& filter) {
         Report(path, SaveImageTo(path, filter));
       },
       [this](const QString& path, const QString&) { Report(path, SaveValuesTo(path)); }},
      this);
  CopyImageAction = FExports->CopyImageAction;
  SaveImageAction = FExports->SaveImageAction;
  SaveValuesAction = FExports->SaveValuesAction;
  plot.installEventFilter(this);
}

QImage TPlotActions::Image() const {
  return FPlot.grab().toImage();
}

QString TPlotActions::SaveImageTo(const QString& path, const QString& selectedFilter) const {
  if (!ChoosesSvg(path, selectedFilter)) return SavePng(path, Image());
  return SaveAtomically(path, [this](QIODevice& out) {
    // The plot paints itself again onto the SVG: lines and text as vectors.
    QSvgGenerator generator;
    generator.setOutputDevice(&out);
    generator.setSize(FPlot.size());
    generator.setViewBox(FPlot.rect());
    generator.setResolution(FPlot.logicalDpiY());
    generator.setTitle(QStringLiteral("Quendra"));
    QPainter painter;
    if (!painter.begin(&generator)) return out.errorString();
    FPlot.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return QString();
  });
}

QString TPlotActions::SaveValuesTo(const QString& path) const {
  const std::vector<std::vector<double>> rows = FContents.rows();
  return SaveAtomically(
      path, [&](QIODevice& out) { return WriteCsvRows(out, FContents.csvHeader, rows); });
}

void TPlotActions::Report(const QString& path, const QString& failure) const {
  if (failure.isEmpty()) return;
  QMessageBox::critical(FPlot.window(), FPlot.window()->windowTitle(),
                        TExportActions::FailureText(path, failure));
}

bool TPlotActions::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &FPlot) return false;
  if (event->type() == QEvent::ContextMenu) {
    QMenu menu(&FPlot);
    FillMenu(menu);
    menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  if (event->type() == QEvent::ToolTip && FContents.tipAt) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = FContents.tipAt(help->pos());
    if (tip.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), tip, &FPlot);
    }
    return true;
  }
  return false;
}
