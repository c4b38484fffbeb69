// The table of the dice plays: sum, largest and smallest face of each play,
// and the data file "_dados.zev".
#pragma once

#include "modules/common/tabladatos.h"

class CPTabladatos : public CTablaDatosBase {
public:
    explicit CPTabladatos(CDialog* parent = nullptr);

protected:
    int Total() const override;
    std::vector<std::string> Columnas(int j) const override;
    std::string LineaFichero(int k) const override;
    std::string BloqueFinal() const override;
};
