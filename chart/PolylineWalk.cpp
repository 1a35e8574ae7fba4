/*
 * Finds the parts of a point list that can reach an x window and turns them into clipped pixel
 * runs. VisibleRanges bisects each stretch and merges ranges that share a point; WalkPolyline
 * works on one range at a time. It does not flush at its end, so the last run can stay in the sink
 * until the next move, flush or destruction.
 */
#include "PolylineWalk.h"

#include <algorithm>
#include <cmath>

namespace {

// Cohen-Sutherland outcodes against the rectangle, with NaN as a code of its own.
enum : unsigned { kLeft = 1, kRight = 2, kBelow = 4, kAbove = 8, kNaN = 16 };

struct TBounds {
  double xMin, yMin, xMax, yMax;

  unsigned Code(const TFloatPoint& p) const {
    if (std::isnan(p.x) || std::isnan(p.y)) return kNaN;
    unsigned code = 0;
    if (p.x < xMin) code |= kLeft;
    if (p.x > xMax) code |= kRight;
    if (p.y < yMin) code |= kBelow;
    if (p.y > yMax) code |= kAbove;
    return code;
  }
};

}  // namespace

std::vector<TIndexRange> VisibleRanges(const TFloatPointlist& list, double xMin, double xMax) {
  const std::vector<TFloatPoint>& all = list.Points();
  if (!list.RunsKnown()) return {{0, all.size()}};
  std::vector<TIndexRange> ranges;
  auto add = [&ranges](TIndexRange r) {
    if (r.second - r.first < 2) return;
    // {3, 8} and {7, 9} share point 7 and become {3, 9}; {8, 12} after {3, 8} stays apart, because
    // the piece from 7 to 8 belongs to neither.
    if (!ranges.empty() && r.first + 1 <= ranges.back().second)  // sharing a point: one line
      ranges.back().second = std::max(ranges.back().second, r.second);
    else
      ranges.push_back(r);
  };
  std::vector<std::size_t> starts{0};
  starts.insert(starts.end(), list.RunStarts().begin(), list.RunStarts().end());
  starts.push_back(all.size());
  for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
    const auto runBegin = all.begin() + static_cast<std::ptrdiff_t>(starts[k]);
    const auto runEnd = all.begin() + static_cast<std::ptrdiff_t>(starts[k + 1]);
    const auto from = std::lower_bound(runBegin, runEnd, xMin,
                                       [](const TFloatPoint& p, double x) { return p.x < x; });
    const auto to = std::upper_bound(from, runEnd, xMax,
                                     [](double x, const TFloatPoint& p) { return x < p.x; });
    std::size_t first = static_cast<std::size_t>(from - all.begin());
    std::size_t last = static_cast<std::size_t>(to - all.begin());
    // The outer neighbours keep pieces that cross the window's edge. With x values 0 and 10 and a
    // window of 4 to 6, both searches stop at index 1, and widening gives {0, 2}.
    if (first > starts[k]) --first;
    if (last < starts[k + 1]) ++last;
    if (k > 0) add({starts[k] - 1, starts[k] + 1});  // the piece back to this stretch's start
    add({first, last});
  }
  return ranges;
}

void WalkPolyline(const TFloatPointlist& list, std::size_t first, std::size_t last,
                  const TClipRect& clip, const TWorldMapping& mapping, double ratio,
                  TPolylineSink& sink) {
  if (last - first < 2) return;
  const TBounds bounds{static_cast<double>(clip.xMin), static_cast<double>(clip.yMin),
                       static_cast<double>(clip.xMax), static_cast<double>(clip.yMax)};
  const std::vector<TFloatPoint>& all = list.Points();
  bool penDown = false;  // the sink's run ends at the previous point
  unsigned pCode = bounds.Code(all[first]);
  for (std::size_t i = first + 1; i < last; ++i) {
    const TFloatPoint& p = all[i - 1];
    const TFloatPoint& q = all[i];
    const unsigned qCode = bounds.Code(q);
    const unsigned codes = pCode | qCode;
    if (codes == 0) {
      // Needed for the first piece and after a NaN point, where p has not been handed to the sink.
      if (!penDown) MoveSinkTo(sink, mapping, p.x, p.y, ratio);
      LineSinkTo(sink, mapping, q.x, q.y, ratio);
      penDown = true;
    } else {
      TLineSegment s{p.x, p.y, q.x, q.y};
      if ((codes & kNaN) || (pCode & qCode) || !ClipSegment(clip, s)) {
        if (penDown) sink.Flush();
        penDown = false;
      } else {
        // A start outside was cut to the rectangle, so it does not continue the previous run.
        if (pCode != 0 || !penDown) MoveSinkTo(sink, mapping, s.x1, s.y1, ratio);
        LineSinkTo(sink, mapping, s.x2, s.y2, ratio);
        // An end cut at the edge is not the next piece's start, so the pen stays down only when q
        // itself is inside.
        penDown = qCode == 0;
      }
    }
    pCode = qCode;
  }
}
