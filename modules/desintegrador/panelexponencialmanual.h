// Panel 130: lambda and nuclei of the manual exponential experiment.
#pragma once

#include "modules/desintegrador/panel.h"

class CPanelExponencialManual : public CPanelDesintegrador {
public:
    explicit CPanelExponencialManual(CDialog* parent = nullptr);

    float m_fLambda = 10.0f;
    int m_nParticulas = 100;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const plat::Box* Acepta() override;
};
