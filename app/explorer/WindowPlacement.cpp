#include "WindowPlacement.h"

#include <algorithm>

QRect PlaceBeside(const QRect& available, const QRect& mainFrame, QSize wanted,
                  const QMargins& frame) {
  const int frameWidth = frame.left() + frame.right();
  const int frameHeight = frame.top() + frame.bottom();
  const QSize size(std::min(wanted.width(), available.width() - frameWidth),
                   std::min(wanted.height(), available.height() - frameHeight));
  const int outerWidth = size.width() + frameWidth;
  // Right of the main window, else left of it, else wherever it covers the main window least:
  // against the side of the screen with more room.
  int left;
  if (mainFrame.right() + 1 + outerWidth <= available.right() + 1) {
    left = mainFrame.right() + 1;
  } else if (mainFrame.left() - outerWidth >= available.left()) {
    left = mainFrame.left() - outerWidth;
  } else if (available.right() - mainFrame.right() >= mainFrame.left() - available.left()) {
    left = available.right() + 1 - outerWidth;
  } else {
    left = available.left();
  }
  left = std::clamp(left, available.left(), available.right() + 1 - outerWidth);
  const int top = std::clamp(mainFrame.top(), available.top(),
                             available.bottom() + 1 - (size.height() + frameHeight));
  return QRect(QPoint(left + frame.left(), top + frame.top()), size);
}
