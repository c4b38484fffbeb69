// The main dialog of the dice program.
#pragma once

#include "modules/common/aplicacion.h"
#include "modules/common/graph.h"
#include "modules/common/marco.h"

// The window of the dice experiment: it owns the controls, the pictures and the choice of
// variable, while dice, probabilities and plays are globals of experimento.h. The commands below
// change those globals and then bring the screen up to date.
class CPDados : public CDialogoModulo {
public:
    CPDados();
    ~CPDados() override;

    CSliderCtrl m_Deslizador;
    CStatic m_Dado12, m_Dado11, m_Dado10, m_Dado9, m_Dado8, m_Dado7;
    CStatic m_Dado6, m_Dado5, m_Dado4, m_Dado3, m_Dado2, m_Dado1;
    CGraph m_Grafico;
    // 0 sum, 1 smallest face, 2 largest face; follows the radio buttons through DoDataExchange.
    int m_nVariable = 0;

    // The commands of the plates.
    void OnFinalizar();
    void OnAutomatico();
    void OnReiniciar();
    void OnTeoria();
    void OnManual();
    void OnOpciones();
    void OnEjercicios();
    void OnDatos();

    void DibujaGrafico();
    // Shows sample faces at the first n positions and felt at the rest, and returns n; g_nDados is
    // not touched.
    int MuestraNumeroDados(int n);
    void MuestraCara(int cara, int posicion);
    // The picture shown at a position 1..12 (its bitmap number).
    int BitmapEnPosicion(int posicion);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnHScroll(CSliderCtrl* slider) override;
    const CBrush* OnCtlColor(CWnd* control) override;
    void DeberDePintura() override;
    void BorraBitmaps() override;

private:
    void OnVariable();
    bool Juega(bool muestraCaras);
    void MuestraResultado();
    void EmpiezaExperimento();
    void CargaBitmaps();
    void MuestraCarasIniciales();
    void IniciaControles();
    CStatic& Posicion(int p);
    // Fourteen bitmaps: violet faces 1..6, red faces 1..6, the two felts.
    CBitmap m_bmCaraVioleta[6];
    CBitmap m_bmCaraRoja[6];
    CBitmap m_bmTapeteArriba;
    CBitmap m_bmTapeteAbajo;
    COLORREF m_colorDeslizador = RGB(244, 206, 152);
    // Kept as a member because OnCtlColor hands out its address.
    CBrush m_brDeslizador;
};

using CDadosApp = CAplicacionModulo<CPDados>;
