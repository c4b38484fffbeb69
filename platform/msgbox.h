// Message boxes with the flags and answers of the programs (MB_..., ID...).
#pragma once

#include "platform/winapi.h"

#include <string>

class QWidget;

namespace plat {
int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption, UINT type);
}
