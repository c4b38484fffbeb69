#include "modules/dorvane/pmonedas.h"

#include "modules/dorvane/experimento.h"
#include "modules/dorvane/plantillas.h"

#include <vector>

using namespace dorvane;

CPMonedas::CPMonedas(CDialog* parent) : CDialog(PlantillaMonedas(), parent), m_nMonedas(g_nMonedas) {}

void CPMonedas::DoDataExchange(CDataExchange* pDX) { DDX_Radio(pDX, IDC_DOS_MONEDAS, m_nMonedas); }

void CPMonedas::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    g_nMonedasPendiente = m_nMonedas;
    EndDialog(IDOK);
}

// The texts of the radios are too long for a button's one line: the
// template gives them as wrapped texts beside their radios, the k-th text
// beside the k-th radio.
void CPMonedas::OnLButtonDown(UINT flags, CPoint point)
{
    if (flags != MK_LBUTTON)
        return;
    std::vector<int> radios;
    std::vector<const ControlDef*> textos;
    for (const ControlDef& c : dialogTemplate().controls) {
        if (c.kind == ControlKind::Radio)
            radios.push_back(c.id);
        else if (c.kind == ControlKind::Text)
            textos.push_back(&c);
    }
    for (std::size_t k = 0; k < textos.size() && k < radios.size(); ++k) {
        const ControlDef& t = *textos[k];
        const int x1 = DluToPixelsX(t.x), y1 = DluToPixelsY(t.y);
        if (point.x < x1 || point.x >= x1 + DluToPixelsX(t.w) || point.y < y1 || point.y >= y1 + DluToPixelsY(t.h))
            continue;
        CButton radio;
        ControlDef def;
        def.id = radios[k];
        radio.Attach(controlWidget(radios[k]), def);
        radio.SetCheck(1);
        radio.SetFocus();
        return;
    }
}
