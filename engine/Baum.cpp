/*
 * Turns formula text into a tree and a program built from it, and stores the parameter values.
 * Compile drops the previous formula first, then builds only if the parser reached the end without
 * an error. FStatus records the outcome: Empty, SyntaxError or Ready.
 */
#include <cmath>
#include <new>

#include "Functions.h"
#include "Messages.h"
#include "Parser.h"
#include "Program.h"
#include "Utf8.h"

namespace {

std::vector<std::string> FunctionNames() {
  // One empty entry comes first, so numbering starts at 1: SIN, the first row, gets 1.
  std::vector<std::string> names(1);
  for (const quendra::TFunction& f : quendra::kFunctions) names.emplace_back(f.name);
  return names;
}

}  // namespace

TTBaum::TTBaum(std::string_view text)
    : FuncNames(FunctionNames()), FProgram(std::make_unique<quendra::TProgram>(*this)) {
  SetParam('e', std::exp(1.0));
  // Room for the longest message, so that evaluations never allocate for one.
  FErrorText.reserve(64);
  if (!text.empty()) Compile(text);
}

TTBaum::~TTBaum() {
  Clear();
}

void TTBaum::Clear() {
  delete FRoot;
  FRoot = nullptr;
  FProgram->Clear();
  FErrorPos = 0;
  FErrorText.clear();
  FSource.clear();
  FConstantSpellings.clear();
  FStatus = Empty;
}

void TTBaum::SetParam(char letter, double value) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  const std::size_t k = ParamLetters.find(letter);
  // Slots are shifted by one: the letter at position 0 uses slot 1. Unlisted letters are ignored.
  if (letter != '\0' && k != std::string::npos) FParamValues[k + 1] = value;
}

void TTBaum::Compile(std::string_view text) {
  Clear();
  try {
    FSource.assign(text.data(), text.size());
    if (text.empty()) return;
    quendra::Parser parser(*this, text);
    // FRoot takes ownership before the checks, so the next Clear frees a rejected tree.
    FRoot = parser.Parse().release();
    if (!parser.AtEnd() || parser.Error() != nullptr) {
      FErrorText = parser.Error() != nullptr ? parser.Error() : quendra::msg::kSyntaxError;
      FErrorPos = quendra::ErrorPosition(text, parser.Consumed());
      FStatus = SyntaxError;
      return;
    }
    FErrorPos = 0;
    FProgram->Build(FRoot, quendra::kFusion);
    // Only a tree that stands keeps its spellings: a failed parse may have freed some leaves.
    FConstantSpellings = parser.TakeSpellings();
    FStatus = Ready;
  } catch (const std::bad_alloc&) {
    // Still null when parsing itself ran out of memory, set when a later step did.
    delete FRoot;
    FRoot = nullptr;
    FProgram->Clear();
    FConstantSpellings.clear();
    FErrorText = quendra::msg::kOutOfMemory;
    FErrorPos = 1;
    FStatus = SyntaxError;
  }
}
