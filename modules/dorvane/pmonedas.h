// Dialog 129 of the option chain: two or three tosses per combination.
#pragma once

#include "platform/dialog.h"

class CPMonedas : public CDialog {
public:
    explicit CPMonedas(CDialog* parent = nullptr);

    int m_nMonedas; // 0 two tosses, 1 three

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // A press on the text beside a radio selects that radio.
    void OnLButtonDown(UINT flags, CPoint point) override;
};
