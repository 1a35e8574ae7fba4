// The precision shadows of a run's three orbits, followed step by step beside the run: where each
// orbit's double values part from its true orbit, and |double - shadow| at every step until then.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "MathEdit.h"
#include "Shadow.h"

class TRunShadows {
 public:
  static constexpr int kOrbits = 3;
  using TResets = std::array<std::optional<int>, kOrbits>;

  // A run begins: the shadows of the three orbits from their start values as typed, under `f` as
  // it is compiled now. A formula that does not compile gives no shadows.
  void Start(const TTBaum& f, std::span<const TTypedParam> typed,
             const std::array<TWrittenNumber, kOrbits>& x0, const TShadowOptions& options = {});
  // No shadows any more (switched off, or a run that ends).
  void Stop();
  bool Active() const { return !FShadows.empty(); }

  // Step n of the run: `f` as the run evaluated it, the values it gave, and the hundredth that
  // replaced each orbit's previous value (nullopt where it was kept). A parameter changed since
  // the last step (a slider) is taken as its double; a formula or angle mode changed since the
  // start ends every shadow. Answers which orbits' departure is this step.
  std::array<bool, kOrbits> Step(const TTBaum& f, std::int32_t n,
                                 const std::array<double, kOrbits>& x, const TResets& resets);

  // The orbit's shadow, or null when there is none.
  const TShadowOrbit* Shadow(int orbit) const;
  // |double - shadow| at steps 1, 2, ... for as long as the shadow followed, its departure step
  // included.
  const std::vector<double>& Distances(int orbit) const { return FDistances[orbit]; }

 private:
  std::vector<TShadowOrbit> FShadows;
  std::array<std::vector<double>, kOrbits> FDistances;
  std::string FSource;
  TAngleMode FAngleMode = TAngleMode::Rad;
  std::array<double, 14> FParams{};
};
