// What the two option dialogs of the program share. ACEPTAR reads the
// fields and checks them: a field that cannot be read brings the
// framework's box, a value out of its range the dialog's error box, and in
// both cases the dialog stays open and nothing is stored; otherwise the
// values are stored and the dialog closes with OK. CANCELAR closes it as
// Cancel, as Escape and the close box do, and stores nothing.
#pragma once

#include "modules/puertas/plantillas.h"
#include "platform/dialog.h"

#include <utility>

class CDialogoOpcion : public CDialog {
protected:
    CDialogoOpcion(const DialogTemplate& plantilla, int idCancelar, plat::Box error, CDialog* parent)
        : CDialog(plantilla, parent), error_(std::move(error))
    {
        ON_BN_CLICKED(puertas::IDC_ACEPTAR, &CDialogoOpcion::OnAceptar);
        ON_BN_CLICKED(idCancelar, &CDialogoOpcion::OnCancelar);
    }
    // Whether the values read lie in their ranges; storing them.
    virtual bool Valido() const = 0;
    virtual void Guarda() = 0;

    void OnAceptar()
    {
        if (!UpdateData(TRUE))
            return;
        if (!Valido()) {
            MessageBox(error_);
            return;
        }
        Guarda();
        EndDialog(IDOK);
    }
    void OnCancelar() { OnCancel(); }

private:
    plat::Box error_;
};
