/*
 * Iterates the map in MPFR beside the double orbit and notes the first step where the two part.
 * The state and numbers live in TImpl; Step applies the reset rule, evaluates the formula in place
 * on x, then measures the gap to the run's value. A failed evaluation ends the shadow for good,
 * while a departure stops it only under stopAtDeparture.
 */
#include "Shadow.h"

#include <cmath>
#include <limits>
#include <utility>

#include "Orbit.h"

struct TShadowOrbit::TImpl {
  TImpl(const TTBaum& f, std::span<const TTypedParam> typed, const TShadowOptions& o)
      : formula(f, typed, o.bits), options(o) {
    // The formula raises a precision below 53 bits to 53, so its own Bits() is used here, not
    // o.bits.
    mpfr_init2(x, formula.Bits());
    mpfr_init2(gap, formula.Bits());
  }
  ~TImpl() {
    mpfr_clear(x);
    mpfr_clear(gap);
  }

  TPreciseFormula formula;
  TShadowOptions options;
  mpfr_t x, gap;
  TShadowState state = TShadowState::Following;
  std::int32_t n = 0;
  double distance = 0;
  std::optional<std::int32_t> departure;
  std::string reason;
  bool exactStart = true;
};

TShadowOrbit::TShadowOrbit(const TTBaum& f, std::span<const TTypedParam> typed,
                           const TWrittenNumber& x0, const TShadowOptions& options)
    : FImpl(std::make_unique<TImpl>(f, typed, options)) {
  // An empty text claims no spelling, so it does not count as inexact.
  FImpl->exactStart = ReadWritten(x0, FImpl->x) || x0.text.empty();
  if (f.Status() != TTBaum::Ready && f.Status() != TTBaum::EvalError) {
    FImpl->state = TShadowState::Ended;
    FImpl->reason = "the formula does not compile";
  }
}

TShadowOrbit::~TShadowOrbit() = default;
TShadowOrbit::TShadowOrbit(TShadowOrbit&&) noexcept = default;
TShadowOrbit& TShadowOrbit::operator=(TShadowOrbit&&) noexcept = default;

TShadowState TShadowOrbit::Step(double runValue, std::optional<int> resetHundredth) {
  TImpl& s = *FImpl;
  if (s.state == TShadowState::Ended) return s.state;
  if (s.state == TShadowState::Departed && s.options.stopAtDeparture) return s.state;
  ++s.n;
  // The run's reset rule: a value above 1 is replaced by the run's random hundredth.
  const bool shadowResets = mpfr_cmp_ui(s.x, 1) > 0;
  // With the run at 1.0000001 and the shadow at 0.9999999 only the run resets, so this step is the
  // departure even if the new distance is small.
  bool resetParted = shadowResets != resetHundredth.has_value();
  if (shadowResets && resetHundredth) {
    mpfr_set_si(s.x, *resetHundredth, MPFR_RNDN);
    mpfr_div_ui(s.x, s.x, 100, MPFR_RNDN);
  }
  const TPreciseOutcome outcome = s.formula.Evaluate(s.x, s.x);
  // A refused argument, such as a divisor below Epsilon, also ends the shadow here, although
  // Evaluate went on with 0.
  if (outcome.status != TTBaum::Ready) {
    s.state = TShadowState::Ended;
    s.reason = FaultReason(outcome.message != nullptr ? outcome.message : "");
    s.distance = std::numeric_limits<double>::quiet_NaN();
    return s.state;
  }
  mpfr_set_d(s.gap, runValue, MPFR_RNDN);
  mpfr_sub(s.gap, s.gap, s.x, MPFR_RNDN);
  s.distance = std::fabs(mpfr_get_d(s.gap, MPFR_RNDN));
  // The negated <= also catches a NaN distance, which a plain > would let pass.
  if (!s.departure && (resetParted || !(s.distance <= s.options.tolerance))) {
    s.departure = s.n;
    s.state = TShadowState::Departed;
  }
  return s.state;
}

void TShadowOrbit::SetParam(char letter, const TWrittenNumber& value) {
  FImpl->formula.SetParam(letter, value);
}

TShadowState TShadowOrbit::State() const {
  return FImpl->state;
}

std::int32_t TShadowOrbit::StepNumber() const {
  return FImpl->n;
}

double TShadowOrbit::Value() const {
  // Ended with n still 0 means the formula did not compile; x has not been stepped then and can
  // still be read.
  if (FImpl->state == TShadowState::Ended && FImpl->n > 0) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  return mpfr_get_d(FImpl->x, MPFR_RNDN);
}

double TShadowOrbit::Distance() const {
  return FImpl->distance;
}

std::optional<std::int32_t> TShadowOrbit::Departure() const {
  return FImpl->departure;
}

const std::string& TShadowOrbit::Reason() const {
  return FImpl->reason;
}

bool TShadowOrbit::Exact() const {
  return FImpl->exactStart && FImpl->formula.Exact();
}
