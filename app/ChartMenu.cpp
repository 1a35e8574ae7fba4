#include "ChartMenu.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>

#include "Classroom.h"
#include "MidiFile.h"
#include "MidiSound.h"
#include "MilliClock.h"
#include "OrbitExport.h"
#include "OrbitReadout.h"
#include "Orbits.h"
#include "PartingMarkerView.h"
#include "QuendraForm.h"
#include "ThreeVoices.h"

namespace {

// The switches live in the user's settings of the program (on Linux
// ~/.config/Quendra/Quendra.conf).
constexpr char kPartingKey[] = "chart/markParting";
constexpr char kThreeVoicesKey[] = "sound/threeVoices";

QSettings UserSettings() {
  return QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra"));
}

// The menu whose listener the MIDI module holds; a second window must not take the first one's.
const TChartMenu* listening = nullptr;

void OpenDesktopDialog(QWidget* parent, const QString& caption, const QString& suggestedPath,
                       const QString& filters,
                       std::function<void(const QString&, const QString&)> chosen) {
  auto* dialog = new QFileDialog(parent, caption, suggestedPath, filters);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(
      dialog, &QFileDialog::fileSelected, dialog,
      [dialog, chosen](const QString& path) { chosen(path, dialog->selectedNameFilter()); });
  // Window-modal, without a loop of its own: a run goes on playing while the user chooses.
  dialog->open();
}

}  // namespace

TChartMenu::TChartMenu(TForm1& form) : QObject(&form), FForm(form) {
  setObjectName(QStringLiteral("ChartMenu"));
  FFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (FFolder.isEmpty() || !QDir(FFolder).exists()) FFolder = QDir::homePath();
  FSaveDialog = [this](const QString& caption, const QString& suggestedPath, const QString& filters,
                       auto chosen) {
    OpenDesktopDialog(&FForm, caption, suggestedPath, filters, std::move(chosen));
  };

  CopyImageAction = new QAction(tr("Copiar imaxe"), this);
  SaveImageAction = new QAction(tr("Gardar imaxe..."), this);
  SaveValuesAction = new QAction(tr("Gardar valores..."), this);
  SaveNotesAction = new QAction(tr("Gardar notas como MIDI..."), this);
  PartingAction = new QAction(tr("Marcar onde se separan as notas"), this);
  ThreeVoicesAction = new QAction(tr("Tres voces"), this);
  PartingAction->setCheckable(true);
  ThreeVoicesAction->setCheckable(true);

  connect(CopyImageAction, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setImage(PictureWithLegend()); });
  connect(SaveImageAction, &QAction::triggered, this, [this] {
    AskPath(tr("Gardar imaxe"), QStringLiteral("quendra.png"),
            tr("Imaxe PNG (*.png);;Imaxe SVG (*.svg)"),
            [this](const QString& path, const QString& filter) { SaveImageTo(path, filter); });
  });
  connect(SaveValuesAction, &QAction::triggered, this, [this] {
    AskPath(tr("Gardar valores"), QStringLiteral("quendra.csv"), tr("Valores CSV (*.csv)"),
            [this](const QString& path, const QString&) { SaveValuesTo(path); });
  });
  connect(SaveNotesAction, &QAction::triggered, this, [this] {
    AskPath(tr("Gardar notas como MIDI"), QStringLiteral("quendra.mid"), tr("MIDI (*.mid *.midi)"),
            [this](const QString& path, const QString&) { SaveNotesTo(path); });
  });

  FMarkerView = new TPartingMarkerView(*FForm.Chart);
  FReadout = new TOrbitReadoutTip(FForm, this);

  const QSettings settings = UserSettings();
  PartingAction->setChecked(settings.value(kPartingKey, false).toBool());
  FThreeVoices = settings.value(kThreeVoicesKey, false).toBool();
  ThreeVoicesAction->setChecked(FThreeVoices);
  // Connected after reading, so that starting with a switch on neither writes nor sends anything.
  connect(PartingAction, &QAction::toggled, this, &TChartMenu::SetPartingShown);
  connect(ThreeVoicesAction, &QAction::toggled, this, &TChartMenu::SetThreeVoices);

  // The chart's right button: the press (or the platform's menu key) pops the menu up. Panning
  // stays with the left button.
  FForm.Chart->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FForm.Chart, &QWidget::customContextMenuRequested, this,
          [this](QPoint pos) { PopUp(FForm.Chart->mapToGlobal(pos)); });

  // Every message the program sends during a run, at the time it is sent.
  listening = this;
  MidiSound::SetMessageListener(
      [this](std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
        if (FForm.RunDepth() > 0) FNoteLog.Record(timeGetTime(), status, data1, data2);
      });
}

TChartMenu::~TChartMenu() {
  // The window deletes the menu while its chart still exists; the line over the chart goes with it.
  delete FMarkerView;
  if (listening == this) {
    MidiSound::SetMessageListener(nullptr);
    listening = nullptr;
  }
}

void TChartMenu::FillMenu(QMenu& menu) {
  menu.addAction(CopyImageAction);
  menu.addAction(SaveImageAction);
  menu.addAction(SaveValuesAction);
  menu.addAction(SaveNotesAction);
  menu.addSeparator();
  menu.addAction(PartingAction);
  menu.addAction(ThreeVoicesAction);
  for (const auto& addEntries : FExtraEntries) addEntries(menu);
}

void TChartMenu::AddMenuEntries(std::function<void(QMenu&)> addEntries) {
  FExtraEntries.push_back(std::move(addEntries));
}

void TChartMenu::PopUp(QPoint global) {
  auto* menu = new QMenu(FForm.Chart);
  menu->setObjectName(QStringLiteral("ChartContextMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  FillMenu(*menu);
  // The hand pointer belongs to the chart, not to the menu over it.
  FForm.ChartMouseLeave(FForm.Chart);
  menu->popup(global);
}

void TChartMenu::SetSaveDialog(SaveDialog dialog) {
  FSaveDialog = std::move(dialog);
}

void TChartMenu::AskPath(const QString& caption, const QString& fileName, const QString& filters,
                         std::function<void(const QString&, const QString&)> save) {
  FSaveDialog(caption, QDir(FFolder).filePath(fileName), filters,
              [this, save](const QString& path, const QString& filter) {
                if (path.isEmpty()) return;
                FFolder = QFileInfo(path).absolutePath();
                save(path, filter);
              });
}

void TChartMenu::Report(const QString& path, const QString& failure) {
  if (failure.isEmpty()) return;
  FForm.ShowErrorBox(tr("Non se puido gardar %1: %2").arg(QDir::toNativeSeparators(path), failure));
}

QImage TChartMenu::PictureWithLegend() {
  return WithLegend(ChartAsShown(), FForm.Classroom().LegendOfChart());
}

QImage TChartMenu::ChartAsShown() {
  // A quick run holds the chart's repaints back to the screen's rate; the picture shows them all.
  FForm.ReleaseChartUpdates();
  return FForm.Chart->grab().toImage();
}

void TChartMenu::SaveImageTo(const QString& path, const QString& selectedFilter) {
  // The file name's extension decides; a name without one follows the chosen filter.
  const QString suffix = QFileInfo(path).suffix().toLower();
  const bool svg = suffix == QLatin1String("svg") ||
                   (suffix != QLatin1String("png") &&
                    selectedFilter.contains(QLatin1String("*.svg"), Qt::CaseInsensitive));
  if (!svg) {
    Report(path, SaveChartPng(path, PictureWithLegend()));
    return;
  }
  // The orbits the chart shows: those switched on, as a redraw draws them.
  const TClassroom& classroom = FForm.Classroom();
  std::vector<TChartOrbit> orbits;
  for (int i = 0; i < kOrbits; ++i) {
    if (OrbitSwitch(FForm, i).isChecked())
      orbits.push_back({&OrbitPoints(FForm, i), OrbitColour(i), classroom.OrbitPen(i).widthF(),
                        classroom.DashOverEarlier()});
  }
  const TChartLegend legend = classroom.LegendOfChart();
  Report(path, SaveChartSvg(path, *FForm.Chart, orbits, FMarkerView->Step(), &legend));
}

void TChartMenu::SaveValuesTo(const QString& path) {
  Report(path, SaveOrbitCsv(path, *FForm.Points1, *FForm.Points2, *FForm.Points3));
}

void TChartMenu::SaveNotesTo(const QString& path) {
  // The same writer as the command line's notes: one tick per millisecond, written atomically.
  const std::string failure =
      WriteMidiFile(QFile::encodeName(path).toStdString(), FNoteLog.Messages());
  Report(path, QString::fromLocal8Bit(failure.c_str()));
}

void TChartMenu::SetPartingShown(bool on) {
  UserSettings().setValue(kPartingKey, on);
  FMarkerView->SetStep(on ? FMarker.Step() : std::nullopt);
}

void TChartMenu::SetThreeVoices(bool on) {
  UserSettings().setValue(kThreeVoicesKey, on);
  FThreeVoices = on;
  // Switched during a run (or before one), the channels are set up at once.
  if (on) {
    SendThreeVoices();
  } else {
    SendSingleVoice();
  }
}

void TChartMenu::RunStarted() {
  // The system's counter, not the run's own clock: the run's note wait must not pay for readings.
  if (FForm.RunDepth() == 1) FNoteLog.Begin(timeGetTime());
  FMarker.Reset();
  FMarkerView->SetStep(std::nullopt);
  if (FThreeVoices) SendThreeVoices();
}

std::uint8_t TChartMenu::Channel(int orbit) const {
  return OrbitChannel(orbit, FThreeVoices);
}

void TChartMenu::StepSounded(std::int32_t n, const std::array<bool, 3>& sounding,
                             const std::array<std::uint8_t, 3>& notes) {
  if (FMarker.Step()) return;
  std::array<std::uint8_t, 3> heard{};
  std::size_t count = 0;
  for (int i = 0; i < 3; ++i)
    if (sounding[i]) heard[count++] = notes[i];
  if (FMarker.Observe(n, std::span(heard.data(), count)) && PartingAction->isChecked())
    FMarkerView->SetStep(FMarker.Step());
}
