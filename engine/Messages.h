// The engine's message texts, shared by the compiler and the evaluation. They are the program's
// own Spanish texts and must stay exactly as written (blanks before '!' included).
#pragma once

// QUENDRA_ENGINE_TEXT marks a text for the window's translations, which show it in the chosen
// language (the translation check reads the mark as Qt's QT_TRANSLATE_NOOP); the engine itself
// keeps the text as written.
#define QUENDRA_ENGINE_TEXT(context, text) text

namespace quendra::msg {

// Evaluation
inline constexpr const char* kDivisionByZero =
    QUENDRA_ENGINE_TEXT("MathEdit", "División por cero !");
inline constexpr const char* kBadTanArgument =
    QUENDRA_ENGINE_TEXT("MathEdit", "Argumento de TAN no válido !");
inline constexpr const char* kNegativeRoot =
    QUENDRA_ENGINE_TEXT("MathEdit", "Raíz de un número negativo !");
inline constexpr const char* kNegativeLn =
    QUENDRA_ENGINE_TEXT("MathEdit", "Argumento de LN negativo!");
inline constexpr const char* kNegativeLog =
    QUENDRA_ENGINE_TEXT("MathEdit", "Argumento de LOG negativo !");

// Compilation
inline constexpr const char* kMissingDigit = QUENDRA_ENGINE_TEXT("MathEdit", "falta cifra !");
inline constexpr const char* kMissingLiteralExponent =
    QUENDRA_ENGINE_TEXT("MathEdit", "Falta exponente !");
inline constexpr const char* kMissingOpenBracket = QUENDRA_ENGINE_TEXT("MathEdit", "'(' falta !");
inline constexpr const char* kSyntaxError = QUENDRA_ENGINE_TEXT("MathEdit", "Error de sintaxis !");
inline constexpr const char* kMissingRoundClose = QUENDRA_ENGINE_TEXT("MathEdit", "')' falta !");
inline constexpr const char* kMissingSquareClose = QUENDRA_ENGINE_TEXT("MathEdit", "']' falta !");
inline constexpr const char* kMissingCurlyClose = QUENDRA_ENGINE_TEXT("MathEdit", "'}' falta !");
inline constexpr const char* kIdentifier = QUENDRA_ENGINE_TEXT("MathEdit", "Identificador  !");
inline constexpr const char* kMissingPowerExponent =
    QUENDRA_ENGINE_TEXT("MathEdit", "falta exponente !");
inline constexpr const char* kMissingFactor = QUENDRA_ENGINE_TEXT("MathEdit", "falta factor !");
inline constexpr const char* kMissingSummand = QUENDRA_ENGINE_TEXT("MathEdit", "falta sumando !");
// A literal whose value does not fit a double (1E400, a 400-digit integer).
inline constexpr const char* kNumberOutOfRange =
    QUENDRA_ENGINE_TEXT("MathEdit", "Número fuera de rango !");
// Brackets nested deeper than the compiler follows.
inline constexpr const char* kNestingTooDeep =
    QUENDRA_ENGINE_TEXT("MathEdit", "Demasiados paréntesis anidados !");
// The machine ran out of memory while compiling.
inline constexpr const char* kOutOfMemory =
    QUENDRA_ENGINE_TEXT("MathEdit", "Memoria insuficiente !");

}  // namespace quendra::msg
