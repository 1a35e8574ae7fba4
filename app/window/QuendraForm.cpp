#include "QuendraForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcutEvent>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <new>

#include "ChartDescription.h"
#include "EngineText.h"
#include "Explorer.h"
#include "HelpText.h"
#include "LanguageMenu.h"
#include "MilliClock.h"
#include "OrbitMarkSample.h"
#include "OrbitMarksView.h"
#include "OrbitReadout.h"
#include "Orbits.h"
#include "PartingMarkerView.h"
#include "PrecisionShadowView.h"
#include "Presentation.h"
#include "ResetTicksView.h"
#include "RunDefaults.h"
#include "RunInputs.h"
#include "SeparationWindow.h"

namespace {

constexpr int kOuterWidth = 630;
constexpr int kOuterHeight = 453;
constexpr int kChartHeight = 200;
constexpr int kHelpHeight = 121;

QFont ArialPixels(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void SetColours(QWidget* widget, const QColor& background, const QColor& text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, text);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// A button's access key only animates a click: the button shows pressed and clicks 100 ms later,
// from a timer. Inside a run that timer fires in the message processing of a later step, so one
// more step would be computed, played and drawn. With this filter the key clicks at once, in the
// message processing that met it, as the mouse does.
class TClickAtOnce : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Shortcut) return false;
    auto* const button = qobject_cast<QAbstractButton*>(watched);
    // An access key that several controls share only moves the focus; Qt handles that.
    if (button == nullptr || static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
    button->click();
    return true;
  }
};

}  // namespace

TForm1::TForm1(const QLocale& numberLocale, QWidget* parent)
    : QWidget(parent), FNumberLocale(numberLocale), FClock([] { return timeGetTime(); }) {
  setObjectName(QStringLiteral("Form1"));
  move(297, 174);
  resize(kOuterWidth, kOuterHeight);
  FFittedSize = size();
  // clBtnFace behind the controls, text in clWindowText.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);
  setAutoFillBackground(true);
  setFont(ArialPixels(13));

  CreateControls();
  RememberLowerPlaces();
  SetTabOrder();
  FormCreate();
  CreateRunFollowers();
  InstallExplorerShortcut();
  InstallSeparationShortcut();
  FClassroom = new TClassroom(*this, this);
  InstallPresentation();
  // With thick lines on, a shape along each orbit tells it apart without its colour.
  auto* const marks = new TOrbitMarksView(
      *Chart, [this] { return OrbitLists(); },
      [this] {
        TOrbitMask on{};
        for (int i = 0; i < kOrbits; ++i) on[i] = OrbitOn(i);
        return on;
      });
  marks->setVisible(FClassroom->MarksOrbits());
  connect(FClassroom->ThickLinesAction, &QAction::toggled, marks, &QWidget::setVisible);
  // ... and the legend beside the starting values shows each orbit's shape.
  const std::array<QLabel*, kOrbits> legend = {Label1, Label2, Label3};
  for (int i = 0; i < kOrbits; ++i) {
    auto* const sample = new TOrbitMarkSample(*legend[i], i);
    sample->setVisible(FClassroom->MarksOrbits());
    connect(FClassroom->ThickLinesAction, &QAction::toggled, sample, &QWidget::setVisible);
  }
  // "Idioma", the menu's last entry.
  auto* const languages = new TLanguageMenu(*this);
  FChartMenu->AddMenuEntries([languages](QMenu& menu) {
    menu.addSeparator();
    languages->AddTo(menu);
  });
  Retranslate();
}

void TForm1::Retranslate() {
  setWindowTitle(tr("Tirnavel. (versión de Quendra para calquera función, Orsevin)"));
  StaticText1->setText(HelpText());
  Label1->setText(tr(" 1º x_0 "));
  Label2->setText(tr(" 2º x_0 "));
  Label3->setText(tr(" 3º x_0 "));
  Label6->setText(tr("Duración do son (ms): "));
  Label5->setText(tr(" Número de Iteracións: "));
  Label7->setText(tr("Intervalo do son(semitons): "));
  Button1->setText(tr("Adiante!"));
  Button2->setText(tr("Para!"));
  Button3->setText(tr("&Saír"));  // Alt+S
  NameControls();
  FChartMenu->PartingAction->setText(tr("Marcar onde se separan as notas"));
  FChartMenu->ThreeVoicesAction->setText(tr("Tres voces"));
  FChartMenu->PrecisionShadowAction->setText(tr("Sombra de precisión"));
  FMarkResetsAction->setText(tr("Marcar os reinicios"));
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

void TForm1::CreateRunFollowers() {
  FChartMenu = new TChartMenu(*this, *Chart, *this);
  FReadout = new TOrbitReadoutTip(
      *Chart, [this] { return OrbitLists(); }, FNumberLocale, this);
  FMarkerView = new TPartingMarkerView(*Chart, FRecorder.Marker());

  FChartMenu->PartingAction = FChartMenu->AddSwitch(QStringLiteral("chart/markParting"),
                                                    [this](bool on) { FMarkerView->SetShown(on); });
  FChartMenu->ThreeVoicesAction = FChartMenu->AddSwitch(
      QStringLiteral("sound/threeVoices"), [this](bool on) { FVoices.SetThreeVoices(on); });
  // The stored states, taken over without sending or showing anything.
  FMarkerView->SetShown(FChartMenu->PartingAction->isChecked());
  FVoices = TVoices(FChartMenu->ThreeVoicesAction->isChecked());

  FShadowView = new TPrecisionShadowView(*Chart, ShadowInputs());
  FChartMenu->PrecisionShadowAction = FChartMenu->AddSwitch(
      QStringLiteral("chart/precisionShadow"), [this](bool on) { FShadowView->SetOn(on); });
  FShadowView->SetOn(FChartMenu->PrecisionShadowAction->isChecked());

  // The recorder first: it begins the note log before the voices send their set-up, and finds the
  // parting step before the marker shows it.
  FObservers.Add(FRecorder);
  FObservers.Add(FVoices);
  FObservers.Add(*FMarkerView);
  FObservers.Add(*FShadowView);
  FObservers.Add(*new TChartDescription(*Chart, FNumberLocale));
}

TShadowInputs TForm1::ShadowInputs() {
  TShadowInputs in;
  in.formula = [this]() -> const TTBaum& { return TermEdit1->Formula(); };
  in.startText = [this](int orbit) {
    const std::array<QLineEdit*, kOrbits> edits = {Edit1, Edit2, Edit3};
    return edits[static_cast<std::size_t>(orbit)]->text();
  };
  // The explorer's value as typed; a slider's value shows in the same edit rounded, and a text
  // that does not spell the letter's double is not used (the double is).
  in.typedParams = [this] {
    std::vector<TTypedParam> typed;
    if (FExplorer != nullptr && FExplorer->Letter() != '\0') {
      typed.push_back(
          {FExplorer->Letter(), FExplorer->ValueEdit()->text().trimmed().toStdString()});
    }
    return typed;
  };
  in.orbitOn = [this](int orbit) { return OrbitOn(orbit); };
  return in;
}

TForm1::~TForm1() {
  // The separation window and the reset ticks look at the follower, which goes with this body.
  delete FSeparationWindow;
  FSeparationWindow = nullptr;
  delete FResetTicks;
  FResetTicks = nullptr;
  if (FSeparationObserver) FObservers.Remove(*FSeparationObserver);
  if (FExplorerObserver) FObservers.Remove(*FExplorerObserver);
  // Before the lists go: the readout, the classroom's extras and the menu look at the window.
  delete FReadout;
  FReadout = nullptr;
  delete FClassroom;
  FClassroom = nullptr;
  delete FChartMenu;
  FChartMenu = nullptr;
  // The marker view dies with the chart; it must no longer be told of runs.
  if (FMarkerView != nullptr) FObservers.Remove(*FMarkerView);
  if (FShadowView != nullptr) FObservers.Remove(*FShadowView);
  // The chart dies with the window after this body; it must no longer call back into it.
  if (Chart != nullptr) {
    Chart->OnMouseEnter = nullptr;
    Chart->OnMouseLeave = nullptr;
    Chart->OnMouseDown = nullptr;
    Chart->OnMouseMove = nullptr;
    Chart->OnResize = nullptr;
    Chart->OnMouseWheel = nullptr;
    Chart->OnDoubleClick = nullptr;
  }
  if (FHandCursor) QGuiApplication::restoreOverrideCursor();
  FormDestroy();
}

void TForm1::CreateControls() {
  auto place = [](QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
  };

  StaticText1 = new QLabel(this);
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  place(StaticText1, 0, 0, 622, kHelpHeight);
  StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StaticText1->setLineWidth(1);
  StaticText1->setWordWrap(true);
  StaticText1->setTextFormat(Qt::PlainText);
  StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetColours(StaticText1, palette().color(QPalette::ToolTipBase), clGreen);

  TermEdit1 = new TTermEdit(this);
  TermEdit1->setObjectName(QStringLiteral("TermEdit1"));
  place(TermEdit1, 376, -8, 233, 32);
  TermEdit1->setFont(ArialPixels(21));
  // The stored text arrives while the control is loading, so it is compiled at its first check.
  TermEdit1->SetLoading(true);
  TermEdit1->setText(QString::fromUtf8(kDefaultFormula));
  TermEdit1->SetLoading(false);

  auto makeCheckBox = [&](const char* name, int top, bool checked) {
    auto* box = new QCheckBox(this);
    box->setObjectName(QLatin1String(name));
    place(box, 32, top, 20, 17);
    box->setChecked(checked);
    return box;
  };
  CheckBox1 = makeCheckBox("CheckBox1", 329, kDefaultOrbitsOn[0]);
  CheckBox2 = makeCheckBox("CheckBox2", 353, kDefaultOrbitsOn[1]);
  CheckBox3 = makeCheckBox("CheckBox3", 377, kDefaultOrbitsOn[2]);

  // The controls' texts are set by Retranslate.
  auto makeLabel = [&](const char* name, int left, int top, int width, int height) {
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    place(label, left, top, width, height);
    return label;
  };
  // The legend: each label in its orbit's pen colour.
  Label1 = makeLabel("Label1", 56, 329, 45, 16);
  Label2 = makeLabel("Label2", 56, 353, 45, 16);
  Label3 = makeLabel("Label3", 56, 377, 45, 16);
  QLabel* const legend[kOrbits] = {Label1, Label2, Label3};
  for (int i = 0; i < kOrbits; ++i) SetColours(legend[i], OrbitColour(i), clWhite);

  auto makeEdit = [&](const char* name, const QString& text, int left, int top) {
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QLatin1String(name));
    place(edit, left, top, 80, 24);
    return edit;
  };
  // The stored starting values are written with the user's decimal separator, or they would not
  // convert back where the separator is a point.
  const std::array<QString, kOrbits> starts = DefaultStartingValues(FNumberLocale);
  Edit1 = makeEdit("Edit1", starts[0], 112, 329);
  Edit2 = makeEdit("Edit2", starts[1], 112, 353);
  Edit3 = makeEdit("Edit3", starts[2], 112, 377);

  Label6 = makeLabel("Label6", 232, 337, 132, 16);
  Edit6 = makeEdit("Edit6", QString::number(kDefaultNoteLength), 384, 337);
  Label5 = makeLabel("Label5", 200, 361, 135, 16);
  Edit5 = makeEdit("Edit5", QString::number(kDefaultSteps), 232, 377);
  Label7 = makeLabel("Label7", 344, 361, 159, 16);
  Edit7 = makeEdit("Edit7", QString::number(kDefaultRange), 384, 377);

  auto makeButton = [&](const char* name, int top, bool bold) {
    auto* button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    place(button, 512, top, 75, 25);
    if (bold) button->setFont(ArialPixels(13, true));
    return button;
  };
  Button1 = makeButton("Button1", 329, true);
  Button2 = makeButton("Button2", 361, true);
  Button3 = makeButton("Button3", 392, false);
  Button3->installEventFilter(new TClickAtOnce(Button3));
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TForm1::RememberLowerPlaces() {
  // Every control below the help text, at its stored place.
  for (QWidget* control : std::initializer_list<QWidget*>{
           CheckBox1, CheckBox2, CheckBox3, Label1, Label2, Label3, Edit1, Edit2, Edit3, Label6,
           Edit6, Label5, Edit5, Label7, Edit7, Button1, Button2, Button3})
    FLowerPlaces.emplace_back(control, control->geometry());
}

void TForm1::SetTabOrder() {
  // The help text takes no focus, so it has no place in the chain.
  QWidget* const order[] = {Edit1,   Edit2,     Edit3,     Edit5,     Edit6,     Edit7,  Button1,
                            Button2, CheckBox1, CheckBox2, CheckBox3, TermEdit1, Button3};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  StaticText1->setFocusPolicy(Qt::NoFocus);
}

void TForm1::NameControls() {
  // For a screen reader: each control by its label's words, and what it is for where the label
  // alone does not say. The buttons and the help text speak their own text. Named again with
  // each change of language, after the labels.
  const std::array<QLabel*, kOrbits> legend = {Label1, Label2, Label3};
  const std::array<QLineEdit*, kOrbits> starts = {Edit1, Edit2, Edit3};
  const std::array<QCheckBox*, kOrbits> switches = {CheckBox1, CheckBox2, CheckBox3};
  const QString colours[kOrbits] = {tr("azul mariño"), tr("granate"), tr("verde azulado")};
  for (int i = 0; i < kOrbits; ++i) {
    const QString label = legend[i]->text().trimmed();
    starts[i]->setAccessibleName(label);
    starts[i]->setAccessibleDescription(tr("Valor inicial da órbita %1").arg(i + 1));
    switches[i]->setAccessibleName(tr("Órbita %1 (%2)").arg(i + 1).arg(colours[i]));
    switches[i]->setAccessibleDescription(tr("Acende ou apaga a órbita %1").arg(i + 1));
    legend[i]->setAccessibleName(label);
  }
  const std::pair<QLabel*, QLineEdit*> labelled[] = {
      {Label5, Edit5}, {Label6, Edit6}, {Label7, Edit7}};
  for (const auto& [label, edit] : labelled) {
    // Without the blanks and the colon around the label's words.
    QString name = label->text().trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    edit->setAccessibleName(name);
    label->setBuddy(edit);
  }
  TermEdit1->setAccessibleName(tr("Fórmula f(x)"));
  TermEdit1->setAccessibleDescription(tr("A función que se itera, en x; por exemplo 3,83*x*(1-x)"));
  Chart->setAccessibleName(tr("Gráfico das órbitas"));
}

void TForm1::FormCreate() {
  Chart = new TMathImage(this);
  Chart->setObjectName(QStringLiteral("Chart"));
  LayoutTopAligned();
  // Created last, the chart would cover the formula edit that overlaps its top right corner.
  TermEdit1->raise();

  Chart->Brush().setColor(clWhite);
  Chart->FontColor() = kAxesGrey;
  // The chart's own font keeps the platform's default size of 8 points, not the window's 13 pixels
  // that a child widget inherits.
  QFont& font = Chart->Font();
  font.setFamily(QStringLiteral("Arial"));
  font.setBold(true);
  font.setItalic(true);
  font.setPointSize(8);

  WireChartEvents();

  Points1 = std::make_unique<TFloatPointlist>();
  Points2 = std::make_unique<TFloatPointlist>();
  Points3 = std::make_unique<TFloatPointlist>();
}

void TForm1::WireChartEvents() {
  Chart->OnMouseEnter = [this](TMathImage* sender) { ChartMouseEnter(sender); };
  Chart->OnMouseLeave = [this](TMathImage* sender) { ChartMouseLeave(sender); };
  Chart->OnMouseDown = [this](TMathImage* sender, Qt::MouseButton button, TShiftState shift, int x,
                              int y) { ChartMouseDown(sender, button, shift, x, y); };
  Chart->OnMouseMove = [this](TMathImage* sender, TShiftState shift, int x, int y) {
    ChartMouseMove(sender, shift, x, y);
  };
  Chart->OnResize = [this](TMathImage* sender) { ChartResize(sender); };
}

void TForm1::FormDestroy() {
  Points1.reset();
  Points2.reset();
  Points3.reset();
}

int TForm1::GrownHeight() const {
  // The first client height is the outer 453 less the frame's; what the user adds beyond it.
  const int firstHeight = kOuterHeight - FFittedFrame.top() - FFittedFrame.bottom();
  return std::max(0, height() - firstHeight);
}

void TForm1::LayoutTopAligned() {
  if (FPresenting) {
    FPresentation->FitWindow();
    return;
  }
  // Top-aligned controls stack in creation order: the chart first, the help text below it. A
  // window made taller than its first size gives the chart three quarters of the height it gains,
  // the help text the rest, and the settings and buttons below them move down by all of it.
  const int grown = GrownHeight();
  const int chartHeight = kChartHeight + grown * 3 / 4;
  int top = 0;
  if (Chart != nullptr) {
    Chart->setGeometry(0, 0, width(), chartHeight);
    top = chartHeight;
  }
  StaticText1->setGeometry(0, top, width(), kHelpHeight + grown - grown * 3 / 4);
  for (const auto& [control, place] : FLowerPlaces)
    control->setGeometry(place.translated(0, grown));
}

void TForm1::FormResize() {
  StaticText1->repaint();
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutTopAligned();
  FormResize();
  FitOuterSize();
}

void TForm1::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A window manager that frames the window after it was first shown moves the client into its
  // frame: the first chance to see the frame.
  FitOuterSize();
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitOuterSize();
  // Some platforms know the frame only once the window is mapped.
  QTimer::singleShot(0, this, [this] { FitOuterSize(); });
}

void TForm1::FitOuterSize() {
  // 630 x 453 is the outer size, frame included; where there is no frame the client gets it all.
  // When the frame appears or changes, the client gives up what the frame takes, so the outer
  // size stays what it was (the stored one, or the one the user made it).
  const QWindow* const handle = windowHandle();
  if (handle == nullptr) return;
  // A maximized or full-screen window's size is the manager's; its frame may differ meanwhile
  // and is back to the fitted one when the window is restored.
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  if (FPresenting) return;  // the screen's size, not the user's
  const QMargins frame = handle->frameMargins();
  if (FLeavingFullScreen) {
    // Back from the presentation: the manager frames the window again in its own time; once it
    // has, the window takes back the client size it had.
    if (frame != FFittedFrame) return;
    FLeavingFullScreen = false;
    if (size() != FFittedSize) resize(FFittedSize);
    return;
  }
  if (frame == FFittedFrame) {
    FFittedSize = size();  // the user's own resizing
    return;
  }
  const QMargins before = FFittedFrame;
  FFittedFrame = frame;
  if (size() != FFittedSize) {
    // The manager changed the size together with the frame (as when it maximizes or restores
    // before it has told its new state): that size is its own.
    FFittedSize = size();
    return;
  }
  const int grownWidth = frame.left() + frame.right() - before.left() - before.right();
  const int grownHeight = frame.top() + frame.bottom() - before.top() - before.bottom();
  FFittedSize = QSize(width() - grownWidth, height() - grownHeight);
  resize(FFittedSize);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (FRunDepth > 0) {
    // Met inside a run: remembered, and acted on once the outermost run has returned.
    FQuitRequested = true;
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void TForm1::Button1Click() {
  // A run would replace the lists or the notes a long save is writing.
  if (FChartMenu != nullptr && FChartMenu->Saving().Busy()) return;
  FStopRequested = false;
  const TRunInputsResult read = ConvertRunInputs(
      FNumberLocale,
      {Edit1->text(), Edit2->text(), Edit3->text(), Edit5->text(), Edit6->text(), Edit7->text()});
  if (!read.inputs) {
    ShowErrorBox(read.error);
    return;
  }
  if (FRunDepth == 0) FFormulaRejected = false;
  ++FRunDepth;
  // Whatever fails ends only this run; the window and any outer run go on.
  try {
    RunIterations(*this, *read.inputs);
  } catch (const std::bad_alloc&) {
    ReleaseChartUpdates();
    ShowErrorBox(tr("Out of memory"));
  } catch (const std::exception& error) {
    ReleaseChartUpdates();
    ShowErrorBox(ReasonText(error.what()));
  }
  ReleaseChartUpdates();
  --FRunDepth;
  if (FRunDepth == 0 && FQuitRequested) {
    FQuitRequested = false;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  }
}

void TForm1::Button2Click() {
  FStopRequested = true;
}

void TForm1::Button3Click() {
  // A long save is stopped first, so that it removes what it wrote; the end follows at once.
  if (FChartMenu != nullptr && FChartMenu->Saving().StopThen([this] { Button3Click(); })) return;
  // exit() skips this window's destructor: the explorer's sweep threads would go on computing and
  // posting to objects while the statics die, so they are stopped and joined first.
  delete FExplorer;
  FExplorer = nullptr;
  // The end-of-program work of the modules (the MIDI device's close) still runs.
  std::exit(0);
}

void TForm1::SetErrorBox(ErrorBox box) {
  FErrorBox = std::move(box);
}

void TForm1::ShowErrorBox(const QString& message) {
  QString text = message;
  if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
  const QString caption = QGuiApplication::applicationDisplayName();
  if (FErrorBox) {
    FErrorBox(caption, text);
  } else {
    QMessageBox::critical(this, caption, text);
  }
}

void TForm1::SetFormulaErrorDialog(TTermEdit::ErrorDialog dialog, TTermEdit::Beep beep) {
  TermEdit1->SetErrorDialog(std::move(dialog));
  TermEdit1->SetBeep(std::move(beep));
}

void TForm1::SetClock(MilliClock clock) {
  FClock = clock ? std::move(clock) : MilliClock([] { return timeGetTime(); });
}

void TForm1::PaceChartUpdates(bool fastSteps) {
  if (!fastSteps) {
    ReleaseChartUpdates();
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  double hertz = screen() != nullptr ? screen()->refreshRate() : 60.0;
  if (!(hertz >= 1.0)) hertz = 60.0;
  const auto frame = std::chrono::duration<double>(1.0 / hertz);
  if (now - FChartShownAt >= frame) {
    ReleaseChartUpdates();
    FChartShownAt = now;
  } else if (!FChartHeld) {
    // The chart ignores update requests while its updates are off; turning them on again asks for
    // one repaint of everything drawn meanwhile.
    Chart->setUpdatesEnabled(false);
    FChartHeld = true;
  }
}

void TForm1::ReleaseChartUpdates() {
  if (!FChartHeld) return;
  FChartHeld = false;
  Chart->setUpdatesEnabled(true);
}

QCheckBox& TForm1::OrbitSwitch(int i) const {
  QCheckBox* const switches[kOrbits] = {CheckBox1, CheckBox2, CheckBox3};
  return *switches[i];
}

TFloatPointlist& TForm1::OrbitPoints(int i) {
  TFloatPointlist* const lists[kOrbits] = {Points1.get(), Points2.get(), Points3.get()};
  return *lists[i];
}

TPerOrbit<const TFloatPointlist*> TForm1::OrbitLists() const {
  return {Points1.get(), Points2.get(), Points3.get()};
}

QString TForm1::FormulaText() const {
  return TermEdit1->text();
}

double TForm1::Evaluate(double x) {
  // A formula that does not compile ends every run in progress: they all evaluate the same one,
  // and each further evaluation would show its dialog again.
  if (FFormulaRejected) throw TFormulaRejected{};
  const double value = TermEdit1->Evaluate(x);
  // The edit has shown its dialog for it by now (an empty text it never reports, and it ends
  // nothing).
  if (TermEdit1->Formula().Status() == TTBaum::SyntaxError && !TermEdit1->text().isEmpty()) {
    FFormulaRejected = true;
    throw TFormulaRejected{};
  }
  return value;
}

QString TForm1::OrbitName(int orbit) const {
  const QLabel* const labels[kOrbits] = {Label1, Label2, Label3};
  return labels[orbit]->text();
}

bool TForm1::OrbitOn(int orbit) const {
  return OrbitSwitch(orbit).isChecked();
}

void TForm1::NewOrbitLists() {
  // The old lists go only once all three new ones exist, so no field is ever left without one.
  auto points1 = std::make_unique<TFloatPointlist>();
  auto points2 = std::make_unique<TFloatPointlist>();
  auto points3 = std::make_unique<TFloatPointlist>();
  Points1 = std::move(points1);
  Points2 = std::move(points2);
  Points3 = std::move(points3);
}

QImage TForm1::ChartPicture() {
  // A quick run holds the chart's repaints back to the screen's rate; the picture shows them all.
  ReleaseChartUpdates();
  return Chart->grab().toImage();
}

std::vector<TChartOrbit> TForm1::ShownOrbits() {
  std::vector<TChartOrbit> orbits;
  for (int i = 0; i < kOrbits; ++i) {
    if (OrbitOn(i))
      orbits.push_back({&OrbitPoints(i), OrbitColour(i), OrbitPen(i).widthF(), DashOverEarlier(),
                        FClassroom->MarksOrbits() ? i : -1});
  }
  return orbits;
}

TChartLegend TForm1::PictureLegend() {
  return FClassroom->LegendOfChart();
}

const QPen& TForm1::OrbitPen(int orbit) const {
  return FClassroom->OrbitPen(orbit);
}

bool TForm1::DashOverEarlier() const {
  return FClassroom->DashOverEarlier();
}

const TMidiRecord& TForm1::RunMessages() const {
  return FRecorder.NoteLog().Kept();
}
