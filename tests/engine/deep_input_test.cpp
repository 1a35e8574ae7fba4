// Texts of any size or depth compile, evaluate and are destroyed without exhausting the stack.
#include <gtest/gtest.h>

#include <string>

#include "MathEdit.h"
#include "tree_text.h"

namespace {

// Reserving the full size first avoids repeated copying of texts that reach a megabyte. n must not
// be negative, because the product is unsigned and would turn into a huge request; 0 gives an
// empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  out.reserve(s.size() * n);
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

const char* const kTooDeep = "Demasiados paréntesis anidados !";

TEST(DeepInput, LongChainsBuildDeepTrees) {
  struct Case {
    std::string text;
    double x;
    double value;
  };
  // The values are exact, so they can be compared without a tolerance. Halving 1 two hundred
  // thousand times underflows to 0, and that must still leave the status Ready.
  const Case cases[] = {
      {"X" + Repeat("+X", 299999), 1, 300000}, {"1" + Repeat("-X", 299999), 1, 1 - 299999.0},
      {"X" + Repeat("*1", 300000), 3, 3},      {"X" + Repeat("/X", 200000), 1, 1},
      {"X" + Repeat("/2", 200000), 1, 0},      {"X" + Repeat("^1", 50000), 1.5, 1.5},
      {"-X" + Repeat("^1", 50000), 1.5, -1.5}, {Repeat("(X+1)*", 100000) + "0", 0, 0},
  };
  for (const Case& c : cases) {
    TTBaum baum(c.text);
    ASSERT_EQ(baum.Status(), TTBaum::Ready) << c.text.substr(0, 20);
    EXPECT_EQ(baum.Evaluate(c.x), c.value) << c.text.substr(0, 20);
    // Checked again because Evaluate sets the status itself and may turn Ready into EvalError.
    EXPECT_EQ(baum.Status(), TTBaum::Ready) << c.text.substr(0, 20);
  }
}

TEST(DeepInput, NestingUpToTheLimitWorks) {
  // The deepest nesting accepted; the next test shows that level 501 fails.
  const int depth = 500;
  TTBaum brackets(Repeat("(", depth) + "X+1" + Repeat(")", depth));
  ASSERT_EQ(brackets.Status(), TTBaum::Ready);
  EXPECT_EQ(brackets.Evaluate(2), 3);
  TTBaum functions(Repeat("ABS(", depth) + "X" + Repeat(")", depth));
  ASSERT_EQ(functions.Status(), TTBaum::Ready);
  EXPECT_EQ(functions.Evaluate(-2), 2);
  // Each level maps v to 1-v, so two levels cancel out: 5 becomes -4 and then 5 again. With 500
  // levels, an even number, the result is x itself.
  TTBaum right(Repeat("1-(", depth) + "X" + Repeat(")", depth));
  ASSERT_EQ(right.Status(), TTBaum::Ready);
  EXPECT_EQ(right.Evaluate(5), 5);
}

TEST(DeepInput, DeeperNestingFailsWithAMessage) {
  struct Case {
    std::string text;
    int pos;
  };
  // Each pos is that of the 501st opening bracket, however much text follows. With "SIN(" the
  // first 500 levels fill 2000 characters and the next bracket is the fourth after them, at 2004;
  // with "-(" it is at 1002.
  const Case cases[] = {
      {Repeat("(", 501) + "X" + Repeat(")", 501), 501},
      {Repeat("(", 100000) + "X" + Repeat(")", 100000), 501},
      {Repeat("[", 100000), 501},
      {Repeat("SIN(", 50000) + "X" + Repeat(")", 50000), 4 * 500 + 4},
      {Repeat("-(", 600) + "X" + Repeat(")", 600), 2 * 500 + 2},
  };
  for (const Case& c : cases) {
    TTBaum baum(c.text);
    EXPECT_EQ(baum.Status(), TTBaum::SyntaxError);
    EXPECT_EQ(baum.ErrorText(), kTooDeep);
    EXPECT_EQ(baum.ErrorPos(), c.pos);
  }
}

TEST(DeepInput, MegabyteTexts) {
  // n is 1048576, so the texts have about a million characters.
  const int n = 1 << 20;
  TTBaum blanks(std::string(n, ' '));
  EXPECT_EQ(blanks.Status(), TTBaum::Ready);
  EXPECT_EQ(blanks.Evaluate(1), 0);

  TTBaum digits(std::string(n, '7'));
  EXPECT_EQ(digits.ErrorText(), "Número fuera de rango !");
  EXPECT_EQ(digits.ErrorPos(), n + 1);

  // The literal is far below the smallest double and rounds to 0; being too small is not a range
  // error.
  TTBaum fraction("0," + std::string(n, '0') + "1");
  EXPECT_EQ(fraction.Status(), TTBaum::Ready);
  EXPECT_EQ(fraction.Evaluate(0), 0);

  TTBaum exponent("1E-" + std::string(n, '9'));
  EXPECT_EQ(exponent.Status(), TTBaum::Ready);

  TTBaum junk(std::string(n, 'Y'));
  EXPECT_EQ(junk.ErrorPos(), 1);

  // There are n/2 terms from the repeated "X+" and one more at the end, 524289 in all, each worth
  // 1.
  TTBaum sum(Repeat("X+", n / 2) + "X");
  EXPECT_EQ(sum.Evaluate(1), n / 2 + 1);

  // A failed compile keeps its partial tree, which is freed without recursion too.
  TTBaum partial(Repeat("X*", n / 4) + "Y");
  EXPECT_EQ(partial.Status(), TTBaum::SyntaxError);
  EXPECT_NE(partial.Root(), nullptr);
  // Recompiling the same object has to release the large partial tree before the small one takes
  // its place.
  partial.Compile("X");
  EXPECT_EQ(TreeText(partial), "x");
}

}  // namespace
