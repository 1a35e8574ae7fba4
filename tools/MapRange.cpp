/*
 * Prints the header, has BoundedRange search the window, then writes either the two ends it found
 * or the single word escapes. Both outcomes return 0, so a caller has to look at the output to
 * tell them apart.
 */
#include "MapRange.h"

#include <cstdio>

#include "MapAnalysis.h"

int PrintRange(TTBaum& f, char letter, double x0, const TScanWindow& window,
               const TMapOutput& output) {
  const int digits = output.digits;
  PrintHeader(output, {"from", "to"});
  const TBoundedRange range = BoundedRange(f, letter, x0, window);
  const std::string from = FormatParameter(window.from, digits);
  const std::string to = FormatParameter(window.to, digits);
  if (!range.found) {
    std::printf("escapes\n");
    std::fprintf(stderr,
                 "quendra-map: the orbit from %s escapes or fails for every %c from %s to %s\n",
                 FormatParameter(x0, digits).c_str(), letter, from.c_str(), to.c_str());
    return 0;
  }
  std::printf("%s\t%s\n", FormatParameter(range.from, digits).c_str(),
              FormatParameter(range.to, digits).c_str());
  return 0;
}
