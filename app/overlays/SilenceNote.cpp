#include "SilenceNote.h"

#include <QEvent>

#include "MathImage.h"

namespace {

// The start-up's words for a system without any device (SoundReport.h).
constexpr char kNoDevice[] = "silent: no MIDI output device";

}  // namespace

TSilenceNote::TSilenceNote(TMathImage& chart, const std::vector<std::string>& report)
    : QLabel(&chart), FChart(chart) {
  setObjectName(QStringLiteral("SilenceNote"));
  bool none = report.empty();
  QStringList details;
  for (const std::string& line : report) {
    none = none || line == kNoDevice;
    details << QString::fromStdString(line);
  }
  setText(none ? tr("sen son: non hai saída MIDI") : tr("sen son: ningunha saída MIDI abriu"));
  setToolTip(details.join(QLatin1Char('\n')));
  setAccessibleName(text());
  setAccessibleDescription(toolTip());
  // Grey and small, in the chart's own font: a remark, not a control.
  setFont(chart.Font());
  setStyleSheet(QStringLiteral("color: rgb(96, 96, 96);"));
  chart.installEventFilter(this);
  Place();
  show();
}

void TSilenceNote::Place() {
  adjustSize();
  move(FChart.width() - width() - 4, 2);
}

bool TSilenceNote::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &FChart && event->type() == QEvent::Resize) Place();
  return false;
}

TSilenceNote* ShowSilenceNote(TMathImage& chart, bool opened,
                              const std::vector<std::string>& report) {
  return opened ? nullptr : new TSilenceNote(chart, report);
}
