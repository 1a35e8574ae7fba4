// Number literals: the value is whatever the digit-by-digit double operations give.
#include <gtest/gtest.h>

#include <string>

#include "MathEdit.h"

namespace {

double LiteralValue(const std::string& text) {
  TTBaum baum(text);
  EXPECT_EQ(baum.Status(), TTBaum::Ready) << text;
  EXPECT_NE(baum.Root(), nullptr) << text;
  return baum.Root() != nullptr ? baum.Root()->Value : -1;
}

TEST(Literal, ValueFollowsTheStepByStepOperations) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"3,83", 3 + (83.0 / 10) / 10},
      {"3.83", 3 + (83.0 / 10) / 10},
      // The steps give a different double than the nearest one to the decimal text.
      {"0,07", 0 + (7.0 / 10) / 10},
      {"7E-10", 7.0 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10 / 10},
      {"1,5E2", 150},
      {"1,5E-1", 1.5 / 10},
      {"2E-3", 2.0 / 10 / 10 / 10},
      {"2E+3", 2000},
      {"0,000123", 0 + (123.0 / 10 / 10 / 10 / 10 / 10 / 10)},
      // The digit reader reads across blanks; every digit read counts for a fraction's scale.
      {"1 2", 12},
      {"3, 83", 3.83},
      {"3,8 3", 3.83},
      {"1 E 2", 100},
      // Underflow passes silently.
      {"1E-400", 0},
      {"0E99999999999999999999", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LiteralValue(c.text), c.value) << c.text;
  }
  EXPECT_NE(LiteralValue("0,07"), 0.07);
}

TEST(Literal, LongestFiniteLiteralsStillCompile) {
  // 1E308 is reached by 308 multiplications; 309 overflow.
  TTBaum big("1E308");
  EXPECT_EQ(big.Status(), TTBaum::Ready);
  TTBaum over("10E308");
  EXPECT_EQ(over.Status(), TTBaum::SyntaxError);
  EXPECT_EQ(over.ErrorText(), "Número fuera de rango !");
  // A fraction of many digits is scaled back into range.
  TTBaum fraction("0," + std::string(300, '0') + "1");
  EXPECT_EQ(fraction.Status(), TTBaum::Ready);
  EXPECT_GT(fraction.Root()->Value, 0);
}

}  // namespace

// Each constant leaf keeps the bytes of the text that wrote it, for arithmetic that reads the
// number as written; the leaves are those of the tree, in the order of the text.
TEST(Literal, ConstantsKeepTheirSpelling) {
  const std::string text = "3,8 3 * x + pi/1 E 2-(2,5)^x ";
  TTBaum baum(text);
  ASSERT_EQ(baum.Status(), TTBaum::Ready);
  const auto& spellings = baum.ConstantSpellings();
  ASSERT_EQ(spellings.size(), 4u);
  const char* const expected[] = {"3,8 3", "pi", "1 E 2", "2,5"};
  for (std::size_t i = 0; i < spellings.size(); ++i) {
    EXPECT_EQ(text.substr(spellings[i].Begin, spellings[i].Length), expected[i]);
    EXPECT_EQ(spellings[i].Leaf->Kind, TNodeKind::Constant);
  }
  // The leaves are the tree's own: ((3.83*x) + (pi/100)) - (2.5^x).
  const TKnoten* root = baum.Root();
  EXPECT_EQ(spellings[0].Leaf, root->Left->Left->Left);
  EXPECT_EQ(spellings[1].Leaf, root->Left->Right->Left);
  EXPECT_EQ(spellings[2].Leaf, root->Left->Right->Right);
  EXPECT_EQ(spellings[3].Leaf, root->Right->Left);

  // A failed compile, and a clear, leave none behind.
  baum.Compile("1+2*");
  EXPECT_TRUE(baum.ConstantSpellings().empty());
  baum.Compile("1+2");
  EXPECT_EQ(baum.ConstantSpellings().size(), 2u);
  baum.Clear();
  EXPECT_TRUE(baum.ConstantSpellings().empty());
}
