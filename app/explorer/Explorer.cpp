#include "Explorer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ParamLetters.h"
#include "Readout.h"
#include "RunDefaults.h"
#include "ZoomLimit.h"

namespace {

constexpr int kSliderSteps = 1000;
constexpr int kCobwebSteps = 40;     // steps of each staircase
constexpr int kCobwebSamples = 400;  // points of the graph of f
constexpr char kExample[] = "R*X*(1-X)";

// A value picked with the mouse, to the precision one pixel stands for: 3.201, not 3.2013457.
double RoundToPixel(double value, double worldPerPixel) {
  if (!(worldPerPixel > 0) || !std::isfinite(worldPerPixel)) return value;
  const double unit = std::pow(10.0, std::floor(std::log10(worldPerPixel)));
  return std::round(value / unit) * unit;
}

}  // namespace

TExplorer::TExplorer(const TExplorerInputs& inputs, QWidget* parent)
    : QWidget(parent, Qt::Window), FIn(inputs) {
  setObjectName(QStringLiteral("Explorer"));
  setWindowTitle(tr("Quendra: explorador"));
  BuildControls();
  resize(1200, 760);

  connect(&FRunner, &TSweepRunner::ColumnsArrived, this,
          [this](const std::vector<TSweepColumn>& columns) {
            FBifurcation->AddColumns(columns);
            FLyapunov->AddColumns(columns);
          });
  connect(&FRunner, &TSweepRunner::SketchFinished, this, &TExplorer::SweepSketched);
  connect(&FRunner, &TSweepRunner::Finished, this, &TExplorer::SweepFinished);
  connect(FIn.formula, &QLineEdit::textChanged, this, [this] { FormulaChanged(); });
  for (QLineEdit* start : FIn.starts)
    connect(start, &QLineEdit::textChanged, this, [this] { StartsChanged(); });
  FormulaChanged();
}

TExplorer::~TExplorer() = default;

void TExplorer::BuildControls() {
  FLetterBox = new QComboBox(this);
  FLetterBox->setObjectName(QStringLiteral("LetterBox"));
  FSlider = new QSlider(Qt::Horizontal, this);
  FSlider->setRange(0, kSliderSteps);
  FSlider->setMinimumWidth(200);
  FValueEdit = new QLineEdit(this);
  FValueEdit->setObjectName(QStringLiteral("ValueEdit"));
  FValueEdit->setFixedWidth(100);
  FFromEdit = new QLineEdit(this);
  FFromEdit->setObjectName(QStringLiteral("FromEdit"));
  FFromEdit->setFixedWidth(70);
  FToEdit = new QLineEdit(this);
  FToEdit->setObjectName(QStringLiteral("ToEdit"));
  FToEdit->setFixedWidth(70);
  FBackButton = new QPushButton(tr("Atrás"), this);
  FBackButton->setEnabled(false);

  FHint = new QLabel(tr("A fórmula non ten ningún parámetro. Escriba unha letra (%1) no canto dun "
                        "número, por exemplo «%2» no canto de «%3».")
                         .arg(QString::fromStdString(SpacedParamLetters()), QLatin1String(kExample),
                              QString::fromUtf8(kDefaultFormula)
                                  .replace(QLatin1Char(','), FIn.locale.decimalPoint())),
                     this);
  FHint->setWordWrap(true);
  FStaleNote =
      new QLabel(tr("A fórmula non compila: os diagramas son os da última que compilou."), this);
  FStaleNote->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0)"));
  FStaleNote->hide();
  FPrecisionNote = new QLabel(tr("Límite da precisión: o ordenador non distingue valores máis "
                                 "próximos; non se amplía máis."),
                              this);
  FPrecisionNote->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0)"));
  FPrecisionNote->hide();
  FReadout = new QLabel(this);
  FReadout->setObjectName(QStringLiteral("Readout"));
  FReadout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont bigger = FReadout->font();
  bigger.setPointSizeF(bigger.pointSizeF() * 1.3);
  FReadout->setFont(bigger);

  FBifurcation = new TBifurcationView(this);
  FLyapunov = new TLyapunovView(this);
  FCobweb = new TCobwebView(FIn.colours, this);
  FCobweb->setMinimumSize(320, 320);

  auto* controls = new QHBoxLayout;
  controls->addWidget(new QLabel(tr("Parámetro:"), this));
  controls->addWidget(FLetterBox);
  controls->addWidget(FSlider, 1);
  controls->addWidget(FValueEdit);
  controls->addSpacing(12);
  controls->addWidget(new QLabel(tr("Desde:"), this));
  controls->addWidget(FFromEdit);
  controls->addWidget(new QLabel(tr("ata:"), this));
  controls->addWidget(FToEdit);
  controls->addWidget(FBackButton);

  auto* grid = new QGridLayout(this);
  grid->addLayout(controls, 0, 0, 1, 2);
  grid->addWidget(FHint, 1, 0, 1, 2);
  auto* notes = new QVBoxLayout;
  notes->addWidget(FStaleNote);
  notes->addWidget(FPrecisionNote);
  grid->addLayout(notes, 2, 0, 1, 2);
  grid->addWidget(FBifurcation, 3, 0);
  grid->addWidget(FLyapunov, 4, 0);
  grid->addWidget(FCobweb, 3, 1);
  grid->addWidget(FReadout, 4, 1);
  grid->setRowStretch(3, 3);
  grid->setRowStretch(4, 1);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 1);

  connect(FLetterBox, &QComboBox::currentIndexChanged, this, &TExplorer::LetterChosen);
  connect(FSlider, &QSlider::valueChanged, this, &TExplorer::SliderMoved);
  connect(FValueEdit, &QLineEdit::editingFinished, this, &TExplorer::ValueTyped);
  connect(FFromEdit, &QLineEdit::editingFinished, this, &TExplorer::RangeTyped);
  connect(FToEdit, &QLineEdit::editingFinished, this, &TExplorer::RangeTyped);
  connect(FBackButton, &QPushButton::clicked, this, &TExplorer::Back);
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

double TExplorer::FirstStart() const {
  for (const auto& start : Starts()) {
    if (start) return *start;
  }
  return 0.4;  // the window's own first starting value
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
    FStaleNote->show();
    return;
  }
  FStale = false;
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
  auto known = FRanges.find(letter);
  if (known == FRanges.end()) {
    SyncLocalParams();
    known = FRanges.emplace(letter, DefaultSweepRange(FLocal, letter, FirstStart())).first;
  }
  ShowView({known->second.from, known->second.to, std::nullopt}, false);
  ScheduleRefresh();
}

void TExplorer::ShowView(const TView& asked, bool remember) {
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
  if (const char letter = Letter(); letter != '\0') FRanges[letter] = {view.from, view.to};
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
  SyncLocalParams();
  const int columns = std::max(kMinColumns, FBifurcation->PlotArea().width());
  const TSweep sweep{letter, FView.from, FView.to, columns};
  const double x0 = FirstStart();
  TValueRange x{};
  if (FView.x) {
    x = {FView.x->first, FView.x->second};
  } else {
    x = OrbitRange(FLocal, sweep, x0);
  }
  FBifurcation->Reset(sweep, x.from, x.to);
  FLyapunov->Reset(sweep);
  FBifurcation->SetMarker(FValue);
  FLyapunov->SetMarker(FValue);
  TSweepJob job;
  job.formula = FormulaSource();
  job.sweep = sweep;
  job.x0 = x0;
  // The settled pass resolves the values as finely as a pixel of the diagram's x axis.
  job.settle =
      ExplorerSettleRule(sweep, (x.to - x.from) / std::max(1, FBifurcation->PlotArea().height()));
  FRunner.Start(std::move(job));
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
  SyncLocalParams();
  FCobweb->SetCobweb(MakeCobweb(FLocal, Starts(), kCobwebSteps, kCobwebSamples));
  FReadout->setText(ReadoutText(ComputeReadout(FLocal, FirstStart()), FIn.locale));
}
