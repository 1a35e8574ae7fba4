// A direct, recursive reading of the evaluation rules, written apart from the engine's table of
// functions on purpose, walking Root() node by node and testing the floating-point flags after
// every node. The engine's compiled evaluation must agree with it in value, status and message.
// Only for small trees (it recurses). ReferenceSlope gives each function's derivative, written
// apart from the table too.
#pragma once

#include <cfenv>
#include <cmath>
#include <optional>
#include <string>

#include "MathEdit.h"

struct ReferenceResult {
  double value;
  int status;
  std::string message;
};

class ReferenceEvaluator {
 public:
  explicit ReferenceEvaluator(TTBaum& baum) : baum_(baum) {}

  ReferenceResult Evaluate(double x) {
    if (baum_.Status() == TTBaum::Empty || baum_.Status() == TTBaum::SyntaxError) {
      return {0, baum_.Status(), baum_.ErrorText()};
    }
    x_ = x;
    message_.clear();
    if (baum_.Root() == nullptr) return {0, TTBaum::Ready, ""};
    fexcept_t saved;
    std::fegetexceptflag(&saved, kFaults);
    std::feclearexcept(kFaults);
    ReferenceResult r{0, TTBaum::Ready, ""};
    try {
      r.value = Node(baum_.Root());
    } catch (const Fault&) {
      r.value = 0;
      r.status = TTBaum::EvalError;
    }
    std::fesetexceptflag(&saved, kFaults);
    r.message = message_;
    if (!message_.empty()) r.status = TTBaum::EvalError;
    return r;
  }

  // False when the tree held a node kind that has no rule here.
  bool KnowsEveryKind() const { return !unknownKind_; }

 private:
  struct Fault {};
  static constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

  double Checked(double v) {
    volatile double settled = v;
    if (std::fetestexcept(kFaults)) throw Fault{};
    return settled;
  }

  // A comparison is a floating-point operation too: with a NaN it is an invalid one.
  bool Test(bool outcome) {
    if (std::fetestexcept(kFaults)) throw Fault{};
    return outcome;
  }

  double Angle(double v) const {
    return baum_.AngleMode() == TAngleMode::Deg ? baum_.ToRadians(v) : v;
  }

  double Node(const TKnoten* n) {
    if (n == nullptr) throw Fault{};
    const double eps = baum_.Epsilon;
    switch (n->Kind) {
      case TNodeKind::Constant:
        return n->Value;
      case TNodeKind::Variable: {
        const long k = std::lround(n->Value);
        return k == 0 ? x_ : baum_.ParamValues()[k];
      }
      case TNodeKind::Add: {
        const double a = Node(n->Left);
        return Checked(a + Node(n->Right));
      }
      case TNodeKind::Subtract: {
        const double a = Node(n->Left);
        return Checked(a - Node(n->Right));
      }
      case TNodeKind::Multiply: {
        const double a = Node(n->Left);
        return Checked(a * Node(n->Right));
      }
      case TNodeKind::Divide: {
        const double d = Node(n->Right);
        if (Test(std::fabs(d) < eps)) return Message("División por cero !");
        return Checked(Node(n->Left) / d);
      }
      case TNodeKind::Power: {
        const double a = Node(n->Left);
        return Checked(baum_.Power(a, Node(n->Right)));
      }
      default:
        break;
    }
    const double v = Node(n->Right);
    switch (n->Kind) {
      case TNodeKind::Sin:
        return Checked(std::sin(Angle(v)));
      case TNodeKind::Cos:
        return Checked(std::cos(Angle(v)));
      case TNodeKind::Tan: {
        const double a = Angle(v);
        const double c = Checked(std::cos(a));
        if (Test(std::fabs(c) < eps)) return Message("Argumento de TAN no válido !");
        return Checked(std::sin(a) / c);
      }
      case TNodeKind::Sqrt:
        return Test(v < 0) ? Message("Raíz de un número negativo !") : Checked(std::sqrt(v));
      case TNodeKind::Ln:
        return Test(v < 0) ? Message("Argumento de LN negativo!") : Checked(std::log(v));
      case TNodeKind::Exp:
        return Checked(std::exp(v));
      case TNodeKind::Log:
        // Refused, a NaN still is an invalid operation, after the message.
        if (!(v > 0)) return Checked(Message("Argumento de LOG negativo !"));
        return Checked(std::log(v) / std::log(10.0));
      case TNodeKind::Arctan:
        return Checked(std::atan(v));
      case TNodeKind::Negate:
        return -v;
      case TNodeKind::Abs:
        return std::fabs(v);
      case TNodeKind::Sqr:
        return Checked(v * v);
      case TNodeKind::Int:
        return std::trunc(v);
      case TNodeKind::Frac:
        return Checked(v - std::trunc(v));
      case TNodeKind::Normal:
        return Checked(std::exp(-v * v) / std::sqrt(6.283185307179586));
      case TNodeKind::Sgn:
        return Test(std::fabs(v) < eps) ? 0.0 : Test(v > 0) ? 1.0 : -1.0;
      default:
        unknownKind_ = true;
        throw Fault{};
    }
  }

  double Message(const char* text) {
    message_ = text;
    return 0;
  }

  TTBaum& baum_;
  bool unknownKind_ = false;
  double x_ = 0;
  std::string message_;
};

// The derivative of function node `kind` at v where the function is smooth, and the chosen
// slopes where it is not (ABS: 0 at 0; SQRT: +infinity at 0; INT, SGN: 0; FRAC: 1); nothing for
// a kind without a rule here.
inline std::optional<double> ReferenceSlope(TNodeKind kind, double v, const TTBaum& baum) {
  const bool degrees = baum.AngleMode() == TAngleMode::Deg;
  const double k = degrees ? baum.DegFactor : 1.0;  // d(angle)/dv
  const double a = v * k;
  switch (kind) {
    case TNodeKind::Sin:
      return std::cos(a) * k;
    case TNodeKind::Cos:
      return -std::sin(a) * k;
    case TNodeKind::Tan:
      return k / (std::cos(a) * std::cos(a));
    case TNodeKind::Sqrt:
      return v == 0 ? HUGE_VAL : 1 / (2 * std::sqrt(v));
    case TNodeKind::Ln:
      return 1 / v;
    case TNodeKind::Exp:
      return std::exp(v);
    case TNodeKind::Log:
      return 1 / (v * std::log(10.0));
    case TNodeKind::Arctan:
      return 1 / (1 + v * v);
    case TNodeKind::Negate:
      return -1.0;
    case TNodeKind::Abs:
      return v < 0 ? -1.0 : 1.0;  // at the corner 0, the slope of the right side
    case TNodeKind::Sqr:
      return 2 * v;
    case TNodeKind::Int:
    case TNodeKind::Sgn:
      return 0.0;
    case TNodeKind::Frac:
      return 1.0;
    case TNodeKind::Normal:
      return -2 * v * std::exp(-v * v) / std::sqrt(6.283185307179586);
    default:
      return std::nullopt;
  }
}
