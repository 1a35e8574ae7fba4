// Where the explorer opens: inside the screen's available area (without panels and docks), beside
// the main window where there is room, overlapping it as little as possible where there is not.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// The client rectangle for a window of client size `wanted` (shrunk to fit), given the available
// area, the main window's frame and the frame a window manager adds around a client (title bar,
// borders).
QRect PlaceBeside(const QRect& available, const QRect& mainFrame, QSize wanted,
                  const QMargins& frame);
