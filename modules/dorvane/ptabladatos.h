// The table of the coin-game plays: both players' waiting times of each
// play, and the data file "_monedas.zev" whose closing block repeats the
// main dialog's result texts.
#pragma once

#include "modules/common/tabladatos.h"
#include "modules/dorvane/experimento.h"

class CPTabladatos : public CTablaDatosBase {
public:
    // The main dialog's eleven result texts, as shown.
    explicit CPTabladatos(const TextosResultados& textos, CDialog* parent = nullptr);

    TextosResultados m_Textos;

protected:
    int Total() const override;
    std::vector<std::string> Columnas(int j) const override;
    std::string LineaFichero(int k) const override;
    std::string BloqueFinal() const override;
};
