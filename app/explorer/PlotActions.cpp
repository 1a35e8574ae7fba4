#include "PlotActions.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QSvgGenerator>
#include <QToolTip>

#include "AtomicSave.h"
#include "CsvNumber.h"
#include "MenuKeys.h"

TPlotActions::TPlotActions(QWidget& plot, TPlotContents contents, TLongSave& saving)
    : QObject(&plot), FPlot(plot), FContents(std::move(contents)) {
  FExports = new TExportActions(
      plot,
      {FContents.fileName, [this] { return Image(); },
       [this](const QString& path, const QString& filter) {
         Report(path, SaveImageTo(path, filter));
       },
       [this](const QString& path, const QString&) { Report(path, SaveValuesTo(path)); }},
      saving, this);
  CopyImageAction = FExports->CopyImageAction;
  SaveImageAction = FExports->SaveImageAction;
  SaveValuesAction = FExports->SaveValuesAction;
  plot.installEventFilter(this);
  // The diagrams take the focus in turn (Tab), so that their menus are reached from the keyboard.
  plot.setFocusPolicy(Qt::StrongFocus);
}

void TPlotActions::PopUp(QPoint global) {
  // Popped up without a loop of its own, as the chart's: a save under way goes on meanwhile.
  auto* menu = new QMenu(&FPlot);
  menu->setObjectName(QStringLiteral("PlotContextMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  FillMenu(*menu);
  menu->popup(global);
}

void TPlotActions::PopUpFromKeyboard() {
  // Over the plot's top left corner, wherever the pointer is, with its first entry chosen so that
  // Enter takes it.
  PopUp(FPlot.mapToGlobal(QPoint(8, 8)));
  if (auto* menu = FPlot.findChild<QMenu*>(QStringLiteral("PlotContextMenu"));
      menu != nullptr && !menu->actions().isEmpty())
    menu->setActiveAction(menu->actions().first());
}

QImage TPlotActions::Image() const {
  return FPlot.grab().toImage();
}

QString TPlotActions::SaveImageTo(const QString& path, const QString& selectedFilter) const {
  if (!ChoosesSvg(path, selectedFilter)) {
    const QImage image = Image();
    return FExports->Saving().Run(
        tr("Gardando a imaxe..."), [&](const TLongSave::Progress&) { return SavePng(path, image); },
        &FPlot);
  }
  // The plot paints itself again onto the SVG in one go: lines and text as vectors.
  return FExports->Saving().Run(
      tr("Gardando a imaxe..."),
      [&](const TLongSave::Progress&) {
        return SaveAtomically(path, [this](QIODevice& out) {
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
      },
      &FPlot);
}

QString TPlotActions::SaveValuesTo(const QString& path) const {
  // Taken before the save lets messages through: a new sweep may replace the plot's numbers
  // meanwhile.
  const std::vector<std::vector<double>> rows = FContents.rows();
  return FExports->Saving().Run(
      tr("Gardando os valores..."),
      [&](const TLongSave::Progress& progress) {
        return SaveAtomically(path, [&](QIODevice& out) {
          return WriteCsvRows(out, FContents.csvHeader, rows, progress);
        });
      },
      &FPlot);
}

void TPlotActions::Report(const QString& path, const QString& failure) const {
  if (failure.isEmpty() || failure == kSaveCancelled) return;
  QMessageBox::critical(FPlot.window(), FPlot.window()->windowTitle(),
                        TExportActions::FailureText(path, failure));
}

bool TPlotActions::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &FPlot) return false;
  if (event->type() == QEvent::ContextMenu) {
    const auto* asked = static_cast<QContextMenuEvent*>(event);
    // The menu key gives the pointer's place, which may be anywhere: the menu opens on the plot.
    if (asked->reason() == QContextMenuEvent::Keyboard) {
      PopUpFromKeyboard();
    } else {
      PopUp(asked->globalPos());
    }
    return true;
  }
  if (event->type() == QEvent::KeyPress && IsMenuKey(*static_cast<QKeyEvent*>(event))) {
    PopUpFromKeyboard();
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
