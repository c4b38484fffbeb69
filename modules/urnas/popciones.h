// The options of the urn experiment: the batch, the variable under study,
// the sample size n, the samples drawn by one Jugar and K, checked against
// the experiment's limits before they are stored.
#pragma once

#include "platform/dialog.h"

#include <string>

class CPOpciones : public CDialog {
public:
    explicit CPOpciones(CDialog* parent = nullptr);

    int m_nAceptables;
    int m_nDefectuosas;
    int m_nK;
    int m_nMuestras;
    int m_nTamanoMuestra;
    int m_nVariable;
    std::string m_strDescripcion;

    void OnVariable();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    void PonDescripcion(int variable);
    void HabilitaCampos(int variable);
};
