// The table of the occupancy plays in two views, the particles in each cell
// or the cell of each particle, with titles built for the view, and the data
// file "_trindel.zev".
#pragma once

#include "modules/common/tabladatos.h"

class CPTabladatos : public CTablaDatosBase {
public:
    explicit CPTabladatos(CDialog* parent = nullptr);

    // 0: the cells view, 1: the particles view (distinguishable particles only).
    int m_nVista;

    void OnVerHuecos() { OnVista(); }
    void OnVerParticulas() { OnVista(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreparaTabla() override;
    void ActualizaBotones() override;
    int Total() const override;
    std::vector<std::string> Columnas(int j) const override;
    std::string LineaFichero(int k) const override;
    std::string BloqueFinal() const override;

private:
    void OnVista();
};
