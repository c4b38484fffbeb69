// Dialog 133: the variable of the automatic side, then its panel.
#pragma once

#include "modules/desintegrador/panel.h"

class COpcionesAutomatico : public CEleccionVariable {
public:
    explicit COpcionesAutomatico(CDialog* parent = nullptr);

protected:
    void Elige(int variable) override;
    void AbrePanel(int variable) override;
};
