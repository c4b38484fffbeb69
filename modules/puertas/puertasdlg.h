// The main dialog of the three-doors program: three doors played by clicks,
// five plates, the results table of the selected view and its chart.
#pragma once

#include "modules/common/aplicacion.h"
#include "modules/common/graph.h"
#include "modules/common/marco.h"

class CPuertasDlg : public CDialogoModulo {
public:
    CPuertasDlg();
    ~CPuertasDlg() override;

    // The results table of the selected view. The fifteen counters live in
    // the game's state (g_Contadores).
    float m_fGanarRel = 0;
    float m_fGanarAbs = 0;
    float m_fPerderRel = 0;
    float m_fPerderAbs = 0;
    float m_fSumaRel = 0;
    float m_fSumaAbs = 0;
    int m_nVista = 0; // 0..4
    CGraph m_Grafico;
    CStatic m_puerta3, m_puerta2, m_puerta1;

    // The commands of the plates and of the doors.
    void OnFinalizar();
    void OnTeoria();
    void OnOtraJugada();
    void OnAutomatico();
    void OnEjercicios();
    void OnPuerta1() { OnPuerta(1); }
    void OnPuerta2() { OnPuerta(2); }
    void OnPuerta3() { OnPuerta(3); }

    // The table and the chart of the selected view, from the counters.
    void ActualizaEstadisticas();
    // The bitmap door d (1..3) shows.
    int BitmapDePuerta(int d) const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void DeberDePintura() override;
    void BorraBitmaps() override;

private:
    // The table and the chart brought up to date and shown.
    void MuestraEstadisticas();
    // Runs an option dialog; true when it ends with OK.
    bool Acepta(CDialog& dlg);
    void CargaBitmaps();
    void IniciaGrafico();
    void OnPuerta(int d);
    void CierraPuertas();
    void BorraTabla();
    void OnVista();
    // A table edit only shows a result: what the student types is put
    // back, unless it reads as the same value.
    void RestauraCampo(float& campo);
    template <float CPuertasDlg::*Campo>
    void OnChangeTabla()
    {
        RestauraCampo(this->*Campo);
    }
    CStatic& Puerta(int d);
    const CStatic& Puerta(int d) const;
    // The picture of a kind (ImagenPuerta) for door d, loaded if need be.
    CBitmap& Imagen(int imagen, int d);

    // Five pictures for each door I, II, III.
    CBitmap m_bmpCerrada[3];
    CBitmap m_bmpElegida[3];
    CBitmap m_bmpPresentador[3];
    CBitmap m_bmpSinPremio[3];
    CBitmap m_bmpPremio[3];
};

using CPuertasApp = CAplicacionModulo<CPuertasDlg>;
