// Dialog 135: what one JUGAR does and how many plays AUTOMATICO runs.
#pragma once

#include "platform/dialog.h"

class CPAutomatico : public CDialog {
public:
    explicit CPAutomatico(CDialog* parent = nullptr);

    int m_nModo;       // 0 one toss per JUGAR, 1 a whole play
    int m_nNumJugadas; // plays of the automatic run

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
