/*
 * Builds the chart's right-click menu and carries out its entries: the picture goes to the
 * clipboard, or picture, orbit values or notes go to a file. A save entry calls AskPath, which
 * gets a path from the replaceable dialog, remembers its folder and hands the path to the matching
 * save method, whose outcome ends in Report. What is saved is fetched from the target when the
 * entry is used, not when the menu is built. PopUp fills a new menu for each request, so switches
 * and extra entries show from the next opening after they are added.
 */
#include "ChartMenu.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>

#include "ChartLegend.h"
#include "MathImage.h"
#include "MidiFile.h"
#include "OrbitExport.h"
#include "Orbits.h"
#include "SaveDialog.h"

namespace {

// Returned as a temporary without a copy, which QSettings does not allow.
QSettings UserSettings() {
  return QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra"));
}

}  // namespace

TChartMenu::TChartMenu(QWidget& window, TMathImage& chart, TChartMenuTarget& target)
    : QObject(&window), FWindow(window), FChart(chart), FTarget(target) {
  setObjectName(QStringLiteral("ChartMenu"));
  FSaving = new TLongSave(&window);
  FFolder = DefaultSaveFolder();
  FSaveDialog = [this](const QString& caption, const QString& suggestedPath, const QString& filters,
                       auto chosen) {
    OpenDesktopDialog(&FWindow, caption, suggestedPath, filters, std::move(chosen));
  };

  CopyImageAction = new QAction(tr("Copiar imaxe"), this);
  SaveImageAction = new QAction(tr("Gardar imaxe..."), this);
  SaveValuesAction = new QAction(tr("Gardar valores..."), this);
  SaveNotesAction = new QAction(tr("Gardar notas como MIDI..."), this);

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
    AskPath(NotesCaption(), QStringLiteral("quendra.mid"), tr("MIDI (*.mid *.midi)"),
            [this](const QString& path, const QString&) { SaveNotesTo(path); });
  });

  // The chart's right button: the press (or the platform's menu key) pops the menu up. Panning
  // stays with the left button.
  FChart.setContextMenuPolicy(Qt::CustomContextMenu);
  // The signal gives a position inside the chart, while popup() needs screen coordinates.
  connect(&FChart, &QWidget::customContextMenuRequested, this,
          [this](QPoint pos) { PopUp(FChart.mapToGlobal(pos)); });
}

// The stored state, off when the key is missing, sets the check mark without calling `toggled`; a
// caller that must act on it at start reads isChecked() from the returned action.
QAction* TChartMenu::AddSwitch(const QString& text, const QString& key,
                               std::function<void(bool)> toggled) {
  auto* action = new QAction(text, this);
  action->setCheckable(true);
  action->setChecked(UserSettings().value(key, false).toBool());
  // Connected after reading, so that starting with a switch on neither writes nor does anything.
  connect(action, &QAction::toggled, this, [key, toggled = std::move(toggled)](bool on) {
    UserSettings().setValue(key, on);
    toggled(on);
  });
  FSwitches.push_back(action);
  return action;
}

void TChartMenu::FillMenu(QMenu& menu) {
  menu.addAction(CopyImageAction);
  menu.addAction(SaveImageAction);
  menu.addAction(SaveValuesAction);
  menu.addAction(SaveNotesAction);
  if (!FSwitches.empty()) menu.addSeparator();
  // The actions belong to this object and the menu just lists them, so deleting the menu leaves
  // them usable.
  for (QAction* action : FSwitches) menu.addAction(action);
  for (const auto& addEntries : FExtraEntries) addEntries(menu);
}

void TChartMenu::AddMenuEntries(std::function<void(QMenu&)> addEntries) {
  FExtraEntries.push_back(std::move(addEntries));
}

void TChartMenu::PopUp(QPoint global) {
  // popup() returns at once, so the menu has to live on the heap; WA_DeleteOnClose frees it.
  auto* menu = new QMenu(&FChart);
  menu->setObjectName(QStringLiteral("ChartContextMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  FillMenu(*menu);
  // The hand pointer belongs to the chart, not to the menu over it.
  FTarget.PointerLeftChart();
  menu->popup(global);
}

void TChartMenu::SetSaveDialog(SaveDialog dialog) {
  FSaveDialog = std::move(dialog);
}

void TChartMenu::AskPath(const QString& caption, const QString& fileName, const QString& filters,
                         std::function<void(const QString&, const QString&)> save) {
  // The dialog may answer after this method has returned, so `save` is captured by value.
  FSaveDialog(caption, QDir(FFolder).filePath(fileName), filters,
              [this, save](const QString& path, const QString& filter) {
                if (path.isEmpty()) return;
                // Remembered before saving, so the next suggestion uses this folder even if the
                // save fails: after /tmp/a.csv the notes entry suggests /tmp/quendra.mid.
                FFolder = QFileInfo(path).absolutePath();
                save(path, filter);
              });
}

// An empty `failure` means success and kExportCancelled a stopped export; neither opens a box.
void TChartMenu::Report(const QString& path, const QString& failure) {
  if (failure.isEmpty() || failure == kExportCancelled) return;
  // Both arguments go in one arg() call, so a path that contains %2 is not taken for a
  // placeholder.
  FTarget.ShowErrorBox(
      tr("Non se puido gardar %1: %2").arg(QDir::toNativeSeparators(path), failure));
}

QImage TChartMenu::PictureWithLegend() {
  return WithLegend(FTarget.ChartPicture(), FTarget.PictureLegend());
}

void TChartMenu::SaveImageTo(const QString& path, const QString& selectedFilter) {
  // The file name's extension decides; a name without one follows the chosen filter.
  const QString suffix = QFileInfo(path).suffix().toLower();
  // So foto.PNG is PNG under either filter, while foto or foto.v2 becomes SVG if the SVG filter
  // was chosen and PNG otherwise, also when the filter is empty.
  const bool svg = suffix == QLatin1String("svg") ||
                   (suffix != QLatin1String("png") &&
                    selectedFilter.contains(QLatin1String("*.svg"), Qt::CaseInsensitive));
  if (!svg) {
    Report(path, SaveChartPng(path, PictureWithLegend()));
    return;
  }
  // The entries point at the orbit lists instead of copying them, so the lists must stay alive
  // until Run returns.
  const std::vector<TChartOrbit> orbits = FTarget.ShownOrbits();
  const std::optional<std::int32_t> marked = FTarget.MarkedStep();
  const TChartLegend legend = FTarget.PictureLegend();
  Report(path, FSaving->Run(tr("Gardando a imaxe..."), [&](const TLongSave::Progress& progress) {
    return SaveChartSvg(path, FChart, orbits, marked, &legend, progress);
  }));
}

void TChartMenu::SaveValuesTo(const QString& path) {
  // All three pointers are dereferenced without a test, so none may be null.
  const TPerOrbit<const TFloatPointlist*> lists = FTarget.OrbitLists();
  Report(path, FSaving->Run(tr("Gardando os valores..."), [&](const TLongSave::Progress& progress) {
    return SaveOrbitCsv(path, *lists[0], *lists[1], *lists[2], progress);
  }));
}

void TChartMenu::SaveNotesTo(const QString& path) {
  // The same file as the command line's notes: one tick per millisecond, written atomically, in
  // time linear in the run's length.
  const TMidiRecord& record = FTarget.RunMessages();
  const std::string name = QFile::encodeName(path).toStdString();
  Report(path, FSaving->Run(tr("Gardando as notas..."), [&](const TLongSave::Progress& progress) {
    // The MIDI writer has its own cancel mark; it is turned into kExportCancelled, which Report
    // passes over in silence.
    const std::string failure = WriteMidiRecord(name, record, progress);
    return failure == kMidiWriteCancelled ? kExportCancelled
                                          : QString::fromLocal8Bit(failure.c_str());
  }));
}

QString TChartMenu::NotesCaption() const {
  const TMidiRecord& record = FTarget.RunMessages();
  // With messages dropped, a last kept message at 12345 ms is shown as 12.3 s, with the locale's
  // decimal sign.
  if (record.Dropped() == 0) return tr("Gardar notas como MIDI");
  // The record kept the run's beginning whole: its last message says how far it reaches.
  return tr("Gardar notas como MIDI: só os primeiros %1 s, non coube máis")
      .arg(FTarget.NumberLocale().toString(record.LastTimeMs() / 1000.0, 'f', 1));
}
