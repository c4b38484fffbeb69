// The options of the experiment: particles, cells, distinguishability and
// the exclusion principle.
#pragma once

#include "platform/dialog.h"

class CPOpciones : public CDialog {
public:
    explicit CPOpciones(CDialog* parent = nullptr);

    int m_nHuecos;
    int m_nParticulas;
    int m_nDistinguibles; // 0: indistinguishable, 1: distinguishable
    int m_nExclusion;     // 0: without the exclusion principle, 1: with it

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
