// What the two options dialogs share: the number of simulations and the
// initial number of molecules of one model, their exchange and the checks of
// OK. Each dialog opens with its model's defaults, never with the values the
// module holds, and stores them for its model when they pass.
#pragma once

#include "modules/quelvir/experimento.h"
#include "platform/dialog.h"

class CPOpcionesModelo : public CDialog {
public:
    int m_nSimulaciones;
    int m_nMoleculas;

protected:
    CPOpcionesModelo(const DialogTemplate& plantilla, Modelo modelo, CDialog* parent);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    // A whole number between 0 and maximo from field id.
    void Campo(CDataExchange* pDX, int id, int& valor, int maximo);

    Modelo modelo_;
    // Whether the last exchange stopped at a field that holds no whole
    // number (and not at a value out of its range).
    bool noEsEntero_ = false;
};
