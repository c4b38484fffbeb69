// The main dialog of the occupancy program: a pin-ball table whose spring
// launches the particles into the holes of a circle, the board of the four
// events and the chart of the last play.
#pragma once

#include "modules/common/aplicacion.h"
#include "modules/common/graph.h"
#include "modules/common/marco.h"

#include <string>

struct AnimacionJugada;

class CPTrindel : public CDialogoModulo {
public:
    CPTrindel();
    ~CPTrindel() override;

    // The pictures: the spring, the queue slots 1..20 (slot 1 next to the
    // spring), the hole positions 1..20 of the circle, the launch tube (path
    // A) and the way over the top of the table (path B), 1..6 each.
    CStatic m_Muelle;
    CStatic m_Cola[20];
    CStatic m_Posicion[20];
    CStatic m_CaminoA[6];
    CStatic m_CaminoB[6];
    // The plays made; the box beside the painted word Jugadas.
    int m_nJugadas = 0;
    // The board: absolute and relative frequency and probability of the
    // events 1..4 (index 0..3).
    std::string m_strAbsoluta[4] = {"0 ", "0 ", "0 ", "0 "};
    std::string m_strRelativa[4] = {"0.0 ", "0.0 ", "0.0 ", "0.0 "};
    std::string m_strTeorica[4] = {"0.0 ", "0.0 ", "0.0 ", "0.0 "};
    CGraph m_Grafico;

    // The commands of the plates.
    void OnTerminar();
    void OnManual();
    void OnSucesos();
    void OnAutomatico();
    void OnOpciones();
    void OnEjercicios();
    void OnDatos();
    void OnTeoria();

    void DibujaGrafico();
    // The rest scene: spring released, the first n slots with balls, the M
    // holes empty, the paths empty.
    void IniciaEscena();
    // One distinguishable particle launched into cell c.
    void AnimaParticula(int hueco);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const CBrush* OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;
    void DeberDePintura() override;
    void BorraBitmaps() override;

private:
    void OnChangeJugadas();
    void CargaBitmaps();
    void MuestraFrecuencias();
    void MuestraTeoria();
    // The window painted now, then the pause.
    void Repinta();
    void Pausa(long ms);
    const CBitmap& Bitmap(int id) const;
    void SecuenciaMuelle();
    // Group launch of indistinguishable particles: steps 1 to 3 (spring,
    // tube, over the table) and 5 and 6 (the holes that got particles, the
    // way over the table emptied).
    void LanzaGrupo();
    void AcabaGrupo(const AnimacionJugada& a);
    void AnimaJugada(const AnimacionJugada& a);
    void Termina();

    CBitmap m_bmpHuecoBola;
    CBitmap m_bmpHueco;
    CBitmap m_bmpBola;
    CBitmap m_bmpMuelleComprimido;
    CBitmap m_bmpMuelleSuelto;
    CBitmap m_bmpMuelleMedio;
    CBitmap m_bmpFondo;
    CBitmap m_bmpFondoIzquierda;
    CBitmap m_bmpVacio;
    CBrush m_brEstatico;
    // While a play is animated the window paints its pictures only: the
    // chart and the fields are written when the balls have landed.
    bool m_bAnimando = false;
};

using CTrindelApp = CAplicacionModulo<CPTrindel>;
