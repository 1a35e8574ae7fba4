// The words the orbit computations give for why an orbit stopped, beside the engine's own messages
// (engine/Messages.h). They are the program's Galician words, marked like the engine's messages for
// the window's translations: the window shows them through ReasonText (engine/termedit), as written
// in Galician and translated in the other languages. Plain text, no Qt.
#pragma once

#include "Messages.h"  // QUENDRA_ENGINE_TEXT

namespace quendra::reason {

// The orbit ran away (|x| beyond 1e300, or an overflow from far out).
inline constexpr const char* kEscaped =
    QUENDRA_ENGINE_TEXT("Orbit", "a órbita escapou ao infinito");
// A floating-point fault of the evaluation that left no message of the engine's.
inline constexpr const char* kFloatingPointFault = QUENDRA_ENGINE_TEXT(
    "Orbit", "fallo de coma flotante (operación non válida, división por cero ou desbordamento)");
// The derivative for λ is infinite or not a number (SQRT(X) at 0).
inline constexpr const char* kDerivativeNotFinite =
    QUENDRA_ENGINE_TEXT("Orbit", "f'(x) non é un número finito");
// λ asked over no steps at all.
inline constexpr const char* kNoSteps = QUENDRA_ENGINE_TEXT("Orbit", "non hai pasos que promediar");
// A note number that cannot be rounded: the run's error box, in the platform's words as the
// original window shows them (English, and so in Galician too).
inline constexpr const char* kInvalidOperation =
    QUENDRA_ENGINE_TEXT("Orbit", "Invalid floating point operation");

}  // namespace quendra::reason
