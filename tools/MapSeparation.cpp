/*
 * Computes both orbits over the same steps, reports a fault in either without stopping, and takes
 * the absolute difference at each step from skip on. The differences are then printed one per
 * line, or passed to FitSeparation, whose slope and step range become the only line.
 */
#include "MapSeparation.h"

#include <cmath>
#include <cstdio>
#include <span>
#include <vector>

#include "EnglishReason.h"
#include "Orbit.h"
#include "Separation.h"

int PrintSeparation(TTBaum& f, double x0, double y0, int skip, int steps, bool fit) {
  const TOrbit x = Orbit(f, x0, skip + steps);
  const TOrbit y = Orbit(f, y0, skip + steps);
  for (const TOrbit* o : {&x, &y}) {
    if (o->faultStep >= 0) {
      std::fprintf(stderr, "quendra-map: x0 = %.17g: step %d: %s; the engine's value goes on\n",
                   o->x[0], o->faultStep, EnglishReason(FaultReason(o->message)).c_str());
    }
  }
  std::vector<double> distance;
  distance.reserve(static_cast<std::size_t>(steps) + 1);
  // Indexing y by x's size relies on both orbits having the same length. Entry k of distance
  // belongs to step skip + k: with skip 100, distance[0] is step 100.
  for (std::size_t n = static_cast<std::size_t>(skip); n < x.x.size(); ++n) {
    distance.push_back(std::fabs(x.x[n] - y.x[n]));
  }
  if (!fit) {
    for (std::size_t k = 0; k < distance.size(); ++k) {
      std::printf("%lld\t%.17g\n", static_cast<long long>(skip) + static_cast<long long>(k),
                  distance[k]);
    }
    return 0;
  }
  const TSeparationFit line = FitSeparation(distance, skip);
  if (!line.Fitted()) {
    std::printf("none\n");
    std::fprintf(stderr, "quendra-map: no exponential phase: %s\n",
                 SeparationFitReason(line).c_str());
    return 0;
  }
  std::printf("%.17g\t%lld\t%lld\n", line.slope, static_cast<long long>(line.first),
              static_cast<long long>(line.last));
  return 0;
}
