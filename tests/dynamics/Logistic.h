// The logistic map R*X*(1-X) with its parameter R set, as the dynamics tests use it.
#pragma once

#include <memory>

#include "MathEdit.h"

inline std::unique_ptr<TTBaum> Logistic(double r) {
  auto f = std::make_unique<TTBaum>();
  f->SetParam('R', r);
  f->Compile("R*X*(1-X)");
  return f;
}
