// Dialog 130 of the option chain: who chooses the combinations and how the
// computer answers.
#pragma once

#include "platform/dialog.h"

class CPJugadores : public CDialog {
public:
    explicit CPJugadores(CDialog* parent = nullptr);

    int m_nOrden;      // 0 the student first, 1 second, 2 both
    int m_nEstrategia; // 0 random answer, 1 most favourable

    void OnPrimero();
    void OnSegundo();
    void OnAmbos();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    void CambiaOrden();
    void HabilitaEstrategia(bool habilitar);
};
