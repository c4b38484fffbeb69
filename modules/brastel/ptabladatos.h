// The table of the diffusion run in every mode: one row per extraction with
// the balls in A and the two events, and the data file "_Brastel.wvk".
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
    // No options accepted: nothing to show or save.
    bool HayDatos() const override;
    int PrimeraFilaAlAbrir() const override;
    std::optional<int> PrimeraFilaUltimas() const override;
    int MayorPrimeraFila() const override;
    // A manual series always shows all its extractions from the first.
    int PrimeraFilaMostrada() const override;
    int FilasFichero() const override;
    // Manual: every paging control off; automatic modes: the common rule;
    // no options accepted: the controls stay as they are.
    void ActualizaBotones() override;
};
