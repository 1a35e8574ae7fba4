#include "Parser.h"

#include <cmath>

#include "Functions.h"
#include "Messages.h"

namespace quendra {

namespace {

NodePtr MakeNode(TNodeKind kind, double value, NodePtr left, NodePtr right) {
  return NodePtr(new TKnoten(kind, value, left.release(), right.release()));
}

constexpr double kPi = 3.141592653589793;

// Repeats v := v * 10 (or v / 10) `count` times, each step rounded to double. Once v stops
// changing (0 or infinity) further steps cannot change it; that happens within about 650 steps,
// so even an exponent of a thousand digits ends at once.
double ScaleByTens(double v, double count, bool divide) {
  for (double i = 0; i < count; i += 1) {
    const double next = divide ? v / 10 : v * 10;
    if (next == v) break;
    v = next;
  }
  return v;
}

}  // namespace

Parser::Parser(const TTBaum& tables, std::string_view text) : tables_(tables), work_(text) {
  // Only a to z change, so multi-byte UTF-8 sequences pass untouched.
  for (char& c : work_) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

NodePtr Parser::Parse() {
  return SumRule();
}

bool Parser::StartsWith(std::string_view s) const {
  return work_.size() - pos_ >= s.size() && work_.compare(pos_, s.size(), s) == 0;
}

bool Parser::IsDigit(char c) const {
  return c != '\0' && tables_.Digits.find(c) != std::string::npos;
}

void Parser::Consume(std::size_t count) {
  pos_ += count;
  consumedEnd_ = pos_;
  SkipBlanks();
}

void Parser::Spelled(const TKnoten* leaf, std::size_t begin) {
  spellings_.push_back(
      {leaf, static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(consumedEnd_ - begin)});
}

void Parser::SkipBlanks() {
  while (pos_ < work_.size() && work_[pos_] == ' ') ++pos_;
}

NodePtr Parser::SumRule() {
  // sum = product { ('+' | '-') product }; "falta sumando !" when the text ends after a sign.
  if (AtEnd()) return nullptr;
  SkipBlanks();
  NodePtr left = ProductRule();
  while (left && (Peek() == '+' || Peek() == '-')) {
    const TNodeKind kind = Peek() == '+' ? TNodeKind::Add : TNodeKind::Subtract;
    Consume();
    if (AtEnd()) {
      Fail(msg::kMissingSummand);
      break;
    }
    // The node is built even without a right operand; evaluating it then fails.
    NodePtr right = ProductRule();
    left = MakeNode(kind, 0, std::move(left), std::move(right));
  }
  return left;
}

NodePtr Parser::ProductRule() {
  // product = power { ('*' | '/') power }; "falta factor !" when the text ends after an operator.
  NodePtr left = PowerChainRule();
  while (left && (Peek() == '*' || Peek() == '/')) {
    const TNodeKind kind = Peek() == '*' ? TNodeKind::Multiply : TNodeKind::Divide;
    Consume();
    if (AtEnd()) {
      Fail(msg::kMissingFactor);
      break;
    }
    NodePtr right = PowerChainRule();
    left = MakeNode(kind, 0, std::move(left), std::move(right));
  }
  return left;
}

NodePtr Parser::PowerChainRule() {
  // power = signed { '^' signed }, left-associative; a leading minus stays outside the powers,
  // so -X^2 is -(X^2). A negation in brackets or written as CS(...) is raised whole.
  bool leadingMinus = false;
  NodePtr base = SignedFactorRule(leadingMinus);
  if (!base) return nullptr;
  while (Peek() == '^') {
    Consume();
    bool exponentMinus = false;
    NodePtr exponent = SignedFactorRule(exponentMinus);
    if (!exponent) {
      Fail(msg::kMissingPowerExponent);
      return nullptr;
    }
    if (leadingMinus) {
      NodePtr inner(base->Right);
      base->Right = nullptr;
      base->Right = MakeNode(TNodeKind::Power, 0, std::move(inner), std::move(exponent)).release();
    } else {
      base = MakeNode(TNodeKind::Power, 0, std::move(base), std::move(exponent));
    }
  }
  return base;
}

NodePtr Parser::SignedFactorRule(bool& leadingMinus) {
  // signed = ['+' | '-'] (number | group | identifier); one sign only, so --X fails.
  leadingMinus = false;
  if (AtEnd()) return nullptr;
  bool minus = false;
  if (Peek() == '+' || Peek() == '-') {
    minus = Peek() == '-';
    Consume();
  }
  if (AtEnd()) return nullptr;
  NodePtr factor = NumberRule();
  if (!factor && error_ == nullptr) factor = GroupRule();
  if (!factor && error_ == nullptr) factor = IdentifierRule();
  if (factor && minus) {
    leadingMinus = true;
    return MakeNode(TNodeKind::Negate, 0, nullptr, std::move(factor));
  }
  return factor;
}

bool Parser::DigitReader(double& value, std::size_t& digits) {
  // digits = digit { digit }, read across blanks ("1 2" is 12), v := v * 10 + digit per step.
  value = 0;
  digits = 0;
  if (!IsDigit(Peek())) return false;
  while (IsDigit(Peek())) {
    value = value * 10 + (Peek() - '0');
    ++digits;
    Consume();
  }
  return true;
}

NodePtr Parser::NumberRule() {
  // number = digits [('.' | ',') digits] ['E' ['+' | '-'] digits], with the value built by the
  // same rounded double steps as typed: 3,83 is 3 + (83 / 10) / 10.
  const std::size_t begin = pos_;
  double value = 0;
  std::size_t digits = 0;
  if (!DigitReader(value, digits)) return nullptr;
  if (Peek() == '.' || Peek() == ',') {
    Consume();
    double fraction = 0;
    std::size_t fractionDigits = 0;
    if (!DigitReader(fraction, fractionDigits)) {
      Fail(msg::kMissingDigit);
      return nullptr;
    }
    // Every digit read counts for the scale, also those after a blank: "3,8 3" is 3.83 just as
    // "1 2" is 12.
    fraction = ScaleByTens(fraction, static_cast<double>(fractionDigits), true);
    value = value + fraction;
  }
  if (Peek() == 'E') {
    Consume();
    bool negative = false;
    if (Peek() == '+' || Peek() == '-') {
      negative = Peek() == '-';
      Consume();
    }
    double exponent = 0;
    std::size_t exponentDigits = 0;
    if (!DigitReader(exponent, exponentDigits)) {
      Fail(msg::kMissingLiteralExponent);
      return nullptr;
    }
    value = ScaleByTens(value, exponent, negative);
  }
  // Any step that overflowed left an infinity behind, which no later step can undo.
  if (!std::isfinite(value)) {
    Fail(msg::kNumberOutOfRange);
    return nullptr;
  }
  NodePtr leaf = MakeNode(TNodeKind::Constant, value, nullptr, nullptr);
  Spelled(leaf.get(), begin);
  return leaf;
}

NodePtr Parser::GroupRule() {
  // group = [function name] open sum close, each bracket closed by its own partner.
  if (AtEnd()) return nullptr;
  int function = 0;
  const bool letter = Peek() >= 'A' && Peek() <= 'Z';
  for (int i = 1; letter && i < static_cast<int>(tables_.FuncNames.size()); ++i) {
    if (StartsWith(tables_.FuncNames[i])) {
      function = i;
      Consume(tables_.FuncNames[i].size());
      break;
    }
  }
  if (AtEnd()) {
    if (function != 0) Fail(msg::kMissingOpenBracket);
    return nullptr;
  }
  const std::string& brackets = tables_.Brackets;
  const std::size_t open = brackets.find(Peek());
  if (open == std::string::npos || open % 2 != 0) {
    if (function != 0) Fail(msg::kMissingOpenBracket);
    return nullptr;
  }
  if (nesting_ >= kMaxNesting) {
    Fail(msg::kNestingTooDeep);
    return nullptr;
  }
  const char close = brackets[open + 1];
  Consume();
  ++nesting_;
  NodePtr inner = SumRule();
  --nesting_;
  if (!inner) {
    FailIfFirst(msg::kSyntaxError);
    return nullptr;
  }
  if (Peek() != close) {
    FailIfFirst(close == ')'   ? msg::kMissingRoundClose
                : close == ']' ? msg::kMissingSquareClose
                               : msg::kMissingCurlyClose);
    return nullptr;
  }
  Consume();
  if (function == 0) return inner;
  return MakeNode(kFunctions[function - 1].kind, 0, nullptr, std::move(inner));
}

NodePtr Parser::IdentifierRule() {
  // identifier = 'X' | 'PI' | parameter letter.
  if (Peek() == 'X') {
    Consume();
    return MakeNode(TNodeKind::Variable, 0, nullptr, nullptr);
  }
  const std::size_t k = Peek() == '\0' ? std::string::npos : tables_.ParamLetters.find(Peek());
  if (k == std::string::npos) {
    Fail(msg::kIdentifier);
    return nullptr;
  }
  if (Peek() == 'P' && pos_ + 1 < work_.size() && work_[pos_ + 1] == 'I') {
    const std::size_t begin = pos_;
    Consume(2);
    NodePtr leaf = MakeNode(TNodeKind::Constant, kPi, nullptr, nullptr);
    Spelled(leaf.get(), begin);
    return leaf;
  }
  Consume();
  return MakeNode(TNodeKind::Variable, static_cast<double>(k + 1), nullptr, nullptr);
}

}  // namespace quendra
