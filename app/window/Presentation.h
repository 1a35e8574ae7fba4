// The presentation (F11): the main window fills the screen in one layout for a class. The chart is
// large on the left over the settings and buttons, kept whole, and the lesson's explanation, the
// explorer and the separation plot are panels on the right, one above the other, each with a
// splitter and a switch above them that shows or hides it. The panels hold the very widgets of the
// explorer, separation and explanation windows, moved in while the presentation lasts and given
// back after, so what they show is the same state. Fonts scale with the screen.
//
// The choice of panels and the splitters' sizes are remembered in the user's settings.
#pragma once

#include <QCheckBox>
#include <QPointer>
#include <QRect>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

// What the presentation lays out, all widgets of the main window.
struct TPresentationParts {
  QWidget* chart = nullptr;
  QWidget* formula = nullptr;  // the formula edit, placed after the settings
  QWidget* help = nullptr;     // hidden while the presentation lasts
  // The settings and buttons at their stored places in the window.
  std::vector<std::pair<QWidget*, QRect>> settings;
  // The windows whose widgets the panels hold: made when first asked for; the explanation is
  // nullptr while no lesson has been opened.
  std::function<QWidget*()> explorer;
  std::function<QWidget*()> separation;
  std::function<QWidget*()> explanation;
  // Told when a window's widget moves into its panel (true) and back out (false).
  std::function<void(QWidget* widget, bool held)> held;
  // Told the scale when the presentation starts or its window changes size, and 0 at its end.
  std::function<void(double scale)> scaled;
};

class TPresentation : public QWidget {
  Q_OBJECT

 public:
  enum Panel { LessonPanel, ExplorerPanel, SeparationPanel, kPanels };

  // A child of `window` that covers it while the presentation lasts.
  TPresentation(QWidget& window, TPresentationParts parts);
  ~TPresentation() override;

  bool On() const { return FOn; }
  // Moves the parts into the layout; Leave gives them back to the window at their stored places
  // and the windows' widgets back to their windows, shown as they now stand.
  void Enter();
  void Leave();
  // Lays the parts out again for the window's size (the window calls it when it resizes).
  void FitWindow();
  // Takes into their panels the windows made or opened since (a lesson's explanation, the
  // explorer opened with Ctrl+E).
  void Refresh();

  // The font scale for a screen (or a window filling it) of `size`: 1 on a 1280 x 720 laptop and
  // smaller, growing with the screen (1,5 at 1920 x 1080), at most 3.
  static double ScaleFor(QSize size);
  double Scale() const { return FScale; }

  QCheckBox* Switch(Panel panel) const { return FSwitches[panel]; }
  QWidget* PanelWidget(Panel panel) const { return FPanels[panel]; }
  QWidget* SettingsStrip() const { return FStrip; }
  QSplitter* Splitter() const { return FSplitter; }
  QSplitter* PanelSplitter() const { return FSide; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Build();
  // The switches' texts in the language installed: at its making and at each change of language.
  void Retranslate();
  void PlaceSettings();
  void ShowPanel(Panel panel, bool on);
  void TakeIn(Panel panel);
  void GiveBack(Panel panel);
  void Remember() const;

  QWidget& FWindow;
  TPresentationParts FParts;
  bool FOn = false;
  double FScale = 1;
  double FChartShare = 0;  // of the width: the chart and settings' column
  QSplitter* FSplitter;    // the chart and the settings | the switches and the panels
  QWidget* FLeft;          // the chart over the settings
  QVBoxLayout* FLeftLayout;
  QSplitter* FSide;  // the panels, one above the other
  QWidget* FStrip;   // the settings and buttons, the formula and the switches
  QWidget* FPanels[kPanels];
  QCheckBox* FSwitches[kPanels];
  // The windows' widgets held by the panels, with their windows' places to give back.
  QPointer<QWidget> FHeld[kPanels];
  QRect FHeldPlace[kPanels];
  bool FHeldShown[kPanels] = {};
  // The controls' fonts, and whether each was its own or the window's, restored at the end.
  std::vector<std::pair<QFont, bool>> FSettingsFonts;
  QFont FFormulaFont;
  QRect FFormulaPlace;
};
