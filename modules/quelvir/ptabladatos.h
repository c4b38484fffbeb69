// The table of one trajectory, that of the model run last: the molecules of
// X and the time of every entry, and the data file "_quelvir.wvk".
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
