// Panel 131: lambda and observation time of the manual Poisson experiment.
#pragma once

#include "modules/desintegrador/panel.h"

class CPropiedadesPoisson : public CPanelDesintegrador {
public:
    explicit CPropiedadesPoisson(CDialog* parent = nullptr);

    // Lambda starts outside its own range: it must be typed.
    float m_fLambda = 0.0f;
    int m_nTiempo = 100;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const plat::Box* Acepta() override;
};
