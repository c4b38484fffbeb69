// Seams through which tests watch and drive the layer: what message boxes
// show and how they are answered, the modal dialogs that commands open, the
// beeps, the help requests and the busy waits.
#pragma once

#include "platform/winapi.h"

#include <functional>
#include <string>
#include <vector>

class CDialog;

namespace plat::hooks {

struct BoxInfo {
    std::string text;
    std::string caption;
    UINT type = 0;
};

// Answers every box instead of showing it (an empty function shows boxes).
void setMessageBoxResponder(std::function<int(const BoxInfo&)> responder);
// Called once a modal dialog is on screen, inside its loop; the dialog is
// closed as Cancel if the driver leaves it open.
void setModalDriver(std::function<void(CDialog&)> driver);
// Records beeps instead of playing them; frequency 0 is the simple beep.
void setBeepRecorder(std::function<void(unsigned frequency, unsigned ms)> recorder);
// Records help requests instead of starting the viewer.
void setHelpRecorder(std::function<bool(const std::string& file, UINT command, unsigned long data)> recorder);
// Chooses an entry of a window's menu instead of showing it: given the
// entries' texts (empty for a separator), returns the index chosen or -1.
void setMenuResponder(std::function<int(const std::vector<std::string>&)> responder);
// Waits return at once.
void setInstantWaits(bool instant);

} // namespace plat::hooks
