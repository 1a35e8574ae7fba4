// The precision shadow of an orbit: the same map iterated a second time in GNU MPFR (256 bits by
// default) from the numbers as written, beside the run's double orbit, to find the first step
// where rounding has carried the double orbit more than a tolerance away from the true one.
//
//   TShadowOrbit shadow(f, typedParams, {0.3, "0,3"});
//   for each step n of the run:
//     shadow.Step(x_n, resetHundredth);  // x_n as the run computed it
//     shadow.Distance();                 // |x_n - shadow|, while it follows
//   shadow.Departure();                  // the first n with |x_n - shadow| > tolerance
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "MathEdit.h"
#include "PreciseFormula.h"
#include "WrittenNumber.h"

struct TShadowOptions {
  long bits = 256;
  double tolerance = 0.01;
  // Stop at the departure (the window's shadow); otherwise go on to the end or a fault, keeping
  // the first departure (a column of shadow values, the question of where an orbit settles).
  bool stopAtDeparture = true;
};

enum class TShadowState : std::uint8_t {
  Following,  // within the tolerance of the double orbit so far
  Departed,   // the double orbit lay more than the tolerance away at Departure()
  Ended,      // the formula cannot be evaluated, or an evaluation failed (Reason() says why)
};

class TShadowOrbit {
 public:
  // The shadow of the orbit from x0 under `f` as compiled now (tree, numbers as written, angle
  // mode, parameter values); the letters in `typed` are read from their text.
  TShadowOrbit(const TTBaum& f, std::span<const TTypedParam> typed, const TWrittenNumber& x0,
               const TShadowOptions& options = {});
  ~TShadowOrbit();
  TShadowOrbit(TShadowOrbit&&) noexcept;
  TShadowOrbit& operator=(TShadowOrbit&&) noexcept;

  // Step n of the run, n = 1, 2, ...: the reset rule, then f. `runValue` is x(n) as the run
  // computed it. `resetHundredth` is k when the run replaced this orbit's x(n-1), being above 1,
  // by the random hundredth k/100 before iterating; the shadow then takes k/100 exactly. When the
  // run resets and the shadow, at or below 1, would not (or the other way round), rounding has
  // chosen the branch: that step is the departure. Does nothing once the shadow has stopped.
  TShadowState Step(double runValue, std::optional<int> resetHundredth = std::nullopt);

  // A parameter's value from this step on (a slider's move during a run).
  void SetParam(char letter, const TWrittenNumber& value);

  TShadowState State() const;
  // The step the shadow has reached (0 before the first).
  std::int32_t StepNumber() const;
  // The shadow's x(n), rounded to the nearest double; NaN once an evaluation failed.
  double Value() const;
  // |run's x(n) - shadow's x(n)| at the step reached, rounded to double; 0 at step 0.
  double Distance() const;
  // The first step where the distance exceeded the tolerance, or the reset rule parted them.
  std::optional<std::int32_t> Departure() const;
  // Why the shadow ended: the engine's message, or the fault's description.
  const std::string& Reason() const;
  // Whether every typed number was read as written (see TPreciseFormula::Exact).
  bool Exact() const;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};
