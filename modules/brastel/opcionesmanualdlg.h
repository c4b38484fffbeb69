// The options of a manual series: the number of balls.
#pragma once

#include "modules/brastel/opciones.h"

class COpcionesManualDlg : public CDialogoOpciones {
public:
    explicit COpcionesManualDlg(CDialog* parent = nullptr);

    int m_nBalls;

    void OnAceptar();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
