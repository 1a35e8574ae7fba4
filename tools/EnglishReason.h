// quendra-map speaks English on standard error: the orbit computations' own reasons
// (dynamics/Reasons.h, the window's Galician words) in English. The engine's messages and any
// other text pass as they are.
#pragma once

#include <string>

std::string EnglishReason(const std::string& reason);
