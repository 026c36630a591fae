#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}
class Football;

/// A side-line trigger of a pitch: whatever crosses it is handed to the pitch.
class FootballLateral : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FootballLateral>& type);

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<Football> _football;
};
