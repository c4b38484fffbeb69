// The application object of a simulation program: it runs the program's
// main dialog modally and ends with it, so a program is its main dialog and
// nothing else. A module names its application class by one alias:
//   using CDadosApp = CAplicacionModulo<CPDados>;
#pragma once

#include "platform/app.h"

template <class Dialogo>
class CAplicacionModulo : public CWinApp {
public:
    BOOL InitInstance() override
    {
        Dialogo dlg;
        dlg.DoModal();
        // No message loop of its own: the program ends with the dialog.
        return FALSE;
    }
};
