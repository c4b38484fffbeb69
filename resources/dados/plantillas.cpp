/*
 * Holds the layouts of the dice program's four dialogs as data and registers the pictures they
 * show. Each template function builds its table on the first call and returns a reference to that
 * same constant object from then on. A row gives a control's id, kind, caption, position and size
 * in dialog units, style and stored settings. The main template names its pictures by number, so
 * RegistraBitmaps has to run before those pictures can be found.
 */
#include "resources/dados/plantillas.h"


namespace dados {

using CK = ControlKind;

const DialogTemplate& PlantillaPrincipal()
{
    // The face pictures #130 to #141 sit on controls 1012 to 1022 and then 1024, because 1023 is
    // the outside control: code that counts through the ids must step over it. WS_GROUP on 1033
    // opens the group that 1034 and 1035 join. The last picture, #159, covers the whole dialog:
    // 526 * 6 / 4 = 789 and 335 * 13 / 8 = 544.4, so 789 by 544 pixels.
    static const DialogTemplate t{
        IDD_DADOS, "Módulo de los Dados", 526, 335, DS_SYSMENU | DS_MINIMIZEBOX,
        {
            {1010, CK::Trackbar, "", 138, 189, 170, 23, TBS_AUTOTICKS | TBS_TOP, {}},
            {1033, CK::Radio, "", 245, 218, 10, 10, WS_GROUP, {}},
            {1034, CK::Radio, "", 245, 240, 10, 10, 0, {}},
            {1035, CK::Radio, "", 245, 262, 10, 10, 0, {}},
            {1023, CK::Custom, "", 343, 192, 173, 131, 0, "kind=4\ntitle=\npointcaption=\nvaluecaption="},
            {1012, CK::Picture, "#130", 34, 17, 64, 66, 0, {}},
            {1013, CK::Picture, "#131", 116, 18, 64, 66, 0, {}},
            {1014, CK::Picture, "#132", 198, 15, 64, 66, 0, {}},
            {1015, CK::Picture, "#133", 269, 18, 64, 66, 0, {}},
            {1016, CK::Picture, "#134", 349, 19, 64, 66, 0, {}},
            {1017, CK::Picture, "#135", 437, 18, 64, 66, 0, {}},
            {1018, CK::Picture, "#136", 34, 102, 64, 63, 0, {}},
            {1019, CK::Picture, "#137", 115, 99, 64, 63, 0, {}},
            {1020, CK::Picture, "#138", 195, 98, 64, 63, 0, {}},
            {1021, CK::Picture, "#139", 278, 99, 64, 63, 0, {}},
            {1022, CK::Picture, "#140", 354, 98, 64, 63, 0, {}},
            {1024, CK::Picture, "#141", 437, 102, 64, 63, 0, {}},
            {1025, CK::Picture, "#159", 0, 0, 526, 335, 0, {}},
        }};
    return t;
}

const DialogTemplate& PlantillaTablaDatos()
{
    // Ids are unique within one dialog, not across the program: 1014 to 1017 are buttons here and
    // pictures in the main window. The default button carries 2, the value of IDCANCEL, and no
    // control has IDOK, so Enter presses the way back. The grid's header splits at the bars into
    // four titles, which must agree with cols=4. The file name field takes any text, while 1013
    // takes digits.
    static const DialogTemplate t{
        IDD_TABLADATOS, "Pantalla con las Muestras Obtenidas", 256, 199, 0,
        {
            {2, CK::DefPushButton, "&VOLVER AL MENU", 41, 172, 174, 20, 0, {}},
            {1005, CK::Custom, "", 7, 11, 164, 112, 0,
                "rows=2\ncols=4\nbold=1\nheader=^ JUGADA  |^SUMA    |^MAXIMO |^MINIMO  "},
            {1014, CK::PushButton, "&PRIMERAS", 186, 20, 56, 14, 0, {}},
            {1015, CK::PushButton, "&ULTIMAS", 186, 38, 56, 14, 0, {}},
            {1016, CK::PushButton, "&ANTERIORES", 186, 56, 56, 14, 0, {}},
            {1017, CK::PushButton, "&SIGUIENTES", 187, 74, 55, 14, 0, {}},
            {1013, CK::Edit, "", 192, 95, 46, 15, ES_NUMBER, {}},
            {1050, CK::Edit, "", 78, 140, 113, 16, 0, {}},
            {1051, CK::PushButton, "&GUARDAR", 195, 140, 49, 16, 0, {}},
            {1096, CK::GroupBox, "Ver a partir jugada", 179, 7, 70, 116, 0, {}},
            {-1, CK::GroupBox, "Guardar datos en un fichero", 7, 129, 242, 35, 0, {}},
            {-1, CK::Text, "Nombre del Fichero (sin extensión)", 13, 140, 65, 18, 0, {}},
        }};
    return t;
}

const DialogTemplate& PlantillaAutomatico()
{
    // Buttons 1 and 2 are IDOK and IDCANCEL. ES_NUMBER keeps signs and decimal points out of field
    // 1032, but the template sets no upper limit and the field can be left empty, so whoever reads
    // it has to deal with both.
    static const DialogTemplate t{
        IDD_AUTOMATICO, "Configuracion de la Opción del Número de Jugadas", 209, 74, DS_SYSMENU,
        {
            {1, CK::DefPushButton, "&ACEPTAR", 7, 44, 71, 20, 0, {}},
            {2, CK::PushButton, "&CANCELAR", 127, 44, 75, 20, 0, {}},
            {1032, CK::Edit, "", 161, 13, 30, 15, ES_NUMBER | ES_CENTER, {}},
            {1096, CK::GroupBox, "", 7, 3, 195, 30, 0, {}},
            {-1, CK::Text, "Introduce el número de jugadas a realizar", 17, 14, 134, 12, 0, {}},
        }};
    return t;
}

const DialogTemplate& PlantillaOpciones()
{
    // The field of a face has id 1031 plus the face, so face 5 is 1036; keep the six ids in a row
    // if code reaches them by counting. Unlike the number field of the previous dialog they have
    // no ES_NUMBER, so a decimal point can be typed, and so can letters. The labels and the frame
    // share id -1 because nothing addresses them.
    static const DialogTemplate t{
        IDD_OPCIONES, "Pantalla de Opciones", 215, 146, DS_SYSMENU,
        {
            {1, CK::DefPushButton, "ACEPTAR", 31, 119, 64, 20, 0, {}},
            {2, CK::PushButton, "CANCELAR", 121, 119, 64, 20, 0, {}},
            {-1, CK::Text, "Cara 1", 26, 22, 28, 10, 0, {}},
            {1032, CK::Edit, "", 58, 20, 40, 14, 0, {}},
            {-1, CK::Text, "Cara 2", 26, 44, 28, 10, 0, {}},
            {1033, CK::Edit, "", 58, 42, 40, 14, 0, {}},
            {-1, CK::Text, "Cara 3", 26, 66, 28, 10, 0, {}},
            {1034, CK::Edit, "", 58, 64, 40, 14, 0, {}},
            {-1, CK::Text, "Cara 4", 115, 22, 28, 10, 0, {}},
            {1035, CK::Edit, "", 147, 20, 40, 14, 0, {}},
            {-1, CK::Text, "Cara 5", 116, 44, 28, 10, 0, {}},
            {1036, CK::Edit, "", 148, 42, 40, 14, 0, {}},
            {-1, CK::Text, "Cara 6", 116, 66, 28, 10, 0, {}},
            {1037, CK::Edit, "", 148, 64, 40, 14, 0, {}},
            {-1, CK::GroupBox, "Cambiar la Probabilidad de las Caras", 7, 6, 201, 101, 0, {}},
            {1047, CK::CheckBox, "Quiero jugar con Dados Equilibrados", 44, 89, 127, 10, 0, {}},
        }};
    return t;
}

// Until a number is registered, CBitmap::LoadBitmap returns false for it and RenderBitmap gives a
// null pixmap.
void RegistraBitmaps()
{
    // Both lists are in face order, index 0 being face 1; swapping two entries would show the
    // wrong face for a throw without any error.
    static const char* const violetas[6] = {":/dados/cara_v1.svg", ":/dados/cara_v2.svg", ":/dados/cara_v3.svg",
        ":/dados/cara_v4.svg", ":/dados/cara_v5.svg", ":/dados/cara_v6.svg"};
    static const char* const rojas[6] = {":/dados/cara_r1.svg", ":/dados/cara_r2.svg", ":/dados/cara_r3.svg",
        ":/dados/cara_r4.svg", ":/dados/cara_r5.svg", ":/dados/cara_r6.svg"};
    // One index serves both colours: k = 2 gives 132 and 138, the two pictures of face 3. The
    // violet numbers end at 135, right before the red ones start at 136, so a seventh face would
    // overwrite the first red one. The main template spells these numbers out as text, so a change
    // to the constants has to be repeated there.
    for (int k = 0; k < 6; ++k) {
        RegisterBitmap(IDB_CARA_VIOLETA_1 + k, violetas[k], 96, 108);
        RegisterBitmap(IDB_CARA_ROJA_1 + k, rojas[k], 96, 103);
    }
    RegisterBitmap(IDB_FONDO, ":/dados/fondo.svg", 789, 544);
    // None of the templates above names 167, 168 or 170, so these pictures reach a window through
    // code that asks for them by number.
    RegisterBitmap(IDB_TAPETE_ARRIBA, ":/dados/tapete_v.svg", 96, 108);
    RegisterBitmap(IDB_TAPETE_ABAJO, ":/dados/tapete_r.svg", 96, 103);
    RegisterBitmap(IDI_DADOS, ":/dados/icono.svg", 64, 64);
}

} // namespace dados
