// The options of the monostable model: dialog 141.
#pragma once

#include "modules/quelvir/popciones.h"

class CPOpcionesMonoestable : public CPOpcionesModelo {
public:
    explicit CPOpcionesMonoestable(CDialog* parent = nullptr);
};
