#include "Program.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Functions.h"
#include "Shapes.h"

namespace quendra {

namespace {

// Whole constant exponents up to this size are multiplied out inline.
constexpr double kInlineExponent = 64;

bool IsLeaf(const TKnoten* n) {
  return n != nullptr && (n->Kind == TNodeKind::Constant || n->Kind == TNodeKind::Variable);
}

bool IsConstant(const TKnoten* n) {
  return n != nullptr && n->Kind == TNodeKind::Constant;
}

// The instructions of the operators + - * ^ for each shape of their operands.
struct TBinaryOps {
  TOp sa, ll, al, la;
};

const TBinaryOps* BinaryOps(TNodeKind kind) {
  static constexpr TBinaryOps kAdd{kAddSA, kAddLL, kAddAL, kAddAL};  // + commutes exactly
  static constexpr TBinaryOps kSub{kSubSA, kSubLL, kSubAL, kSubLA};
  static constexpr TBinaryOps kMul{kMulSA, kMulLL, kMulAL, kMulAL};  // * commutes exactly
  static constexpr TBinaryOps kPow{kPowSA, kPowLL, kPowAL, kPowLA};
  switch (kind) {
    case TNodeKind::Add:
      return &kAdd;
    case TNodeKind::Subtract:
      return &kSub;
    case TNodeKind::Multiply:
      return &kMul;
    case TNodeKind::Power:
      return &kPow;
    default:
      return nullptr;
  }
}

// acc op (a op2 b) for op, op2 among + - *.
TOp JoinedOp(TNodeKind op, TNodeKind op2) {
  static constexpr TOp kJoined[3][3] = {{kAddAddLL, kAddSubLL, kAddMulLL},
                                        {kSubAddLL, kSubSubLL, kSubMulLL},
                                        {kMulAddLL, kMulSubLL, kMulMulLL}};
  const int i = static_cast<int>(op) - static_cast<int>(TNodeKind::Add);
  const int j = static_cast<int>(op2) - static_cast<int>(TNodeKind::Add);
  return i >= 0 && i < 3 && j >= 0 && j < 3 ? kJoined[i][j] : kFault;
}

// The steps after which a fault still shows in the value (see TProgram::FaultsShowInValue). A
// missing operand counts too: it ends the run with its own mark.
bool FaultShowsAfter(const TKnoten& n, double epsilon) {
  switch (n.Kind) {
    case TNodeKind::Constant:
    case TNodeKind::Variable:
    case TNodeKind::Add:
    case TNodeKind::Subtract:
    case TNodeKind::Multiply:
      return true;
    case TNodeKind::Divide:
      // x/inf = 0: only a divisor that no step computes.
      return n.Right == nullptr || IsLeaf(n.Right);
    case TNodeKind::Power: {
      // inf^0 = 1, 1/inf = 0, and an exponent beyond 64 bits is a fault with the value 0: only
      // whole constant exponents from 1 up.
      const TKnoten* e = n.Right;
      if (e == nullptr) return true;
      const double whole = std::nearbyint(e->Value);
      return IsConstant(e) && std::fabs(e->Value - whole) < epsilon && whole >= 1 && whole < 0x1p63;
    }
    default: {
      const int row = FunctionRow(n.Kind);
      return row >= 0 && kFunctions[row].faultShows;
    }
  }
}

// The position of `op` among the instructions a shape may hold; -1 if none.
int ShapeIndex(TOp op) {
  const auto* end = std::end(kShapeOps);
  const auto* found = std::find(std::begin(kShapeOps), end, op);
  return found == end ? -1 : static_cast<int>(found - std::begin(kShapeOps));
}

// The function for a program of one or two shape instructions before its end; nullptr else.
TShape ShapeOf(const std::vector<TInstr>& code) {
  if (code.size() == 2) {
    const int first = ShapeIndex(code[0].op);
    return first >= 0 ? kShapesOfOne[first] : nullptr;
  }
  if (code.size() == 3) {
    const int first = ShapeIndex(code[0].op);
    const int second = ShapeIndex(code[1].op);
    return first >= 0 && second >= 0 ? kShapesOfTwo[first][second] : nullptr;
  }
  return nullptr;
}

}  // namespace

const double* TProgram::LeafSlot(const TKnoten& leaf) {
  if (leaf.Kind == TNodeKind::Constant) {
    consts_.push_back(leaf.Value);
    return &consts_.back();
  }
  const long n = std::lround(leaf.Value);
  if (n == 0) return &x_;
  const auto& params = owner_.ParamValues();
  if (n >= 1 && n < static_cast<long>(params.size())) return &params[n];
  consts_.push_back(0);
  return &consts_.back();
}

void TProgram::Clear() {
  faultsShowInValue_ = false;
  shape_ = nullptr;
  code_.clear();
  stack_.clear();
  dualStack_.clear();
  consts_.clear();
}

void TProgram::Build(const TKnoten* root, unsigned fusion) {
  Clear();
  if (root == nullptr) return;

  // The constants are read through pointers, so the pool must never move: reserve a slot for
  // every node.
  std::size_t nodes = 0;
  bool faultsShow = true;
  {
    std::vector<const TKnoten*> pending{root};
    while (!pending.empty()) {
      const TKnoten* n = pending.back();
      pending.pop_back();
      ++nodes;
      faultsShow = faultsShow && FaultShowsAfter(*n, owner_.Epsilon);
      if (n->Left) pending.push_back(n->Left);
      if (n->Right) pending.push_back(n->Right);
    }
  }
  consts_.reserve(nodes);

  const std::size_t depth = BuildInto(root, fusion);
  stack_.assign(depth + 1, 0.0);
  dualStack_.assign(depth + 1, TDual{0, 0});
  faultsShowInValue_ = faultsShow;
  shape_ = ShapeOf(code_);
}

// Flattens the tree without recursion: a stack of tasks stands for the pending work of the nodes
// above, so trees of any depth compile in constant native stack. Operands are computed in the
// order the evaluation rules give: the left first, but the divisor before the dividend. Returns
// the deepest stack the program needs.
std::size_t TProgram::BuildInto(const TKnoten* root, unsigned fusion) {
  std::vector<TInstr>& code = code_;
  const bool leaves = (fusion & kFuseLeaves) != 0;
  const bool joined = leaves && (fusion & kFuseJoined) != 0;
  const bool wholePower = (fusion & kFuseWholePower) != 0;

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
  gen(root);
  while (!tasks.empty()) {
    const Task task = tasks.back();
    tasks.pop_back();
    if (task.kind == Task::Emit) {
      const TOp op = task.instr.op;
      if (op == kDivTest || op == kDivTestL) openJumps.push_back(code.size());
      if (op == kPush) maxDepth = std::max(maxDepth, ++depth);
      if (op == kAddSA || op == kSubSA || op == kMulSA || op == kPowSA || op == kDivAS) --depth;
      code.push_back(task.instr);
      continue;
    }
    if (task.kind == Task::Label) {
      code[openJumps.back()].target = static_cast<std::int32_t>(code.size());
      openJumps.pop_back();
      continue;
    }

    const TKnoten* n = task.node;
    if (n == nullptr) {
      emit(kFault);
      continue;
    }
    if (IsLeaf(n)) {
      const double* slot = LeafSlot(*n);
      emit(kLoad, slot, nullptr, slot == &x_ ? 1 : 0);
      continue;
    }
    const TKnoten* l = n->Left;
    const TKnoten* r = n->Right;
    if (const TBinaryOps* ops = BinaryOps(n->Kind)) {
      if (r == nullptr) {
        emit(kFault);
        gen(l);
      } else if (wholePower && n->Kind == TNodeKind::Power && IsConstant(r) &&
                 std::fabs(r->Value - std::nearbyint(r->Value)) < owner_.Epsilon &&
                 std::fabs(r->Value) <= kInlineExponent) {
        emit(kPowAI, nullptr, nullptr, static_cast<std::int32_t>(std::nearbyint(r->Value)));
        gen(l);
      } else if (joined && n->Kind != TNodeKind::Power && JoinedOp(n->Kind, r->Kind) != kFault &&
                 IsLeaf(r->Left) && IsLeaf(r->Right) && !IsLeaf(l)) {
        // The left operand comes first anyway, so the two leaves of the right one can be
        // joined inside the operator's own instruction.
        const double* a = LeafSlot(*r->Left);
        emit(JoinedOp(n->Kind, r->Kind), a, LeafSlot(*r->Right));
        gen(l);
      } else if (leaves && IsLeaf(l) && IsLeaf(r)) {
        const double* a = LeafSlot(*l);
        emit(ops->ll, a, LeafSlot(*r));
      } else if (leaves && IsLeaf(r)) {
        emit(ops->al, nullptr, LeafSlot(*r));
        gen(l);
      } else if (leaves && IsLeaf(l)) {
        const double* a = LeafSlot(*l);
        if (ops->la == ops->al) {
          emit(ops->al, nullptr, a);
        } else {
          emit(ops->la, a);
        }
        gen(r);
      } else {
        emit(ops->sa);
        gen(r);
        emit(kPush);
        gen(l);
      }
      continue;
    }
    if (n->Kind == TNodeKind::Divide) {
      // The divisor comes first; when it is below Epsilon the dividend is never computed.
      if (r == nullptr) {
        emit(kFault);
      } else if (leaves && IsConstant(r) && std::fabs(r->Value) < owner_.Epsilon) {
        emit(kDivZero);
      } else if (leaves && IsLeaf(r)) {
        const double* b = LeafSlot(*r);
        if (IsLeaf(l)) {
          const double* a = LeafSlot(*l);
          emit(kDivLL, a, b);
        } else if (IsConstant(r)) {
          emit(kDivAL, nullptr, b);
          gen(l);
        } else {
          label();
          emit(kDivAL, nullptr, b);
          gen(l);
          emit(kDivTestL, nullptr, b);
        }
      } else if (leaves && IsLeaf(l)) {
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
      continue;
    }
    const int row = FunctionRow(n->Kind);
    if (row < 0) {
      emit(kFault);
      continue;
    }
    emit(kFunction, nullptr, nullptr, row);
    gen(r);
  }
  code.push_back({nullptr, nullptr, 0, kEnd});
  return maxDepth;
}

}  // namespace quendra
