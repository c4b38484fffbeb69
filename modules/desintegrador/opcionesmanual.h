// Dialog 129: the variable of the manual side, then its panel.
#pragma once

#include "modules/desintegrador/panel.h"

class COpcionesManual : public CEleccionVariable {
public:
    explicit COpcionesManual(CDialog* parent = nullptr);

protected:
    void Elige(int variable) override;
    void AbrePanel(int variable) override;
};
