// The run's pieces without a window: note numbers, reset values and the conversion of the inputs.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "NoteNumber.h"
#include "ResetRandom.h"
#include "RunInputs.h"

// Checks the pieces a run is built from by calling them directly with fixed inputs. NoteNumber
// turns an orbit's value into a note and throws when the value cannot be rounded to a 64-bit
// integer, TResetRandom supplies a repeatable sequence of replacement values, and ConvertRunInputs
// turns the six texts into numbers or one error message. DefaultStartingValues provides starting
// texts that follow the same locale rule as the conversion.
TEST(NoteNumberTest, MapsValuesAroundTheMiddleNoteAndWrapsOutsideZeroToOne) {
  const struct {
    std::int32_t range;
    double x;
    int note;
  } cases[] = {
      {24, 0.0, 48},    {24, 0.4, 58},    {24, 0.0625, 50},  // 1.5 rounds to 2
      {24, 0.1875, 52},                                      // 4.5 rounds to 4
      {24, 1.0, 72},    {24, 3.0, 120},   {24, 4.0, 16},     // 144 wraps around
      {24, 0.9192, 70}, {25, 1.0, 73},    {-24, 1.0, 48},   {-24, 0.0, 72},
      {0, 0.7, 60},     {0, -123.4, 60},  {1, -2.5, 58},   // -2.5 rounds to -2
      {1, -0.5, 60},    {1, 2.5, 62},     {-25, 1.0, 47},  // half of -25 is -12
      {24, -0.5, 36},   {1, -1.0e18, 60},                  // a multiple of 256 below 0
  };
  for (const auto& c : cases) {
    // The note is 60 less half the range plus x times the range, rounded with ties to even: 60 -
    // 12 + 9.6 rounded gives 58 for x = 0.4. The mask keeps seven bits, so 144 becomes 16.
    EXPECT_EQ(NoteNumber(c.x, c.range, HalfRange(c.range)) & 0x7F, c.note)
        << "range " << c.range << ", x " << c.x;
  }
}

TEST(NoteNumberTest, FailsOutsideTheSigned64BitRange) {
  // A double holds 2^63 exactly, and it is the first value above the signed range, whose lowest
  // value is -2^63 itself.
  constexpr double kTwoTo63 = 9223372036854775808.0;
  EXPECT_EQ(NoteNumber(-kTwoTo63, 1, 0), 60);  // the lowest 64-bit integer still rounds
  for (double x : {kTwoTo63, -kTwoTo63 * 2, -7.94e34, std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(NoteNumber(x, 1, 0), EInvalidOp) << x;
  }
  EXPECT_THROW(NoteNumber(-1.44e17 * 1000, 24, 12), EInvalidOp);
  // Times 24 this is about -3.46e18, still inside the limit of about 9.22e18.
  EXPECT_NO_THROW(NoteNumber(-1.44e17, 24, 12));
  // The text has no full stop; the run's message box shows it with one.
  EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
}

TEST(ResetRandomTest, ReplaysTheSameHundredthsFromStateZero) {
  TResetRandom random;
  const int expected[] = {0, 3, 86, 20, 27, 67, 31, 16};
  for (int k : expected) EXPECT_EQ(random.NextHundredth(), k);
  // A new object starts again from state zero, so its second value is the 3 from the sequence
  // above, divided by 100.
  TResetRandom fresh;
  EXPECT_EQ(fresh.NextValue(), 0.0);
  EXPECT_EQ(fresh.NextValue(), 0.03);  // the double nearest to 3 / 100
}

TEST(RunInputsTest, ConvertsWithTheLocaleDecimalSeparator) {
  const QLocale comma(QLocale::Galician, QLocale::Spain);
  // The order of the texts is fixed: three starting values, then steps, length and range. Spaces
  // around a number are accepted, and so is a negative length.
  const TRunInputsResult read =
      ConvertRunInputs(comma, {"0,4", "-0,5", " 2 ", "500", "-240", "24"});
  ASSERT_TRUE(read.inputs) << read.error.toStdString();
  EXPECT_EQ(read.inputs->starts[0], 0.4);
  EXPECT_EQ(read.inputs->starts[1], -0.5);
  EXPECT_EQ(read.inputs->starts[2], 2.0);
  EXPECT_EQ(read.inputs->steps, 500);
  EXPECT_EQ(read.inputs->length, -240);
  EXPECT_EQ(read.inputs->range, 24);

  const QLocale point = QLocale::c();
  const TRunInputsResult pointRead = ConvertRunInputs(point, {"0.4", "1e-3", "1", "0", "0", "0"});
  ASSERT_TRUE(pointRead.inputs) << pointRead.error.toStdString();
  EXPECT_EQ(pointRead.inputs->starts[0], 0.4);
  EXPECT_EQ(pointRead.inputs->starts[1], 0.001);
}

TEST(RunInputsTest, ReportsOnlyTheFirstTextThatDoesNotConvert) {
  const QLocale comma(QLocale::Galician, QLocale::Spain);
  const struct {
    TRunTexts texts;
    const char* message;
  } cases[] = {
      {{"abc", "x", "0,4", "1", "1", "1"}, "'abc' is not a valid floating point value"},
      {{"0.4", "0,4", "0,4", "1", "1", "1"}, "'0.4' is not a valid floating point value"},
      {{"0,4", "1.000", "0,4", "1", "1", "1"}, "'1.000' is not a valid floating point value"},
      {{"0,4", "0,4", "", "x", "1", "1"}, "'' is not a valid floating point value"},
      {{"0,4", "0,4", "0,4", "x", "y", "1"}, "'x' is not a valid integer value"},
      {{"0,4", "0,4", "0,4", "1", "2,5", "1"}, "'2,5' is not a valid integer value"},
      {{"0,4", "0,4", "0,4", "1", "1", "2147483648"}, "'2147483648' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    const TRunInputsResult read = ConvertRunInputs(comma, c.texts);
    EXPECT_FALSE(read.inputs);
    EXPECT_EQ(read.error, QString::fromUtf8(c.message));
  }
}

// The starting texts must use the separator that ConvertRunInputs expects for the same locale, or
// an untouched window could not start a run.
TEST(RunInputsTest, StoredStartingValuesFollowTheLocaleSeparator) {
  const auto comma = DefaultStartingValues(QLocale(QLocale::Galician, QLocale::Spain));
  EXPECT_EQ(comma[0], QStringLiteral("0,4"));
  EXPECT_EQ(comma[2], QStringLiteral("0,4000002"));
  const auto point = DefaultStartingValues(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(point[0], QStringLiteral("0.4"));
  EXPECT_EQ(point[1], QStringLiteral("0.4000001"));
}
