#pragma once
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// Shrinks an interface object on very wide screens: when the screen's whole-number width/height
/// quotient r exceeds `_ResolutionWideRef`, the local scale is multiplied by `_ScaleFactor` / r
/// (with the defaults, screens at least twice as wide as high get 0.9).
class ScaleObjectUI : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ScaleObjectUI>& type);
    /// The factor a screen of quotient `quotient` scales by; 1 when it is not wide enough.
    float ScaleFor(int quotient) const;

    float _ResolutionWideRef = 1.8f;
    float _ScaleFactor = 1.8f;

protected:
    void OnEnable() override;

private:
    bool _applied = false;
};
