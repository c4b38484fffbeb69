// The probability P that an exercise gives to one door drawn at random.
#pragma once

#include "modules/puertas/dialogoopcion.h"

class CEjerciciosDlg : public CDialogoOpcion {
public:
    explicit CEjerciciosDlg(CDialog* parent = nullptr);

    double m_dProb;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool Valido() const override;
    void Guarda() override;
};
