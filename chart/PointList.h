// TFloatPointlist: a growable list of (x, y) points of doubles, drawn by TMathImage.
#pragma once

#include <cstddef>
#include <vector>

struct TFloatPoint {
  double x;
  double y;
};

class TFloatPointlist {
 public:
  TFloatPointlist() = default;

  void AddPoint(double x, double y);

  std::size_t Count() const { return FPoints.size(); }
  bool IsEmpty() const { return FPoints.empty(); }
  const TFloatPoint& operator[](std::size_t i) const { return FPoints[i]; }
  const std::vector<TFloatPoint>& Points() const { return FPoints; }

  // True while every x is at least the x before it (and none is NaN). A chart then finds the
  // points of a world x range by bisection instead of walking the whole list.
  bool XAscending() const { return FRunsKnown && FRunStarts.empty(); }

  // A list that a nested run went on filling consists of a few stretches in each of which x only
  // grows. While RunsKnown, RunStarts gives the index where each stretch after the first begins;
  // a list with NaN x values or very many stretches gives up on that and is drawn whole.
  bool RunsKnown() const { return FRunsKnown; }
  const std::vector<std::size_t>& RunStarts() const { return FRunStarts; }

  static constexpr std::size_t kMaxRuns = 64;

 private:
  std::vector<TFloatPoint> FPoints;
  std::vector<std::size_t> FRunStarts;
  bool FRunsKnown = true;
};
