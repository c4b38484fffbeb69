// The help viewer: a program of ours, beside the others, that shows a help
// file (HTML with one anchor per context number) in a window of its own.
#pragma once

#include "platform/winapi.h"

#include <string>

namespace plat {
// Sends a command to this program's viewer, starting it when needed.
// False when the viewer cannot be started.
bool Help(const std::string& helpFile, UINT command, unsigned long data);
// Whether the viewer this program started is still open.
bool HelpViewerRunning();
// Opens a viewer that does not belong to this program and outlives it.
bool HelpDetached(const std::string& helpFile, UINT command, unsigned long data);
} // namespace plat
