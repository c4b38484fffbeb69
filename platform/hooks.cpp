#include "platform/hooks_internal.h"

namespace plat::detail {
std::function<int(const hooks::BoxInfo&)>& messageBoxResponder()
{
    static std::function<int(const hooks::BoxInfo&)> f;
    return f;
}
std::function<void(CDialog&)>& modalDriver()
{
    static std::function<void(CDialog&)> f;
    return f;
}
std::function<void(unsigned, unsigned)>& beepRecorder()
{
    static std::function<void(unsigned, unsigned)> f;
    return f;
}
std::function<bool(const std::string&, UINT, unsigned long)>& helpRecorder()
{
    static std::function<bool(const std::string&, UINT, unsigned long)> f;
    return f;
}
std::function<int(const std::vector<std::string>&)>& menuResponder()
{
    static std::function<int(const std::vector<std::string>&)> f;
    return f;
}
bool& instantWaits()
{
    static bool instant = false;
    return instant;
}
} // namespace plat::detail

namespace plat::hooks {
void setMessageBoxResponder(std::function<int(const BoxInfo&)> r) { detail::messageBoxResponder() = std::move(r); }
void setModalDriver(std::function<void(CDialog&)> d) { detail::modalDriver() = std::move(d); }
void setBeepRecorder(std::function<void(unsigned, unsigned)> r) { detail::beepRecorder() = std::move(r); }
void setHelpRecorder(std::function<bool(const std::string&, UINT, unsigned long)> r) { detail::helpRecorder() = std::move(r); }
void setMenuResponder(std::function<int(const std::vector<std::string>&)> r) { detail::menuResponder() = std::move(r); }
void setInstantWaits(bool instant) { detail::instantWaits() = instant; }
} // namespace plat::hooks
