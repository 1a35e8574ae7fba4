// The compiler's recursive descent over a formula text: one member function per grammar rule.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "MathEdit.h"

namespace quendra {

using NodePtr = std::unique_ptr<TKnoten>;

class Parser {
 public:
  // Deepest nesting of brackets the compiler follows; each level costs a few stack frames.
  static constexpr int kMaxNesting = 500;

  // `tables` supplies the language's tables (digits, brackets, names, letters).
  Parser(const TTBaum& tables, std::string_view text);

  // Parses the whole text as a sum; afterwards Error() and Consumed() tell how it went.
  NodePtr Parse();

  // The first failure's message, or the message that replaced it; nullptr when none.
  const char* Error() const { return error_; }
  // Bytes of the text consumed (the consumed part is always ASCII).
  std::size_t Consumed() const { return pos_; }
  bool AtEnd() const { return pos_ >= work_.size(); }
  // Where each constant leaf built was written; hands the list over.
  std::vector<TConstantSpelling> TakeSpellings() { return std::move(spellings_); }

 private:
  NodePtr SumRule();
  NodePtr ProductRule();
  NodePtr PowerChainRule();
  NodePtr SignedFactorRule(bool& leadingMinus);
  NodePtr NumberRule();
  NodePtr GroupRule();
  NodePtr IdentifierRule();
  bool DigitReader(double& value, std::size_t& digits);

  char Peek() const { return AtEnd() ? '\0' : work_[pos_]; }
  bool StartsWith(std::string_view s) const;
  bool IsDigit(char c) const;
  void Consume(std::size_t count = 1);
  void SkipBlanks();
  // Notes the leaf's spelling: from `begin` to the end of the last character consumed.
  void Spelled(const TKnoten* leaf, std::size_t begin);
  void Fail(const char* message) { error_ = message; }
  void FailIfFirst(const char* message) {
    if (error_ == nullptr) error_ = message;
  }

  const TTBaum& tables_;
  std::string work_;
  std::size_t pos_ = 0;
  std::size_t consumedEnd_ = 0;  // one past the last character consumed, blanks after it excluded
  std::vector<TConstantSpelling> spellings_;
  const char* error_ = nullptr;
  int nesting_ = 0;
};

}  // namespace quendra
