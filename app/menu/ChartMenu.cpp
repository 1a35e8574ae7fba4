/*
 * Builds the chart's context menu and carries out its saves. A right click arrives as
 * customContextMenuRequested and the menu key through eventFilter; both end in PopUp, which fills
 * a fresh menu from lasting actions, the switches and the registered callbacks. The save methods
 * take what they write from FTarget or the chart, run the writer through the one shared FSaving,
 * and give the resulting text to Report.
 */
#include "ChartMenu.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QKeyEvent>
#include <QSettings>

#include "ChartLegend.h"
#include "ChartMarkersView.h"
#include "Language.h"
#include "MathImage.h"
#include "MenuKeys.h"
#include "MidiFile.h"
#include "OrbitExport.h"
#include "Orbits.h"

namespace {

QSettings UserSettings() {
  return QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra"));
}

}  // namespace

TChartMenu::TChartMenu(QWidget& window, TMathImage& chart, TChartMenuTarget& target)
    : QObject(&window), FChart(chart), FTarget(target) {
  setObjectName(QStringLiteral("ChartMenu"));
  FSaving = new TLongSave(&window);
  FExports = new TExportActions(
      window,
      {QStringLiteral("quendra"), [this] { return PictureWithLegend(); },
       [this](const QString& path, const QString& filter) { SaveImageTo(path, filter); },
       [this](const QString& path, const QString&) { SaveValuesTo(path); }},
      *FSaving, this);
  CopyImageAction = FExports->CopyImageAction;
  SaveImageAction = FExports->SaveImageAction;
  SaveValuesAction = FExports->SaveValuesAction;
  SaveNotesAction = new QAction(this);
  // NotesCaption is asked at each trigger, so the dialog's title tells how much of the current
  // record was kept.
  connect(SaveNotesAction, &QAction::triggered, this, [this] {
    FExports->AskPath(NotesCaption(), QStringLiteral("quendra.mid"), tr("MIDI (*.mid *.midi)"),
                      [this](const QString& path, const QString&) { SaveNotesTo(path); });
  });
  // BusyChanged(true) disables the action, so a notes save can't be started from it while another
  // save runs.
  connect(FSaving, &TLongSave::BusyChanged, SaveNotesAction, &QAction::setDisabled);

  // The chart's right button: the press (or the platform's menu key) pops the menu up. Panning
  // stays with the left button.
  FChart.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&FChart, &QWidget::customContextMenuRequested, this,
          [this](QPoint pos) { PopUp(FChart.mapToGlobal(pos)); });
  FChart.setFocusPolicy(Qt::ClickFocus);
  FChart.installEventFilter(this);
  Retranslate();
  FollowLanguage(window, *this, [this] { Retranslate(); });
}

void TChartMenu::Retranslate() {
  SaveNotesAction->setText(tr("Gardar notas como MIDI..."));
}

bool TChartMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &FChart) return false;
  // The menu key's event carries the pointer's place, which may be far from the chart.
  const bool fromKeyboard =
      (event->type() == QEvent::ContextMenu &&
       static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) ||
      (event->type() == QEvent::KeyPress && IsMenuKey(*static_cast<QKeyEvent*>(event)));
  // False lets a mouse-made context menu event go on to the chart, which turns it into
  // customContextMenuRequested; true for the keyboard stops that path, so the menu opens once.
  if (!fromKeyboard) return false;
  PopUpFromKeyboard();
  return true;
}

void TChartMenu::PopUpFromKeyboard() {
  // Just inside the chart's top left corner; the first entry is made active so that Enter works at
  // once.
  QMenu* const menu = PopUp(FChart.mapToGlobal(QPoint(8, 8)));
  if (!menu->actions().isEmpty()) menu->setActiveAction(menu->actions().first());
}

// The key must differ per switch, as it names the stored value; an absent one counts as off.
// `toggled` runs on later changes only, so the caller has to apply a restored "on" from the
// returned action.
QAction* TChartMenu::AddSwitch(const QString& key, std::function<void(bool)> toggled) {
  auto* action = new QAction(this);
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
  FExports->FillMenu(menu);
  menu.addAction(SaveNotesAction);
  if (!FSwitches.empty()) menu.addSeparator();
  for (QAction* action : FSwitches) menu.addAction(action);
  // Run at every opening, after the fixed entries, so a callback can add entries that fit the
  // moment.
  for (const auto& addEntries : FExtraEntries) addEntries(menu);
}

void TChartMenu::AddMenuEntries(std::function<void(QMenu&)> addEntries) {
  FExtraEntries.push_back(std::move(addEntries));
}

QMenu* TChartMenu::PopUp(QPoint global) {
  // popup() returns while the menu is still open, so the menu lives on the heap and deletes itself
  // when closed. SaveNotesAction and the switches survive it, being children of this object.
  auto* menu = new QMenu(&FChart);
  menu->setObjectName(QStringLiteral("ChartContextMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  FillMenu(*menu);
  // The hand pointer belongs to the chart, not to the menu over it.
  FTarget.PointerLeftChart();
  menu->popup(global);
  return menu;
}

void TChartMenu::SetSaveDialog(SaveDialog dialog) {
  FExports->SetSaveDialog(std::move(dialog));
}

void TChartMenu::Report(const QString& path, const QString& failure) {
  // An empty text means success, and a cancelled save is the user's own choice: neither gets an
  // error box.
  if (failure.isEmpty() || failure == kSaveCancelled) return;
  FTarget.ShowErrorBox(TExportActions::FailureText(path, failure));
}

QImage TChartMenu::PictureWithLegend() {
  return WithLegend(FTarget.ChartPicture(), FTarget.PictureLegend());
}

void TChartMenu::SaveImageTo(const QString& path, const QString& selectedFilter) {
  if (!ChoosesSvg(path, selectedFilter)) {
    // Drawn before Run, so the writer gets a finished image and needs nothing from the chart.
    const QImage picture = PictureWithLegend();
    Report(path, FSaving->Run(tr("Gardando a imaxe..."), [&](const TLongSave::Progress&) {
      return SaveChartPng(path, picture);
    }));
    return;
  }
  const std::vector<TChartOrbit> orbits = FTarget.ShownOrbits();
  const std::vector<TPlotMarker> marked = TChartMarkersView::Of(FChart).Markers();
  const TChartLegend legend = FTarget.PictureLegend();
  Report(path, FSaving->Run(tr("Gardando a imaxe..."), [&](const TLongSave::Progress& progress) {
    return SaveChartSvg(path, FChart, orbits, marked, &legend, progress);
  }));
}

void TChartMenu::SaveValuesTo(const QString& path) {
  // Pointers, not copies: the lists must stay in place until Run returns.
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
    const std::string failure = WriteMidiRecord(name, record, progress);
    // The writer's own cancel text becomes kSaveCancelled, which Report passes over; an empty text
    // stays empty and so still means success.
    return failure == kMidiWriteCancelled ? kSaveCancelled
                                          : QString::fromLocal8Bit(failure.c_str());
  }));
}

QString TChartMenu::NotesCaption() const {
  // With messages dropped and the last one kept at 83400 ms, the caption says 83.4 with the
  // locale's decimal sign.
  const TMidiRecord& record = FTarget.RunMessages();
  if (record.Dropped() == 0) return tr("Gardar notas como MIDI");
  // The record kept the run's beginning whole: its last message says how far it reaches.
  return tr("Gardar notas como MIDI: só os primeiros %1 s, non coube máis")
      .arg(FTarget.NumberLocale().toString(record.LastTimeMs() / 1000.0, 'f', 1));
}
