// Panel 135: lambda, observation time and samples per click of the
// automatic Poisson experiment.
#pragma once

#include "modules/desintegrador/panel.h"

class CPanelPoissonAutomatico : public CPanelDesintegrador {
public:
    explicit CPanelPoissonAutomatico(CDialog* parent = nullptr);

    float m_fLambda = 0.0f;
    int m_nTiempo = 0;
    int m_nSimulaciones = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const plat::Box* Acepta() override;
};
