// The frame every simulation program stands on: a main dialog that is a
// fixed picture with its commands painted on it as plates, the help
// commands, the exit and reset confirmations, the about box, the minimised
// icon, the duties of repainting and of destruction, and the seeding of the
// generator.
#pragma once

#include "platform/app.h"
#include "platform/dialog.h"

#include <functional>
#include <string>
#include <vector>

class QPainter;

// How a main dialog is destroyed. Both variants tell the help viewer to quit
// and delete the bitmaps, in that order; ConMensajeDeSalida (dice, coin
// game, urn, occupancy, three doors) then posts the quit message, while
// SinMensajeDeSalida (decay, diffusion, equilibrium) posts none. The
// framework's own handling of the destruction does nothing a program can
// see, so it has no place in that order: the window and its controls go
// once all of this is done.
enum class Destruccion { ConMensajeDeSalida, SinMensajeDeSalida };
// Which presses run plates: only those with the left button alone down, or
// any press of the left button whatever else is held.
enum class Pulsacion { SoloBotonIzquierdo, CualquierEstado };
// How plates are searched: every plate in order (each one that holds the
// point runs), or by columns of x bands where only the first band that
// holds x is searched for y.
enum class Busqueda { Cadena, PorColumnas };

struct VariantesMarco {
    Destruccion destruccion = Destruccion::ConMensajeDeSalida;
    Pulsacion pulsacion = Pulsacion::SoloBotonIzquierdo;
    Busqueda busqueda = Busqueda::Cadena;
    // Text of the about entry of the window's menu ("Acerca de Puertas");
    // empty for programs without an about box.
    std::string acercaDe;
    // The name the about box gives ("desintegrador" in "Acerca de
    // desintegrador" and "desintegrador Versión 1.0"); empty for the
    // program's file name.
    std::string nombreAcerca;
    int icono = 0;        // bitmap number of the window's icon
    int iconoAcerca = 0;  // bitmap number of the about box's icon
};

// A command painted on the background: an inclusive rectangle of client
// pixels x1..x2, y1..y2.
struct AreaComando {
    std::string nombre;
    int x1, x2, y1, y2;
    std::function<void()> orden;

    bool contiene(CPoint p) const { return x1 <= p.x && p.x <= x2 && y1 <= p.y && p.y <= y2; }
};

constexpr UINT MB_CONFIRMACION = MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2;

class CDialogoModulo : public CDialog {
public:
    CDialogoModulo(const DialogTemplate& plantilla, VariantesMarco variantes);

    const std::vector<AreaComando>& areas() const { return areas_; }
    const VariantesMarco& variantes() const { return variantes_; }

protected:
    // The framework's initialisation, the about entry and the icons; the
    // module's own set-up follows in its override.
    BOOL OnInitDialog() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnPaint(QPainter& painter) override;
    void OnDestroy() override;
    void OnSysCommand(UINT command) override;

    template <class T>
    void Placa(const std::string& nombre, int x1, int x2, int y1, int y2, void (T::*orden)())
    {
        areas_.push_back({nombre, x1, x2, y1, y2, [this, orden] { (static_cast<T*>(this)->*orden)(); }});
    }

    // What the module does after every repaint (its charts).
    virtual void DeberDePintura() {}
    // Deletes the module's bitmaps; deleting twice does nothing.
    virtual void BorraBitmaps() {}
    // The module's own releases on the exit command, before its bitmaps.
    virtual void LiberaRecursos() {}

    // Help at a topic (30 theory, 40 exercises) or at the contents.
    void AyudaTema(unsigned long contexto) { WinHelp(contexto, HELP_CONTEXT); }
    void AyudaContenido() { WinHelp(0, HELP_INDEX); }
    // The exit command: the question, and on OK the releases and the quit.
    void Finaliza(const std::string& pregunta);
    // The reset question; true on OK.
    bool ConfirmaBorrado();
    // Seeds the generator with the current time.
    static void Siembra();

private:
    void AbreAcercaDe();

    VariantesMarco variantes_;
    std::vector<AreaComando> areas_;
    bool deberPendiente_ = false;
};
