// The parameters of the events: k of event 2, N of event 3 and the
// distribution k1..kM of event 4, edited cell by cell with a spin, and the
// description of each event.
#pragma once

#include "modules/common/flexgrid.h"
#include "platform/dialog.h"

#include <string>

class CPSucesos : public CDialog {
public:
    explicit CPSucesos(CDialog* parent = nullptr);

    CSpinButtonCtrl m_spinHueco;
    int m_nK;
    int m_nN;
    int m_nHueco = 1;           // the cell shown
    int m_nParticulasHueco = 1; // the count typed for it
    CMSFlexGrid m_gridReparto;
    int m_nSuceso = -1;         // the event whose description shows, -1 none
    std::string m_strDescripcion;

    void OnSuceso1() { OnSuceso(); }
    void OnSuceso2() { OnSuceso(); }
    void OnSuceso3() { OnSuceso(); }
    void OnSuceso4() { OnSuceso(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnSuceso();
    void OnDeltaposHueco(NMHDR* pNMHDR, LRESULT* pResult);
    // Rows 1..M of the grid from the working copy.
    void EscribeReparto(const int* reparto);
};
