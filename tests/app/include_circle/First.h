// Half of a circle the include check must find.
#pragma once

#include "Second.h"
