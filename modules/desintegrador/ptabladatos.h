// The table of the decay program: the lifetimes of the latest exponential
// run or the waiting times of the latest Poisson sample, and the data file
// "_desintegrador.wvk".
#pragma once

#include "modules/common/tabladatos.h"

class CPTabladatos : public CTablaDatosBase {
public:
    explicit CPTabladatos(CDialog* parent = nullptr);

protected:
    int Total() const override;
    std::vector<std::string> Columnas(int j) const override;
    std::string LineaFichero(int k) const override;
    // A Poisson file lists the frequency of every count up to the largest.
    int FilasFichero() const override;
    std::string BloqueFinal() const override;
    // Two columns on every fill: the stored third one goes.
    void AntesDeRellenar() override;
    bool HayDatos() const override;
};
