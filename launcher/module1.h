// The launcher's start-up procedure.
#pragma once

#include "platform/forms.h"

#include <functional>

// Checks the screen mode of the screen the launcher opens on and shows the
// splash; returns at once, with no window shown, when the student asks to
// stop because of the screen mode.
void Main();
// The same, with the screen mode taken from readScreenMode.
void Main(const std::function<plat::forms::ScreenMode()>& readScreenMode);
