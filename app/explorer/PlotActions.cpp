#include "PlotActions.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMessageBox>
#include <QPainter>
#include <QSvgGenerator>
#include <QToolTip>

#include "AtomicSave.h"
#include "CsvNumber.h"

TPlotActions::TPlotActions(QWidget& plot, TPlotContents contents)
    : QObject(&plot), FPlot(plot), FContents(std::move(contents)) {
  FFolder = DefaultSaveFolder();
  FSaveDialog = [this](const QString& caption, const QString& suggestedPath, const QString& filters,
                       TSaveChosen chosen) {
    OpenDesktopDialog(FPlot.window(), caption, suggestedPath, filters, std::move(chosen));
  };
  CopyImageAction = new QAction(tr("Copiar imaxe"), this);
  SaveImageAction = new QAction(tr("Gardar imaxe..."), this);
  SaveValuesAction = new QAction(tr("Gardar valores..."), this);
  connect(CopyImageAction, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setImage(Image()); });
  connect(SaveImageAction, &QAction::triggered, this, [this] {
    AskPath(
        tr("Gardar imaxe"), FContents.fileName + QStringLiteral(".png"),
        tr("Imaxe PNG (*.png);;Imaxe SVG (*.svg)"),
        [this](const QString& path, const QString& filter) { return SaveImageTo(path, filter); });
  });
  connect(SaveValuesAction, &QAction::triggered, this, [this] {
    AskPath(tr("Gardar valores"), FContents.fileName + QStringLiteral(".csv"),
            tr("Valores CSV (*.csv)"),
            [this](const QString& path, const QString&) { return SaveValuesTo(path); });
  });
  plot.installEventFilter(this);
}

void TPlotActions::FillMenu(QMenu& menu) {
  menu.addAction(CopyImageAction);
  menu.addAction(SaveImageAction);
  menu.addAction(SaveValuesAction);
}

QImage TPlotActions::Image() const {
  return FPlot.grab().toImage();
}

QString TPlotActions::SaveImageTo(const QString& path, const QString& selectedFilter) const {
  const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ||
                   selectedFilter.contains(QStringLiteral("*.svg"));
  if (!svg) return SavePng(path, Image());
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

void TPlotActions::AskPath(const QString& caption, const QString& fileName, const QString& filters,
                           std::function<QString(const QString&, const QString&)> save) {
  FSaveDialog(caption, QDir(FFolder).filePath(fileName), filters,
              [this, save](const QString& path, const QString& filter) {
                if (path.isEmpty()) return;
                FFolder = QFileInfo(path).absolutePath();
                const QString failure = save(path, filter);
                if (failure.isEmpty()) return;
                QMessageBox::critical(
                    FPlot.window(), FPlot.window()->windowTitle(),
                    tr("Non se puido gardar %1: %2").arg(QDir::toNativeSeparators(path), failure));
              });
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
