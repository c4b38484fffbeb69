// The table of the urn samples: the value of every recorded sample, and the
// data file "_urnas.zev".
#pragma once

#include "modules/common/tabladatos.h"

class CPTablaDatos : public CTablaDatosBase {
public:
    explicit CPTablaDatos(CDialog* parent = nullptr);

protected:
    int Total() const override;
    std::vector<std::string> Columnas(int j) const override;
    std::string LineaFichero(int k) const override;
    std::string BloqueFinal() const override;
};
