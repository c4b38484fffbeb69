// What the two option dialogs of the program share: ACEPTAR runs the
// dialog's own check and stores on success; CANCELAR closes the dialog as
// Cancel, as Escape and the close box do, and stores nothing.
#pragma once

#include "modules/puertas/plantillas.h"
#include "platform/dialog.h"

class CDialogoOpcion : public CDialog {
protected:
    CDialogoOpcion(const DialogTemplate& plantilla, int idCancelar, CDialog* parent) : CDialog(plantilla, parent)
    {
        ON_BN_CLICKED(puertas::IDC_ACEPTAR, &CDialogoOpcion::OnAceptar);
        ON_BN_CLICKED(idCancelar, &CDialogoOpcion::OnCancelar);
    }
    // Reads the fields and checks them; the dialog stays open on a refusal.
    virtual void OnAceptar() = 0;
    void OnCancelar() { OnCancel(); }
};
