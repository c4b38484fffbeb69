// The installed test seams, for the layer's own use.
#pragma once

#include "platform/hooks.h"

namespace plat::detail {
std::function<int(const hooks::BoxInfo&)>& messageBoxResponder();
std::function<void(CDialog&)>& modalDriver();
std::function<void(unsigned, unsigned)>& beepRecorder();
std::function<bool(const std::string&, UINT, unsigned long)>& helpRecorder();
std::function<int(const std::vector<std::string>&)>& menuResponder();
bool& instantWaits();
std::function<void(long)>& waitRecorder();
} // namespace plat::detail
