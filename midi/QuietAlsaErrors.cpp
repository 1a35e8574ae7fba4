#include "QuietAlsaErrors.h"

#include <alsa/asoundlib.h>

namespace {
void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

QuietAlsaErrors::QuietAlsaErrors() {
  snd_lib_error_set_handler(DropAlsaError);
}

// Passing no handler brings back alsa-lib's own.
QuietAlsaErrors::~QuietAlsaErrors() {
  snd_lib_error_set_handler(nullptr);
}
