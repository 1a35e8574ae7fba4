// The main window with its explorer open.
#pragma once

#include <string>

#include "Explorer.h"
#include "FormFixture.h"

class ExplorerTest : public FormTest {
 protected:
  void SetUp() override;

  // Sets the main window's formula as a program does, with the focus elsewhere, so that it is
  // checked at once.
  void SetFormula(const QString& text);
  // Waits until the sweep in progress has delivered all its columns.
  void WaitForSweep();
  // Lets the explorer's pending redraws and readout happen.
  void Settle();

  TExplorer* explorer = nullptr;
};
