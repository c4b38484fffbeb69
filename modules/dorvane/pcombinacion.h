// Dialog 137 of the option chain: the two combinations, with the computer's
// choice where it plays.
#pragma once

#include "platform/dialog.h"

#include <initializer_list>

class CPCombinacion : public CDialog {
public:
    explicit CPCombinacion(CDialog* parent = nullptr);

    // Faces (0 CARA, 1 CRUZ) of player 1's and player 2's tosses.
    int m_nJ1T2;
    int m_nJ1T3;
    int m_nJ1T1;
    int m_nJ2T2;
    int m_nJ2T3;
    int m_nJ2T1;

    void OnActualizar();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    void AjustaControles();
    void EligePrimerJugador();
    void MuestraEleccion();
    void Habilita(std::initializer_list<int> ids, bool habilitar);
    void BloqueaJugador1();
};
