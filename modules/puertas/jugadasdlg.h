// The number of plays and the strategy of the next automatic runs.
#pragma once

#include "modules/puertas/dialogoopcion.h"

class CJugadasDlg : public CDialogoOpcion {
public:
    explicit CJugadasDlg(CDialog* parent = nullptr);

    int m_nNumJugadas;
    int m_nEstrategia; // 0 keep the first door, 1 switch

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool Valido() const override;
    void Guarda() override;
};
