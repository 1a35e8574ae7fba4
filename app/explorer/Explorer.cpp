#include "Explorer.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

#include "BoundedRange.h"
#include "ParamLetters.h"
#include "PlotFrame.h"
#include "Readout.h"
#include "RunDefaults.h"
#include "WindowPlacement.h"
#include "WindowShortcut.h"
#include "ZoomLimit.h"

namespace {

constexpr int kSliderSteps = 1000;
constexpr int kCobwebSteps = 40;     // steps of each staircase
constexpr int kCobwebSamples = 400;  // points of the graph of f
constexpr char kExample[] = "R*X*(1-X)";
// A pause in typing after which a formula that does not compile is said to be stale.
constexpr int kStaleNoteDelayMs = 400;

// A value picked with the mouse, to the precision one pixel stands for: 3.201, not 3.2013457.
double RoundToPixel(double value, double worldPerPixel) {
  if (!(worldPerPixel > 0) || !std::isfinite(worldPerPixel)) return value;
  const double unit = std::pow(10.0, std::floor(std::log10(worldPerPixel)));
  return std::round(value / unit) * unit;
}

}  // namespace

TExplorer::TExplorer(const TExplorerInputs& inputs, QWidget* parent)
    : QWidget(parent, Qt::Window), FIn(inputs) {
  Q_ASSERT(FIn.saving != nullptr);
  setObjectName(QStringLiteral("Explorer"));
  BuildControls();
  Retranslate();
  AttachPlotActions();
  resize(kWantedSize);

  connect(&FRunner, &TSweepRunner::ColumnsArrived, this,
          [this](const std::vector<TSweepColumn>& columns) {
            FBifurcation->AddColumns(columns);
            FLyapunov->AddColumns(columns);
          });
  connect(&FRunner, &TSweepRunner::SketchFinished, this, &TExplorer::SweepSketched);
  connect(&FRunner, &TSweepRunner::Finished, this, &TExplorer::SweepFinished);
  FStaleNoteDelay.setSingleShot(true);
  FStaleNoteDelay.setInterval(kStaleNoteDelayMs);
  connect(&FStaleNoteDelay, &QTimer::timeout, this, [this] { FStaleNote->setVisible(FStale); });
  connect(FIn.formula, &QLineEdit::textChanged, this, [this] { FormulaChanged(); });
  for (QLineEdit* start : FIn.starts)
    connect(start, &QLineEdit::textChanged, this, [this] { StartsChanged(); });
  FormulaChanged();
}

TExplorer::~TExplorer() = default;

void TExplorer::Retranslate() {
  setWindowTitle(tr("Quendra: explorador"));
  FLetterLabel->setText(tr("Parámetro:"));
  FFromLabel->setText(tr("Desde:"));
  FToLabel->setText(tr("ata:"));
  FSkipLabel->setText(tr("Omitir:"));
  FBackButton->setText(tr("Atrás"));
  FHint->setText(tr("A fórmula non ten ningún parámetro. Escriba unha letra (%1) no canto dun "
                    "número, por exemplo «%2» no canto de «%3».")
                     .arg(QString::fromStdString(SpacedParamLetters()), QLatin1String(kExample),
                          QString::fromUtf8(kDefaultFormula)
                              .replace(QLatin1Char(','), FIn.locale.decimalPoint())));
  FStaleNote->setText(tr("A fórmula non compila: os diagramas son os da última que compilou."));
  FPrecisionNote->setText(
      tr("Límite da precisión: o ordenador non distingue valores máis "
         "próximos; non se amplía máis."));
  FIterateBox->setToolTip(tr("A iterada que mostra a teia"));
  FStepButton->setText(tr("Paso"));
  FStepButton->setToolTip(tr("Debuxa a escaleira paso a paso (Alt+P)"));
  FTransientBox->setToolTip(tr("Pasos que se omiten antes da escaleira"));
  NameControls();
  ShowReadout();
  ShowEscapeNote();
}

void TExplorer::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

void TExplorer::ShowEscapeNote() {
  FBifurcation->SetNote(FEscapes ? tr("escapa") : QString());
}

void TExplorer::ShowReadout() {
  FReadout->setText(FLastReadout ? ReadoutText(*FLastReadout, FIn.locale) : QString());
}

void TExplorer::NameControls() {
  // For a screen reader: each control by its label's words (or its tooltip's), the plots by what
  // they show; the readout and the notes are labels and read as their text.
  FLetterBox->setAccessibleName(tr("Parámetro"));
  FSlider->setAccessibleName(tr("Valor do parámetro"));
  FValueEdit->setAccessibleName(tr("Valor do parámetro"));
  FFromEdit->setAccessibleName(tr("Desde"));
  FFromEdit->setAccessibleDescription(tr("Comezo do intervalo do parámetro"));
  FToEdit->setAccessibleName(tr("ata"));
  FToEdit->setAccessibleDescription(tr("Fin do intervalo do parámetro"));
  FBifurcation->setAccessibleName(tr("Diagrama de bifurcación"));
  FLyapunov->setAccessibleName(tr("Expoñente de Lyapunov"));
  FCobweb->setAccessibleName(tr("Diagrama de teia"));
  FIterateBox->setAccessibleName(FIterateBox->toolTip());
  FStepButton->setAccessibleDescription(FStepButton->toolTip());
  FTransientBox->setAccessibleName(tr("Omitir"));
  FTransientBox->setAccessibleDescription(FTransientBox->toolTip());
}

namespace {

// The slider's least width: a window's, and a panel's.
constexpr int kSliderWidth = 200;
constexpr int kNarrowSliderWidth = 100;
// The cobweb's least size in a window (the bifurcation diagram and λ keep their views' own), and
// the diagrams' in a panel.
constexpr int kCobwebSize = 240;
constexpr int kNarrowPlotWidth = 180;
constexpr int kNarrowDiagramHeight = 140;
constexpr int kNarrowLambdaHeight = 70;

}  // namespace

void TExplorer::SetNarrow(bool narrow) {
  FControlRows->removeItem(FRangeRow);
  FControlRows->addLayout(FRangeRow, narrow ? 1 : 0, narrow ? 0 : 1);
  FSlider->setMinimumWidth(narrow ? kNarrowSliderWidth : kSliderWidth);
  // The diagrams may be smaller too.
  FBifurcation->setMinimumSize(narrow ? QSize(kNarrowPlotWidth, kNarrowDiagramHeight)
                                      : TBifurcationView::kLeastSize);
  FLyapunov->setMinimumSize(narrow ? QSize(kNarrowPlotWidth, kNarrowLambdaHeight)
                                   : TLyapunovView::kLeastSize);
  FCobweb->setMinimumSize(narrow ? QSize(kNarrowPlotWidth, kNarrowDiagramHeight)
                                 : QSize(kCobwebSize, kCobwebSize));
  FControlRows->invalidate();
}

void TExplorer::BuildControls() {
  FLetterBox = new QComboBox(this);
  FLetterBox->setObjectName(QStringLiteral("LetterBox"));
  FSlider = new QSlider(Qt::Horizontal, this);
  FSlider->setRange(0, kSliderSteps);
  FSlider->setMinimumWidth(kSliderWidth);
  FValueEdit = new QLineEdit(this);
  FValueEdit->setObjectName(QStringLiteral("ValueEdit"));
  FValueEdit->setFixedWidth(100);
  FFromEdit = new QLineEdit(this);
  FFromEdit->setObjectName(QStringLiteral("FromEdit"));
  FFromEdit->setFixedWidth(70);
  FToEdit = new QLineEdit(this);
  FToEdit->setObjectName(QStringLiteral("ToEdit"));
  FToEdit->setFixedWidth(70);
  // The texts are set by Retranslate.
  FBackButton = new QPushButton(this);
  FBackButton->setEnabled(false);

  FHint = new QLabel(this);
  FHint->setWordWrap(true);
  FStaleNote = new QLabel(this);
  FStaleNote->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0)"));
  FStaleNote->hide();
  FPrecisionNote = new QLabel(this);
  FPrecisionNote->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0)"));
  FPrecisionNote->hide();
  FReadout = new QLabel(this);
  FReadout->setObjectName(QStringLiteral("Readout"));
  FReadout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A long message wraps inside its column instead of widening it.
  FReadout->setWordWrap(true);
  FReadout->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  QFont bigger = FReadout->font();
  bigger.setPointSizeF(bigger.pointSizeF() * 1.3);
  FReadout->setFont(bigger);

  FBifurcation = new TBifurcationView(this);
  FLyapunov = new TLyapunovView(this);
  FCobweb = new TCobwebView(FIn.colours, this);
  FCobweb->setMinimumSize(kCobwebSize, kCobwebSize);
  FIterateBox = new QComboBox(this);
  FIterateBox->setObjectName(QStringLiteral("IterateBox"));
  for (const char* name : {"f", "f²", "f³", "f⁴"}) FIterateBox->addItem(QString::fromUtf8(name));
  FStepButton = new QPushButton(this);
  FStepButton->setObjectName(QStringLiteral("StepButton"));
  FTransientBox = new QSpinBox(this);
  FTransientBox->setObjectName(QStringLiteral("TransientBox"));
  FTransientBox->setRange(0, 100000);

  auto* controls = new QHBoxLayout;
  FLetterLabel = new QLabel(this);
  controls->addWidget(FLetterLabel);
  controls->addWidget(FLetterBox);
  controls->addWidget(FSlider, 1);
  controls->addWidget(FValueEdit);
  controls->addSpacing(12);
  FRangeRow = new QHBoxLayout;
  FFromLabel = new QLabel(this);
  FRangeRow->addWidget(FFromLabel);
  FRangeRow->addWidget(FFromEdit);
  FToLabel = new QLabel(this);
  FRangeRow->addWidget(FToLabel);
  FRangeRow->addWidget(FToEdit);
  FRangeRow->addWidget(FBackButton);
  FRangeRow->addStretch(1);
  FControlRows = new QGridLayout;
  FControlRows->setContentsMargins(0, 0, 0, 0);
  FControlRows->addLayout(controls, 0, 0);
  FControlRows->addLayout(FRangeRow, 0, 1);
  FControlRows->setColumnStretch(0, 1);

  auto* cobwebControls = new QHBoxLayout;
  cobwebControls->addWidget(FIterateBox);
  cobwebControls->addWidget(FStepButton);
  FSkipLabel = new QLabel(this);
  cobwebControls->addWidget(FSkipLabel);
  cobwebControls->addWidget(FTransientBox);
  cobwebControls->addStretch(1);
  auto* side = new QVBoxLayout;
  side->addLayout(cobwebControls);
  side->addWidget(FReadout, 1);

  // The plots take their widths from the stretches alone, so no text can change them.
  for (QWidget* plot : std::initializer_list<QWidget*>{FBifurcation, FLyapunov, FCobweb})
    plot->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  auto* grid = new QGridLayout(this);
  grid->addLayout(FControlRows, 0, 0, 1, 2);
  grid->addWidget(FHint, 1, 0, 1, 2);
  auto* notes = new QVBoxLayout;
  notes->addWidget(FStaleNote);
  notes->addWidget(FPrecisionNote);
  grid->addLayout(notes, 2, 0, 1, 2);
  grid->addWidget(FBifurcation, 3, 0);
  grid->addWidget(FLyapunov, 4, 0);
  grid->addWidget(FCobweb, 3, 1);
  grid->addLayout(side, 4, 1);
  grid->setRowStretch(3, 3);
  grid->setRowStretch(4, 1);
  grid->setColumnStretch(0, 5);
  grid->setColumnStretch(1, 2);

  connect(FLetterBox, &QComboBox::currentIndexChanged, this, &TExplorer::LetterChosen);
  connect(FSlider, &QSlider::valueChanged, this, &TExplorer::SliderMoved);
  connect(FValueEdit, &QLineEdit::editingFinished, this, &TExplorer::ValueTyped);
  connect(FFromEdit, &QLineEdit::editingFinished, this, &TExplorer::RangeTyped);
  connect(FToEdit, &QLineEdit::editingFinished, this, &TExplorer::RangeTyped);
  connect(FBackButton, &QPushButton::clicked, this, &TExplorer::Back);
  connect(FIterateBox, &QComboBox::currentIndexChanged, this, [this] { ScheduleRefresh(); });
  connect(FTransientBox, &QSpinBox::valueChanged, this, [this] { ScheduleRefresh(); });
  connect(FStepButton, &QPushButton::clicked, this, &TExplorer::StepCobweb);
  // Alt+P also from inside the explorer's edits.
  new TWindowShortcut(QKeySequence(Qt::ALT | Qt::Key_P), this, [this] { StepCobweb(); });
  connect(FBifurcation, &TBifurcationView::ValueClicked, this, [this](double p) {
    SetValue(RoundToPixel(p, (To() - From()) / std::max(1, FBifurcation->PlotArea().width())));
  });
  // A diagram grown wider than its sweep's columns gets one column per pixel again.
  connect(FBifurcation, &TBifurcationView::Resized, this, [this] {
    if (FBifurcation->PlotArea().width() > FBifurcation->Sweep().count) StartSweep();
  });
  connect(FBifurcation, &TBifurcationView::BoxChosen, this,
          [this](double p1, double p2, double y1, double y2) {
            ShowView({p1, p2, std::make_pair(y1, y2)}, true);
          });
}

char TExplorer::Letter() const {
  const QString text = FLetterBox->currentText();
  return text.isEmpty() ? '\0' : static_cast<char>(text.at(0).toLatin1());
}

QString TExplorer::Number(double value) const {
  return FIn.locale.toString(value, 'g', 8);
}

std::array<std::optional<double>, kOrbits> TExplorer::Starts() const {
  std::array<std::optional<double>, kOrbits> starts;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    bool ok = false;
    const double v = FIn.locale.toDouble(FIn.starts[i]->text().trimmed(), &ok);
    if (ok && std::isfinite(v)) starts[i] = v;
  }
  return starts;
}

TWrittenNumber TExplorer::FirstStartWritten() const {
  const auto starts = Starts();
  for (std::size_t i = 0; i < starts.size(); ++i) {
    if (starts[i]) return {*starts[i], FIn.starts[i]->text().trimmed().toStdString()};
  }
  return {0.4, "0,4"};  // the window's own first starting value
}

std::pair<std::string, char> TExplorer::RangeKey(char letter) const {
  return {FLocal.Source(), letter};
}

double TExplorer::FirstStart() const {
  return FirstStartWritten().value;
}

void TExplorer::SyncLocalParams() {
  const TTBaum& main = FIn.formula->Formula();
  for (char letter : main.ParamLetters) FLocal.SetParam(letter, ParamValue(main, letter));
  FLocal.SetAngleMode(FIn.formula->AngleMode());
}

TFormulaSource TExplorer::FormulaSource() const {
  TFormulaSource source;
  source.text = FIn.formula->text().toUtf8().toStdString();
  source.angleMode = FIn.formula->AngleMode();
  const TTBaum& main = FIn.formula->Formula();
  for (char letter : main.ParamLetters)
    source.params.emplace_back(letter, ParamValue(main, letter));
  return source;
}

void TExplorer::FormulaChanged() {
  FLocal.Compile(FIn.formula->text().toUtf8().toStdString());
  if (!FLocal.IsReady()) {
    // What is on show stays, marked as belonging to an earlier formula.
    FStale = true;
    if (FIn.formula->hasFocus()) {
      FStaleNoteDelay.start();
    } else {
      FStaleNote->show();
    }
    return;
  }
  FStale = false;
  FStaleNoteDelay.stop();
  FStaleNote->hide();
  const QString letters = QString::fromStdString(UsedParamLetters(FLocal));
  const bool noLetters = letters.isEmpty();
  FHint->setVisible(noLetters);
  for (QWidget* w : std::initializer_list<QWidget*>{FLetterBox, FSlider, FValueEdit, FFromEdit,
                                                    FToEdit, FBifurcation, FLyapunov})
    w->setEnabled(!noLetters);
  if (letters != FLetters) {
    const char before = Letter();
    FLetters = letters;
    {
      const QSignalBlocker block(FLetterBox);
      FLetterBox->clear();
      for (QChar letter : letters) FLetterBox->addItem(QString(letter));
      const int keep = before != '\0' ? letters.indexOf(QLatin1Char(before)) : -1;
      FLetterBox->setCurrentIndex(keep >= 0 ? keep : (letters.isEmpty() ? -1 : 0));
    }
    if (Letter() != before) {
      LetterChosen(FLetterBox->currentIndex());
      return;
    }
  }
  // A formula not seen before starts from a range of its own.
  if (Letter() != '\0' && FRanges.find(RangeKey(Letter())) == FRanges.end()) {
    LetterChosen(FLetterBox->currentIndex());
    return;
  }
  FView.x.reset();  // a new formula's orbits may lie elsewhere
  StartSweep();
  ScheduleRefresh();
}

void TExplorer::StartsChanged() {
  StartSweep();
  ScheduleRefresh();
}

void TExplorer::LetterChosen(int) {
  const char letter = Letter();
  FHistory.clear();
  FBackButton->setEnabled(false);
  if (letter == '\0') {
    FRangePending = false;
    FPlanner.Cancel();
    FRunner.Cancel();
    FBifurcation->Reset({'R', 0, 1, 0}, 0, 1);
    FLyapunov->Reset({'R', 0, 1, 0});
    FValueEdit->clear();
    FFromEdit->clear();
    FToEdit->clear();
    ScheduleRefresh();
    return;
  }
  FValue = ParamValue(FIn.formula->Formula(), letter);
  FBifurcation->SetLetter(QString(QLatin1Char(letter)));
  FLyapunov->SetLetter(QString(QLatin1Char(letter)));
  ScheduleRefresh();
  const auto known = FRanges.find(RangeKey(letter));
  if (known != FRanges.end()) {
    FRangePending = false;
    ShowView({known->second.from, known->second.to, std::nullopt}, false);
    return;
  }
  // A letter not seen before: its range is found away from the window's thread (thousands of
  // orbits of a formula that may be long); until then nothing is swept.
  FRangePending = true;
  FRunner.Cancel();
  FFromEdit->clear();
  FToEdit->clear();
  SyncLocalParams();
  const TFormulaSource source = FormulaSource();
  const double x0 = FirstStart();
  const auto key = RangeKey(letter);
  FPlanner.Start([this, source, letter, x0, key](const std::atomic<bool>& cancel) {
    TTBaum f;
    CompileFormula(source, f);
    const TStartRange start = StartRange(f, letter, x0, &cancel);
    return start.cancelled ? std::function<void()>()
                           : std::function<void()>([this, key, start] { RangeFound(key, start); });
  });
}

void TExplorer::RangeFound(const std::pair<std::string, char>& key, const TStartRange& start) {
  if (key != RangeKey(Letter())) return;  // the formula or letter changed meanwhile
  FRangePending = false;
  FRanges[key] = start.range;
  ShowView({start.range.from, start.range.to, std::nullopt}, false);
  // The explorer starts inside the range, at the letter's own value where that lies in it.
  if (!(FValue >= start.range.from && FValue <= start.range.to))
    SetValue(start.range.from + (start.range.to - start.range.from) / 2);
}

void TExplorer::ShowView(const TView& asked, bool remember) {
  // A range chosen (typed, zoomed into, set by a lesson) wins over one still being searched for.
  if (FRangePending) {
    FRangePending = false;
    FPlanner.Cancel();
  }
  // Below the precision of doubles the columns would repeat one another's values: the diagram
  // goes no deeper and says why.
  const TZoom zoom = LimitZoom(asked.from, asked.to);
  FPrecisionNote->setVisible(zoom.limited);
  TView view = asked;
  view.from = zoom.from;
  view.to = zoom.to;
  if (zoom.limited && view.from == FView.from && view.to == FView.to) {
    ShowRange();
    return;
  }
  if (remember) FHistory.push_back(FView);
  FView = view;
  if (const char letter = Letter(); letter != '\0') {
    FRanges[RangeKey(letter)] = {view.from, view.to};
  }
  FBackButton->setEnabled(!FHistory.empty());
  ShowRange();
  ShowValue();
  StartSweep();
}

void TExplorer::SetRange(double from, double to) {
  if (!(std::isfinite(from) && std::isfinite(to) && from < to)) return;
  ShowView({from, to, std::nullopt}, true);
}

void TExplorer::Back() {
  if (FHistory.empty()) return;
  const TView previous = FHistory.back();
  FHistory.pop_back();
  ShowView(previous, false);
}

void TExplorer::showEvent(QShowEvent* event) {
  // Placed when first shown as a window of its own (inside the main window it is laid out there).
  if (!FPlaced && isWindow()) {
    FPlaced = true;
    PlaceOnScreen();
  }
  QWidget::showEvent(event);
  if (FSweepPending) StartSweep();
}

void TExplorer::StartSweep() {
  const char letter = Letter();
  if (letter == '\0' || FStale) return;
  // A hidden explorer takes no time from a run: its diagrams wait until it is shown again.
  FSweepPending = !isVisible();
  if (FSweepPending) {
    FRunner.Cancel();
    return;
  }
  if (FRangePending) return;  // the sweep starts when the letter's range is known
  SyncLocalParams();
  const int columns = std::max(kMinColumns, FBifurcation->PlotArea().width());
  const TSweep sweep{letter, FView.from, FView.to, columns};
  const double x0 = FirstStart();
  // The plots show the new range at once, blank on the axis of x they had, until the sweep starts.
  FRunner.Cancel();
  FBifurcation->Reset(sweep, FBifurcation->Y1(), FBifurcation->Y2());
  FLyapunov->Reset(sweep);
  FBifurcation->SetMarker(FValue);
  FLyapunov->SetMarker(FValue);
  TSweepJob job;
  job.formula = FormulaSource();
  job.sweep = sweep;
  job.x0 = x0;
  const auto start = [this](TSweepJob job, double y1, double y2) {
    FBifurcation->Reset(job.sweep, y1, y2);
    // The settled pass resolves the values as finely as a pixel of the diagram's x axis.
    job.settle =
        ExplorerSettleRule(job.sweep, (y2 - y1) / std::max(1, FBifurcation->PlotArea().height()));
    FRunner.Start(std::move(job));
  };
  if (FView.x) {
    FEscapes = false;
    ShowEscapeNote();
    start(std::move(job), FView.x->first, FView.x->second);
    return;
  }
  // The range of x the orbits visit, from orbits of a sample of the columns, away from the
  // window's thread. Where none stays bounded the plot says so instead of stretching its axis to
  // the values of orbits on their way out.
  FPlanner.Start([this, job, start](const std::atomic<bool>& cancel) mutable {
    TTBaum f;
    CompileFormula(job.formula, f);
    const TOrbitExtent extent =
        OrbitExtent(f, job.sweep.letter, job.sweep.from, job.sweep.to, job.x0, 33, &cancel);
    if (extent.cancelled) return std::function<void()>();
    return std::function<void()>([this, job, start, extent]() mutable {
      FEscapes = !extent.found;
      ShowEscapeNote();
      start(std::move(job), extent.low, extent.high);
    });
  });
}

void TExplorer::SetValue(double value) {
  const char letter = Letter();
  if (letter == '\0' || !std::isfinite(value)) return;
  FValue = value;
  // The run reads the formula at every step, so the next step already hears the new value.
  FIn.formula->Formula().SetParam(letter, value);
  ShowValue();
  FBifurcation->SetMarker(value);
  FLyapunov->SetMarker(value);
  ScheduleRefresh();
}

void TExplorer::ShowValue() {
  if (Letter() == '\0') return;
  FValueEdit->setText(Number(FValue));
  const double t = (FValue - FView.from) / (FView.to - FView.from);
  const QSignalBlocker block(FSlider);
  FSlider->setValue(static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * kSliderSteps)));
}

void TExplorer::ShowRange() {
  FFromEdit->setText(Number(FView.from));
  FToEdit->setText(Number(FView.to));
}

void TExplorer::SliderMoved(int position) {
  SetValue(FView.from + (FView.to - FView.from) * position / kSliderSteps);
}

void TExplorer::ValueTyped() {
  bool ok = false;
  const double value = FIn.locale.toDouble(FValueEdit->text().trimmed(), &ok);
  if (ok && std::isfinite(value)) {
    if (value != FValue) SetValue(value);
  } else {
    ShowValue();
  }
}

void TExplorer::RangeTyped() {
  bool okFrom = false, okTo = false;
  const double from = FIn.locale.toDouble(FFromEdit->text().trimmed(), &okFrom);
  const double to = FIn.locale.toDouble(FToEdit->text().trimmed(), &okTo);
  if (!(okFrom && okTo && std::isfinite(from) && std::isfinite(to) && from < to)) {
    ShowRange();
    return;
  }
  if (from != FView.from || to != FView.to) ShowView({from, to, std::nullopt}, true);
}

void TExplorer::ScheduleRefresh() {
  // A dragged slider moves many times between two frames; the cobweb and the readout follow once
  // per turn of the event loop.
  if (FRefreshPending) return;
  FRefreshPending = true;
  QTimer::singleShot(0, this, [this] { Refresh(); });
}

void TExplorer::Refresh() {
  FRefreshPending = false;
  if (FStale) return;
  // The cobweb's transient may run to 100,000 steps and the period to millions near a
  // bifurcation, and a long formula makes every step slow: both are computed away from the
  // window's thread, and the ones in progress give way to the newest formula or value.
  const TFormulaSource source = FormulaSource();
  TCobwebOptions options;
  options.iterate = FIterateBox->currentIndex() + 1;
  options.transient = FTransientBox->value();
  const int steps = FCobwebSteps < 0 ? kCobwebSteps : FCobwebSteps;
  FCobwebWork.Start(
      [this, source, starts = Starts(), steps, options](const std::atomic<bool>& cancel) {
        TTBaum f;
        CompileFormula(source, f);
        TCobweb web = MakeCobweb(f, starts, steps, kCobwebSamples, options, &cancel);
        if (cancel) return std::function<void()>();
        return std::function<void()>(
            [this, web = std::move(web)]() mutable { FCobweb->SetCobweb(std::move(web)); });
      });
  const TWrittenNumber x0 = FirstStartWritten();
  FReadoutWork.Start([this, source, x0](const std::atomic<bool>& cancel) {
    TTBaum f;
    CompileFormula(source, f);
    const TReadout readout = ComputeReadout(f, x0, &cancel);
    if (cancel) return std::function<void()>();
    return std::function<void()>([this, readout] {
      FLastReadout = readout;
      ShowReadout();
    });
  });
}

void TExplorer::StepCobweb() {
  // From the whole staircase to its first step, then one more at each press, and back to the
  // whole staircase after its last.
  FCobwebSteps = FCobwebSteps < 0 ? 1 : FCobwebSteps + 1;
  if (FCobwebSteps > kCobwebSteps) FCobwebSteps = -1;
  ScheduleRefresh();
}

void TExplorer::PlaceOnScreen() {
  const QWidget* main = parentWidget();
  if (main == nullptr) return;
  PlaceWindowClearOf(*this, *main, FIn.keepInSight, kWantedSize, kSmallestSize);
}

void TExplorer::AttachPlotActions() {
  const auto pText = [this](double p) {
    return QStringLiteral("%1 = %2").arg(QString(QLatin1Char(Letter())),
                                         FIn.locale.toString(p, 'g', 6));
  };
  FBifurcationActions =
      new TPlotActions(*FBifurcation,
                       {QStringLiteral("bifurcacion"), "p,x",
                        [this] {
                          std::vector<std::vector<double>> rows;
                          const auto& columns = FBifurcation->Columns();
                          for (std::size_t c = 0; c < columns.size(); ++c) {
                            const double p = SweepValue(FBifurcation->Sweep(), static_cast<int>(c));
                            for (const double x : columns[c]) rows.push_back({p, x});
                          }
                          return rows;
                        },
                        [this, pText](QPoint at) {
                          if (Letter() == '\0' || !FBifurcation->PlotArea().contains(at))
                            return QString();
                          return tr("%1 · x = %2")
                              .arg(pText(FBifurcation->PixelToP(at.x())),
                                   FIn.locale.toString(FBifurcation->PixelToY(at.y()), 'g', 6));
                        }},
                       *FIn.saving);
  FLyapunovActions = new TPlotActions(
      *FLyapunov,
      {QStringLiteral("lyapunov"), "p,lambda",
       [this] {
         std::vector<std::vector<double>> rows;
         const TSweep& sweep = FLyapunov->Sweep();
         for (int c = 0; c < sweep.count; ++c)
           rows.push_back({SweepValue(sweep, c), FLyapunov->Lambda(c)});
         return rows;
       },
       [this, pText](QPoint at) {
         const TSweep& sweep = FLyapunov->Sweep();
         const TWorldMapping m =
             PlotMapping(FLyapunov->size(), sweep.from, sweep.to, FLyapunov->Y1(), FLyapunov->Y2());
         if (Letter() == '\0' || sweep.count < 1 || !PlotRect(m).contains(at)) return QString();
         const double t = (m.PixelToWorldX(at.x()) - sweep.from) / (sweep.to - sweep.from);
         const int column =
             std::clamp(static_cast<int>(std::lround(t * (sweep.count - 1))), 0, sweep.count - 1);
         const double lambda = FLyapunov->Lambda(column);
         return tr("%1 · λ = %2")
             .arg(pText(SweepValue(sweep, column)),
                  std::isnan(lambda) ? QStringLiteral("—") : FIn.locale.toString(lambda, 'f', 3));
       }},
      *FIn.saving);
  FCobwebActions = new TPlotActions(
      *FCobweb,
      {QStringLiteral("teia"), "curve,x,y",
       [this] {
         // Curve 0 is the graph of the iterate, curves 1 to 3 the staircases of the three
         // orbits.
         std::vector<std::vector<double>> rows;
         const TCobweb& web = FCobweb->Cobweb();
         for (const TPlotPoint& p : web.graph) rows.push_back({0, p.x, p.y});
         for (std::size_t i = 0; i < web.stairs.size(); ++i) {
           for (const TPlotPoint& p : web.stairs[i])
             rows.push_back({static_cast<double>(i + 1), p.x, p.y});
         }
         return rows;
       },
       [this](QPoint at) {
         const TCobweb& web = FCobweb->Cobweb();
         const TWorldMapping m = PlotMapping(FCobweb->size(), web.lo, web.hi, web.lo, web.hi);
         if (FStale || !PlotRect(m).contains(at)) return QString();
         SyncLocalParams();
         const double x = m.PixelToWorldX(at.x());
         const int k = FIterateBox->currentIndex() + 1;
         const std::optional<double> y = Iterate(FLocal, x, k);
         return tr("x = %1 · %2 = %3")
             .arg(FIn.locale.toString(x, 'g', 6),
                  FIterateBox->currentText() + QStringLiteral("(x)"),
                  y ? FIn.locale.toString(*y, 'g', 6) : tr("non se pode calcular"));
       }},
      *FIn.saving);
}
