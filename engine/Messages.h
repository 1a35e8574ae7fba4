// The engine's message texts, shared by the compiler and the evaluation. They are the program's
// own Spanish texts and must stay exactly as written (blanks before '!' included).
#pragma once

namespace quendra::msg {

// Evaluation
inline constexpr const char* kDivisionByZero = "División por cero !";
inline constexpr const char* kBadTanArgument = "Argumento de TAN no válido !";
inline constexpr const char* kNegativeRoot = "Raíz de un número negativo !";
inline constexpr const char* kNegativeLn = "Argumento de LN negativo!";
inline constexpr const char* kNegativeLog = "Argumento de LOG negativo !";

// Compilation
inline constexpr const char* kMissingDigit = "falta cifra !";
inline constexpr const char* kMissingLiteralExponent = "Falta exponente !";
inline constexpr const char* kMissingOpenBracket = "'(' falta !";
inline constexpr const char* kSyntaxError = "Error de sintaxis !";
inline constexpr const char* kMissingRoundClose = "')' falta !";
inline constexpr const char* kMissingSquareClose = "']' falta !";
inline constexpr const char* kMissingCurlyClose = "'}' falta !";
inline constexpr const char* kIdentifier = "Identificador  !";
inline constexpr const char* kMissingPowerExponent = "falta exponente !";
inline constexpr const char* kMissingFactor = "falta factor !";
inline constexpr const char* kMissingSummand = "falta sumando !";
// A literal whose value does not fit a double (1E400, a 400-digit integer).
inline constexpr const char* kNumberOutOfRange = "Número fuera de rango !";
// Brackets nested deeper than the compiler follows.
inline constexpr const char* kNestingTooDeep = "Demasiados paréntesis anidados !";
// The machine ran out of memory while compiling.
inline constexpr const char* kOutOfMemory = "Memoria insuficiente !";

}  // namespace quendra::msg
