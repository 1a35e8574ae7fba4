// Renders a formula tree as a compact prefix text, e.g. "(* (* 3.83 x) (- 1 x))", so that tests
// can state the expected shape in one line. A missing operand shows as "_".
#pragma once

#include <cstdio>
#include <string>

#include "MathEdit.h"

inline std::string TreeText(const TTBaum& baum, const TKnoten* n) {
  if (n == nullptr) return "_";
  switch (n->Kind) {
    case 0: {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.17g", n->Value);
      return buf;
    }
    case 1: {
      const int k = static_cast<int>(n->Value);
      return k == 0 ? "x" : std::string(1, baum.ParamLetters[k - 1]);
    }
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: {
      static const char kOps[] = "+-*/^";
      return std::string("(") + kOps[n->Kind - 2] + " " + TreeText(baum, n->Left) + " " +
             TreeText(baum, n->Right) + ")";
    }
    default: {
      const std::string name = n->Kind == 16                   ? "neg"
                               : n->Kind >= 8 && n->Kind <= 22 ? baum.FuncNames[n->Kind - 7]
                                                               : "?" + std::to_string(n->Kind);
      std::string text = "(" + name + " " + TreeText(baum, n->Right);
      if (n->Left != nullptr) text += " LEFT:" + TreeText(baum, n->Left);
      return text + ")";
    }
  }
}

inline std::string TreeText(const TTBaum& baum) {
  return TreeText(baum, baum.Root());
}
