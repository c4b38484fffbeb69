// What the charts, the data table and the data file of the diffusion
// experiment show, on small records filled by hand.
#include "modules/brastel/experimento.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Celdas = std::vector<std::string>;

class Tabla : public ::testing::Test {
protected:
    void SetUp() override { IniciaEstadoDifusion(); }
    void TearDown() override { IniciaEstadoDifusion(); }
};

std::string filasDeCeros(int desde, int hasta)
{
    std::string s;
    for (int i = desde; i <= hasta; ++i)
        s += std::to_string(i) + "\t0\t0\t0\n";
    return s;
}

} // namespace

TEST_F(Tabla, RowsFirstRowsAndChartPointsByMode)
{
    struct Caso {
        const char* modo;
        void (*prepara)();
        int filas, alAbrir, mayor, filasFichero, puntos, valores;
        std::optional<int> ultimas;
    } casos[] = {
        {"ninguno", [] {}, 0, 0, 0, 0, 0, 0, std::nullopt},
        {"manual", [] { AceptaManual({16}); }, 0, 1, 51, 51, 51, 51, std::nullopt},
        {"una muestra 250", [] { AceptaUnaMuestra({10, 250}); }, 250, 151, 250, 250, 251, 251, 151},
        {"una muestra 100", [] { AceptaUnaMuestra({10, 100}); }, 100, 1, 100, 100, 101, 101, 1},
        {"varias 101", [] { AceptaVariasMuestras({16, 101, 2}); }, 101, 2, 101, 101, 111, 101, 2},
    };
    for (const Caso& c : casos) {
        IniciaEstadoDifusion();
        c.prepara();
        EXPECT_EQ(FilasTabla(), c.filas) << c.modo;
        EXPECT_EQ(PrimeraFilaAlAbrir(), c.alAbrir) << c.modo;
        EXPECT_EQ(PrimeraFilaUltimas(), c.ultimas) << c.modo;
        EXPECT_EQ(MayorPrimeraFila(), c.mayor) << c.modo;
        EXPECT_EQ(FilasFichero(), c.filasFichero) << c.modo;
        EXPECT_EQ(PuntosGraficoDerecho(), c.puntos) << c.modo;
        EXPECT_EQ(ValoresGraficoDerecho(), c.valores) << c.modo;
    }
    // Mode None: no cell, no file.
    IniciaEstadoDifusion();
    EXPECT_TRUE(CeldasFila(1).empty());
    EXPECT_EQ(ContenidoFichero(), "");

    EXPECT_EQ(PasoEtiquetas(9), 0);
    EXPECT_EQ(PasoEtiquetas(2000), 200);
    EXPECT_STREQ(TituloGrafico(ChartVariant::Equilibrium), "Equilibrio");
    EXPECT_STREQ(TituloGrafico(ChartVariant::NullValue), "Valor nulo");
}

TEST_F(Tabla, ManualTableShowsTheStepsMadeAndTheFileAlways51Rows)
{
    ASSERT_TRUE(AceptaManual({2}).aceptado);
    // Right after the dialog: no row, but the file has all 51, row 1 with N.
    EXPECT_EQ(FilasTabla(), 0);
    EXPECT_EQ(ContenidoFichero().substr(0, 16), "1\t2\t0\t0\n2\t0\t0\t0\n");

    // Three extractions: out, out, back.
    ManualRun& r = *g_pManualRun;
    r.Steps = 3;
    r.Trajectory[1] = 1;
    r.Trajectory[2] = 0;
    r.Trajectory[3] = 1;
    r.EquilibriumMarks[0] = 1;
    r.NullMarks[1] = 1;
    EXPECT_EQ(FilasTabla(), 3);
    // Column 2 is one extraction behind column 3; row 1 has no entry there.
    EXPECT_EQ(CeldasFila(1), (Celdas{"2", "0", "0"}));
    EXPECT_EQ(CeldasFila(2), (Celdas{"1", "1", "1"}));
    EXPECT_EQ(CeldasFila(3), (Celdas{"0", "0", "0"}));
    EXPECT_TRUE(CeldasFila(4).empty());
    EXPECT_EQ(ValorGraficoDerecho(0), 1.0f);

    EXPECT_EQ(ContenidoFichero(),
        "1\t2\t1\t0\n2\t1\t0\t1\n3\t0\t0\t0\n4\t1\t0\t0\n" + filasDeCeros(5, 51) +
            "\n\nOpción Manual"
            "\nEl número de partículas iniciales es de 2\n "
            "\n\n\nPrograma\tBrastel"
            "\n\n\nVexmoro");
}

TEST_F(Tabla, OneSampleTableDividesByRunsAndTheFileKeepsTheTallies)
{
    ASSERT_TRUE(AceptaUnaMuestra({4, 3, ChartVariant::Equilibrium}).aceptado);
    OneSampleRun& r = *g_pOneSampleRun;
    // Before the first run there is nothing to divide.
    EXPECT_EQ(CeldasFila(2), (Celdas{"0", "0.000000", "0"}));
    EXPECT_EQ(ValorGraficoDerecho(0), 0.0f);

    r.Runs = 3;
    r.ChartTally = {1, 2, 0, 0};
    r.OtherTally = {0, 0, 5, 0};
    r.Trajectory = {4, 3, 2, 1};
    EXPECT_EQ(CeldasFila(1), (Celdas{"4", "0.000000", "0"}));
    EXPECT_EQ(CeldasFila(2), (Celdas{"3", "0.333333", "0"}));
    EXPECT_EQ(CeldasFila(3), (Celdas{"2", "0.666667", "5"}));
    EXPECT_EQ(ValorGraficoDerecho(1), static_cast<float>(2.0 / 3.0));
    const std::string cierre = "\n\nOpción Automático"
                               "\nEl número de partículas iniciales es de 4\n "
                               "\nEl número de extracciones es de 3"
                               "\n\n\nPrograma\tBrastel"
                               "\n\n\nVexmoro";
    // Number, charted tally, count, other tally.
    EXPECT_EQ(ContenidoFichero(), "1\t1\t4\t0\n2\t2\t3\t0\n3\t0\t2\t5\n" + cierre);

    // Charting the null value: column 2 is the equilibrium tally, a whole
    // number except on row 1; the file puts the count last.
    r.Variant = ChartVariant::NullValue;
    r.ChartTally = {0, 0, 5, 0};
    r.OtherTally = {1, 2, 0, 0};
    EXPECT_EQ(CeldasFila(1), (Celdas{"4", "0.000000", "0"}));
    EXPECT_EQ(CeldasFila(2), (Celdas{"3", "1", "0"}));
    EXPECT_EQ(CeldasFila(3), (Celdas{"2", "2", "5"}));
    EXPECT_EQ(ContenidoFichero(), "1\t0\t1\t4\n2\t0\t2\t3\n3\t5\t0\t2\n" + cierre);
}

TEST_F(Tabla, SeveralSamplesShowSharesWithEquilibriumFirstInTheFile)
{
    ASSERT_TRUE(AceptaVariasMuestras({4, 3, 3, ChartVariant::Equilibrium}).aceptado);
    SeveralSamplesRun& r = *g_pSeveralSamplesRun;
    r.Result = {1.0f / 3, 0, 0};
    r.Other = {0, 2.0f / 3, 0};
    EXPECT_EQ(CeldasFila(1), (Celdas{"0", "0.333333", "0.000000"}));
    EXPECT_EQ(CeldasFila(2), (Celdas{"0", "0.000000", "0.666667"}));
    EXPECT_EQ(ValorGraficoDerecho(0), 1.0f / 3);
    EXPECT_EQ(ValorGraficoDerecho(3), 0.0f); // one of the ten points with no value
    const std::string cierre = "\n\nOpción Muestreo"
                               "\nEl número de partículas iniciales es de 4\n "
                               "\nEl número de extracciones es de 3"
                               "\nEl número de muestras tomadas es de 3 "
                               "\n\n\nPrograma\tBrastel"
                               "\n\n\nVexmoro";
    EXPECT_EQ(ContenidoFichero(), "1\t0.333333\t0.000000\n2\t0.000000\t0.666667\n3\t0.000000\t0.000000\n" + cierre);

    // Charting the null value: the table reads the equilibrium share one
    // extraction behind; the file still starts with it.
    r.Variant = ChartVariant::NullValue;
    r.Result = {0, 2.0f / 3, 0};
    r.Other = {1.0f / 3, 0, 0};
    EXPECT_EQ(CeldasFila(1), (Celdas{"0", "0.000000", "0.000000"}));
    EXPECT_EQ(CeldasFila(2), (Celdas{"0", "0.333333", "0.666667"}));
    EXPECT_EQ(ContenidoFichero(), "1\t0.333333\t0.000000\n2\t0.000000\t0.666667\n3\t0.000000\t0.000000\n" + cierre);
}
