#include "Presentation.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

QSettings UserSettings() {
  return QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra"));
}

const char* const kPanelKeys[] = {"presentation/lesson", "presentation/explorer",
                                  "presentation/separation"};
constexpr char kChartShareKey[] = "presentation/chartShare";
constexpr char kPanelSplitterKey[] = "presentation/panels";

// The settings' stored places run from 329 to 417 in the window: in the strip they start 8 pixels
// from its top, and the formula and the switches stand right of them.
constexpr int kSettingsTop = 321;
constexpr int kSettingsWidth = 600;
constexpr int kStripHeight = 104;
constexpr int kFormulaWidth = 233, kFormulaHeight = 32;
// Of the width above the strip, the chart's share when the panels are first shown: it keeps the
// chart at least half of the window at 1366 x 768 and at 1920 x 1080.
constexpr double kChartShare = 0.6;

int Scaled(int length, double scale) {
  return static_cast<int>(std::lround(length * scale));
}

QFont ScaledFont(QFont font, double scale) {
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, Scaled(font.pixelSize(), scale)));
  } else {
    font.setPointSizeF(font.pointSizeF() * scale);
  }
  return font;
}

}  // namespace

TPresentation::TPresentation(QWidget& window, TPresentationParts parts)
    : QWidget(&window), FWindow(window), FParts(std::move(parts)) {
  setObjectName(QStringLiteral("Presentation"));
  hide();
  Build();
  Retranslate();
}

void TPresentation::Retranslate() {
  const QString names[kPanels] = {tr("Lección"), tr("Explorador"), tr("Separación")};
  const QString accessible[kPanels] = {tr("Mostrar a explicación da lección"),
                                       tr("Mostrar o explorador"), tr("Mostrar a separación")};
  for (int i = 0; i < kPanels; ++i) {
    FSwitches[i]->setText(names[i]);
    FSwitches[i]->setAccessibleName(accessible[i]);
  }
}

void TPresentation::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

TPresentation::~TPresentation() = default;

double TPresentation::ScaleFor(QSize size) {
  const double scale = std::min(size.width() / 1280.0, size.height() / 720.0);
  return std::clamp(scale, 1.0, 3.0);
}

void TPresentation::Build() {
  setAutoFillBackground(true);
  // The chart over the settings | the switches over the panels.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FSplitter = new QSplitter(Qt::Horizontal, this);
  FSplitter->setObjectName(QStringLiteral("PresentationSplitter"));
  FSplitter->setChildrenCollapsible(false);
  layout->addWidget(FSplitter);
  FLeft = new QWidget(FSplitter);
  FLeftLayout = new QVBoxLayout(FLeft);
  FLeftLayout->setContentsMargins(0, 0, 0, 0);
  FLeftLayout->setSpacing(0);
  FStrip = new QWidget(FLeft);
  FStrip->setObjectName(QStringLiteral("PresentationSettings"));
  FLeftLayout->addWidget(FStrip);
  FSplitter->addWidget(FLeft);
  auto* right = new QWidget(FSplitter);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  auto* switches = new QHBoxLayout;
  rightLayout->addLayout(switches);
  FSide = new QSplitter(Qt::Vertical, right);
  FSide->setObjectName(QStringLiteral("PresentationPanels"));
  FSide->setChildrenCollapsible(false);
  rightLayout->addWidget(FSide, 1);
  FSplitter->addWidget(right);
  FSplitter->setStretchFactor(0, 1);
  connect(FSplitter, &QSplitter::splitterMoved, this, [this] {
    const QList<int> sizes = FSplitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (total > 0) FChartShare = double(sizes.value(0)) / total;
  });

  const char* const objectNames[kPanels] = {"LessonPanel", "ExplorerPanel", "SeparationPanel"};
  for (int i = 0; i < kPanels; ++i) {
    FPanels[i] = new QWidget(FSide);
    FPanels[i]->setObjectName(QLatin1String(objectNames[i]));
    auto* panelLayout = new QVBoxLayout(FPanels[i]);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    FSide->addWidget(FPanels[i]);
    FSwitches[i] = new QCheckBox(right);  // its texts from Retranslate
    switches->addWidget(FSwitches[i]);
    FSwitches[i]->setObjectName(QLatin1String(objectNames[i]) + QStringLiteral("Switch"));
    // Not in the window's Tab chain: the settings keep their order. The switches' keys are
    // their own (Alt and the underlined letter would clash with the settings').
    FSwitches[i]->setFocusPolicy(Qt::ClickFocus);
    const auto panel = static_cast<Panel>(i);
    connect(FSwitches[i], &QCheckBox::toggled, this, [this, panel](bool on) {
      if (!FOn) return;
      ShowPanel(panel, on);
      Remember();
    });
  }
  switches->addStretch(1);
  // The lesson above, short; the explorer the largest.
  FSide->setStretchFactor(LessonPanel, 1);
  FSide->setStretchFactor(ExplorerPanel, 3);
  FSide->setStretchFactor(SeparationPanel, 2);
}

void TPresentation::Enter() {
  if (FOn) return;
  FOn = true;
  // Moving a control to another parent takes its focus away: it is given back once all are moved.
  const QPointer<QWidget> focused = FWindow.focusWidget();
  if (FParts.help != nullptr) FParts.help->hide();
  FLeftLayout->insertWidget(0, FParts.chart, 1);
  FParts.chart->show();
  FSettingsFonts.clear();
  for (const auto& [control, place] : FParts.settings) {
    FSettingsFonts.emplace_back(control->font(), control->testAttribute(Qt::WA_SetFont));
    control->setParent(FStrip);
    control->show();
  }
  FFormulaFont = FParts.formula->font();
  FFormulaPlace = FParts.formula->geometry();
  FParts.formula->setParent(FStrip);
  FParts.formula->show();

  const QSettings settings = UserSettings();
  for (int i = 0; i < kPanels; ++i) {
    const bool on = settings.value(QLatin1String(kPanelKeys[i]), true).toBool();
    const QSignalBlocker quiet(FSwitches[i]);
    FSwitches[i]->setChecked(on);
  }
  for (int i = 0; i < kPanels; ++i) ShowPanel(static_cast<Panel>(i), FSwitches[i]->isChecked());

  FChartShare =
      std::clamp(settings.value(QLatin1String(kChartShareKey), kChartShare).toDouble(), 0.1, 0.9);
  FSide->restoreState(settings.value(QLatin1String(kPanelSplitterKey)).toByteArray());
  setGeometry(FWindow.rect());
  show();
  raise();
  FitWindow();
  if (focused != nullptr && focused->isVisible()) focused->setFocus();
}

void TPresentation::Leave() {
  if (!FOn) return;
  Remember();
  const QPointer<QWidget> focused = FWindow.focusWidget();
  for (int i = 0; i < kPanels; ++i) GiveBack(static_cast<Panel>(i));
  FParts.chart->setParent(&FWindow);
  FParts.chart->show();
  for (std::size_t i = 0; i < FParts.settings.size(); ++i) {
    auto& [control, place] = FParts.settings[i];
    control->setParent(&FWindow);
    const auto& [font, own] = FSettingsFonts[i];
    control->setFont(own ? font : QFont());
    control->setGeometry(place);
    control->show();
  }
  FParts.formula->setParent(&FWindow);
  FParts.formula->setFont(FFormulaFont);
  FParts.formula->setGeometry(FFormulaPlace);
  FParts.formula->show();
  FParts.formula->raise();  // in front of the chart's corner, as at the start
  if (FParts.help != nullptr) FParts.help->show();
  hide();
  FOn = false;
  // The focus stays where it was, unless that went with a window's widget.
  if (focused != nullptr && focused->window() == &FWindow && focused->isVisible())
    focused->setFocus();
  if (FParts.scaled) FParts.scaled(0);
}

void TPresentation::FitWindow() {
  if (!FOn) return;
  setGeometry(FWindow.rect());
  FScale = ScaleFor(FWindow.size());
  setFont(ScaledFont(FWindow.font(), FScale));
  PlaceSettings();
  // The chart keeps its share of the width as the window changes size.
  const int width = std::max(1, FSplitter->width());
  const int chart = Scaled(width, FChartShare);
  {
    const QSignalBlocker quiet(FSplitter);
    FSplitter->setSizes({chart, width - chart});
  }
  if (FParts.scaled) FParts.scaled(FScale);
}

void TPresentation::PlaceSettings() {
  const double s = FScale;
  FStrip->setFixedHeight(Scaled(kStripHeight, s));
  for (std::size_t i = 0; i < FParts.settings.size(); ++i) {
    auto& [control, place] = FParts.settings[i];
    control->setGeometry(Scaled(place.x(), s), Scaled(place.y() - kSettingsTop, s),
                         Scaled(place.width(), s), Scaled(place.height(), s));
    // A control with a font of its own (the bold buttons) keeps it, scaled; the others take the
    // strip's.
    control->setFont(ScaledFont(FSettingsFonts[i].first, s));
  }
  const int right = Scaled(kSettingsWidth, s);
  FParts.formula->setFont(ScaledFont(FFormulaFont, s));
  FParts.formula->setGeometry(right, Scaled(8, s), Scaled(kFormulaWidth, s),
                              Scaled(kFormulaHeight, s));
  FStrip->setMinimumWidth(FParts.formula->geometry().right() + Scaled(8, s));
}

void TPresentation::ShowPanel(Panel panel, bool on) {
  if (on && FHeld[panel] == nullptr) TakeIn(panel);
  // A panel with nothing to hold (no lesson opened yet) stays folded away.
  FPanels[panel]->setVisible(on && FHeld[panel] != nullptr);
  bool any = false;
  for (QWidget* shown : FPanels) any = any || !shown->isHidden();
  FSide->setVisible(any);
}

void TPresentation::TakeIn(Panel panel) {
  const std::function<QWidget*()>& make = panel == LessonPanel     ? FParts.explanation
                                          : panel == ExplorerPanel ? FParts.explorer
                                                                   : FParts.separation;
  QWidget* const widget = make ? make() : nullptr;
  if (widget == nullptr) return;
  FHeldPlace[panel] = widget->geometry();
  FHeldShown[panel] = widget->isVisible();
  if (FParts.held) FParts.held(widget, true);
  widget->setParent(FPanels[panel], Qt::Widget);
  FPanels[panel]->layout()->addWidget(widget);
  widget->show();
  FHeld[panel] = widget;
}

void TPresentation::GiveBack(Panel panel) {
  QWidget* const widget = FHeld[panel];
  FHeld[panel] = nullptr;
  if (widget == nullptr) return;
  const bool shown = FSwitches[panel]->isChecked();
  if (FParts.held) FParts.held(widget, false);
  widget->setParent(&FWindow, Qt::Window);
  widget->setGeometry(FHeldPlace[panel]);
  // As it now stands: shown where its panel was shown.
  if (shown) widget->show();
}

void TPresentation::Refresh() {
  if (!FOn) return;
  for (int i = 0; i < kPanels; ++i) ShowPanel(static_cast<Panel>(i), FSwitches[i]->isChecked());
}

void TPresentation::Remember() const {
  QSettings settings = UserSettings();
  for (int i = 0; i < kPanels; ++i)
    settings.setValue(QLatin1String(kPanelKeys[i]), FSwitches[i]->isChecked());
  settings.setValue(QLatin1String(kChartShareKey), FChartShare);
  settings.setValue(QLatin1String(kPanelSplitterKey), FSide->saveState());
}
