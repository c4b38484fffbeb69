// The main dialog of the decay program: a laboratory bench with the dome,
// the valve and electrode device and the detector, a strip of plates, and
// a notebook sheet with the two charts.
#pragma once

#include "modules/common/aplicacion.h"
#include "modules/common/graph.h"
#include "modules/common/marco.h"
#include "modules/desintegrador/experimento.h"

class CDesintegradorDlg : public CDialogoModulo {
public:
    CDesintegradorDlg();
    ~CDesintegradorDlg() override;

    CStatic m_Lambda;
    CStatic m_Fondo;
    CStatic m_Detector;
    CStatic m_Tubo;
    CStatic m_Cupula;
    CGraph m_GraficoIzquierdo;
    CGraph m_GraficoDerecho;
    int m_nContador = 0;

    // The commands of the plates.
    void OnDatos();
    void OnOpcionesAutomatico();
    void OnAutomatico();
    void OnOpcionesManual();
    void OnManual();
    void OnEjercicios();
    void OnTeoria();
    void OnSalir();

    void OnChangeContador();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void DeberDePintura() override;
    void BorraBitmaps() override;
    void LiberaRecursos() override;

private:
    // The pictures that change: the three of the bench and the letter.
    enum class Cuadro { Cupula, Tubo, Detector, Lambda };
    // What follows a picture set in an animation.
    enum Tras : unsigned {
        kNada = 0,
        kRepinta = 1,    // the dialog repainted at once
        kRefresca = 2,   // then the fields written
        kRepintaTrasEspera = 4,
    };
    struct Paso {
        Cuadro cuadro;
        CBitmap CDesintegradorDlg::*bitmap;
        unsigned tras;
        long espera = -1; // ms of the wait after it; none when negative
    };

    void CargaBitmaps();
    void Muestra(Cuadro cuadro, const CBitmap& bitmap);
    void Anima(const std::vector<Paso>& pasos);
    void Refresca() { UpdateData(FALSE); }

    void ReiniciaGraficos();
    void PuntosDe(CGraph& grafico, const float* valores, int n);
    // The exponential fill; from the smoothed curve's points on when the
    // left chart's set is already chosen.
    void RellenoExponencial(const SeriesExponencial& s, bool desdeLosPuntos = false);
    void RellenoPoisson(const SeriesPoisson& s);

    // The animated runs.
    // The manual experiment's run with its pictures (sequence A for a run
    // of lifetimes, B for a Poisson sample), then its charts.
    void ClicManualAnimado();
    // The automatic run of lifetimes with its pictures, then its charts.
    void CorridaAutomaticaAnimada();
    // The automatic Poisson samples with their frames, then the charts.
    void MuestrasAutomaticasAnimadas();

    CBitmap m_bmCupulaCerrada;
    CBitmap m_bmCupulaAbierta;
    CBitmap m_bmTuboReposo;
    CBitmap m_bmTuboLuces1;
    CBitmap m_bmTuboLuces2;
    CBitmap m_bmTuboChispa;
    CBitmap m_bmTuboChispaGrande;
    CBitmap m_bmDetectorReposo;
    CBitmap m_bmDetectorEncendido;
    CBitmap m_bmDetectorOtro;
    CBitmap m_bmLambda;
    // Never loaded: a picture given it shows nothing.
    CBitmap m_bmNinguno;
};

using CDesintegradorApp = CAplicacionModulo<CDesintegradorDlg>;
