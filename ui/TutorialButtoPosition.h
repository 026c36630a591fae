#pragma once
#include "core/SettingsTypes.h"
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// The older tutorial marker: a step and nothing else. Kept so older screen documents still load;
/// the tutorial does not look for it.
class TutorialButtoPosition : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TutorialButtoPosition>& type);

    eTutorialState TutorialStep() const { return _step; }

    eTutorialState _step = eTutorialState::cashbuycar;
};
