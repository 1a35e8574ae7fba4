// Every row of the table of functions against the rules written apart in reference_eval.h: its
// value, check and message, its slope, and what it says about faults showing in its value, at a
// table of arguments in both angle modes. A new row is tested here without a line of its own.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <optional>
#include <string>

#include "Functions.h"
#include "MathEdit.h"
#include "reference_eval.h"

namespace {

using quendra::kFunctionCount;
using quendra::kFunctions;
using quendra::TFunction;

constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Both sides of every check (negative, 0, positive), whole and half numbers for INT and FRAC,
// Epsilon's neighbourhood for SGN, whole degrees, the ends of the double range and beyond. (A NaN
// only in the last test: whether comparing one is a fault depends on the compare instruction the
// compiler picks, so the separately compiled reference need not agree.)
const double kArguments[] = {-HUGE_VAL, -1e300, -710, -100,  -8,  -2.5,  -1,     -0.5,
                             -1e-41,    -0.0,   0,    1e-41, 0.3, 0.5,   1,      2,
                             2.5,       30,     90,   100,   710, 1e300, 1e-300, HUGE_VAL};

class FunctionRow : public ::testing::TestWithParam<std::size_t> {
 protected:
  const TFunction& Row() const { return kFunctions[GetParam()]; }
  std::string Formula() const { return std::string(Row().name) + "(X)"; }

  // Runs `check(baum, v)` on the compiled NAME(X) at every argument in both angle modes; stops at
  // the first fatal failure.
  template <class Check>
  void AtEveryArgument(Check check) {
    TTBaum baum(Formula());
    ASSERT_EQ(baum.Status(), TTBaum::Ready) << baum.ErrorText();
    for (const TAngleMode mode : {TAngleMode::Rad, TAngleMode::Deg}) {
      baum.SetAngleMode(mode);
      for (const double v : kArguments) {
        SCOPED_TRACE(Formula() + " at " + std::to_string(v));
        check(baum, v);
        std::feclearexcept(FE_ALL_EXCEPT);
        if (HasFatalFailure()) return;
      }
    }
  }
};

TEST_P(FunctionRow, ValueCheckAndMessageFollowTheReference) {
  AtEveryArgument([this](TTBaum& baum, double v) {
    ReferenceEvaluator reference(baum);
    const ReferenceResult expected = reference.Evaluate(v);
    ASSERT_TRUE(reference.KnowsEveryKind())
        << "tests/engine/reference_eval.h has no rule for " << Row().name
        << ": write one there from the function's definition, not from its row";
    std::feclearexcept(FE_ALL_EXCEPT);
    const double value = baum.Evaluate(v);
    EXPECT_EQ(std::fetestexcept(kFaults), 0);
    if (std::isnan(expected.value)) {
      EXPECT_TRUE(std::isnan(value)) << value;
    } else {
      EXPECT_EQ(value, expected.value);
    }
    EXPECT_EQ(baum.Status(), expected.status);
    EXPECT_EQ(baum.ErrorText(), expected.message);
  });
}

TEST_P(FunctionRow, SlopeFollowsTheReference) {
  AtEveryArgument([this](TTBaum& baum, double v) {
    const std::optional<double> expected = ReferenceSlope(Row().kind, v, baum);
    ASSERT_TRUE(expected.has_value())
        << "ReferenceSlope in tests/engine/reference_eval.h has no rule for " << Row().name;
    double slope = 0;
    baum.EvaluateWithDerivative(v, slope);
    if (baum.Status() != TTBaum::Ready) {
      EXPECT_EQ(slope, 0);  // no value, no slope
    } else if (std::isnan(*expected)) {
      EXPECT_TRUE(std::isnan(slope)) << slope;
    } else if (std::isinf(*expected) || *expected == 0) {
      EXPECT_EQ(slope, *expected);
    } else {
      EXPECT_NEAR(slope / *expected, 1.0, 1e-14) << slope << " vs " << *expected;
    }
  });
}

// A row that says a fault shows in its value is held to it: an infinite or NaN argument that
// passes the check gives no finite value, nor does an argument at which the row raises a fault
// flag. A row that says otherwise must have an argument that proves it, else it gives away the
// quicker clean test for nothing.
TEST_P(FunctionRow, FaultsShowInTheValueAsTheRowSays) {
  TTBaum baum;
  bool hides = false;
  for (const TAngleMode mode : {TAngleMode::Rad, TAngleMode::Deg}) {
    baum.SetAngleMode(mode);
    const auto check = [&](double v) {
      std::feclearexcept(FE_ALL_EXCEPT);
      const bool refused = Row().refuses != nullptr && Row().refuses(v, baum);
      volatile double value = refused ? 0.0 : Row().value(v, baum);
      const bool faulted = std::fetestexcept(kFaults) != 0;
      std::feclearexcept(FE_ALL_EXCEPT);
      const bool shows = refused || !std::isfinite(value) || (std::isfinite(v) && !faulted);
      if (Row().faultShows) {
        EXPECT_TRUE(shows) << Row().name << " at " << v << " gives " << value;
      }
      hides = hides || !shows;
    };
    check(std::nan(""));
    for (const double v : kArguments) check(v);
  }
  if (!Row().faultShows) {
    EXPECT_TRUE(hides) << Row().name << " shows every fault in its value here: it could say so";
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, FunctionRow, ::testing::Range<std::size_t>(0, kFunctionCount),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::string(kFunctions[info.param].name);
                         });

}  // namespace
