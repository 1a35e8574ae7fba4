// Short programs as single functions: a program of one or two arithmetic instructions (the
// logistic map's is two) runs as one function made for its sequence of instructions, with no
// dispatch at all. Private to the engine (and its benchmark).
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "Program.h"

namespace quendra {

// The instructions a shape may hold: those that read only leaves and the accumulator, write no
// message and call nothing.
inline constexpr TOp kShapeOps[] = {kLoad,     kAddLL,    kAddAL,    kSubLL,    kSubAL,
                                    kSubLA,    kMulLL,    kMulAL,    kAddAddLL, kAddSubLL,
                                    kAddMulLL, kSubAddLL, kSubSubLL, kSubMulLL, kMulAddLL,
                                    kMulSubLL, kMulMulLL};
inline constexpr std::size_t kShapeOpCount = std::size(kShapeOps);

// One instruction, exactly as TProgram::Run computes it.
template <TOp Op>
[[gnu::always_inline]] inline double Step(double acc, const TInstr& i, double x,
                                          const double* xSlot) {
  const auto a = [&] { return i.a == xSlot ? x : *i.a; };
  const auto b = [&] { return i.b == xSlot ? x : *i.b; };
  if constexpr (Op == kLoad) return a();
  if constexpr (Op == kAddLL) return a() + b();
  if constexpr (Op == kAddAL) return acc + b();
  if constexpr (Op == kSubLL) return a() - b();
  if constexpr (Op == kSubAL) return acc - b();
  if constexpr (Op == kSubLA) return a() - acc;
  if constexpr (Op == kMulLL) return a() * b();
  if constexpr (Op == kMulAL) return acc * b();
  if constexpr (Op == kAddAddLL) return acc + (a() + b());
  if constexpr (Op == kAddSubLL) return acc + (a() - b());
  if constexpr (Op == kAddMulLL) return acc + (a() * b());
  if constexpr (Op == kSubAddLL) return acc - (a() + b());
  if constexpr (Op == kSubSubLL) return acc - (a() - b());
  if constexpr (Op == kSubMulLL) return acc - (a() * b());
  if constexpr (Op == kMulAddLL) return acc * (a() + b());
  if constexpr (Op == kMulSubLL) return acc * (a() - b());
  if constexpr (Op == kMulMulLL) return acc * (a() * b());
}

template <std::size_t... I>
TOutcome Shape(const TInstr* code, double x, const double* xSlot) {
  double acc = 0;
  std::size_t k = 0;
  ((acc = Step<kShapeOps[I]>(acc, code[k++], x, xSlot)), ...);
  return {acc, nullptr};
}

template <std::size_t I, std::size_t... J>
constexpr std::array<TShape, sizeof...(J)> ShapesAfter(std::index_sequence<J...>) {
  return {&Shape<I, J>...};
}

template <std::size_t... I>
constexpr std::array<std::array<TShape, sizeof...(I)>, sizeof...(I)> ShapesOfTwo(
    std::index_sequence<I...> ops) {
  return {ShapesAfter<I>(ops)...};
}

template <std::size_t... I>
constexpr std::array<TShape, sizeof...(I)> ShapesOfOne(std::index_sequence<I...>) {
  return {&Shape<I>...};
}

inline constexpr auto kShapesOfOne = ShapesOfOne(std::make_index_sequence<kShapeOpCount>{});
inline constexpr auto kShapesOfTwo = ShapesOfTwo(std::make_index_sequence<kShapeOpCount>{});

}  // namespace quendra
