// Seams through which tests watch and drive the layer: what message boxes
// show and how they are answered, the modal dialogs that commands open, the
// beeps, the help requests and the busy waits.
#pragma once

#include "platform/box.h"
#include "platform/winapi.h"

#include <functional>
#include <string>
#include <vector>

class CDialog;

namespace plat::hooks {

// A box as it is shown: a framework's box has the program's name as caption.
using BoxInfo = Box;

using MessageBoxResponder = std::function<int(const BoxInfo&)>;
using ModalDriver = std::function<void(CDialog&)>;
using BeepRecorder = std::function<void(unsigned frequency, unsigned ms)>;
using HelpRecorder = std::function<bool(const std::string& file, UINT command, unsigned long data)>;
using MenuResponder = std::function<int(const std::vector<std::string>&)>;
// Hears the steps of an animation: "picture <control> <bitmap>" when a
// picture control is given a bitmap (0 for none), "repaint <window>" when a
// window is repainted at once, "wait <ms>" when a busy wait starts.
using AnimationRecorder = std::function<void(const std::string&)>;
using WaitRecorder = std::function<void(long ms)>;

// Each setter installs its seam and returns the one it replaces, so that a
// guard can put that one back.

// Answers every box instead of showing it (an empty function shows boxes).
MessageBoxResponder setMessageBoxResponder(MessageBoxResponder responder);
// Called once a modal dialog is on screen, inside its loop; the dialog is
// closed as Cancel if the driver leaves it open.
ModalDriver setModalDriver(ModalDriver driver);
// Records beeps instead of playing them; frequency 0 is the simple beep.
BeepRecorder setBeepRecorder(BeepRecorder recorder);
// Records help requests instead of starting the viewer.
HelpRecorder setHelpRecorder(HelpRecorder recorder);
// Chooses an entry of a window's menu instead of showing it: given the
// entries' texts (empty for a separator), returns the index chosen or -1.
MenuResponder setMenuResponder(MenuResponder responder);
// Records the steps of animations.
AnimationRecorder setAnimationRecorder(AnimationRecorder recorder);
// Waits return at once.
bool setInstantWaits(bool instant);
// Records every busy wait (its milliseconds) instead of waiting.
WaitRecorder setWaitRecorder(WaitRecorder recorder);
// The folder the program's libraries, help viewer and font configuration
// are taken from (plat::ProgramFolder); empty for the program's own folder.
// The test and benchmark programs, which the build keeps apart from the
// programs, name the programs' folder here before anything else. Libraries
// already looked up are forgotten, so that the next use opens them again.
std::string setProgramFolder(std::string folder);

} // namespace plat::hooks
