// The other half: Second.cpp includes First.h back.
#pragma once
