// Every row of the engine's function table through the high-precision evaluation and the shadow,
// against the double evaluation at ordinary arguments in both angle modes. The rows are taken
// from the table, so a function added there is checked here without a word in this file: one
// whose high-precision rule were missing would end the shadow at its first step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Functions.h"
#include "PreciseFormula.h"
#include "Shadow.h"

namespace {

// Ordinary arguments as a user types them: inside every function's domain but a few.
constexpr const char* kArguments[] = {"-2,5", "-0,7", "-0,3", "0,2", "0,5", "0,9", "1,7", "3,2"};
// At least this many of them are in each function's domain, so a rule is exercised.
constexpr int kLeastTaken = 3;

double Tolerance(double value) {
  return 1e-13 * std::fmax(1.0, std::fabs(value));
}

TEST(FunctionRows, EachRowShadowsItsDoubleAndSharesItsMessages) {
  for (const quendra::TFunction& row : quendra::kFunctions) {
    for (const TAngleMode mode : {TAngleMode::Rad, TAngleMode::Deg}) {
      const std::string formula = std::string(row.name) + "(X)";
      SCOPED_TRACE(formula + (mode == TAngleMode::Deg ? " in degrees" : " in radians"));
      TTBaum f;
      f.SetAngleMode(mode);
      f.Compile(formula);
      ASSERT_EQ(f.Status(), TTBaum::Ready);
      TPreciseFormula precise(f, {}, 256);

      int taken = 0;
      for (const char* text : kArguments) {
        SCOPED_TRACE(text);
        std::string dotted = text;
        dotted[dotted.find(',')] = '.';
        const double x = std::stod(dotted);
        const double expected = f.Evaluate(x);

        // The evaluation at x: the same status, message and value.
        TPreciseOutcome outcome{};
        const double value = precise.Evaluate(x, outcome);
        EXPECT_EQ(outcome.status, f.Status());
        EXPECT_EQ(std::string(outcome.message ? outcome.message : ""), f.ErrorText());
        EXPECT_NEAR(value, expected, Tolerance(expected));
        if (f.Status() != TTBaum::Ready) continue;
        ++taken;

        // The shadow of the orbit from x as written follows the double's first step (from at
        // most 1: above, the run's reset rule would replace x first).
        if (x > 1) continue;
        TShadowOrbit shadow(f, {}, {x, text});
        EXPECT_EQ(shadow.Step(expected), TShadowState::Following) << shadow.Reason();
        EXPECT_EQ(shadow.StepNumber(), 1);
        EXPECT_NEAR(shadow.Value(), expected, Tolerance(expected));
      }
      EXPECT_GE(taken, kLeastTaken);
    }
  }
}

}  // namespace
