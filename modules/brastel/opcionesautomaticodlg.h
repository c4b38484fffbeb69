// The choice of the automatic options: one sample or several samples.
#pragma once

#include "modules/brastel/opciones.h"

class COpcionesAutomaticoDlg : public CDialogoOpciones {
public:
    explicit COpcionesAutomaticoDlg(CDialog* parent = nullptr);

    int m_nKind;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Stores the choice for the options command that opened the dialog.
    void OnOK() override;
};
