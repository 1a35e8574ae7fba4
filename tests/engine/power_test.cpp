// TTBaum::Power: whole exponents by exact repeated multiplication, huge ones without spending
// time, others through exp and ln; faults show as floating-point flags.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>

#include "MathEdit.h"

namespace {

constexpr int kPowerFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

struct PowerResult {
  double value;
  bool fault;
};

PowerResult RunPower(double base, double exponent) {
  TTBaum baum;
  std::feclearexcept(FE_ALL_EXCEPT);
  volatile double v = baum.Power(base, exponent);
  const bool fault = std::fetestexcept(kPowerFaults) != 0;
  std::feclearexcept(FE_ALL_EXCEPT);
  return {v, fault};
}

double Multiplied(double base, int count) {
  double r = 1;
  for (int i = 0; i < count; ++i) r = r * base;
  return r;
}

TEST(Power, WholeExponentsMultiplyStepByStep) {
  struct Case {
    double base, exponent, value;
  };
  const Case cases[] = {
      {0, 0, 1},
      {-2, 3, -8},
      {-2, -2, 0.25},
      {2, -1, 0.5},
      {-1, 1e18, 1},
      {-1, 1e18 + 1 * 1024, 1},
      {-1, 9007199254740993.0 * 2 + 1, 1},  // even: doubles this large are even
      {-1, -1e18, 1},
      {1, 1e18, 1},
      {1.1, 3, Multiplied(1.1, 3)},
      {1.1, 20, Multiplied(1.1, 20)},
      {0.999, 2000, Multiplied(0.999, 2000)},
      {-1.001, 1999, Multiplied(-1.001, 1999)},
      {1.0001, 15000, Multiplied(1.0001, 15000)},
      {0.5, 1e18, 0},
      {-0.5, 1e9 + 1, -0.0},
      {3, 1e-41, 1},  // within Epsilon of a whole number
  };
  for (const Case& c : cases) {
    const PowerResult r = RunPower(c.base, c.exponent);
    EXPECT_EQ(r.value, c.value) << c.base << "^" << c.exponent;
    EXPECT_EQ(std::signbit(r.value), std::signbit(c.value)) << c.base << "^" << c.exponent;
    EXPECT_FALSE(r.fault) << c.base << "^" << c.exponent;
  }
  // Repeated multiplication, not the correctly rounded power, where the two differ.
  EXPECT_NE(Multiplied(1.1, 20), std::pow(1.1, 20.0));
}

TEST(Power, SignOfAnUnderflowedZeroAlternates) {
  // (-1E-200)^3: 1E-400 underflows to +0, then 0 * -1E-200 = -0.
  EXPECT_TRUE(std::signbit(RunPower(-1e-200, 3).value));
  EXPECT_FALSE(std::signbit(RunPower(-1e-200, 4).value));
  EXPECT_TRUE(std::signbit(RunPower(-1e-200, 1e9 + 1).value));
}

// An infinity keeps its sign changes: each further multiplication by a negative base flips it.
TEST(Power, InfinitiesGoOnMultiplying) {
  const double inf = HUGE_VAL;
  struct Case {
    double base, exponent;
    bool fault;
  };
  const Case cases[] = {{-inf, 2, false},  {-inf, 3, false},  {inf, 5, false},
                        {-1e200, 4, true}, {-1e200, 3, true}, {-1e200, 1e9, true}};
  for (const Case& c : cases) {
    const double expected = c.exponent < 100 ? Multiplied(c.base, static_cast<int>(c.exponent))
                                             : HUGE_VAL;  // an even count
    const PowerResult r = RunPower(c.base, c.exponent);
    EXPECT_EQ(r.value, expected) << c.base << "^" << c.exponent;
    EXPECT_EQ(r.fault, c.fault) << c.base << "^" << c.exponent;
  }
}

TEST(Power, HugeWholeExponentsStayCloseToTheTrueValue) {
  struct Case {
    double base, exponent;
  };
  const Case cases[] = {
      {1.0000001, 1e9}, {-1.0000001, 1e9 + 1}, {0.9999999, 3e9}, {1.0000000001, -5e12}};
  for (const Case& c : cases) {
    const PowerResult r = RunPower(c.base, c.exponent);
    const long double truth =
        std::pow(static_cast<long double>(c.base), static_cast<long double>(c.exponent));
    EXPECT_FALSE(r.fault);
    EXPECT_NEAR(r.value / static_cast<double>(truth), 1.0, 8e-16) << c.base << "^" << c.exponent;
  }
  EXPECT_NEAR(RunPower(1.0000001, 1e9).value, 2.6881038582e43, 1e33);
}

TEST(Power, Faults) {
  const double cases[][2] = {
      {0, -1},                                    // 1/0
      {0, 0.5},                                   // ln(0)
      {-8, 1.0 / 3},                              // ln of a negative number
      {10, 400},                                  // overflow by multiplication
      {2, 1e18},                                  // overflow, long before a billion billion steps
      {-2, 1e18 + 1}, {0.1, -400},                // the product underflows to 0, then 1/0
      {2, 1e19},                                  // no 64-bit integer
      {2, -1e19},     {2, NAN},    {1e300, 1.5},  // exp overflows
  };
  for (const auto& c : cases) {
    const PowerResult r = RunPower(c[0], c[1]);
    EXPECT_TRUE(r.fault) << c[0] << "^" << c[1];
  }
}

TEST(Power, NonWholeExponentsUseExpAndLn) {
  EXPECT_EQ(RunPower(2, 0.5).value, std::exp(0.5 * std::log(2.0)));
  EXPECT_EQ(RunPower(10, -1.5).value, std::exp(-1.5 * std::log(10.0)));
  EXPECT_FALSE(RunPower(2, 0.5).fault);
}

}  // namespace
