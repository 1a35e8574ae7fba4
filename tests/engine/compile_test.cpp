// Compiling: statuses, messages, error positions and the shape of the tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MathEdit.h"
#include "tree_text.h"

namespace {

// Each row's text goes through the constructor, which compiles it, and the other fields are
// compared with what that compile leaves behind. pos counts characters from 1 and is 0 when the
// text compiled. It names the character where parsing stopped: in "1,2,3" that is 4, the second
// comma. When the text runs out it is one past the end, so "3." with its two characters expects 3.
struct CompileCase {
  // A std::string rather than a char pointer, since one row holds "X+" followed by a zero byte and
  // needs its length of 3 to survive.
  std::string text;
  int status;
  int pos;
  std::string message;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as CompileCase. Without it a failing row would be shown as raw bytes instead of its
// formula.
void PrintTo(const CompileCase& c, std::ostream* os) {
  *os << "«" << c.text << "»";
}

// The fixture holds no state; it only ties the tests to CompileCase, so that GetParam returns one
// row and each row runs as a test of its own.
class CompileOutcome : public ::testing::TestWithParam<CompileCase> {};

TEST_P(CompileOutcome, StatusPositionAndMessage) {
  const CompileCase& c = GetParam();
  TTBaum baum(c.text);
  EXPECT_EQ(baum.Status(), c.status);
  EXPECT_EQ(baum.ErrorPos(), c.pos);
  EXPECT_EQ(baum.ErrorText(), c.message);
  // The source must come back unchanged even when compiling failed, including the rows with a zero
  // byte or with invalid UTF-8.
  EXPECT_EQ(baum.Source(), c.text);
}

// Expected where a complete expression is followed by something that cannot continue it, as in
// "2X" at 2, and also where the text ends right after an opening bracket, as in "(" at 2.
const char* const kSyntax = "Error de sintaxis !";
// Expected where an operand should start but the character cannot begin one, such as "Y" at 1 or
// the star of "2+*3" at 3. The two blanks are part of the text, which is compared exactly.
const char* const kIdent = "Identificador  !";

// Out-of-range literals are reported just after the whole literal, not at its start: "1E400" has
// five characters and gives 6, with or without "+X" behind it, and "X*" with 400 nines gives 2 +
// 400 + 1 = 403. Only overflow is an error, so "1E-400" compiles. A bracket must be closed by its
// own partner, hence "SIN(X]" fails at 6, on the wrong bracket. A blank may stand between a
// function and its bracket, but not inside a name, so "SIN (X)" compiles and "P I" does not.
INSTANTIATE_TEST_SUITE_P(
    Texts, CompileOutcome,
    ::testing::Values(
        // Texts that compile.
        CompileCase{"3,83*x*(1-x)", TTBaum::Ready, 0, ""},
        CompileCase{"SIN (X)", TTBaum::Ready, 0, ""}, CompileCase{"   ", TTBaum::Ready, 0, ""},
        CompileCase{"-", TTBaum::Ready, 0, ""}, CompileCase{"+", TTBaum::Ready, 0, ""},
        CompileCase{"X+-", TTBaum::Ready, 0, ""}, CompileCase{"X*-", TTBaum::Ready, 0, ""},
        CompileCase{"X--1", TTBaum::Ready, 0, ""}, CompileCase{"1E-400", TTBaum::Ready, 0, ""},
        CompileCase{"pi*e", TTBaum::Ready, 0, ""}, CompileCase{"[X+1]*{2}", TTBaum::Ready, 0, ""},
        CompileCase{"sgn(x-1)", TTBaum::Ready, 0, ""}, CompileCase{" 2 ^ 3 ", TTBaum::Ready, 0, ""},
        // Failures, with where parsing stopped.
        CompileCase{"1,2,3", TTBaum::SyntaxError, 4, kSyntax},
        CompileCase{"3.", TTBaum::SyntaxError, 3, "falta cifra !"},
        CompileCase{"3,X", TTBaum::SyntaxError, 3, "falta cifra !"},
        CompileCase{"2E", TTBaum::SyntaxError, 3, "Falta exponente !"},
        CompileCase{"2E+", TTBaum::SyntaxError, 4, "Falta exponente !"},
        CompileCase{"2EXP(1)", TTBaum::SyntaxError, 3, "Falta exponente !"},
        CompileCase{".5", TTBaum::SyntaxError, 1, kIdent},
        CompileCase{"Y", TTBaum::SyntaxError, 1, kIdent},
        CompileCase{"--X", TTBaum::SyntaxError, 2, kIdent},
        CompileCase{"2X", TTBaum::SyntaxError, 2, kSyntax},
        CompileCase{" 2X", TTBaum::SyntaxError, 3, kSyntax},
        CompileCase{"P I", TTBaum::SyntaxError, 3, kSyntax},
        CompileCase{"SIN X", TTBaum::SyntaxError, 5, "'(' falta !"},
        CompileCase{"LN2", TTBaum::SyntaxError, 3, "'(' falta !"},
        CompileCase{"SIN", TTBaum::SyntaxError, 4, "'(' falta !"},
        CompileCase{"EXPX", TTBaum::SyntaxError, 4, "'(' falta !"},
        CompileCase{"SIN(X]", TTBaum::SyntaxError, 6, "')' falta !"},
        CompileCase{"{X", TTBaum::SyntaxError, 3, "'}' falta !"},
        CompileCase{"ABS[X}", TTBaum::SyntaxError, 6, "']' falta !"},
        CompileCase{"(", TTBaum::SyntaxError, 2, kSyntax},
        CompileCase{"()", TTBaum::SyntaxError, 2, kIdent},
        CompileCase{"SIN(", TTBaum::SyntaxError, 5, kSyntax},
        CompileCase{"X)", TTBaum::SyntaxError, 2, kSyntax},
        CompileCase{"(X)(X)", TTBaum::SyntaxError, 4, kSyntax},
        CompileCase{"2^", TTBaum::SyntaxError, 3, "falta exponente !"},
        CompileCase{"X^Y", TTBaum::SyntaxError, 3, "falta exponente !"},
        CompileCase{"2*", TTBaum::SyntaxError, 3, "falta factor !"},
        CompileCase{"2/", TTBaum::SyntaxError, 3, "falta factor !"},
        CompileCase{"2-", TTBaum::SyntaxError, 3, "falta sumando !"},
        CompileCase{"2+*3", TTBaum::SyntaxError, 3, kIdent},
        CompileCase{"2**3", TTBaum::SyntaxError, 5, kIdent},
        // A later message replaces an earlier one only where the rule always writes.
        CompileCase{"(Y", TTBaum::SyntaxError, 2, kIdent},
        CompileCase{"(2**", TTBaum::SyntaxError, 5, "falta factor !"},
        CompileCase{"2**", TTBaum::SyntaxError, 4, "falta factor !"},
        CompileCase{"X+Y+", TTBaum::SyntaxError, 3, kIdent},
        // Positions count characters, not bytes; invalid UTF-8 is just an unknown character.
        CompileCase{"X+ñ", TTBaum::SyntaxError, 3, kIdent},
        CompileCase{"ñ", TTBaum::SyntaxError, 1, kIdent},
        CompileCase{"X+2ñ", TTBaum::SyntaxError, 4, kSyntax},
        CompileCase{"X+\xff", TTBaum::SyntaxError, 3, kIdent},
        CompileCase{"X\xc3", TTBaum::SyntaxError, 2, kSyntax},
        CompileCase{"\x80\x80", TTBaum::SyntaxError, 1, kIdent},
        CompileCase{std::string("X+\0", 3), TTBaum::SyntaxError, 3, kIdent},
        // Literals beyond the double range.
        CompileCase{"1E400", TTBaum::SyntaxError, 6, "Número fuera de rango !"},
        CompileCase{"1E400+X", TTBaum::SyntaxError, 6, "Número fuera de rango !"},
        CompileCase{"X*" + std::string(400, '9'), TTBaum::SyntaxError, 403,
                    "Número fuera de rango !"},
        CompileCase{"2E99999999999999999999", TTBaum::SyntaxError, 23, "Número fuera de rango !"}));

// The object first holds a compiled "X", so the test also shows that an empty text drops the
// earlier tree. An empty text differs from one of blanks only, which counts as Ready.
TEST(Compile, EmptyTextLeavesNothingCompiled) {
  TTBaum baum("X");
  baum.Compile("");
  EXPECT_EQ(baum.Status(), TTBaum::Empty);
  EXPECT_EQ(baum.Root(), nullptr);
  EXPECT_EQ(baum.ErrorText(), "");
  EXPECT_EQ(baum.ErrorPos(), 0);
}

// One object goes from a failure to a success and then to a cleared state, and nothing of one
// stage may show in the next.
TEST(Compile, EachCompileStartsAfresh) {
  TTBaum baum("SIN X");
  // An ASSERT, because the checks below prove a reset only if there was an error status, message
  // and position to reset.
  ASSERT_EQ(baum.Status(), TTBaum::SyntaxError);
  baum.Compile("x*2");
  EXPECT_EQ(baum.Status(), TTBaum::Ready);
  EXPECT_TRUE(baum.IsReady());
  EXPECT_EQ(baum.ErrorText(), "");
  EXPECT_EQ(baum.ErrorPos(), 0);
  EXPECT_EQ(baum.Source(), "x*2");
  baum.Clear();
  EXPECT_EQ(baum.Status(), TTBaum::Empty);
  EXPECT_EQ(baum.Source(), "");
  EXPECT_EQ(baum.Root(), nullptr);
}

// tree is the expected result of TreeText in prefix form, with the operator before its operands, x
// for the variable and _ where an operand is missing. So "X+-" becomes "(+ x _)".
struct ShapeCase {
  std::string text;
  std::string tree;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << "«" << c.text << "»";
}

// A second fixture is needed because a parameterized fixture is bound to one parameter type.
class TreeShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(TreeShape, RootHoldsTheExpectedTree) {
  TTBaum baum(GetParam().text);
  // The status is deliberately left out of the check, as the last rows are texts that fail to
  // compile and still have a tree to compare.
  EXPECT_EQ(TreeText(baum), GetParam().tree);
}

// Literals appear with 17 significant digits, enough to identify a double, which is why 3,83 reads
// 3.8300000000000001. The nesting decides the value: "-X^2^3" squares first, cubes the square and
// negates last, so x = 0.5 would give 0.25, then 0.015625, then -0.015625. Had the minus bound
// tighter than the powers, the result would be positive.
INSTANTIATE_TEST_SUITE_P(
    Texts, TreeShape,
    ::testing::Values(
        ShapeCase{"3,83*x*(1-x)", "(* (* 3.8300000000000001 x) (- 1 x))"},
        ShapeCase{"1-2-3", "(- (- 1 2) 3)"}, ShapeCase{"1+2*3", "(+ 1 (* 2 3))"},
        ShapeCase{"8/4/2", "(/ (/ 8 4) 2)"},
        // ^ is left-associative; a leading minus stays outside every power of the chain.
        ShapeCase{"X^2^3", "(^ (^ x 2) 3)"}, ShapeCase{"-X^2", "(neg (^ x 2))"},
        ShapeCase{"-X^2^3", "(neg (^ (^ x 2) 3))"}, ShapeCase{"2^-1", "(^ 2 (neg 1))"},
        ShapeCase{"-2^-2", "(neg (^ 2 (neg 2)))"}, ShapeCase{"-X*2", "(* (neg x) 2)"},
        // A negation in brackets or as CS is raised whole.
        ShapeCase{"(-2)^2", "(^ (neg 2) 2)"}, ShapeCase{"CS(2)^2", "(^ (neg 2) 2)"},
        ShapeCase{"-(-2)^2", "(neg (^ (neg 2) 2))"}, ShapeCase{"+X^2", "(^ x 2)"},
        // Plain groups add no node; functions have their operand on the right.
        ShapeCase{"[X+1]*{2}", "(* (+ x 1) 2)"}, ShapeCase{"((X))", "x"},
        ShapeCase{"SQRT(SQR(X))", "(SQRT (SQR x))"}, ShapeCase{"sin(x)", "(SIN x)"},
        // Names before letters, PI only without a blank, E as a parameter.
        ShapeCase{"PI", "3.1415926535897931"}, ShapeCase{"E", "E"},
        ShapeCase{"S*A*W", "(* (* S A) W)"}, ShapeCase{"X+-", "(+ x _)"},
        ShapeCase{"X*-", "(* x _)"}, ShapeCase{"-", "_"}, ShapeCase{"X--1", "(- x (neg 1))"},
        // After a failure Root keeps the partial tree.
        ShapeCase{"2X", "2"}, ShapeCase{"2**3", "(* (* 2 _) 3)"}, ShapeCase{"2+*3", "(+ 2 _)"},
        ShapeCase{"X^Y", "_"}, ShapeCase{"P I", "P"}));

}  // namespace

namespace {

TEST(Tables, TheLanguagesNamesLettersAndNumbers) {
  TTBaum baum;
  // The order is part of the check, since a function's number is its index here. The empty entry
  // at 0 makes the numbers start at 1, with SIN as 1, CS as 9 and SGN as 15.
  const std::vector<std::string> names = {"",    "SIN",  "COS",    "TAN", "SQRT", "LN",
                                          "EXP", "LOG",  "ARCTAN", "CS",  "ABS",  "SQR",
                                          "INT", "FRAC", "NORMAL", "SGN"};
  EXPECT_EQ(baum.FuncNames, names);
  // A letter's place, counted from 1, is its index in ParamValues: A is 1, W is 12 and E is 13.
  // Moving a letter would therefore move its value.
  EXPECT_EQ(baum.ParamLetters, "ABCDPQRSTUVWE");
  EXPECT_EQ(baum.Brackets, "()[]{}");
  EXPECT_EQ(baum.Digits, "0123456789");
  EXPECT_EQ(baum.Epsilon, 1e-40);
  EXPECT_EQ(baum.DegFactor, 0.017453292519943295);
  // The loop stops at 12 because slot 13 belongs to E, the one parameter that does not start at 0.
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(baum.ParamValues()[k], 0) << k;
  EXPECT_EQ(baum.ParamValues()[13], 2.718281828459045);
}

// A function's node kind is 7 plus its number in FuncNames; CS is the negation.
TEST(Tables, FunctionNodesFollowTheNumbering) {
  TTBaum names;
  // Starts at 1 to skip the empty name, which would give the text "(X)", a plain group without a
  // function node.
  for (std::size_t number = 1; number < names.FuncNames.size(); ++number) {
    TTBaum baum(names.FuncNames[number] + "(X)");
    ASSERT_EQ(baum.Status(), TTBaum::Ready) << names.FuncNames[number];
    // By this rule SIN is kind 8, CS is 16 and SGN is 22. Inserting a name in the middle of
    // FuncNames shifts the kinds after it, so both sides have to change together.
    EXPECT_EQ(static_cast<int>(baum.Root()->Kind), static_cast<int>(7 + number))
        << names.FuncNames[number];
  }
  // A leading minus is the node of CS, whatever number CS has.
  const TTBaum minus("-X"), cs("CS(X)");
  // Stops the test before the lines below dereference the roots of texts that failed to compile.
  ASSERT_TRUE(minus.IsReady() && cs.IsReady());
  EXPECT_EQ(minus.Root()->Kind, TNodeKind::Negate);
  EXPECT_EQ(cs.Root()->Kind, TNodeKind::Negate);
}

}  // namespace
