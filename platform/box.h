// A message box as a program describes it: its text, its caption and its
// style. Without Qt, so that the experiments, which have no windows, can
// say which box a refusal or a notice brings; their dialogs show it with
// CDialog::MessageBox.
#pragma once

#include "platform/winapi.h"

#include <string>
#include <utility>

namespace plat {

struct Box {
    std::string text;
    std::string caption;
    UINT type = MB_ICONERROR; // buttons, icon and default button (MB_...)
    // The framework's own box, whose caption is the program's name whatever
    // caption holds.
    bool framework = false;
};

// The error box whose caption is its code alone ("ERROR 3401").
inline Box ErrorBox(int code, std::string text)
{
    return {std::move(text), "ERROR " + std::to_string(code)};
}

} // namespace plat
