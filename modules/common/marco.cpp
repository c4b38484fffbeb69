/*
 * Turns the presses, paints and menu commands of a main dialog into calls on the module derived
 * from it. Plates registered in areas_ are tested against each press and their orden is run, while
 * a paint only books DeberDePintura for a later turn of the event loop. The VariantesMarco given
 * at construction picks the branch for presses, search and destruction. Finaliza and OnDestroy
 * both call BorraBitmaps, so an override has to bear a second call.
 */
#include "modules/common/marco.h"

#include "platform/crt.h"

#include <QDialog>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace {

constexpr int kCxIcono = kLargeIconSize; // the desktop's icon metrics
constexpr int kCyIcono = kLargeIconSize;

DialogTemplate plantillaAcercaDe(const std::string& programa, int icono)
{
    DialogTemplate t;
    t.id = 100;
    t.caption = "Acerca de " + programa;
    t.w = 217;
    t.h = 55;
    t.style = DS_SYSMENU;
    t.controls = {
        {-1, ControlKind::Icon, "#" + std::to_string(icono), 11, 17, 20, 20, 0, {}},
        {-1, ControlKind::Text, programa + " Versión 1.0", 40, 10, 119, 8, 0, {}},
        {IDOK, ControlKind::DefPushButton, "Aceptar", 178, 7, 32, 14, WS_GROUP, {}},
    };
    return t;
}

} // namespace

CDialogoModulo::CDialogoModulo(const DialogTemplate& plantilla, VariantesMarco variantes)
    : CDialog(plantilla), variantes_(std::move(variantes))
{
}

BOOL CDialogoModulo::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!variantes_.acercaDe.empty()) {
        AppendMenuSeparator();
        AppendMenuItem(IDM_ABOUTBOX, variantes_.acercaDe);
    }
    if (variantes_.icono)
        SetIcon(RenderBitmap(variantes_.icono));
    return TRUE;
}

void CDialogoModulo::OnLButtonDown(UINT flags, CPoint point)
{
    // Compares the whole value, not one bit: a press with Ctrl or Shift held carries MK_CONTROL or
    // MK_SHIFT as well and is dropped in this variant.
    if (variantes_.pulsacion == Pulsacion::SoloBotonIzquierdo && flags != MK_LBUTTON)
        return;
    // The table is copied: a command may end the dialog.
    const std::vector<AreaComando> areas = areas_;
    if (variantes_.busqueda == Busqueda::Cadena) {
        for (const AreaComando& a : areas)
            if (a.contiene(point))
                a.orden();
        return;
    }
    // By columns: plates with the same x band form a column; the first
    // column whose band holds x is the only one searched for y.
    for (std::size_t i = 0; i < areas.size(); ++i) {
        // With bands 10..50 and 40..80, a press at x = 45 settles on whichever was registered
        // first; if no plate of that column holds y, nothing runs, even when one of the other
        // column does.
        const AreaComando& a = areas[i];
        bool vista = false;
        for (std::size_t k = 0; k < i; ++k)
            vista = vista || (areas[k].x1 == a.x1 && areas[k].x2 == a.x2);
        if (vista || point.x < a.x1 || point.x > a.x2)
            continue;
        for (const AreaComando& b : areas)
            if (b.x1 == a.x1 && b.x2 == a.x2 && b.contiene(point))
                b.orden();
        return;
    }
}

void CDialogoModulo::OnPaint(QPainter& painter)
{
    if (IsIconic() && variantes_.icono) {
        QDialog* w = dialogWidget();
        // The + 1 rounds an odd gap up: a 37-pixel width around a 32-pixel icon leaves 5, and (5 +
        // 1) / 2 puts the icon at 3.
        const int x = (w->width() - kCxIcono + 1) / 2;
        const int y = (w->height() - kCyIcono + 1) / 2;
        painter.drawPixmap(x, y, RenderIcon(variantes_.icono));
    }
    // The module's duty runs once the paint is over, so that what it
    // refreshes never paints inside this paint; a control that repaints
    // itself is no paint of the dialog.
    if (deberPendiente_ || !PaintExposesDialog())
        return;
    // One flag folds several paints into a single duty. It is cleared before DeberDePintura runs,
    // so a paint that the duty causes can book the next one.
    deberPendiente_ = true;
    // dialogWidget() is the timer's context object: if that widget is destroyed first, Qt drops
    // the call and the captured this is not used.
    QTimer::singleShot(0, dialogWidget(), [this] {
        deberPendiente_ = false;
        DeberDePintura();
    });
}

void CDialogoModulo::OnDestroy()
{
    WinHelp(0, HELP_QUIT);
    BorraBitmaps();
    if (variantes_.destruccion == Destruccion::ConMensajeDeSalida)
        PostQuitMessage(0);
}

void CDialogoModulo::OnSysCommand(UINT command)
{
    // Windows uses the low four bits of a system command itself, so they are masked off;
    // IDM_ABOUTBOX can match only if its own are clear.
    if (!variantes_.acercaDe.empty() && (command & 0xFFF0) == IDM_ABOUTBOX)
        AbreAcercaDe();
}

void CDialogoModulo::AbreAcercaDe()
{
    const DialogTemplate plantilla = plantillaAcercaDe(
        variantes_.nombreAcerca.empty() ? plat::ProgramName() : variantes_.nombreAcerca, variantes_.iconoAcerca);
    CDialog acerca(plantilla, this);
    acerca.DoModal();
}

void CDialogoModulo::Finaliza(const std::string& pregunta)
{
    if (MessageBox(pregunta, "Salir de la aplicación", MB_CONFIRMACION) != IDOK)
        return;
    LiberaRecursos();
    BorraBitmaps();
    PostQuitMessage(0);
}

bool CDialogoModulo::ConfirmaBorrado()
{
    return MessageBox("Esta opción borrará toda la información acumulada hasta ahora. ¿Estás seguro de querer seguir?",
               "Borrar los resultados", MB_CONFIRMACION)
        == IDOK;
}

void CDialogoModulo::Siembra()
{
    crt::srand(static_cast<unsigned int>(crt::time()));
}
