// Beeps: a tone of a given frequency and length that returns when it has
// played, and the desktop's simple beep.
#pragma once

#include "platform/winapi.h"

bool Beep(unsigned frequency, unsigned milliseconds);
bool MessageBeep(UINT type);
// The busy wait: returns after ms milliseconds; the student's input waits
// until then, while the windows keep what they show.
void Espera(long ms);
