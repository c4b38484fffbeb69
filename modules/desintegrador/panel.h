// What the choosers and the parameter panels of the decay program share:
// one Aceptar button that does their work, while Enter, Escape and the
// close box keep the framework's OK and Cancel and so do none of it.
#pragma once

#include "modules/desintegrador/experimento.h"
#include "platform/dialog.h"

// A choice of variable: Aceptar records it and runs the variable's panel
// above this dialog, which stays on screen until the panel closes.
class CEleccionVariable : public CDialog {
public:
    CEleccionVariable(const DialogTemplate& plantilla, int idPrimeraVariable, CDialog* parent);

    int m_nVariable = 0; // 0 exponential, 1 Poisson

    void OnAceptar();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    virtual void Elige(int variable) = 0;
    virtual void AbrePanel(int variable) = 0;

private:
    int idPrimeraVariable_;
};

// A panel of parameters: Aceptar reads every field (the framework refuses
// what it cannot read or what lies out of a field's range) and hands the
// values to the experiment, which refuses them or makes them current.
class CPanelDesintegrador : public CDialog {
public:
    CPanelDesintegrador(const DialogTemplate& plantilla, CDialog* parent);

    void OnAceptar();

protected:
    // The refusal to show, or nullptr once the values are current.
    virtual const plat::Box* Acepta() = 0;
};
