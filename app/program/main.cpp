/*
 * Hands the process's arguments to QuendraCommand and returns its exit status.
 */
#include "Quendra.h"

int main(int argc, char** argv) {
  return QuendraCommand(argc, argv);
}
