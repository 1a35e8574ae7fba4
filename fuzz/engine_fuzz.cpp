// Fuzz target: compiles any bytes as a formula and evaluates it at a few x, in both angle modes.
// Besides crashes, hangs and sanitizer reports it stops on broken invariants: a status or
// position that cannot be, an evaluation that disagrees with the rules read node by node, an
// evaluation whose value, status, message or flags differ from those of the plain evaluation
// (every piece of the fast path replaced by its plain form: flags tested after every step), or
// an evaluation with derivative that differs from Evaluate in any of them.
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "MathEdit.h"
#include "Program.h"
#include "Run.h"
#include "reference_eval.h"

namespace {

bool SameValue(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
  }
}

std::size_t CodePoints(std::string_view s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// The reference recurses, so it only checks trees of modest depth.
bool ShallowTree(const TKnoten* root, int limit) {
  std::vector<std::pair<const TKnoten*, int>> pending{{root, 1}};
  while (!pending.empty()) {
    const auto [n, depth] = pending.back();
    pending.pop_back();
    if (n == nullptr) continue;
    if (depth > limit) return false;
    pending.push_back({n->Left, depth + 1});
    pending.push_back({n->Right, depth + 1});
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TTBaum baum(text);
  const int status = baum.Status();
  Check(status == TTBaum::Empty || status == TTBaum::SyntaxError || status == TTBaum::Ready,
        "compile status");
  Check((status == TTBaum::Empty) == text.empty(), "empty status only for an empty text");
  Check((status == TTBaum::SyntaxError) == !baum.ErrorText().empty(), "message iff failure");
  if (status == TTBaum::SyntaxError) {
    Check(baum.ErrorPos() >= 1 && static_cast<std::size_t>(baum.ErrorPos()) <= CodePoints(text) + 1,
          "error position within the text");
  } else {
    Check(baum.ErrorPos() == 0, "no position without a failure");
  }

  // Finite and non-finite x: a caller may pass on an orbit that has left the double range.
  static const double kXs[] = {0,    0.5,   -2,       3,         1e-300,      -1e300,
                               7.25, 1e300, HUGE_VAL, -HUGE_VAL, std::nan("")};
  constexpr int kFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
  const bool checkReference = baum.Status() == TTBaum::Ready && ShallowTree(baum.Root(), 200);
  // The same tree without any piece of the fast path.
  quendra::TProgram plain(baum);
  if (status == TTBaum::Ready) plain.Build(baum.Root(), quendra::kFuseNone);
  for (const TAngleMode mode : {TAngleMode::Rad, TAngleMode::Deg}) {
    baum.SetAngleMode(mode);
    bool callerFlag = false;
    for (const double x : kXs) {
      // Every other evaluation starts with a fault flag the caller left set.
      callerFlag = !callerFlag;
      std::feclearexcept(FE_ALL_EXCEPT);
      if (callerFlag) std::feraiseexcept(FE_DIVBYZERO);
      const double v = baum.Evaluate(x);
      const int flags = std::fetestexcept(kFlags);
      if (status != TTBaum::Ready) {
        Check(v == 0 && baum.Status() == status, "evaluation of a failed compile");
        continue;
      }
      Check(baum.Status() == TTBaum::Ready || baum.Status() == TTBaum::EvalError,
            "evaluation status");
      {
        std::feclearexcept(FE_ALL_EXCEPT);
        if (callerFlag) std::feraiseexcept(FE_DIVBYZERO);
        std::uint8_t plainStatus = TTBaum::Ready;
        std::string plainMessage;
        bool faulted = false;
        const double p = plain.Evaluate<quendra::TTricks{}>(x, plainStatus, plainMessage, faulted);
        Check(SameValue(v, p), "value agrees with the plain evaluation");
        Check(baum.Status() == plainStatus && baum.ErrorText() == plainMessage,
              "status and message agree with the plain evaluation");
        Check(std::fetestexcept(kFlags) == flags, "flags agree with the plain evaluation");
      }
      // The same evaluation, with its derivative: the same outcome, the same flags.
      const std::uint8_t plainStatus = baum.Status();
      const std::string plainMessage = baum.ErrorText();
      std::feclearexcept(FE_ALL_EXCEPT);
      if (callerFlag) std::feraiseexcept(FE_DIVBYZERO);
      double slope = 0;
      const double paired = baum.EvaluateWithDerivative(x, slope);
      Check(SameValue(v, paired), "value with derivative agrees with Evaluate");
      Check(baum.Status() == plainStatus && baum.ErrorText() == plainMessage,
            "status and message with derivative agree with Evaluate");
      Check(std::fetestexcept(kFlags) == flags, "flags with derivative agree with Evaluate");
      std::feclearexcept(FE_ALL_EXCEPT);
      // With a NaN x, whether comparing it is an invalid operation (a fault) depends on the
      // compare instruction the compiler picks for each test; the engine's two paths above still
      // agree, but the separately compiled reference may not.
      if (checkReference && !std::isnan(x)) {
        const ReferenceResult r = ReferenceEvaluator(baum).Evaluate(x);
        Check(baum.Status() == r.status, "status agrees with the reference");
        Check(baum.ErrorText() == r.message, "message agrees with the reference");
        Check((std::isnan(v) && std::isnan(r.value)) || v == r.value,
              "value agrees with the reference");
      }
    }
  }
  baum.Clear();
  Check(baum.Status() == TTBaum::Empty && baum.Root() == nullptr, "cleared");
  return 0;
}
