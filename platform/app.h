// The application object and the services every program takes from it: the
// framework's own message boxes, the help file and the libraries and files
// the build leaves beside the program.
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

// The folder of what the program opens beside it: its two libraries, the
// help viewer and the font configuration. It is the program's own folder; a
// test or benchmark program, which the build keeps apart from the
// programs, is given the build's folder of programs instead
// (plat::hooks::setProgramFolder).
std::string ProgramFolder();
// The function `symbol` of the program's library `file` ("pelvanto_grafico"
// for libpelvanto_grafico.so in ProgramFolder()), opened at the first call
// and kept; nullptr when the library cannot be opened or lacks the
// function. Then, once per library, a box tells the user which library
// could not be opened (`what`, "la biblioteca de los gráficos") and what
// the program goes on without (`loss`), and the program goes on.
using LibraryFunction = void (*)();
LibraryFunction ProgramLibrary(const char* file, const char* symbol, const char* what, const char* loss);
} // namespace plat

// The framework's box: the program's name as caption.
int AfxMessageBox(const std::string& text, UINT type = MB_OK);
