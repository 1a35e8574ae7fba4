#include "PreciseFormula.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "Functions.h"
#include "Messages.h"

namespace {

enum class TOp : std::uint8_t {
  Add,
  Subtract,
  Multiply,
  Power,
  DivideTest,  // a below Epsilon: message, dst = 0, jump to target (the dividend is not computed)
  Divide,      // dst = a / b
  Function,    // dst = function of row target at a
  Fault,       // a missing operand
};

constexpr std::uint32_t kParamSlots = 14;  // x and the thirteen letters

bool IsPi(std::string_view text) {
  return text.size() == 2 && (text[0] == 'P' || text[0] == 'p') &&
         (text[1] == 'I' || text[1] == 'i');
}

}  // namespace

struct TPreciseFormula::TInstr {
  TOp op;
  std::uint32_t dst, a, b;
  std::int32_t target;
};

TPreciseFormula::TPreciseFormula(const TTBaum& f, std::span<const TTypedParam> typed,
                                 mpfr_prec_t bits)
    : FBits(bits < 53 ? 53 : bits),
      FStatus(f.Status()),
      FAngleMode(f.AngleMode()),
      FParamLetters(f.ParamLetters) {
  for (mpfr_ptr v : {FEpsilon, FDegFactor, FSqrt2Pi, FDoubleMax, FScratch, FScratch2}) {
    mpfr_init2(v, FBits);
  }
  // The engine's own thresholds, as the doubles it compares with.
  mpfr_set_d(FEpsilon, f.Epsilon, MPFR_RNDN);
  mpfr_set_d(FDoubleMax, DBL_MAX, MPFR_RNDN);
  mpfr_const_pi(FDegFactor, MPFR_RNDN);
  mpfr_mul_ui(FSqrt2Pi, FDegFactor, 2, MPFR_RNDN);
  mpfr_sqrt(FSqrt2Pi, FSqrt2Pi, MPFR_RNDN);
  mpfr_div_ui(FDegFactor, FDegFactor, 180, MPFR_RNDN);
  Build(f);

  // The letters as the formula has them; E, while it is Euler's number, the true one.
  const auto& values = f.ParamValues();
  for (std::uint32_t i = 1; i < kParamSlots; ++i) mpfr_set_d(&FSlots[i], values[i], MPFR_RNDN);
  if (values[13] == std::exp(1.0)) {
    mpfr_set_ui(&FSlots[13], 1, MPFR_RNDN);
    mpfr_exp(&FSlots[13], &FSlots[13], MPFR_RNDN);
  }
  for (const TTypedParam& p : typed) {
    const std::size_t k = FParamLetters.find(static_cast<char>(std::toupper(p.letter)));
    if (p.letter != '\0' && k != std::string::npos) SetParam(p.letter, {values[k + 1], p.text});
  }
}

TPreciseFormula::~TPreciseFormula() {
  for (__mpfr_struct& v : FSlots) mpfr_clear(&v);
  for (mpfr_ptr v : {FEpsilon, FDegFactor, FSqrt2Pi, FDoubleMax, FScratch, FScratch2}) {
    mpfr_clear(v);
  }
}

void TPreciseFormula::SetParam(char letter, const TWrittenNumber& value) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const std::size_t k = FParamLetters.find(upper);
  if (upper == '\0' || k == std::string::npos) return;
  if (!ReadWritten(value, &FSlots[k + 1]) && !value.text.empty()) FExact = false;
}

// Flattens the tree into a program over slots, without recursion (trees of any depth), with the
// operands in the order of the engine's rules: the left first, but the divisor before the
// dividend, which is skipped when the divisor fails its test.
void TPreciseFormula::Build(const TTBaum& f) {
  std::unordered_map<const TKnoten*, std::string_view> spelled;
  for (const TConstantSpelling& s : f.ConstantSpellings()) {
    spelled.emplace(s.Leaf, std::string_view(f.Source()).substr(s.Begin, s.Length));
  }

  // Every slot exists before the first instruction is made: count the constants first.
  std::size_t constants = 1;  // a 0 for a missing operand's place and letters beyond the table
  if (f.Status() == TTBaum::Ready || f.Status() == TTBaum::EvalError) {
    std::vector<const TKnoten*> pending;
    if (f.Root() != nullptr) pending.push_back(f.Root());
    while (!pending.empty()) {
      const TKnoten* n = pending.back();
      pending.pop_back();
      if (n->Kind == TNodeKind::Constant) ++constants;
      if (n->Left) pending.push_back(n->Left);
      if (n->Right) pending.push_back(n->Right);
    }
  }
  const std::uint32_t zero = kParamSlots;
  std::uint32_t nextConstant = zero + 1;
  const std::uint32_t tempBase = kParamSlots + static_cast<std::uint32_t>(constants);
  std::vector<__mpfr_struct> slots(tempBase);
  for (__mpfr_struct& v : slots) {
    mpfr_init2(&v, FBits);
    mpfr_set_zero(&v, 1);
  }

  struct TTask {
    enum TKind : std::uint8_t { Gen, Emit, Label } kind;
    const TKnoten* node;
    TOp op;
    std::int32_t row;
  };
  std::vector<TTask> tasks;
  std::vector<std::uint32_t> values;   // the slots of the values computed and not yet used
  std::vector<std::size_t> openJumps;  // DivideTest instructions waiting for their target
  std::uint32_t temps = 0, maxTemps = 0;
  auto take = [&] {
    const std::uint32_t slot = values.back();
    values.pop_back();
    if (slot >= tempBase) --temps;
    return slot;
  };
  auto give = [&] {
    const std::uint32_t slot = tempBase + temps++;
    if (temps > maxTemps) maxTemps = temps;
    values.push_back(slot);
    return slot;
  };

  if (f.Root() != nullptr && (f.Status() == TTBaum::Ready || f.Status() == TTBaum::EvalError)) {
    tasks.push_back({TTask::Gen, f.Root(), TOp::Fault, 0});
  } else {
    values.push_back(zero);
  }
  // Tasks run last-in first-out, so each node pushes its work in reverse order.
  while (!tasks.empty()) {
    const TTask task = tasks.back();
    tasks.pop_back();
    if (task.kind == TTask::Label) {
      FCode[openJumps.back()].target = static_cast<std::int32_t>(FCode.size());
      openJumps.pop_back();
      continue;
    }
    if (task.kind == TTask::Emit) {
      switch (task.op) {
        case TOp::Fault:
          if (task.row != 0) take();  // the left operand, computed before the fault
          FCode.push_back({TOp::Fault, 0, 0, 0, 0});
          values.push_back(zero);
          break;
        case TOp::Function: {
          const std::uint32_t a = take();
          FCode.push_back({TOp::Function, give(), a, 0, task.row});
          break;
        }
        case TOp::DivideTest: {
          // The quotient lands where the divisor's slot is freed, also when the test fails.
          const std::uint32_t d = values.back();
          const std::uint32_t dst = tempBase + temps - (d >= tempBase ? 1 : 0);
          if (dst + 1 > tempBase + maxTemps) maxTemps = dst + 1 - tempBase;
          openJumps.push_back(FCode.size());
          FCode.push_back({TOp::DivideTest, dst, d, 0, 0});
          break;
        }
        default: {  // binary; for Divide the dividend is on top of the divisor
          const std::uint32_t top = take();
          const std::uint32_t below = take();
          if (task.op == TOp::Divide) {
            FCode.push_back({TOp::Divide, give(), top, below, 0});
          } else {
            FCode.push_back({task.op, give(), below, top, 0});
          }
          break;
        }
      }
      continue;
    }

    const TKnoten* n = task.node;
    if (n == nullptr) {
      tasks.push_back({TTask::Emit, nullptr, TOp::Fault, 0});
      continue;
    }
    if (n->Kind == TNodeKind::Constant) {
      const std::uint32_t slot = nextConstant++;
      const auto it = spelled.find(n);
      bool read = false;
      if (it != spelled.end() && IsPi(it->second)) {
        mpfr_const_pi(&slots[slot], MPFR_RNDN);
        read = true;
      } else if (it != spelled.end()) {
        read = ReadDecimal(it->second, &slots[slot]);
      }
      if (!read) {
        mpfr_set_d(&slots[slot], n->Value, MPFR_RNDN);
        FExact = false;
      }
      values.push_back(slot);
      continue;
    }
    if (n->Kind == TNodeKind::Variable) {
      const long k = std::lround(n->Value);
      values.push_back(k >= 0 && k < static_cast<long>(kParamSlots) ? static_cast<std::uint32_t>(k)
                                                                    : zero);
      continue;
    }
    TOp op = TOp::Fault;
    switch (n->Kind) {
      case TNodeKind::Add:
        op = TOp::Add;
        break;
      case TNodeKind::Subtract:
        op = TOp::Subtract;
        break;
      case TNodeKind::Multiply:
        op = TOp::Multiply;
        break;
      case TNodeKind::Power:
        op = TOp::Power;
        break;
      case TNodeKind::Divide:
        if (n->Right == nullptr) {
          tasks.push_back({TTask::Emit, nullptr, TOp::Fault, 0});
        } else {
          tasks.push_back({TTask::Label, nullptr, TOp::Fault, 0});
          tasks.push_back({TTask::Emit, nullptr, TOp::Divide, 0});
          tasks.push_back({TTask::Gen, n->Left, TOp::Fault, 0});
          tasks.push_back({TTask::Emit, nullptr, TOp::DivideTest, 0});
          tasks.push_back({TTask::Gen, n->Right, TOp::Fault, 0});
        }
        continue;
      default: {
        const int row = quendra::FunctionRow(n->Kind);
        if (row < 0) {
          tasks.push_back({TTask::Emit, nullptr, TOp::Fault, 0});
        } else {
          tasks.push_back({TTask::Emit, nullptr, TOp::Function, row});
          tasks.push_back({TTask::Gen, n->Right, TOp::Fault, 0});
        }
        continue;
      }
    }
    if (n->Right == nullptr) {
      // The left operand is computed, then the missing right one is a fault.
      tasks.push_back({TTask::Emit, nullptr, TOp::Fault, 1});
      tasks.push_back({TTask::Gen, n->Left, TOp::Fault, 0});
    } else {
      tasks.push_back({TTask::Emit, nullptr, op, 0});
      tasks.push_back({TTask::Gen, n->Right, TOp::Fault, 0});
      tasks.push_back({TTask::Gen, n->Left, TOp::Fault, 0});
    }
  }
  FResult = values.back();

  slots.resize(tempBase + maxTemps);
  for (std::uint32_t i = tempBase; i < slots.size(); ++i) mpfr_init2(&slots[i], FBits);
  FSlots = std::move(slots);
}

bool TPreciseFormula::InDoubleRange(mpfr_srcptr v) const {
  return mpfr_number_p(v) && mpfr_cmpabs(v, FDoubleMax) <= 0;
}

// The engine's Power: a whole exponent (within Epsilon of the nearest integer, ties to even)
// raises by multiplication, so negative bases work; any other needs a base above 0. False on a
// fault: an exponent beyond 64 bits, 0 to a negative power, a base of 0 or below otherwise.
bool TPreciseFormula::Power(mpfr_ptr r, mpfr_srcptr base, mpfr_srcptr exponent) {
  mpfr_ptr n = FScratch;
  mpfr_rint(n, exponent, MPFR_RNDN);
  if (!mpfr_number_p(n) || mpfr_cmp_d(n, -0x1p63) < 0 || mpfr_cmp_d(n, 0x1p63) >= 0) return false;
  mpfr_sub(FScratch2, exponent, n, MPFR_RNDN);
  if (mpfr_cmpabs(FScratch2, FEpsilon) < 0) {
    const bool negative = mpfr_sgn(exponent) < 0;
    mpfr_abs(n, n, MPFR_RNDN);
    static_assert(sizeof(unsigned long) >= 8, "a whole exponent takes 64 bits");
    mpfr_pow_ui(r, base, mpfr_get_ui(n, MPFR_RNDN), MPFR_RNDN);
    if (!InDoubleRange(r)) return false;
    if (negative) {
      if (mpfr_zero_p(r)) return false;
      mpfr_ui_div(r, 1, r, MPFR_RNDN);
    }
    return true;
  }
  if (mpfr_sgn(base) <= 0) return false;
  mpfr_pow(r, base, exponent, MPFR_RNDN);
  return true;
}

// The high-precision rule of each function, with the engine's check, message and faults. Every
// node kind is listed and there is no default: the build stops (-Werror=switch, precise/
// CMakeLists.txt) at a kind without its case here, so a function added to the table cannot
// silently end the shadow. False for a fault.
bool TPreciseFormula::Function(const quendra::TFunction& row, mpfr_ptr dst, mpfr_srcptr a,
                               TPreciseOutcome& outcome) {
  // A node that refuses its argument writes its message and takes 0; the evaluation goes on.
  const auto refuse = [&] {
    outcome.message = row.message;
    mpfr_set_zero(dst, 1);
    return true;
  };
  // SIN, COS and TAN take their argument in the angle mode, with the true pi / 180.
  mpfr_srcptr angle = a;
  if (FAngleMode == TAngleMode::Deg) {
    mpfr_mul(FScratch, a, FDegFactor, MPFR_RNDN);
    angle = FScratch;
  }
  switch (row.kind) {
    case TNodeKind::Sin:
      mpfr_sin(dst, angle, MPFR_RNDN);
      return true;
    case TNodeKind::Cos:
      mpfr_cos(dst, angle, MPFR_RNDN);
      return true;
    case TNodeKind::Tan:
      mpfr_cos(FScratch2, angle, MPFR_RNDN);
      if (mpfr_cmpabs(FScratch2, FEpsilon) < 0) return refuse();
      mpfr_tan(dst, angle, MPFR_RNDN);
      return true;
    case TNodeKind::Sqrt:
      if (mpfr_sgn(a) < 0) return refuse();
      mpfr_sqrt(dst, a, MPFR_RNDN);
      return true;
    case TNodeKind::Ln:
      // ln(0) passes the check and is a fault of its own.
      if (mpfr_sgn(a) < 0) return refuse();
      if (mpfr_zero_p(a)) return false;
      mpfr_log(dst, a, MPFR_RNDN);
      return true;
    case TNodeKind::Exp:
      mpfr_exp(dst, a, MPFR_RNDN);
      return true;
    case TNodeKind::Log:
      if (mpfr_sgn(a) <= 0) return refuse();
      mpfr_log10(dst, a, MPFR_RNDN);
      return true;
    case TNodeKind::Arctan:
      mpfr_atan(dst, a, MPFR_RNDN);
      return true;
    case TNodeKind::Negate:
      mpfr_neg(dst, a, MPFR_RNDN);
      return true;
    case TNodeKind::Abs:
      mpfr_abs(dst, a, MPFR_RNDN);
      return true;
    case TNodeKind::Sqr:
      mpfr_sqr(dst, a, MPFR_RNDN);
      return true;
    case TNodeKind::Int:
      mpfr_trunc(dst, a);
      return true;
    case TNodeKind::Frac:
      mpfr_frac(dst, a, MPFR_RNDN);
      return true;
    case TNodeKind::Normal:
      // exp(-v*v) / sqrt(2 pi): the exponent is -v*v, not -v*v/2.
      mpfr_sqr(FScratch2, a, MPFR_RNDN);
      mpfr_neg(FScratch2, FScratch2, MPFR_RNDN);
      mpfr_exp(FScratch2, FScratch2, MPFR_RNDN);
      mpfr_div(dst, FScratch2, FSqrt2Pi, MPFR_RNDN);
      return true;
    case TNodeKind::Sgn:
      mpfr_set_si(dst, mpfr_cmpabs(a, FEpsilon) < 0 ? 0 : mpfr_sgn(a) > 0 ? 1 : -1, MPFR_RNDN);
      return true;
    // Not functions: Build makes no function instruction of these.
    case TNodeKind::Constant:
    case TNodeKind::Variable:
    case TNodeKind::Add:
    case TNodeKind::Subtract:
    case TNodeKind::Multiply:
    case TNodeKind::Divide:
    case TNodeKind::Power:
      return false;
  }
  return false;  // a number outside the enumeration
}

TPreciseOutcome TPreciseFormula::Evaluate(mpfr_srcptr x, mpfr_ptr result) {
  TPreciseOutcome outcome{FStatus, nullptr, false};
  __mpfr_struct* const s = FSlots.data();
  mpfr_set(&s[0], x, MPFR_RNDN);  // before `result`, which may be x itself, is written
  mpfr_set_zero(result, 1);
  if (FStatus != TTBaum::Ready && FStatus != TTBaum::EvalError) return outcome;
  outcome.status = TTBaum::Ready;
  const auto fault = [&] {
    outcome.status = TTBaum::EvalError;
    outcome.faulted = true;
    mpfr_set_zero(result, 1);
    return outcome;
  };
  for (std::size_t pc = 0; pc < FCode.size(); ++pc) {
    const TInstr& in = FCode[pc];
    mpfr_ptr dst = &s[in.dst];
    mpfr_srcptr a = &s[in.a];
    mpfr_srcptr b = &s[in.b];
    switch (in.op) {
      case TOp::Add:
        mpfr_add(dst, a, b, MPFR_RNDN);
        break;
      case TOp::Subtract:
        mpfr_sub(dst, a, b, MPFR_RNDN);
        break;
      case TOp::Multiply:
        mpfr_mul(dst, a, b, MPFR_RNDN);
        break;
      case TOp::Power:
        if (!Power(dst, a, b)) return fault();
        break;
      case TOp::DivideTest:
        if (mpfr_cmpabs(a, FEpsilon) < 0) {
          // The divisor's message; the quotient takes 0 and the evaluation goes on.
          outcome.message = quendra::msg::kDivisionByZero;
          mpfr_set_zero(dst, 1);
          pc = static_cast<std::size_t>(in.target) - 1;
        }
        continue;
      case TOp::Divide:
        mpfr_div(dst, a, b, MPFR_RNDN);
        break;
      case TOp::Fault:
        return fault();
      case TOp::Function:
        if (!Function(quendra::kFunctions[in.target], dst, a, outcome)) return fault();
        break;
    }
    // Every result beyond the double range, and every invalid one, is the engine's fault too.
    if (!InDoubleRange(dst)) return fault();
  }
  if (!InDoubleRange(&s[FResult])) return fault();
  mpfr_set(result, &s[FResult], MPFR_RNDN);
  if (outcome.message != nullptr) outcome.status = TTBaum::EvalError;
  return outcome;
}

double TPreciseFormula::Evaluate(double x, TPreciseOutcome& outcome) {
  mpfr_t y;
  mpfr_init2(y, FBits);
  mpfr_set_d(y, x, MPFR_RNDN);
  outcome = Evaluate(y, y);
  const double value = mpfr_get_d(y, MPFR_RNDN);
  mpfr_clear(y);
  return value;
}
