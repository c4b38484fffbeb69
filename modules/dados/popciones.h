// The probabilities of the six faces of the dice, or balanced dice.
#pragma once

#include "platform/dialog.h"

class CPOpciones : public CDialog {
public:
    explicit CPOpciones(CDialog* parent = nullptr);

    CButton m_Equilibrados;
    double m_dProb2;
    double m_dProb3;
    double m_dProb4;
    double m_dProb5;
    double m_dProb6;
    double m_dProb1;

    void OnDadosEquilibrados();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    void HabilitaCaras(bool habilitar);
};
