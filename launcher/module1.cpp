/*
 * Checks the screen mode and, unless the user chooses to stop, opens the splash. Stopping leaves
 * no form loaded, which is how main knows to return without entering the event loop.
 */
#include "launcher/module1.h"

#include "launcher/frmsplash.h"
#include "platform/msgbox.h"

namespace {
// Every picture of the laboratory was drawn for this one mode.
bool modeAccepted(const plat::forms::ScreenMode& mode)
{
    // The size must match exactly, so 1024 x 768 is refused as well, while 24 or 32 bits pass.
    return mode.horizontal == 800 && mode.vertical == 600 && mode.bitsPerPixel >= 16;
}
} // namespace

void Main() { Main(plat::forms::ReadScreenMode); }

void Main(const std::function<plat::forms::ScreenMode()>& readScreenMode)
{
    if (!modeAccepted(readScreenMode())) {
        const int answer = plat::ShowMessageBox(nullptr,
            "Este programa necesita para su correcta visualización tener configurada la tarjeta de video a "
            "una resolución de 800 x 600, y una paleta de colores mínima de 16 bits. Se ha detectado que la "
            "configuración actual no es la adecuada. Se recomienda ajustar manualmente la configuración a los "
            "valores descritos anteriormente. Esto se puede realizar en las Propiedades de Pantalla. ¿Desea que "
            "se interrumpa la ejecución del programa para poder cambiar manualmente la resolución?",
            "Configuración Errónea de la Tarjeta de Video", MB_YESNO | MB_ICONINFORMATION);
        if (answer == IDYES)
            return;
    }
    // No owner is kept here: the splash deletes itself when it closes.
    auto* splash = new frmSplash;
    splash->show();
    splash->activateWindow();
}
