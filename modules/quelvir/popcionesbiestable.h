// The options of the bistable model: dialog 142.
#pragma once

#include "modules/quelvir/popciones.h"

class CPOpcionesBiestable : public CPOpcionesModelo {
public:
    explicit CPOpcionesBiestable(CDialog* parent = nullptr);
};
