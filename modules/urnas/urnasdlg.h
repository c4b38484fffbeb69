// The main dialog of the urn program: a reception hall with a conveyor belt,
// the plates of its commands, the batch and result fields, five slots that
// show the parts of the last sample five at a time, the slider that pages
// through them and the bar chart of the recorded values.
#pragma once

#include "modules/common/aplicacion.h"
#include "modules/common/graph.h"
#include "modules/common/marco.h"
#include "modules/urnas/experimento.h"

#include <array>

class CUrnasDlg : public CDialogoModulo {
public:
    CUrnasDlg();
    ~CUrnasDlg() override;

    CSliderCtrl m_sliderGrupo;
    CStatic m_casilla5, m_casilla4, m_casilla3, m_casilla2, m_casilla1;
    CStatic m_cinta;
    int m_nDefectuosasMuestra = 0;
    int m_nMuestra = 0;
    double m_dDefectuosasLote = 0;
    int m_nTamanoLote = 0;
    int m_nTamanoMuestral = 0;
    CGraph m_Grafico;

    // The commands of the plates.
    void OnReiniciar();
    void OnOpciones();
    void OnJugar();
    void OnTeoria();
    void OnEjercicios();
    void OnDatos();
    void OnFinalizar();

    // What a Jugar shows after the last sample of its run.
    void MuestraResultados();
    void AjustaSlider();
    void AnimaMuestra();
    // Slot s shows entry 5 (g - 1) + s - 1 of the sample newest first.
    void MuestraGrupo(int g);
    void DibujaDiagrama(int variable);
    // Back to the start state with the current options, and the beep.
    void Reinicia();

    // The slot s (1..5) and the picture control of the belt.
    CStatic& Casilla(int s);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnHScroll(CSliderCtrl* slider) override;
    const CBrush* OnCtlColor(CWnd* control) override;
    void DeberDePintura() override;
    void BorraBitmaps() override;

private:
    void CargaBitmaps();
    void IniciaCasillas();
    void IniciaSlider();
    void IniciaResultados();
    // The picture of a part: -1 the slot's own empty look, 0 acceptable,
    // 1 defective.
    const CBitmap& BitmapDePieza(int pieza, int casilla) const;
    // Shows a picture in a control and paints the control at once.
    static void MuestraYPinta(CStatic& control, const CBitmap& bmp);

    // The result fields are for display only: typing into one is undone.
    template <class T>
    void DeshazEscritura(T& miembro);
    void OnChangeDefectuosasMuestra();
    void OnChangeMuestra();
    void OnChangeDefectuosasLote();
    void OnChangeTamanoLote();
    void OnChangeTamanoMuestral();

    // The sample on display, newest first, which the slider pages through:
    // a sample dropped at 200 parts leaves it as it was.
    std::array<int, MAX_PIEZAS> m_aMuestraMostrada;

    CBitmap m_bmpCinta1, m_bmpCinta2;
    CBitmap m_bmpAceptable, m_bmpDefectuosa;
    CBitmap m_bmpVacia1, m_bmpVacia2, m_bmpVacia3, m_bmpVacia4, m_bmpVacia5;
    CBrush m_brSlider;
};

using CUrnasApp = CAplicacionModulo<CUrnasDlg>;
