// Test helpers: a coin that plays a given sequence of faces (then CARA for
// ever) and seeds that make the generator's first draw a chosen value.
#pragma once

#include "modules/dorvane/experimento.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace guion {

constexpr int A = CARA;
constexpr int Z = CRUZ;

inline std::vector<int>& Caras()
{
    static std::vector<int> caras;
    return caras;
}
inline std::size_t& Siguiente()
{
    static std::size_t siguiente = 0;
    return siguiente;
}

inline int Moneda()
{
    const std::vector<int>& c = Caras();
    return Siguiente() < c.size() ? c[Siguiente()++] : CARA;
}

// Every toss of a play from now on comes from these faces, then CARA.
inline void Fija(std::initializer_list<int> caras)
{
    Caras().assign(caras);
    Siguiente() = 0;
    FijaFuenteMoneda(&Moneda);
}

// A seed whose first draw is v (0..32767): the state after one step must
// hold v in bits 16..30, so the seed is that state stepped back.
inline unsigned SemillaConPrimerValor(int v)
{
    std::uint32_t inversa = 214013u; // inverse of the multiplier modulo 2^32
    for (int i = 0; i < 5; ++i)
        inversa *= 2u - 214013u * inversa;
    const std::uint32_t estado = static_cast<std::uint32_t>(v) << 16;
    return (estado - 2531011u) * inversa;
}

} // namespace guion
