// The application object and the services every program takes from it: the
// framework's own message boxes and the help file.
#pragma once

#include "platform/winapi.h"

#include <string>

class QApplication;

class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Sets up Qt for the program and runs InitInstance.
    int Run(int argc, char** argv);
    virtual BOOL InitInstance() = 0;
};

CWinApp* AfxGetApp();

namespace plat {
// Before the QApplication: the programs read the font configuration that
// the build leaves beside them (pelvanto-fuentes.conf), when there is one
// and the environment names none, and fontconfig loads it.
void PrepareFonts();
// Prepares a QApplication the way every program wants it: the program's
// name from its file, Qt's Spanish translations, a decimal point in every
// number, and the dialogs' font.
void InitApplication(QApplication& app);
// The program's file name without folder ("Dados").
std::string ProgramName();
// Path of the program's help file: its own path with ".HLP" added.
std::string HelpFilePath();
} // namespace plat

// The framework's box: the program's name as caption.
int AfxMessageBox(const std::string& text, UINT type = MB_OK);
