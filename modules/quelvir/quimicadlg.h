// The main dialog of the equilibrium program: the background of the model
// in use with its eight plates, the monitor that follows a run, and the
// chart of the last run's molecules of X against time.
#pragma once

#include "modules/common/aplicacion.h"
#include "modules/common/graph.h"
#include "modules/common/marco.h"
#include "modules/quelvir/experimento.h"

class CQuimicaDlg : public CDialogoModulo {
public:
    CQuimicaDlg();
    ~CQuimicaDlg() override;

    CStatic m_Fondo;
    CStatic m_Monitor;
    CGraph m_Grafico;

    // The commands of the plates.
    void Finalizar();
    void EjecutarMonoestable();
    void EjecutarBiestable();
    void OnTeoria();
    void MostrarDatos();
    void OpcionesMonoestable();
    void OpcionesBiestable();
    void OnEjercicios();

    // Puts the bitmap on the monitor and shows it at once; with pausa the
    // run waits a second on it.
    void MostrarMonitor(int bitmap, bool pausa);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void DeberDePintura() override;
    void BorraBitmaps() override;
    void LiberaRecursos() override;

private:
    void Ejecutar(Modelo m);
    template <class Dialogo>
    void Opciones(Modelo m);
    void CargaBitmaps();
    // The loaded bitmap of that number.
    const CBitmap& Bitmap(int id) const;

    // Eleven bitmaps: the five bistable monitors, the two backgrounds, the
    // dark monitor and the three monostable monitors.
    CBitmap m_bmBiMuyBajo, m_bmBiBajo, m_bmBiMuyAlto, m_bmBiAlto, m_bmFondoBi, m_bmBiEquilibrio;
    CBitmap m_bmApagado, m_bmMonoFin, m_bmMonoMedio, m_bmFondoMono, m_bmMonoInicio;
};

using CQuimicaApp = CAplicacionModulo<CQuimicaDlg>;
