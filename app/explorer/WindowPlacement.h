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

// Where a window opened on its own (the explorer, the separation window, a lesson's explanation)
// opens: the client rectangle for a window that asks for client size `wanted` and can do with
// `smallest`, given the screen's available area, the rectangle on the screen to keep in sight
// (the main window's chart), the main window's frame and the window manager's `frame` around a
// client. The frame, title bar included, lies inside `available`; the window covers as little of
// `keepClear` as it can, shrunk towards `smallest` where that covers less; among places that cover
// as much, it covers as little of the main window as it can, then is as large as it can be; among
// equal places, beside the main window (right, then left), then anywhere.
QRect PlaceClearOf(const QRect& available, const QRect& keepClear, const QRect& mainFrame,
                   QSize wanted, QSize smallest, const QMargins& frame);

class QWidget;
// PlaceClearOf for `window` beside `main`, keeping `keepClear` (a widget of the main window) in
// sight. Before the main window is framed the manager's frame is not known: a usual title bar is
// assumed, so that the title bar never ends above the screen.
void PlaceWindowClearOf(QWidget& window, const QWidget& main, const QWidget* keepClear,
                        QSize wanted, QSize smallest);
