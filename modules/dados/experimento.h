// The dice experiment: the module's state, the throw of one die and the
// play of all the dice, the tallies and the rows of the data file. Plain
// C++, no windows.
#pragma once

#include <functional>
#include <string>

constexpr int MAX_JUGADAS = 50000;
constexpr int MAX_DADOS = 12;

// Start values of the module state.
constexpr int DADOS_INICIO = MAX_DADOS;
constexpr int JUGADAS_AUTO_INICIO = 1;
// The probability of every face of balanced dice.
constexpr double PROB_EQUILIBRADA = 1.0 / 6;

struct JugadaDados {
    int nSuma;
    int nMaximo;
    int nMinimo;
};

extern int g_nDados;
extern double g_dProbCara[6];
extern int g_bDadosCargados;
extern int g_nJugadasAuto;
extern int g_nJugadas;
extern JugadaDados g_Jugadas[MAX_JUGADAS];
extern int g_nFrecSuma[6 * MAX_DADOS + 1];  // index: the sum, 1..72
extern int g_nFrecMinimo[7];                // index: the face, 1..6
extern int g_nFrecMaximo[7];

extern const char* const kTextoError3456;

// Puts every variable back to its start value (a new program).
void IniciaEstadoDados();
// Clears the records and the three count tables.
void BorraResultados();
// Balanced dice: every face 1/6, and the dice no longer count as loaded.
void PonDadosEquilibrados();
// A new experiment started by a reset or accepted options: no plays, the
// automatic count back to its start, the tallies cleared.
void NuevoExperimento();
// A new number of dice, which starts a new experiment whose tallies are
// cleared by its first play.
void CambiaNumeroDados(int n);

// The face that draw r (0..32767) of the generator gives a die of the
// probabilities of faces 1 to 5.
int CaraDeSorteo(int r, const double prob[5]);
// One die from the probabilities of faces 1 to 5: one draw of the generator.
int TiraDado(const double prob[5]);
inline int Minimo(int a, int b) { return a < b ? a : b; }
inline int Maximo(int a, int b) { return a > b ? a : b; }

// The plays the experiment has room for: MAX_JUGADAS - g_nJugadas.
int JugadasRestantes();
// One play of g_nDados dice. muestraCara(face, position), when given, shows
// each face thrown. False, with nothing counted, when there is no room.
bool JuegaJugada(const std::function<void(int cara, int posicion)>& muestraCara);

// Relative frequency of value i of the variable (0 sum, 1 smallest face,
// 2 largest face), in single precision; 0 with no plays.
float FrecuenciaRelativa(int variable, int valor);
// Points of the chart of a variable: 6 per die for the sum, 6 otherwise.
int PuntosGrafico(int variable);

// The data file: one row per play and the closing block.
std::string FilaFichero(int jugada);
std::string BloqueFinalFichero();
