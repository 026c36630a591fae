#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// An older layout helper that only keeps its measurements (editor data); Debuguear writes them to
/// the log for whoever tunes a layout by hand.
class ScriptReposicionamiento : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ScriptReposicionamiento>& type);
    /// Writes nine of the measurements, one line each, to the debug log.
    void Debuguear() const;

    float PosicionEn800 = 0.0f;
    float SizeX = 0.0f;
    float SizeY = 0.0f;
    float RatioActual = 0.0f;
    float RatioStandart = 1.666f;
    float posX = 0.0f;
    float posY = 0.0f;
    float posXPadre = 0.0f;
    float posYPadre = 0.0f;
    float NewPosX = 0.0f;
    float NewPosY = 0.0f;
    float NewPosYRegladeTres = 0.0f;
    float DiferenciaY = 0.0f;
    bool IsChild = false;
};
