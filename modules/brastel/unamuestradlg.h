// The options of a one-sample run: balls, extractions and the event charted.
#pragma once

#include "modules/brastel/opciones.h"

class CUnaMuestraDlg : public CDialogoOpciones {
public:
    explicit CUnaMuestraDlg(CDialog* parent = nullptr);

    int m_nBalls;
    int m_nExtractions;
    int m_nChart;

    void OnAceptar();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
