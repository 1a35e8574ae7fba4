/*
 * Works out where a new window goes by rectangle arithmetic, then applies it to real widgets.
 * PlaceWindowClearOf reads the screen, the main window's frame and the chart's place, and
 * PlaceClearOf scores candidate places for them; PlaceBeside makes a simpler choice between right,
 * left and the roomier side. Both calculations treat the window with its frame as one outer
 * rectangle, keep that inside the available area and return the client part.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <vector>

QRect PlaceBeside(const QRect& available, const QRect& mainFrame, QSize wanted,
                  const QMargins& frame) {
  const int frameWidth = frame.left() + frame.right();
  const int frameHeight = frame.top() + frame.bottom();
  // Bounding by the area less the frame also keeps outerWidth within available.width(), which the
  // clamps below need: std::clamp is undefined when its low bound exceeds its high one.
  const QSize size(std::min(wanted.width(), available.width() - frameWidth),
                   std::min(wanted.height(), available.height() - frameHeight));
  const int outerWidth = size.width() + frameWidth;
  // Right of the main window, else left of it, else wherever it covers the main window least:
  // against the side of the screen with more room.
  int left;
  // QRect::right() is left + width - 1, so right() + 1 is the first free column. With available
  // columns 0..1919, a main frame ending at 1199 and outerWidth 700, 1200 + 700 = 1900 <= 1920
  // fits.
  if (mainFrame.right() + 1 + outerWidth <= available.right() + 1) {
    left = mainFrame.right() + 1;
  } else if (mainFrame.left() - outerWidth >= available.left()) {
    left = mainFrame.left() - outerWidth;
  } else if (available.right() - mainFrame.right() >= mainFrame.left() - available.left()) {
    left = available.right() + 1 - outerWidth;
  } else {
    left = available.left();
  }
  // Matters when the main window hangs off the screen: a place beside it may then lie outside the
  // available area.
  left = std::clamp(left, available.left(), available.right() + 1 - outerWidth);
  const int top = std::clamp(mainFrame.top(), available.top(),
                             available.bottom() + 1 - (size.height() + frameHeight));
  return QRect(QPoint(left + frame.left(), top + frame.top()), size);
}

namespace {

long long Overlap(const QRect& a, const QRect& b) {
  const QRect both = a.intersected(b);
  return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

}  // namespace

QRect PlaceClearOf(const QRect& available, const QRect& keepClear, const QRect& mainFrame,
                   QSize wanted, QSize smallest, const QMargins& frame) {
  const int frameWidth = frame.left() + frame.right();
  const int frameHeight = frame.top() + frame.bottom();
  const QSize room(available.width() - frameWidth, available.height() - frameHeight);
  const QSize largest = wanted.boundedTo(room);
  // Capped by largest, so least <= largest holds for the strip clamps even when smallest exceeds
  // the room.
  const QSize least = smallest.boundedTo(largest);
  // The sizes tried: the one asked for, and the ones that fit the free strips around the chart.
  std::vector<QSize> sizes = {largest};
  const QRect keep = keepClear.intersected(available);
  if (!keep.isEmpty()) {
    // Strips are client sizes, frame already taken off: with available.right() 1919, keep.right()
    // 1199 and frameWidth 8, 712 remains. Zero or negative strips are raised to least below.
    const int rightStrip = available.right() - keep.right() - frameWidth;
    const int leftStrip = keep.left() - available.left() - frameWidth;
    const int belowStrip = available.bottom() - keep.bottom() - frameHeight;
    const int aboveStrip = keep.top() - available.top() - frameHeight;
    for (const int strip : {rightStrip, leftStrip})
      sizes.emplace_back(std::clamp(strip, least.width(), largest.width()), largest.height());
    for (const int strip : {belowStrip, aboveStrip})
      sizes.emplace_back(largest.width(), std::clamp(strip, least.height(), largest.height()));
  }
  // Least of the chart covered, then least of the main window, then the largest.
  QRect best;
  long long bestCover = -1, bestMainCover = 0, bestArea = 0;
  for (const QSize& size : sizes) {
    const int outerWidth = size.width() + frameWidth;
    const int outerHeight = size.height() + frameHeight;
    // Beside the main window first, then beside the chart, then against the screen's edges.
    const int lefts[] = {
        mainFrame.right() + 1,    mainFrame.left() - outerWidth,      keep.right() + 1,
        keep.left() - outerWidth, available.right() + 1 - outerWidth, available.left()};
    const int tops[] = {mainFrame.top(), keep.bottom() + 1, keep.top() - outerHeight,
                        available.top(), available.bottom() + 1 - outerHeight};
    for (const int top : tops) {
      for (const int left : lefts) {
        const QRect outer(
            QPoint(std::clamp(left, available.left(), available.right() + 1 - outerWidth),
                   std::clamp(top, available.top(), available.bottom() + 1 - outerHeight)),
            QSize(outerWidth, outerHeight));
        // With nothing to keep clear, cover is 0 throughout and the overlap with the main window
        // decides.
        const long long cover = Overlap(outer, keep);
        const long long mainCover = Overlap(outer, mainFrame);
        const long long area = static_cast<long long>(size.width()) * size.height();
        // Strict comparisons keep the first of equal candidates, so the order of sizes, tops and
        // lefts settles ties. Covering 0 of the chart and 500 of the main window beats 10 and 0.
        const bool better =
            bestCover < 0 || cover < bestCover ||
            (cover == bestCover &&
             (mainCover < bestMainCover || (mainCover == bestMainCover && area > bestArea)));
        if (better) {
          best = outer;
          bestCover = cover;
          bestMainCover = mainCover;
          bestArea = area;
        }
      }
    }
  }
  return best.marginsRemoved(frame);
}

void PlaceWindowClearOf(QWidget& window, const QWidget& main, const QWidget* keepClear,
                        QSize wanted, QSize smallest) {
  const QScreen* where = main.screen();
  if (where == nullptr) return;
  const QRect mainFrame = main.frameGeometry();
  // The main window's margins are taken as those of the new window.
  QMargins frame(main.geometry().left() - mainFrame.left(), main.geometry().top() - mainFrame.top(),
                 mainFrame.right() - main.geometry().right(),
                 mainFrame.bottom() - main.geometry().bottom());
  // Not framed yet (or never, as offscreen): where windows are framed, room for a usual one.
  const bool framed = QGuiApplication::platformName() != QLatin1String("offscreen");
  if (framed && frame.top() == 0) frame = QMargins(4, 30, 4, 4);
  const QRect keep = keepClear != nullptr
                         ? QRect(keepClear->mapToGlobal(QPoint(0, 0)), keepClear->size())
                         : QRect();
  // setGeometry takes the rectangle without the frame, which is what PlaceClearOf returns.
  window.setGeometry(
      PlaceClearOf(where->availableGeometry(), keep, mainFrame, wanted, smallest, frame));
}
