// The window's word that it plays no sound: where no MIDI output opened at start, one short line in
// the chart's top right corner, "sen son: non hai saída MIDI" or "sen son: ningunha saída MIDI
// abriu", with what the start-up found for each device in its tooltip. Nothing is shown where a
// device opened.
#pragma once

#include <QLabel>
#include <string>
#include <vector>

class TMathImage;

class TSilenceNote : public QLabel {
  Q_OBJECT

 public:
  // `report` is the start-up's (MidiSoundLifetime::Report): its "silent: ..." lines.
  TSilenceNote(TMathImage& chart, const std::vector<std::string>& report);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
  void Place();

  TMathImage& FChart;
  bool FNoDevice = false;  // no device at all, rather than none that opened
};

// Puts the note on the chart when `opened` is false; answers it, or nullptr.
TSilenceNote* ShowSilenceNote(TMathImage& chart, bool opened,
                              const std::vector<std::string>& report);
