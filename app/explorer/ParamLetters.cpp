/*
 * Finds the parameter letters a compiled formula reads by walking its tree, and looks up a
 * letter's value. Both count from 1: the letter at index k of ParamLetters is number k + 1, in the
 * variable nodes and in ParamValues() alike.
 */
#include "ParamLetters.h"

#include <cmath>
#include <vector>

std::string UsedParamLetters(const TTBaum& formula) {
  if (formula.Status() != TTBaum::Ready && formula.Status() != TTBaum::EvalError) return {};
  std::vector<bool> used(formula.ParamLetters.size() + 1, false);
  // Trees may be thousands of nodes deep; walk them without recursion.
  std::vector<const TKnoten*> pending;
  if (formula.Root() != nullptr) pending.push_back(formula.Root());
  while (!pending.empty()) {
    const TKnoten* node = pending.back();
    pending.pop_back();
    if (node->Kind == TNodeKind::Variable) {
      const long n = std::lround(node->Value);
      // Any other variable number is no parameter and would index outside the flags.
      if (n >= 1 && n < static_cast<long>(used.size())) used[n] = true;
    }
    if (node->Left != nullptr) pending.push_back(node->Left);
    if (node->Right != nullptr) pending.push_back(node->Right);
  }
  std::string letters;
  // Going through the flags, not the tree, gives each letter once and in ParamLetters order.
  for (std::size_t n = 1; n < used.size(); ++n) {
    const char letter = formula.ParamLetters[n - 1];
    if (used[n] && letter != kEulerLetter) letters += letter;
  }
  return letters;
}

double ParamValue(const TTBaum& formula, char letter) {
  const auto k = formula.ParamLetters.find(letter);
  return k == std::string::npos ? 0.0 : formula.ParamValues()[k + 1];
}
