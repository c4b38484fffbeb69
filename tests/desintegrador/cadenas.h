// Helpers of the decay program's window tests: the option chains run
// through the modal seam, and the experiments they leave current.
#pragma once

#include "modules/desintegrador/experimento.h"
#include "modules/desintegrador/plantillas.h"
#include "tests/support/testkit.h"

#include <string>
#include <utility>
#include <vector>

namespace cadenas {

using Campos = std::vector<std::pair<int, std::string>>;

// The chooser answered with the variable's radio button and Aceptar, then
// its panel with the fields typed in order and Aceptar.
inline void Cadena(testkit::ModalScript& guion, int variable, Campos campos)
{
    guion.then([variable](CDialog& d) {
        testkit::click(d, variable);
        testkit::click(d, desintegrador::IDC_ACEPTAR);
    });
    guion.then([campos = std::move(campos)](CDialog& d) {
        for (const auto& [id, texto] : campos)
            testkit::typeInto(d, id, texto);
        testkit::click(d, desintegrador::IDC_ACEPTAR);
    });
}

using namespace desintegrador;

inline void ExponencialManual(testkit::ModalScript& g, const std::string& lambda, const std::string& n)
{
    Cadena(g, IDC_VARIABLE_EXPONENCIAL_MANUAL, {{IDC_LAMBDA_MANUAL, lambda}, {IDC_PARTICULAS_MANUAL, n}});
}
inline void PoissonManual(testkit::ModalScript& g, const std::string& lambda, const std::string& t)
{
    Cadena(g, IDC_VARIABLE_POISSON_MANUAL, {{IDC_LAMBDA_POISSON, lambda}, {IDC_TIEMPO_POISSON, t}});
}
inline void ExponencialAutomatico(
    testkit::ModalScript& g, const std::string& lambda, const std::string& n, const std::string& s)
{
    Cadena(g, IDC_VARIABLE_EXPONENCIAL_AUTOMATICA,
        {{IDC_LAMBDA_AUTOMATICA, lambda}, {IDC_PARTICULAS_AUTOMATICAS, n}, {IDC_SIMULACIONES_EXPONENCIAL, s}});
}
inline void PoissonAutomatico(
    testkit::ModalScript& g, const std::string& lambda, const std::string& t, const std::string& s)
{
    Cadena(g, IDC_VARIABLE_POISSON_AUTOMATICA,
        {{IDC_LAMBDA_POISSON_AUTO, lambda}, {IDC_TIEMPO_POISSON_AUTO, t}, {IDC_SIMULACIONES_POISSON, s}});
}

} // namespace cadenas
