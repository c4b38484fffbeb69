// The main dialog of the diffusion program: the two containers, whose
// picture follows the red balls left in A, the plates of the manual and
// automatic runs, the two charts (the balls in A on the left, the events on
// the right), the table of data and the help.
#pragma once

#include "modules/brastel/experimento.h"
#include "modules/common/aplicacion.h"
#include "modules/common/graph.h"
#include "modules/common/marco.h"

class CDifusionDlg : public CDialogoModulo {
public:
    CDifusionDlg();
    ~CDifusionDlg() override;

    CStatic m_Background;
    CStatic m_Containers;
    CGraph m_LeftChart;
    CGraph m_RightChart;

    // The commands of the plates.
    void OnManualStep();
    void OnManualOptions();
    void OnAutomaticRun();
    void OnAutomaticOptions();
    void OnDatos();
    void OnExit();
    void OnTeoria();
    void OnEjercicios();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void DeberDePintura() override;
    void BorraBitmaps() override;
    void LiberaRecursos() override;

private:
    void CargaBitmaps();
    void CargaBitmapsRestantes();
    // The bitmap of that number, loaded if it is not yet.
    const CBitmap& Bitmap(int id);
    // What a run tells the dialog while it goes on.
    AvisosCorrida Avisos();
    // The picture of a new state, painted at once; a pause after it when
    // the run pauses.
    void MuestraDibujo(int estado, bool pausa);
    // The options commands' common start: no results, empty charts, the
    // start picture.
    void DescartaYLimpia();
    void DibujaGraficosUnaMuestra();
    void DibujaGraficoVariasMuestras();
    void DibujaGraficosManual();
    // The right chart of an automatic run, without its DrawRequest.
    void EscribeGraficoDerechoAutomatico(ChartVariant variante, int extracciones);

    // The container pictures, in the order they are loaded.
    CBitmap m_bmContenedores[11];
};

using CDifusionApp = CAplicacionModulo<CDifusionDlg>;
