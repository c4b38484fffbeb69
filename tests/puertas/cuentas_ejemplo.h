// Counters shared by the tests of the views, with and without windows.
#pragma once

#include "modules/puertas/experimento.h"

// 6 plays: 4 switches (3 won), 2 keeps (none won); first choices 3, 2, 1,
// prizes 1, 1, 4, plus one waiting play in door I / prize III.
inline void CuentasDeEjemplo()
{
    ContadoresPuertas& c = g_Contadores;
    c = ContadoresPuertas{};
    c.m_nJugadas = 6;
    c.m_nGanadas = 3;
    c.m_nPerdidas = 3;
    c.m_nJugadasCambiando = 4;
    c.m_nGanadasCambiando = 3;
    c.m_nPerdidasCambiando = 1;
    c.m_nJugadasSinCambiar = 2;
    c.m_nGanadasSinCambiar = 0;
    c.m_nPerdidasSinCambiar = 2;
    c.m_nPrimeraEleccion[0] = 4;
    c.m_nPrimeraEleccion[1] = 2;
    c.m_nPrimeraEleccion[2] = 1;
    c.m_nPremioEnPuerta[0] = 1;
    c.m_nPremioEnPuerta[1] = 1;
    c.m_nPremioEnPuerta[2] = 5;
}
