// Panel 134: lambda, nuclei and simulations of the automatic exponential
// experiment, whose lifetimes are drawn as one sample of their product.
#pragma once

#include "modules/desintegrador/panel.h"

class CPanelExponencialAutomatico : public CPanelDesintegrador {
public:
    explicit CPanelExponencialAutomatico(CDialog* parent = nullptr);

    float m_fLambda = 10.0f;
    int m_nParticulas = 100;
    int m_nSimulaciones = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const plat::Box* Acepta() override;
};
