// What the option dialogs of the diffusion program share: they open with the
// same defaults every time, and their accepting button shows the boxes of
// its checks in order and closes the dialog only when the options were
// accepted.
#pragma once

#include "modules/brastel/experimento.h"
#include "platform/dialog.h"

class CDialogoOpciones : public CDialog {
protected:
    CDialogoOpciones(const DialogTemplate& plantilla, CDialog* parent);

    // Every box of the checks with the error icon, in order; then OK when
    // the options were accepted.
    void Concluye(const ResultadoOpciones& resultado);
};
