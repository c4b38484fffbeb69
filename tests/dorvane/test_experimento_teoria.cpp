// The computer's replies, the checks of the combination dialog and the
// theoretical values of the coin game.
#include "modules/dorvane/experimento.h"
#include "platform/crt.h"
#include "tests/dorvane/guion_moneda.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using guion::A;
using guion::Z;

namespace {

class Teoria : public ::testing::Test {
protected:
    void SetUp() override
    {
        IniciaEstadoMonedas();
        crt::srand(1);
    }
    void TearDown() override { FijaFuenteMoneda(nullptr); }
};

std::vector<int> Pendiente1() { return {g_nCombinacion1Pendiente, g_nCombinacion1Pendiente + 3}; }
std::vector<int> Pendiente2() { return {g_nCombinacion2Pendiente, g_nCombinacion2Pendiente + 3}; }

void FijaPendiente1(std::vector<int> c) { std::copy(c.begin(), c.end(), g_nCombinacion1Pendiente); }

// Faces of a combination index with k tosses, first toss first.
std::vector<int> Caras(int indice, int k)
{
    std::vector<int> c;
    for (int b = k - 1; b >= 0; --b)
        c.push_back((indice >> b) & 1);
    return c;
}

// Conway's correlation: sum of 2^(j-1) over the lengths j at which the last
// j faces of x equal the first j faces of y.
int Correlacion(const std::vector<int>& x, const std::vector<int>& y)
{
    const int n = static_cast<int>(x.size());
    int c = 0;
    for (int j = 1; j <= n; ++j)
        if (std::equal(x.end() - j, x.end(), y.begin()))
            c += 1 << (j - 1);
    return c;
}

} // namespace

TEST_F(Teoria, TablesAreConwaysOddsCutToThreeDecimals)
{
    for (int k : {2, 3}) {
        const int n = 1 << k;
        for (int fila = 0; fila < n; ++fila) {
            const std::vector<int> b = Caras(fila, k); // player 2
            const int espera = k == 2 ? TablaEspera2[fila] : TablaEspera3[fila];
            EXPECT_EQ(espera, 2 * Correlacion(b, b)) << k << " tosses, " << fila;
            for (int columna = 0; columna < n; ++columna) {
                const double valor = k == 2 ? TablaVictoria2[fila][columna] : TablaVictoria3[fila][columna];
                if (fila == columna) {
                    EXPECT_EQ(valor, 0.0);
                    continue;
                }
                const std::vector<int> a = Caras(columna, k); // player 1
                const int num = Correlacion(a, a) - Correlacion(a, b);
                const int den = num + Correlacion(b, b) - Correlacion(b, a);
                const double cortado = (1000 * num / den) / 1000.0;
                EXPECT_NEAR(valor, cortado, 1e-12) << k << " tosses, row " << fila << ", column " << columna;
            }
        }
    }
}

TEST_F(Teoria, TheoryTextsOfTheCurrentCombinations)
{
    struct Caso {
        int monedas;
        std::vector<int> c1, c2;
        int orden;
        const char *prob, *espera1, *espera2, *jugador1, *jugador2;
    } casos[] = {
        {1, {A, A, A}, {Z, A, A}, 0, "0.875 ", "14 ", "8 ", "ALUMNO ", "ORDENADOR "},
        // Player 1 on CARA CARA CARA: the table's row is player 2.
        {1, {A, A, A}, {A, Z, Z}, 0, "0.600 ", "14 ", "8 ", "ALUMNO ", "ORDENADOR "},
        {1, {A, A, A}, {Z, A, Z}, 1, "0.583 ", "14 ", "10 ", "ORDENADOR ", "ALUMNO "},
        {1, {A, Z, A}, {A, A, Z}, 2, "0.666 ", "10 ", "8 ", "ALUMNO ", "ALUMNO "},
        {1, {A, A, A}, {Z, Z, A}, 0, "0.700 ", "14 ", "8 ", "ALUMNO ", "ORDENADOR "},
        {1, {Z, A, A}, {A, A, A}, 0, "0.125 ", "8 ", "14 ", "ALUMNO ", "ORDENADOR "},
        // Two tosses: the third face plays no part.
        {0, {A, Z, Z}, {A, A, A}, 0, "0.500 ", "4 ", "6 ", "ALUMNO ", "ORDENADOR "},
        {0, {A, A, Z}, {Z, A, A}, 1, "0.750 ", "6 ", "4 ", "ORDENADOR ", "ALUMNO "},
    };
    for (const Caso& c : casos) {
        g_nMonedas = c.monedas;
        g_nOrden = c.orden;
        std::copy(c.c1.begin(), c.c1.end(), g_nCombinacion1);
        std::copy(c.c2.begin(), c.c2.end(), g_nCombinacion2);
        TextosResultados t;
        ActualizaTeoria(t);
        EXPECT_EQ(t.strProbTeorica, c.prob) << c.monedas << " " << g_nIndice1 << " " << g_nIndice2;
        EXPECT_EQ(t.strEsperaTeorica1, c.espera1);
        EXPECT_EQ(t.strEsperaTeorica2, c.espera2);
        EXPECT_EQ(t.strJugador1, c.jugador1);
        EXPECT_EQ(t.strJugador2, c.jugador2);
    }
}

TEST_F(Teoria, MostFavourableReplyWithThreeTosses)
{
    struct Caso {
        std::vector<int> jugador1, jugador2;
        double gana;
    } casos[] = {
        {{A, A, A}, {Z, A, A}, 0.875}, {{A, A, Z}, {Z, A, A}, 0.75}, {{A, Z, A}, {A, A, Z}, 0.666},
        {{A, Z, Z}, {A, A, Z}, 0.666}, {{Z, A, A}, {Z, Z, A}, 0.666}, {{Z, A, Z}, {Z, Z, A}, 0.666},
        {{Z, Z, A}, {A, Z, Z}, 0.75}, {{Z, Z, Z}, {A, Z, Z}, 0.875},
    };
    for (const Caso& c : casos) {
        FijaPendiente1(c.jugador1);
        EligeFavorable();
        EXPECT_EQ(Pendiente2(), c.jugador2);
        const int i1 = 4 * c.jugador1[0] + 2 * c.jugador1[1] + c.jugador1[2];
        const int i2 = 4 * c.jugador2[0] + 2 * c.jugador2[1] + c.jugador2[2];
        EXPECT_EQ(TablaVictoria3[i2][i1], c.gana);
    }
    EXPECT_EQ(crt::rand(), 41); // no draw was made
}

TEST_F(Teoria, MostFavourableReplyWithTwoTossesDrawsOnlyWhenTwoAreEven)
{
    g_nMonedasPendiente = 0;
    struct Caso {
        std::vector<int> jugador1;
        int valor; // the first draw; -1 for none
        std::vector<int> primeras; // player 2's two faces
    } casos[] = {
        {{A, A, A}, -1, {Z, A}},
        {{Z, Z, Z}, -1, {A, Z}},
        {{A, Z, A}, 24, {A, A}},
        {{A, Z, A}, 25, {Z, A}},
        {{Z, A, A}, 0, {A, Z}},
        {{Z, A, A}, 49, {Z, Z}},
    };
    for (const Caso& c : casos) {
        const unsigned semilla = guion::SemillaConPrimerValor(c.valor < 0 ? 7 : c.valor);
        crt::srand(semilla);
        FijaPendiente1(c.jugador1);
        EligeFavorable();
        EXPECT_EQ(std::vector<int>(g_nCombinacion2Pendiente, g_nCombinacion2Pendiente + 2), c.primeras)
            << c.jugador1[0] << c.jugador1[1] << " " << c.valor;
        // The draw, when there is one, is the only one.
        crt::srand(semilla);
        if (c.valor >= 0)
            crt::rand();
        const int siguiente = crt::rand();
        crt::srand(semilla);
        FijaPendiente1(c.jugador1);
        EligeFavorable();
        EXPECT_EQ(crt::rand(), siguiente);
    }
    // CARA CRUZ is beaten by either answer with probability 0.5.
    EXPECT_EQ(TablaVictoria2[0][1], 0.5);
    EXPECT_EQ(TablaVictoria2[2][1], 0.5);
}

TEST_F(Teoria, RandomReplyDrawsFaceByFaceUntilItDiffers)
{
    // From state 1 the faces drawn are CARA CRUZ CARA, then CRUZ CRUZ CRUZ.
    FijaPendiente1({Z, Z, A});
    EligeAleatoria();
    EXPECT_EQ(Pendiente2(), (std::vector<int>{A, Z, A}));
    crt::srand(1);
    FijaPendiente1({A, Z, A});
    EligeAleatoria();
    EXPECT_EQ(Pendiente2(), (std::vector<int>{Z, Z, Z}));
}

TEST_F(Teoria, RandomReplyNeverEqualsPlayerOne)
{
    for (int monedas : {0, 1}) {
        g_nMonedasPendiente = monedas;
        const int k = monedas == 0 ? 2 : 3;
        for (int indice = 0; indice < 8; ++indice) {
            // With two tosses the index's last bit is the hidden third face.
            FijaPendiente1(Caras(indice, 3));
            std::set<std::vector<int>> vistas;
            for (int i = 0; i < 200; ++i) {
                EligeAleatoria();
                const std::vector<int> r(g_nCombinacion2Pendiente, g_nCombinacion2Pendiente + k);
                ASSERT_FALSE(CombinacionesIguales(g_nCombinacion2Pendiente, g_nCombinacion1Pendiente, monedas))
                    << monedas << " " << indice;
                vistas.insert(r);
            }
            EXPECT_EQ(vistas.size(), static_cast<std::size_t>((1 << k) - 1)) << monedas << " " << indice;
        }
    }
}

TEST_F(Teoria, ComputerChoosingFirstDrawsEachFace)
{
    EligePrimeraAleatoria();
    EXPECT_EQ(Pendiente1(), (std::vector<int>{A, Z, A}));
    crt::srand(1);
    g_nMonedasPendiente = 0;
    FijaPendiente1({Z, Z, Z});
    EligePrimeraAleatoria();
    EXPECT_EQ(Pendiente1(), (std::vector<int>{A, Z, Z})); // the third face untouched
    EXPECT_EQ(crt::rand(), 6334);
}

TEST_F(Teoria, CombinationDialogRefusesEqualCombinations)
{
    const int aaa[3] = {A, A, A}, aaz[3] = {A, A, Z}, zaz[3] = {Z, A, Z};

    // Order 2: both combinations from the radios; with two tosses the
    // hidden third face does not make them differ.
    g_nOrdenPendiente = 2;
    g_nMonedasPendiente = 0;
    EXPECT_FALSE(AceptaCombinaciones(aaa, aaz));
    EXPECT_EQ(Pendiente1(), (std::vector<int>{Z, Z, A}));
    EXPECT_EQ(Pendiente2(), (std::vector<int>{A, Z, Z}));
    g_nMonedasPendiente = 1;
    EXPECT_TRUE(AceptaCombinaciones(aaa, aaz));
    EXPECT_EQ(Pendiente1(), (std::vector<int>{A, A, A}));
    EXPECT_EQ(Pendiente2(), (std::vector<int>{A, A, Z}));

    // Orders 0 and 1: player 2 against the pending player 1; player 1's
    // radios are not read.
    g_nOrdenPendiente = 1;
    FijaPendiente1({Z, A, Z});
    EXPECT_FALSE(AceptaCombinaciones(aaa, zaz));
    EXPECT_EQ(Pendiente2(), (std::vector<int>{A, A, Z}));
    EXPECT_TRUE(AceptaCombinaciones(aaz, aaa));
    EXPECT_EQ(Pendiente1(), (std::vector<int>{Z, A, Z}));
    EXPECT_EQ(Pendiente2(), (std::vector<int>{A, A, A}));
}

TEST_F(Teoria, FavourableChainAgainstCaraCaraCara)
{
    // Order 0, most favourable, three tosses: ACTUALIZAR answers CRUZ CARA
    // CARA and the accepted chain reads 0.875.
    g_nOrdenPendiente = 0;
    g_nEstrategiaPendiente = 1;
    g_nMonedasPendiente = 1;
    FijaPendiente1({A, A, A});
    ContestaOrdenador();
    ASSERT_EQ(Pendiente2(), (std::vector<int>{Z, A, A}));
    ASSERT_TRUE(AceptaCombinaciones(g_nCombinacion1Pendiente, g_nCombinacion2Pendiente));
    AceptaOpcionesPendientes();
    TextosResultados t;
    ActualizaTeoria(t);
    EXPECT_EQ(t.strProbTeorica, "0.875 ");
    EXPECT_EQ(t.strEsperaTeorica1 + "|" + t.strEsperaTeorica2, "14 |8 ");

    // Strategy 0: a random answer, drawn from the generator.
    crt::srand(1);
    g_nEstrategiaPendiente = 0;
    ContestaOrdenador();
    EXPECT_EQ(Pendiente2(), (std::vector<int>{A, Z, A}));
}
