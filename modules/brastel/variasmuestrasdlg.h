// The options of a several-samples run: balls, extractions, samples and the
// event that ends a sample and is charted.
#pragma once

#include "modules/brastel/opciones.h"

class CVariasMuestrasDlg : public CDialogoOpciones {
public:
    explicit CVariasMuestrasDlg(CDialog* parent = nullptr);

    int m_nBalls;
    int m_nExtractions;
    int m_nSamples;
    int m_nChart;

    void OnAceptar();

protected:
    // The fields are limited to their ranges with the framework's message.
    void DoDataExchange(CDataExchange* pDX) override;
};
