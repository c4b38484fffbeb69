// The main dialog of the coin-game program: the tosses of the play in twelve
// slots with a slider to page through a long play, both combinations, the
// play and toss counters, the table of results and the chart of victories
// or of waiting times, and the seven plates that run the game.
#pragma once

#include "modules/common/aplicacion.h"
#include "modules/common/graph.h"
#include "modules/common/marco.h"
#include "modules/dorvane/experimento.h"

#include <string>

class CPDorvane : public CDialogoModulo {
public:
    CPDorvane();
    ~CPDorvane() override;

    CSliderCtrl m_Deslizador;
    CStatic m_Combinacion2T3, m_Combinacion2T2, m_Combinacion2T1;
    CStatic m_Combinacion1T3, m_Combinacion1T2, m_Combinacion1T1;
    CStatic m_Ranura9, m_Ranura8, m_Ranura7, m_Ranura6, m_Ranura5, m_Ranura4, m_Ranura3, m_Ranura2;
    CStatic m_Ranura12, m_Ranura11, m_Ranura10, m_Ranura1;
    int m_nJugada;
    int m_nTirada;
    CGraph m_Grafico;
    int m_nGrafico = 0; // 0 victories, 1 histogram of the waiting times

    // The eleven result texts, as the experiment writes them and the table
    // copies them.
    TextosResultados m_Textos;
    std::string& m_strVictorias1 = m_Textos.strVictorias1;
    std::string& m_strVictorias2 = m_Textos.strVictorias2;
    std::string& m_strJugador1 = m_Textos.strJugador1;
    std::string& m_strJugador2 = m_Textos.strJugador2;
    std::string& m_strFrecuencia1 = m_Textos.strFrecuencia1;
    std::string& m_strFrecuencia2 = m_Textos.strFrecuencia2;
    std::string& m_strProbTeorica = m_Textos.strProbTeorica;
    std::string& m_strEspera1 = m_Textos.strEspera1;
    std::string& m_strEspera2 = m_Textos.strEspera2;
    std::string& m_strEsperaTeorica1 = m_Textos.strEsperaTeorica1;
    std::string& m_strEsperaTeorica2 = m_Textos.strEsperaTeorica2;

    // The commands of the plates.
    void OnJugar();
    void OnSalir();
    void OnOpciones();
    void OnAutomatico();
    void OnDatos();
    void OnEjercicios();
    void OnTeoria();

    void BorraTiradas();
    void MuestraTirada();
    void MuestraPagina(int pagina);
    void IniciaCombinaciones();
    void MuestraCombinaciones();
    void IniciaResultados();
    void DibujaDiagrama();

    // The bitmap a toss slot (1..12) or a combination picture shows.
    int BitmapMostrado(int ranura);
    int BitmapCombinacionMostrado(int jugador, int tirada);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnVScroll(CSliderCtrl* slider) override;
    const CBrush* OnCtlColor(CWnd* control) override;
    void DeberDePintura() override;
    void BorraBitmaps() override;

private:
    void OnVictorias();
    void OnHistograma();
    void CambiaGrafico();
    void OnChangeJugada();
    void OnChangeTirada();
    void DeshaceContador(int& contador);

    void CargaBitmaps();
    const CBitmap& Bitmap(int id) const;
    CStatic& Ranura(int s);
    CStatic& CombinacionMostrada(int jugador, int tirada);
    void ReiniciaDeslizador();
    void PaginasDeslizador();
    void SubeFilas();
    ObservadorJugada Observador(bool unaTirada);
    void MuestraJugadaTerminada(int nTiradas);
    void DescartaJugadaMostrada();
    void DibujaVictorias();
    void DibujaHistograma();

    // The twelve bitmaps, in their loading order.
    CBitmap m_bmCaraJugador1, m_bmCruzJugador1, m_bmCara, m_bmCruz, m_bmCaraJugador2, m_bmCruzJugador2;
    CBitmap m_bmCaraPequena1, m_bmCruzPequena1, m_bmCaraPequena2, m_bmCruzPequena2;
    CBitmap m_bmRanuraVacia, m_bmPequenaVacia;
    CBrush m_Brocha;
};

using CDorvaneApp = CAplicacionModulo<CPDorvane>;
