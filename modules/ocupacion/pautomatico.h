// How many plays the next automatic run makes.
#pragma once

#include "platform/dialog.h"

class CPAutomatico : public CDialog {
public:
    explicit CPAutomatico(CDialog* parent = nullptr);

    int m_nNumJugadas;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
