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
  FNoDevice = report.empty();
  QStringList details;
  for (const std::string& line : report) {
    FNoDevice = FNoDevice || line == kNoDevice;
    details << QString::fromStdString(line);
  }
  // The start-up's own words, as it printed them.
  setToolTip(details.join(QLatin1Char('\n')));
  setAccessibleDescription(toolTip());
  // Grey and small, in the chart's own font: a remark, not a control.
  setFont(chart.Font());
  setStyleSheet(QStringLiteral("color: rgb(96, 96, 96);"));
  chart.installEventFilter(this);
  Retranslate();
  show();
}

void TSilenceNote::Retranslate() {
  setText(FNoDevice ? tr("sen son: non hai saída MIDI") : tr("sen son: ningunha saída MIDI abriu"));
  setAccessibleName(text());
  Place();
}

void TSilenceNote::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QLabel::changeEvent(event);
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
