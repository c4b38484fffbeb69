/*
 * Stores the test seams, one static per seam, and swaps them for the setters. Each accessor
 * returns a reference, so the layer reads the same object that a setter changes. The statics are
 * built on first use, which makes them usable whatever the order in which source files are
 * initialised. Nothing here locks them, so setting and using a seam belong on one thread.
 */
#include "platform/hooks_internal.h"

namespace plat::detail {
// Starts empty, which tests as false: ShowMessageBox then shows a real box.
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
std::function<void(const std::string&)>& animationRecorder()
{
    static std::function<void(const std::string&)> f;
    return f;
}
// A plain flag, with no empty state to test: false means that waits take their time.
bool& instantWaits()
{
    static bool instant = false;
    return instant;
}
std::function<void(long)>& waitRecorder()
{
    static std::function<void(long)> f;
    return f;
}
std::string& programFolder()
{
    static std::string folder;
    return folder;
}
} // namespace plat::detail

namespace plat::hooks {
namespace {
// Moves the old value out before the new one goes in, so a function's captures are not copied. On
// a fresh program setInstantWaits(true) returns false, and passing that false back restores the
// start.
template <class T>
T replace(T& seam, T with)
{
    T previous = std::move(seam);
    seam = std::move(with);
    return previous;
}
} // namespace

MessageBoxResponder setMessageBoxResponder(MessageBoxResponder r) { return replace(detail::messageBoxResponder(), std::move(r)); }
ModalDriver setModalDriver(ModalDriver d) { return replace(detail::modalDriver(), std::move(d)); }
BeepRecorder setBeepRecorder(BeepRecorder r) { return replace(detail::beepRecorder(), std::move(r)); }
HelpRecorder setHelpRecorder(HelpRecorder r) { return replace(detail::helpRecorder(), std::move(r)); }
MenuResponder setMenuResponder(MenuResponder r) { return replace(detail::menuResponder(), std::move(r)); }
AnimationRecorder setAnimationRecorder(AnimationRecorder r) { return replace(detail::animationRecorder(), std::move(r)); }
bool setInstantWaits(bool instant) { return replace(detail::instantWaits(), instant); }
WaitRecorder setWaitRecorder(WaitRecorder r) { return replace(detail::waitRecorder(), std::move(r)); }
std::string setProgramFolder(std::string folder)
{
    // Runs on every call, even when the folder given is the one already set.
    detail::forgetLibraries();
    return replace(detail::programFolder(), std::move(folder));
}
} // namespace plat::hooks
