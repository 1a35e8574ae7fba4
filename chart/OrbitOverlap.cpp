/*
 * Walks the pieces of a polyline once, tests each against the earlier lists and merges neighbours
 * with the same answer into one stretch. The tolerance applies to y only; x must match exactly.
 */
#include "OrbitOverlap.h"

namespace {

bool PieceShared(const TFloatPointlist& later, std::span<const TFloatPointlist* const> earlier,
                 std::size_t i, double tolerance) {
  const TFloatPoint& p = later[i - 1];
  const TFloatPoint& q = later[i];
  for (const TFloatPointlist* other : earlier) {
    if (other->Count() <= i) continue;
    const TFloatPoint& a = (*other)[i - 1];
    const TFloatPoint& b = (*other)[i];
    if (a.x == p.x && b.x == q.x && PiecesCoincide(p.y, q.y, a.y, b.y, tolerance)) return true;
  }
  return false;
}

}  // namespace

std::vector<TOverlapStretch> SplitByOverlap(const TFloatPointlist& later,
                                            std::span<const TFloatPointlist* const> earlier,
                                            std::size_t first, std::size_t last, double tolerance) {
  std::vector<TOverlapStretch> stretches;
  if (last > later.Count()) last = later.Count();
  if (last < first + 2) return stretches;
  // i is the index of a piece's end point. Four pieces over points 0 to 4, the last two shared,
  // give [0, 3) unshared and [2, 5) shared, with point 2 in both.
  for (std::size_t i = first + 1; i < last; ++i) {
    const bool shared = !earlier.empty() && PieceShared(later, earlier, i, tolerance);
    if (!stretches.empty() && stretches.back().shared == shared)
      stretches.back().last = i + 1;
    else
      stretches.push_back({i - 1, i + 1, shared});
  }
  return stretches;
}
