#include "Program.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr std::uint8_t kConstant = 0;
constexpr std::uint8_t kVariable = 1;

// Whole constant exponents up to this size are multiplied out inline.
constexpr double kInlineExponent = 64;

bool IsLeaf(const TKnoten* n) {
  return n != nullptr && (n->Kind == kConstant || n->Kind == kVariable);
}

// Kinds 8 to 22: the functions in the order of FuncNames, CS (16) being the negation.
TOp FunctionOp(std::uint8_t kind) {
  static constexpr TOp kFunctions[] = {kSin, kCos, kTan, kSqrt, kLn,   kExp,    kLog, kArctan,
                                       kNeg, kAbs, kSqr, kInt,  kFrac, kNormal, kSgn};
  return kind >= 8 && kind <= 22 ? kFunctions[kind - 8] : kFault;
}

// The four operand shapes of the operators + - * ^: both leaves, leaf on the right, leaf on the
// left, or two computed operands.
struct BinaryOps {
  TOp ll, al, la, sa;
};

}  // namespace

const double* TTBaum::LeafSlot(const TKnoten& leaf) {
  if (leaf.Kind == kConstant) {
    FConsts.push_back(leaf.Value);
    return &FConsts.back();
  }
  const long n = std::lround(leaf.Value);
  if (n == 0) return &FX;
  if (n >= 1 && n < static_cast<long>(ParamValues.size())) return &ParamValues[n];
  FConsts.push_back(0);
  return &FConsts.back();
}

// Flattens the tree without recursion: a stack of tasks stands for the pending work of the nodes
// above, so trees of any depth compile in constant native stack.
void TTBaum::BuildProgram() {
  FCode.clear();
  FStack.clear();
  FConsts.clear();
  if (FRoot == nullptr) return;

  // The constants are read through pointers, so the pool must never move: reserve a slot for
  // every node in each of the two programs.
  std::size_t nodes = 0;
  {
    std::vector<const TKnoten*> pending{FRoot};
    while (!pending.empty()) {
      const TKnoten* n = pending.back();
      pending.pop_back();
      ++nodes;
      if (n->Left) pending.push_back(n->Left);
      if (n->Right) pending.push_back(n->Right);
    }
  }
  FConsts.reserve(2 * nodes);

  struct Task {
    enum Kind : std::uint8_t { Gen, Emit, Label } kind;
    const TKnoten* node;
    TInstr instr;
  };
  std::vector<Task> tasks;
  std::vector<std::size_t> openJumps;
  std::size_t depth = 0;
  std::size_t maxDepth = 0;
  auto gen = [&](const TKnoten* n) { tasks.push_back({Task::Gen, n, {}}); };
  auto emit = [&](TOp op, const double* a = nullptr, const double* b = nullptr,
                  std::int32_t target = 0) {
    tasks.push_back({Task::Emit, nullptr, {a, b, target, op}});
  };
  auto label = [&] { tasks.push_back({Task::Label, nullptr, {}}); };

  // Tasks run last-in first-out, so each node pushes its work in reverse order.
  gen(FRoot);
  while (!tasks.empty()) {
    const Task task = tasks.back();
    tasks.pop_back();
    if (task.kind == Task::Emit) {
      const TOp op = task.instr.op;
      if (op == kDivTest || op == kDivTestL) openJumps.push_back(FCode.size());
      if (op == kPush) maxDepth = std::max(maxDepth, ++depth);
      if (op == kAddSA || op == kSubSA || op == kMulSA || op == kPowSA || op == kDivAS) --depth;
      FCode.push_back(task.instr);
      continue;
    }
    if (task.kind == Task::Label) {
      FCode[openJumps.back()].target = static_cast<std::int32_t>(FCode.size());
      openJumps.pop_back();
      continue;
    }

    const TKnoten* n = task.node;
    if (n == nullptr) {
      emit(kFault);
      continue;
    }
    if (IsLeaf(n)) {
      emit(kLoad, LeafSlot(*n));
      continue;
    }
    const TKnoten* l = n->Left;
    const TKnoten* r = n->Right;
    switch (n->Kind) {
      case 2:
      case 3:
      case 4:
      case 6: {
        static constexpr BinaryOps kOps[] = {{kAddLL, kAddAL, kAddAL, kAddSA},
                                             {kSubLL, kSubAL, kSubLA, kSubSA},
                                             {kMulLL, kMulAL, kMulAL, kMulSA},
                                             {kFault, kFault, kFault, kFault},
                                             {kPowLL, kPowAL, kPowLA, kPowSA}};
        const BinaryOps& ops = kOps[n->Kind - 2];
        if (r == nullptr) {
          emit(kFault);
          gen(l);
        } else if (n->Kind == 6 && r->Kind == kConstant &&
                   std::fabs(r->Value - std::nearbyint(r->Value)) < Epsilon &&
                   std::fabs(r->Value) <= kInlineExponent) {
          emit(kPowAI, nullptr, nullptr, static_cast<std::int32_t>(std::nearbyint(r->Value)));
          gen(l);
        } else if (n->Kind <= 4 && r->Kind >= 2 && r->Kind <= 4 && IsLeaf(r->Left) &&
                   IsLeaf(r->Right) && !IsLeaf(l)) {
          // The left operand comes first anyway, so the two leaves of the right one can be
          // joined inside the operator's own instruction.
          static constexpr TOp kJoined[3][3] = {{kAddAddLL, kAddSubLL, kAddMulLL},
                                                {kSubAddLL, kSubSubLL, kSubMulLL},
                                                {kMulAddLL, kMulSubLL, kMulMulLL}};
          const double* a = LeafSlot(*r->Left);
          emit(kJoined[n->Kind - 2][r->Kind - 2], a, LeafSlot(*r->Right));
          gen(l);
        } else if (IsLeaf(l) && IsLeaf(r)) {
          const double* a = LeafSlot(*l);
          emit(ops.ll, a, LeafSlot(*r));
        } else if (IsLeaf(r)) {
          emit(ops.al, nullptr, LeafSlot(*r));
          gen(l);
        } else if (IsLeaf(l)) {
          // + and * commute exactly in IEEE arithmetic, so their leaf may sit on either side.
          const double* a = LeafSlot(*l);
          if (ops.la == ops.al) {
            emit(ops.al, nullptr, a);
          } else {
            emit(ops.la, a);
          }
          gen(r);
        } else {
          emit(ops.sa);
          gen(r);
          emit(kPush);
          gen(l);
        }
        break;
      }
      case 5:
        // The divisor comes first; when it is below Epsilon the dividend is never computed.
        if (r == nullptr) {
          emit(kFault);
        } else if (r->Kind == kConstant && std::fabs(r->Value) < Epsilon) {
          emit(kDivZero);
        } else if (IsLeaf(r)) {
          const double* b = LeafSlot(*r);
          if (IsLeaf(l)) {
            const double* a = LeafSlot(*l);
            emit(kDivLL, a, b);
          } else if (r->Kind == kConstant) {
            emit(kDivAL, nullptr, b);
            gen(l);
          } else {
            label();
            emit(kDivAL, nullptr, b);
            gen(l);
            emit(kDivTestL, nullptr, b);
          }
        } else if (IsLeaf(l)) {
          emit(kDivLA, LeafSlot(*l));
          gen(r);
        } else {
          label();
          emit(kDivAS);
          gen(l);
          emit(kPush);
          emit(kDivTest);
          gen(r);
        }
        break;
      default:
        emit(FunctionOp(n->Kind));
        gen(r);
        break;
    }
  }
  FCode.push_back({nullptr, nullptr, 0, kEnd});
  FStack.assign(maxDepth + 1, 0.0);
  BuildDualProgram();
}

// The plain program: every operator computes its operands into the pair register, the left one
// pushed first, exactly in the order Evaluate's program computes them.
void TTBaum::BuildDualProgram() {
  FDualCode.clear();
  FDualStack.clear();
  if (FRoot == nullptr) return;

  struct Task {
    enum Kind : std::uint8_t { Gen, Emit, Label } kind;
    const TKnoten* node;
    TDualInstr instr;
  };
  std::vector<Task> tasks;
  std::vector<std::size_t> openJumps;
  std::size_t depth = 0;
  std::size_t maxDepth = 0;
  auto gen = [&](const TKnoten* n) { tasks.push_back({Task::Gen, n, {}}); };
  auto emit = [&](TDualOp op, const double* a = nullptr, std::uint8_t kind = 0) {
    tasks.push_back({Task::Emit, nullptr, {a, 0, op, kind}});
  };
  auto label = [&] { tasks.push_back({Task::Label, nullptr, {}}); };

  gen(FRoot);
  while (!tasks.empty()) {
    const Task task = tasks.back();
    tasks.pop_back();
    if (task.kind == Task::Emit) {
      const TDualOp op = task.instr.op;
      if (op == kDualDivTest) openJumps.push_back(FDualCode.size());
      if (op == kDualPush) maxDepth = std::max(maxDepth, ++depth);
      if (op >= kDualAdd && op <= kDualPow) --depth;
      if (op == kDualDiv) --depth;
      FDualCode.push_back(task.instr);
      continue;
    }
    if (task.kind == Task::Label) {
      FDualCode[openJumps.back()].target = static_cast<std::int32_t>(FDualCode.size());
      openJumps.pop_back();
      continue;
    }
    const TKnoten* n = task.node;
    if (n == nullptr) {
      emit(kDualFault);
      continue;
    }
    if (IsLeaf(n)) {
      const double* slot = LeafSlot(*n);
      emit(kDualLoad, slot, slot == &FX ? 1 : 0);
      continue;
    }
    switch (n->Kind) {
      case 2:
      case 3:
      case 4:
      case 6: {
        static constexpr TDualOp kOps[] = {kDualAdd, kDualSub, kDualMul, kDualFault, kDualPow};
        emit(kOps[n->Kind - 2]);
        gen(n->Right);
        emit(kDualPush);
        gen(n->Left);
        break;
      }
      case 5:
        // The divisor comes first; when it is below Epsilon the dividend is never computed.
        if (n->Right == nullptr) {
          emit(kDualFault);
          break;
        }
        label();
        emit(kDualDiv);
        gen(n->Left);
        emit(kDualPush);
        emit(kDualDivTest);
        gen(n->Right);
        break;
      default:
        if (FunctionOp(n->Kind) == kFault) {
          emit(kDualFault);
          break;
        }
        emit(kDualFunction, nullptr, n->Kind);
        gen(n->Right);
        break;
    }
  }
  FDualCode.push_back({nullptr, 0, kDualEnd, 0});
  FDualStack.assign(maxDepth + 1, TDual{0, 0});
}
