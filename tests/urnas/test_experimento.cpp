// The urn experiment without windows: draws, the four rules, the limits of a
// Jugar, the values of the fields and of the chart, the option checks and
// the data file's texts.
#include "modules/urnas/experimento.h"
#include "platform/crt.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

// The draw that follows n draws from a seed.
int DrawAfter(unsigned seed, int n)
{
    // Seeds the generator again, so whatever state the test had is lost. It discards n draws and
    // returns the next: DrawAfter(1, 0) is 41.
    crt::srand(seed);
    for (int i = 0; i < n; ++i)
        crt::rand();
    return crt::rand();
}

// Whether exactly n draws were taken since the generator was seeded with
// seed (this consumes one more draw).
::testing::AssertionResult TookDraws(unsigned seed, int n)
{
    // The draw has to be taken before DrawAfter seeds the generator again. Afterwards the state is
    // n + 1 draws past seed, so a test that depends on the draws that follow seeds once more.
    const int next = crt::rand();
    const int expected = DrawAfter(seed, n);
    if (next == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the generator is not " << n << " draws past seed " << seed;
}

std::vector<int> Recorded()
{
    return std::vector<int>(g_aDatos.begin(), g_aDatos.begin() + g_nMuestras);
}

class Urnas : public ::testing::Test {
protected:
    void SetUp() override
    {
        IniciaEstadoUrnas();
        // Fixes the draws: from this state they start 41, 18467, 6334, and expected values in the
        // tests rest on them.
        crt::srand(1);
    }
};

} // namespace

TEST_F(Urnas, APartIsDecidedByTheRemainderAndAlwaysTakesOneDraw)
{
    // The first draw from state 1 is 41.
    struct Caso {
        // Acceptable parts, defective parts, and the result, 1 for a defective part and 0 for an
        // acceptable one. The rule is draw % (a + d) < d; with 5 and 0 it gives 41 % 5 = 1, which
        // is not below 0.
        int a, d, pieza;
    } casos[] = {
        {50, 50, 1}, // 41 < 50
        {59, 41, 0}, // 41 is not below 41
        {58, 42, 1},
        {10, 3, 1},  // 41 % 13 = 2 < 3
        {10, 2, 0},  // 2 is not below 2
        {0, 5, 1},   // no acceptable part left
        {5, 0, 0},   // no defective part left
        {0, 1, 1},
    };
    for (const Caso& c : casos) {
        crt::srand(1);
        EXPECT_EQ(ExtraePieza(c.a, c.d), c.pieza) << c.a << " and " << c.d;
        // The draw is taken even when the urn holds one kind only and the result is certain.
        // Skipping it would shift the later draws of a seeded run.
        EXPECT_TRUE(TookDraws(1, 1)) << c.a << " and " << c.d;
    }
}

TEST_F(Urnas, SeededRunsOfTheFourVariables)
{
    // The geometric row can be followed by hand with 50 and 50: 41 % 100 = 41 is defective, so the
    // value is 1; 18467 gives 67, acceptable, and 6334 gives 34, defective, so the value is 2.
    // With K = 3 the negative binomial goes on to 26500, remainder 0, and has seen 1 acceptable
    // part before the third defective one.
    struct Caso {
        TipoVariable variable;
        int k, n;
        std::vector<int> valores;
    } casos[] = {
        {VAR_BINOMIAL, 1, 100, {59, 52, 47, 50, 45}},
        {VAR_GEOMETRICA, 1, 100, {1, 2, 1, 2, 5}},
        {VAR_BINOMIAL_NEGATIVA, 3, 100, {1, 5, 4, 1, 3}},
        {VAR_HIPERGEOMETRICA, 1, 10, {4, 6, 5, 5, 6}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.variable);
        IniciaEstadoUrnas();
        g_nVariable = c.variable;
        g_nK = c.k;
        g_nTamanoMuestra = c.n;
        g_nMuestrasPorJugada = 5;
        crt::srand(1);
        const ResultadoJugada r = RealizaJugada();
        EXPECT_EQ(r.nRegistradas, 5);
        EXPECT_TRUE(r.bMostrar);
        EXPECT_EQ(r.nError, 0);
        EXPECT_EQ(Recorded(), c.valores);

        // One draw per part and nothing else: the parts of each sample
        // follow from its value.
        int partes = 0;
        // A geometric value counts every part drawn. A negative binomial value counts the
        // acceptable parts alone, so K is added: 1 + 5 + 4 + 1 + 3 = 14 plus 5 times 3 makes 29
        // draws. The other two take n parts per sample.
        for (int v : c.valores)
            partes += c.variable == VAR_GEOMETRICA ? v
                : c.variable == VAR_BINOMIAL_NEGATIVA ? v + c.k
                                                      : c.n;
        EXPECT_TRUE(TookDraws(1, partes));

        // The last sample as the slots and the belt read it: in drawing
        // order, newest first, -1 behind it (also where a longer sample
        // lay before), its defective parts counted.
        const int t = g_nPiezas;
        EXPECT_EQ(g_bFin, 1);
        EXPECT_EQ(ValorVariable(), c.valores.back());
        EXPECT_EQ(g_nDefectuosasExtraidas, std::count(g_aPiezas.begin(), g_aPiezas.begin() + t, 1));
        for (int i = 0; i < t; ++i)
            EXPECT_EQ(g_aInversa[i], g_aPiezas[t - 1 - i]);
        for (int i = t; i < MAX_PIEZAS; ++i) {
            EXPECT_EQ(g_aPiezas[i], -1);
            EXPECT_EQ(g_aInversa[i], -1);
        }
        // Only the hypergeometric takes its parts out of the urn: 100 - 10 = 90 are left. With the
        // others the urn still holds the whole batch.
        EXPECT_EQ(g_nDefectuosasUrna + g_nAceptablesUrna, c.variable == VAR_HIPERGEOMETRICA ? 90 : 100);
        if (c.variable == VAR_GEOMETRICA || c.variable == VAR_BINOMIAL_NEGATIVA) {
            EXPECT_EQ(g_aPiezas[t - 1], 1); // the sample ends with a defective part
        }
    }
}

TEST_F(Urnas, ABatchWithoutAcceptableParts)
{
    // With defective parts alone the draws cannot change the outcome, so the value and the number
    // of parts follow from the rule: 7 out of 7, 1 for the first defective part, 0 acceptable
    // parts before the K-th.
    struct Caso {
        TipoVariable variable;
        int k, valor, partes;
    } casos[] = {
        {VAR_BINOMIAL, 1, 7, 7},
        {VAR_GEOMETRICA, 1, 1, 1},
        {VAR_BINOMIAL_NEGATIVA, 1, 0, 1},
        {VAR_BINOMIAL_NEGATIVA, 3, 0, 3},
        {VAR_HIPERGEOMETRICA, 1, 7, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.variable);
        IniciaEstadoUrnas();
        g_nAceptables = 0;
        g_nDefectuosas = 7;
        g_nTamanoMuestra = 7;
        g_nK = c.k;
        g_nVariable = c.variable;
        g_nMuestrasPorJugada = 3;
        crt::srand(1);
        EXPECT_EQ(RealizaJugada().nRegistradas, 3);
        EXPECT_EQ(Recorded(), std::vector<int>(3, c.valor));
        EXPECT_EQ(g_nPiezas, c.partes);
        EXPECT_TRUE(TookDraws(1, 3 * c.partes));
    }
}

TEST_F(Urnas, AWholeBatchHypergeometricSampleHoldsEveryDefectivePart)
{
    const int lotes[][2] = {{50, 50}, {199, 1}, {1, 199}, {0, 200}, {200, 0}, {3, 4}};
    for (const auto& lote : lotes) {
        IniciaEstadoUrnas();
        g_nAceptables = lote[0];
        g_nDefectuosas = lote[1];
        // n equal to the batch empties the urn, so the value is the number of defective parts in
        // any drawing order; {3, 4} gives 4 in all 20 samples.
        g_nTamanoMuestra = lote[0] + lote[1];
        g_nVariable = VAR_HIPERGEOMETRICA;
        g_nMuestrasPorJugada = 20;
        crt::srand(static_cast<unsigned>(lote[0] * 1000 + lote[1]));
        // A sample leaves the urn at 0 and 0, so 20 of them can only be recorded if the urn is
        // filled again before each one.
        EXPECT_EQ(RealizaJugada().nRegistradas, 20);
        EXPECT_EQ(Recorded(), std::vector<int>(20, lote[1])) << lote[0] << " and " << lote[1];
        EXPECT_EQ(g_nAceptablesUrna, 0);
        EXPECT_EQ(g_nDefectuosasUrna, 0);
    }
}

TEST_F(Urnas, AFullTableStopsTheRunWithOneError)
{
    // Leaves two free places for a run of five. Both are used, the third sample fails before a
    // part is drawn, and the run stops there: 2 times 100 draws.
    g_nMuestras = MAX_JUGADAS - 2;
    g_nMuestrasPorJugada = 5;
    ResultadoJugada r = RealizaJugada();
    EXPECT_EQ(r.nRegistradas, 2);
    EXPECT_EQ(r.nError, 3406);
    EXPECT_FALSE(r.bMostrar); // the run's last sample was never drawn
    EXPECT_EQ(g_nMuestras, MAX_JUGADAS);
    EXPECT_EQ(g_aDatos[MAX_JUGADAS - 2], 59);
    EXPECT_EQ(g_aDatos[MAX_JUGADAS - 1], 52);
    EXPECT_TRUE(TookDraws(1, 200));

    crt::srand(1);
    r = RealizaJugada();
    EXPECT_EQ(r.nRegistradas, 0);
    EXPECT_EQ(r.nError, 3406);
    EXPECT_EQ(g_nMuestras, MAX_JUGADAS);
    EXPECT_TRUE(TookDraws(1, 0));
}

TEST_F(Urnas, ASampleThatReachesTwoHundredPartsIsDroppedWithTheRestOfTheRun)
{
    g_nVariable = VAR_GEOMETRICA;
    g_nMuestrasPorJugada = 3;
    RealizaJugada(); // 1, 2, 1: 4 draws
    for (TipoVariable variable : {VAR_GEOMETRICA, VAR_BINOMIAL_NEGATIVA}) {
        SCOPED_TRACE(variable);
        g_nVariable = variable;
        g_nAceptables = 100;
        // Without defective parts neither rule can be met, so the sample goes on until MAX_PIEZAS
        // parts are drawn and ends with error 3407.
        g_nDefectuosas = 0;
        g_nMuestrasPorJugada = 4;
        crt::srand(1);
        const ResultadoJugada r = RealizaJugada();
        EXPECT_EQ(r.nError, 3407);
        EXPECT_EQ(r.nRegistradas, 0);
        EXPECT_FALSE(r.bMostrar);
        EXPECT_EQ(g_nMuestras, 3);
        EXPECT_EQ(Recorded(), (std::vector<int>{1, 2, 1}));
        // The place of the fourth sample is not written, although g_nPiezas still shows the 200
        // parts drawn for it.
        EXPECT_EQ(g_aDatos[3], 0);
        EXPECT_EQ(g_nPiezas, MAX_PIEZAS);
        EXPECT_TRUE(TookDraws(1, MAX_PIEZAS)); // the rest of the run is not drawn
    }

    // The next sample takes the dropped one's place.
    g_nDefectuosas = 50;
    g_nMuestrasPorJugada = 1;
    EXPECT_TRUE(RealizaJugada().bMostrar);
    EXPECT_EQ(g_nMuestras, 4);
}

TEST_F(Urnas, ARunThatRunsOutMidwayKeepsTheSamplesBefore)
{
    // One defective part in 200: a sample with K = 1 runs out about one time
    // in three. Take the first seed whose first sample ends and whose second
    // runs out.
    g_nAceptables = 199;
    g_nDefectuosas = 1;
    g_nVariable = VAR_BINOMIAL_NEGATIVA;
    g_nMuestrasPorJugada = 3;
    unsigned seed = 1;
    ResultadoJugada r;
    for (;; ++seed) {
        // A seed that does not fit may have recorded samples of its own. Without the reset they
        // would stay, and g_aDatos[0] would belong to an earlier try.
        ReiniciaExperimento();
        crt::srand(seed);
        r = RealizaJugada();
        if (r.nRegistradas == 1 && r.nError == 3407)
            break;
    }
    EXPECT_EQ(g_nMuestras, 1);
    EXPECT_EQ(g_aDatos[1], 0);
    EXPECT_TRUE(TookDraws(seed, g_aDatos[0] + 1 + MAX_PIEZAS));
}

TEST_F(Urnas, ARuleMetAtTheTwoHundredthPartIsRecorded)
{
    // A seed whose first defective part out of 200 comes at the 200th draw.
    unsigned seed = 1;
    // Repeats the part rule by hand: with 199 and 1 a part is defective only when the remainder by
    // 200 is 0.
    for (;; ++seed) {
        crt::srand(seed);
        int i = 0;
        // The bound is tested before the draw, so reaching 199 means 199 acceptable parts and no
        // extra draw. The draw in the if below is then the 200th; a defective part found earlier
        // leaves i under 199 and the seed is passed over.
        while (i < 199 && crt::rand() % 200 != 0)
            ++i;
        if (i == 199 && crt::rand() % 200 == 0)
            break;
    }
    g_nAceptables = 199;
    g_nDefectuosas = 1;
    g_nVariable = VAR_GEOMETRICA;
    crt::srand(seed);
    EXPECT_EQ(RealizaMuestra(), FinMuestra::Registrada);
    EXPECT_EQ(g_nMuestras, 1);
    // The rule comes before the limit: the part that meets it may be the last one allowed.
    EXPECT_EQ(g_aDatos[0], 200);
}

TEST_F(Urnas, ResetKeepsTheOptionsAndStartValuesComeBack)
{
    // Options unlike the start values, to tell a reset that keeps them from a full start. The
    // sample size equals the batch of 10 + 20, so the hypergeometric run leaves an empty urn for
    // the reset to fill.
    g_nAceptables = 10;
    g_nDefectuosas = 20;
    g_nK = 4;
    g_nTamanoMuestra = 30;
    g_nMuestrasPorJugada = 6;
    g_nVariable = VAR_HIPERGEOMETRICA;
    RealizaJugada();
    g_bCambio = 1;
    ReiniciaExperimento();
    EXPECT_EQ(g_nMuestras, 0);
    EXPECT_EQ(g_nPiezas, 0);
    EXPECT_EQ(g_bCambio, 0);
    EXPECT_EQ(g_nDefectuosasUrna, 20);
    EXPECT_EQ(std::accumulate(g_aDatos.begin(), g_aDatos.end(), 0), 0);
    EXPECT_EQ(std::count(g_aInversa.begin(), g_aInversa.end(), -1), MAX_PIEZAS);
    EXPECT_EQ(g_nAceptables, 10);
    EXPECT_EQ(g_nK, 4);
    EXPECT_EQ(g_nTamanoMuestra, 30);
    EXPECT_EQ(g_nMuestrasPorJugada, 6);
    EXPECT_EQ(g_nVariable, VAR_HIPERGEOMETRICA);

    IniciaEstadoUrnas();
    ResultadosUrnas campos;
    ResultadosIniciales(campos);
    EXPECT_EQ(campos.nDefectuosasMuestra, 0);
    EXPECT_EQ(campos.nMuestra, 0);
    EXPECT_EQ(campos.dDefectuosasLote, 0.5);
    EXPECT_EQ(campos.nTamanoLote, 100);
    EXPECT_EQ(campos.nTamanoMuestral, 100);
    EXPECT_EQ(g_nVariable, VAR_BINOMIAL);
    EXPECT_EQ(g_nK, 1);
    EXPECT_EQ(g_nMuestrasPorJugada, 1);
}

// --- Fields, slider and slots ----------------------------------------------

TEST_F(Urnas, ResultFieldsByVariable)
{
    g_nAceptables = 2;
    g_nDefectuosas = 1;
    g_nTamanoMuestra = 3;
    g_nK = 2;
    g_nMuestras = 4;
    g_aDatos[3] = 4;
    struct Caso {
        TipoVariable variable;
        int defIni, tamIni; // IniciaResultados
        // The size comes from the value where the rule sets it: 4 parts for the geometric, 4
        // acceptable plus K = 2 for the negative binomial, giving 6. In the other two it is n, and
        // the value is the number of defective parts.
        int defMue, tamMue; // MuestraResultados with the value 4
    } casos[] = {
        {VAR_BINOMIAL, 0, 3, 4, 3},
        {VAR_GEOMETRICA, 1, 0, 1, 4},
        {VAR_BINOMIAL_NEGATIVA, 2, 0, 2, 6},
        {VAR_HIPERGEOMETRICA, 0, 3, 4, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.variable);
        g_nVariable = c.variable;
        ResultadosUrnas r;
        ResultadosIniciales(r);
        EXPECT_EQ(r.nDefectuosasMuestra, c.defIni);
        EXPECT_EQ(r.nTamanoMuestral, c.tamIni);
        ResultadosMuestra(r);
        EXPECT_EQ(r.nDefectuosasMuestra, c.defMue);
        EXPECT_EQ(r.nTamanoMuestral, c.tamMue);
        EXPECT_EQ(r.nMuestra, 4);
        EXPECT_EQ(r.nTamanoLote, 3);
        EXPECT_EQ(r.dDefectuosasLote, 1.0 / 3.0);
    }
}

TEST_F(Urnas, SliderGroupsAndSlots)
{
    // Five parts to a group, with the last one partly filled if need be: 10 parts make 2 groups
    // and 11 make 3.
    const int grupos[][2] = {{1, 1}, {5, 1}, {6, 2}, {7, 2}, {10, 2}, {11, 3}, {100, 20}, {200, 40}};
    for (const auto& g : grupos)
        EXPECT_EQ(GruposMuestra(g[0]), g[1]) << g[0] << " parts";

    // From state 1, a negative binomial with K = 3 draws 4 parts, then 8.
    g_nVariable = VAR_BINOMIAL_NEGATIVA;
    g_nK = 3;
    g_nMuestrasPorJugada = 2;
    RealizaJugada();
    ASSERT_EQ(g_nPiezas, 8);
    EXPECT_TRUE(AnimaUltimaMuestra());
    // The slots run from the newest part back: slot 1 is g_aPiezas[7], slot 5 is g_aPiezas[3].
    // Group 2 goes on with index 2, 1 and 0, and its last two slots have no part, hence -1.
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(PiezaDeGrupo(1, s), g_aPiezas[8 - s]) << "slot " << s;
    const std::vector<int> grupo2 = {PiezaDeGrupo(2, 1), PiezaDeGrupo(2, 2), PiezaDeGrupo(2, 3),
        PiezaDeGrupo(2, 4), PiezaDeGrupo(2, 5)};
    EXPECT_EQ(grupo2, (std::vector<int>{g_aPiezas[2], g_aPiezas[1], g_aPiezas[0], -1, -1}));

    g_nVariable = VAR_BINOMIAL;
    g_nMuestrasPorJugada = 1;
    RealizaJugada();
    EXPECT_FALSE(AnimaUltimaMuestra()); // 100 parts
}

// --- Chart -------------------------------------------------------------------

namespace {

void Record(const std::vector<int>& valores)
{
    // Entries past the new count keep older values; the count is what keeps them out of the chart.
    g_nMuestras = static_cast<int>(valores.size());
    std::copy(valores.begin(), valores.end(), g_aDatos.begin());
}

} // namespace

TEST_F(Urnas, ChartWithoutSamples)
{
    const DiagramaUrnas d = CuentaDiagrama();
    EXPECT_TRUE(d.Vacio());
    // An empty chart still has ten points to draw. Its label step is 2, while a chart with samples
    // and ten points has 3.
    EXPECT_EQ(d.Puntos(), 10);
    EXPECT_EQ(d.PasoEtiquetas(), 2);
    EXPECT_EQ(d.Valor(0), 0.0f);
}

TEST_F(Urnas, ChartPointsAndLabels)
{
    struct Caso {
        std::vector<int> valores;
        // Lowest and highest point, and the step between labels. One value alone is widened by a
        // point, as 7 to 7 and 8. The steps fit points / 5 + 1 in whole numbers: 2 points give 1,
        // 10 give 3 and 201 give 41.
        int lo, hi, paso;
    } casos[] = {
        {{7, 7, 7}, 7, 8, 1},
        {{3, 12, 5, 3, 8, 4, 6, 7, 9, 10, 11}, 3, 12, 3},
        {{0}, 0, 1, 1},
        {{0, 200}, 0, 200, 41},
        {{200, 200}, 200, 201, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valores.front());
        Record(c.valores);
        const DiagramaUrnas d = CuentaDiagrama();
        EXPECT_FALSE(d.Vacio());
        EXPECT_EQ(d.nMenor, c.lo);
        EXPECT_EQ(d.nMayor, c.hi);
        EXPECT_EQ(d.Puntos(), c.hi - c.lo + 1);
        EXPECT_EQ(d.PasoEtiquetas(), c.paso);
        float suma = 0;
        for (int v = c.lo; v <= c.hi; ++v)
            suma += d.Valor(v);
        EXPECT_FLOAT_EQ(suma, 1.0f);
    }

    Record({7, 7, 7});
    DiagramaUrnas d = CuentaDiagrama();
    EXPECT_EQ(d.Valor(7), 1.0f);
    EXPECT_EQ(d.Valor(8), 0.0f);
    EXPECT_EQ(EtiquetaDiagrama(7), "7 ");
    EXPECT_EQ(EtiquetaDiagrama(8), "8 ");

    Record({3, 12, 5, 3, 8, 4, 6, 7, 9, 10, 11});
    d = CuentaDiagrama();
    EXPECT_EQ(d.Valor(3), 2.0f / 11.0f);
    EXPECT_EQ(d.Valor(12), 1.0f / 11.0f);
}

TEST_F(Urnas, ChartOfABatchOfDefectivePartsEndsAt201)
{
    // Each sample is 200 defective parts out of 200, so the widening reaches 201, one more than a
    // sample can give. The height and the label of that point must still be available.
    g_nAceptables = 0;
    g_nDefectuosas = 200;
    g_nTamanoMuestra = 200;
    g_nMuestrasPorJugada = 4;
    RealizaJugada();
    const DiagramaUrnas d = CuentaDiagrama();
    EXPECT_EQ(d.nMenor, 200);
    EXPECT_EQ(d.nMayor, 201);
    EXPECT_EQ(d.Valor(200), 1.0f);
    EXPECT_EQ(d.Valor(201), 0.0f);
    EXPECT_EQ(EtiquetaDiagrama(201), "201 ");
}

TEST_F(Urnas, ChartTextsByVariable)
{
    EXPECT_STREQ(TituloDiagrama(VAR_BINOMIAL), "Diagrama de barras (binomial)");
    EXPECT_STREQ(EjeDiagrama(VAR_GEOMETRICA), "Nº de piezas observadas");
    EXPECT_STREQ(EjeDiagrama(VAR_HIPERGEOMETRICA), "Nº de piezas defectuosas");
    EXPECT_EQ(TituloDiagrama(4), nullptr);
    EXPECT_EQ(EjeDiagrama(-1), nullptr);
}

// --- Options -----------------------------------------------------------------

TEST_F(Urnas, OptionChecksInOrder)
{
    const std::string t3401 = "El número de piezas aceptables debe estar comprendido entre 0 y 200";
    const std::string t3402 = "El número de piezas defectuosas debe estar comprendido entre 0 y 200";
    const std::string t3403 = "La suma de las piezas aceptables y defectuosas debe estar comprendido entre 1 y 200";
    const std::string t3404 = "El número de piezas defectuosas debe estar comprendido entre 1 y 10";
    const std::string t3406 = "El número máximo de jugadas a realizar es 50000. Este mensaje te previene de que lo "
                              "alcanzarás realizando el número de jugadas actual";
    // The order shows in rows with several bad values: {50, 50, 0, 0, 0, 2} reports K alone, and
    // {50, 50, 1, 0, 0, 2} reports n before the samples. The limit for n is the batch, 60 + 41 =
    // 101, so 102 fails.
    struct Caso {
        OpcionesUrnas o; // aceptables, defectuosas, K, samples per Jugar, n, variable
        int recorded;
        int codigo;
        std::string texto;
    } casos[] = {
        {{50, 50, 1, 1, 100, 0}, 0, 0, ""},
        {{0, 200, 10, 50000, 200, 3}, 0, 0, ""},
        {{-1, 50, 1, 1, 100, 0}, 0, 3401, t3401},
        {{201, 0, 0, 0, 0, 0}, 0, 3401, t3401},
        {{50, 201, 1, 1, 100, 0}, 0, 3402, t3402},
        {{150, 60, 1, 1, 100, 0}, 0, 3403, t3403},
        {{0, 0, 1, 1, 1, 0}, 0, 3403, t3403},
        {{50, 50, 0, 1, 100, 1}, 0, 3404, t3404}, // K disabled, still checked
        {{50, 50, 11, 1, 100, 2}, 0, 3404, t3404},
        {{50, 50, 0, 0, 0, 2}, 0, 3404, t3404},
        {{50, 50, 1, 1, 120, 0}, 0, 3405, "El tamaño de la muestra debe estar comprendido 1 y 100"},
        {{60, 41, 1, 1, 102, 3}, 0, 3405, "El tamaño de la muestra debe estar comprendido 1 y 101"},
        {{50, 50, 1, 1, 120, 1}, 0, 0, ""}, // n above the batch is fine for the geometric
        {{50, 50, 1, 0, 0, 2}, 0, 3405, "El tamaño de la muestra debe estar comprendido 1 y 100"},
        {{50, 50, 1, 0, 100, 0}, 0, 3406, t3406},
        {{50, 50, 1, 10, 100, 0}, 49990, 0, ""},
        {{50, 50, 1, 11, 100, 0}, 49990, 3406, t3406},
        {{50, 50, 1, 1, 100, 0}, 50000, 3406, t3406},
    };
    for (const Caso& c : casos) {
        // The last check adds the recorded samples to those of one Jugar: 49990 + 10 = 50000
        // passes, 49990 + 11 and 50000 + 1 do not.
        g_nMuestras = c.recorded;
        const auto e = CompruebaOpciones(c.o);
        const std::string caso = crt::format("%i %i %i %i %i %i, %i recorded", c.o.nAceptables, c.o.nDefectuosas,
            c.o.nK, c.o.nMuestras, c.o.nTamanoMuestra, c.o.nVariable, c.recorded);
        if (c.codigo == 0) {
            EXPECT_FALSE(e.has_value()) << caso;
            continue;
        }
        ASSERT_TRUE(e.has_value()) << caso;
        EXPECT_EQ(e->caption, crt::format("ERROR %i", c.codigo)) << caso;
        EXPECT_EQ(e->text, c.texto) << caso;
        EXPECT_EQ(e->type, MB_ICONERROR) << caso;
    }
}

TEST_F(Urnas, OnlyTheExperimentCountsAsAChange)
{
    OpcionesUrnas o = OpcionesActuales();
    o.nMuestras = 40;
    GuardaOpciones(o);
    EXPECT_EQ(g_bCambio, 0);
    EXPECT_EQ(g_nMuestrasPorJugada, 40);

    // Starts from the stored options, changes them, stores them and returns the flag. The changes
    // add up, so a call differs from the state before it only in the value it sets.
    const auto cambia = [](auto cambio) {
        OpcionesUrnas o = OpcionesActuales();
        cambio(o);
        GuardaOpciones(o);
        return g_bCambio;
    };
    EXPECT_EQ(cambia([](OpcionesUrnas& o) { o.nAceptables = 49; }), 1);
    EXPECT_EQ(cambia([](OpcionesUrnas& o) { o.nDefectuosas = 49; }), 1);
    EXPECT_EQ(cambia([](OpcionesUrnas& o) { o.nK = 2; }), 1);
    EXPECT_EQ(cambia([](OpcionesUrnas& o) { o.nTamanoMuestra = 3; }), 1);
    EXPECT_EQ(cambia([](OpcionesUrnas& o) { o.nVariable = VAR_HIPERGEOMETRICA; }), 1);
    EXPECT_EQ(g_nVariable, VAR_HIPERGEOMETRICA);
    // Storing equal options puts the flag back to 0, so it tells of the last store and does not
    // gather earlier changes.
    EXPECT_EQ(cambia([](OpcionesUrnas&) {}), 0);
}

// --- Data file ---------------------------------------------------------------

TEST_F(Urnas, FileRowsAndClosingBlockOfThreeBinomialSamples)
{
    g_nMuestrasPorJugada = 3;
    RealizaJugada();
    EXPECT_EQ(ColumnaValor(2), "52");
    EXPECT_EQ(FilaFichero(1) + FilaFichero(2) + FilaFichero(3), "1\t59\n2\t52\n3\t47\n");
    EXPECT_EQ(BloqueFinalFichero(),
        "\n\n\nNumero de muestras generadas 3.\n"
        "\n\n\nNumero de piezas aceptables del lote 50.\n"
        "\n\n\nNumero de piezas defectuosas del lote 50.\n"
        "\n\n\nVariable Binomial.\n"
        "\nEl tamaño de la muestra es 100.\n"
        "\n\n\n"
        "Programa URNAS.\nVexmoro.\n");
}

TEST_F(Urnas, ClosingBlockOfTheOtherVariables)
{
    // Two different numbers show which option a variable prints: 4 for the negative binomial, 12
    // for the hypergeometric, and neither for the geometric.
    g_nK = 4;
    g_nTamanoMuestra = 12;
    const std::string cabeza = "\n\n\nNumero de muestras generadas 0.\n"
                               "\n\n\nNumero de piezas aceptables del lote 50.\n"
                               "\n\n\nNumero de piezas defectuosas del lote 50.\n";
    const std::string pie = "\n\n\nPrograma URNAS.\nVexmoro.\n";
    g_nVariable = VAR_GEOMETRICA;
    EXPECT_EQ(BloqueFinalFichero(), cabeza + "\n\n\nVariable Geometrica.\n" + pie);
    g_nVariable = VAR_BINOMIAL_NEGATIVA;
    EXPECT_EQ(BloqueFinalFichero(),
        cabeza + "\n\n\nVariable Binomial Negativa.\n"
                 "\nObservaciones hasta alcanzar la pieza defectuosa número 4.\n"
            + pie);
    g_nVariable = VAR_HIPERGEOMETRICA;
    EXPECT_EQ(BloqueFinalFichero(),
        cabeza + "\n\n\nVariable Hipergeometrica.\n\nEl tamaño de la muestra es 12.\n" + pie);
}
