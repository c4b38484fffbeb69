// The installed test seams, for the layer's own use.
#pragma once

#include "platform/hooks.h"

namespace plat::detail {
std::function<int(const hooks::BoxInfo&)>& messageBoxResponder();
std::function<void(CDialog&)>& modalDriver();
std::function<void(unsigned, unsigned)>& beepRecorder();
std::function<bool(const std::string&, UINT, unsigned long)>& helpRecorder();
std::function<int(const std::vector<std::string>&)>& menuResponder();
std::function<void(const std::string&)>& animationRecorder();
bool& instantWaits();
std::function<void(long)>& waitRecorder();
std::string& programFolder();
// Called when the library folder changes: forgets the libraries opened.
void forgetLibraries();
} // namespace plat::detail
