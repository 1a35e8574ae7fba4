// The cobweb diagram on screen: the graph of f, the line y = x and the staircases of the three
// starting values in their orbits' colours.
#pragma once

#include <QColor>
#include <QWidget>
#include <array>

#include "ChartAxes.h"
#include "Cobweb.h"
#include "RunDefaults.h"  // kOrbits

class TCobwebView : public QWidget {
  Q_OBJECT

 public:
  TCobwebView(const std::array<QColor, kOrbits>& colours, QWidget* parent = nullptr);

  void SetCobweb(TCobweb cobweb);
  const TCobweb& Cobweb() const { return FCobweb; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<QColor, kOrbits> FColours;
  TCobweb FCobweb;
  TAxesTextCache FTexts;
};
