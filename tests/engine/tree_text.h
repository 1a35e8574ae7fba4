// Renders a formula tree as a compact prefix text, e.g. "(* (* 3.83 x) (- 1 x))", so that tests
// can state the expected shape in one line. A missing operand shows as "_".
#pragma once

#include <cstdio>
#include <string>

#include "MathEdit.h"

inline std::string TreeText(const TTBaum& baum, const TKnoten* n) {
  if (n == nullptr) return "_";
  const auto binary = [&](const char* op) {
    return std::string("(") + op + " " + TreeText(baum, n->Left) + " " + TreeText(baum, n->Right) +
           ")";
  };
  switch (n->Kind) {
    case TNodeKind::Constant: {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.17g", n->Value);
      return buf;
    }
    case TNodeKind::Variable: {
      const int k = static_cast<int>(n->Value);
      return k == 0 ? "x" : std::string(1, baum.ParamLetters[k - 1]);
    }
    case TNodeKind::Add:
      return binary("+");
    case TNodeKind::Subtract:
      return binary("-");
    case TNodeKind::Multiply:
      return binary("*");
    case TNodeKind::Divide:
      return binary("/");
    case TNodeKind::Power:
      return binary("^");
    default: {
      // A function: its name is its number in FuncNames, the kind less kFunctionKindBase.
      const int kind = static_cast<int>(n->Kind);
      const int number = kind - kFunctionKindBase;
      const std::string name = n->Kind == TNodeKind::Negate ? "neg"
                               : number >= 1 && number < static_cast<int>(baum.FuncNames.size())
                                   ? baum.FuncNames[number]
                                   : "?" + std::to_string(kind);
      std::string text = "(" + name + " " + TreeText(baum, n->Right);
      if (n->Left != nullptr) text += " LEFT:" + TreeText(baum, n->Left);
      return text + ")";
    }
  }
}

inline std::string TreeText(const TTBaum& baum) {
  return TreeText(baum, baum.Root());
}
