#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// A three-light start screen: once active, red, then amber (the prepare callback), then green (the
/// start callback), one light per `_ligthTime` seconds counted in physics steps, then it closes.
class GuiSemaforo : public engine::Component {
public:
    using StartGameDelegate = std::function<void()>;

    static void Reflect(engine::TypeBuilder<GuiSemaforo>& type);

    /// The callbacks of the green and the amber light (either may be empty).
    void SetStartGameDelegate(StartGameDelegate pStart, StartGameDelegate pPrepare);
    /// Starts the lights; red shows on the first active frame.
    void SetActive();
    void SetRojo();
    void SetAmarillo();
    void SetVerde();

    int State() const { return _state; }

    engine::Ref<engine::GameObject> _rojo;
    engine::Ref<engine::GameObject> _amarillo;
    engine::Ref<engine::GameObject> _verde;
    float _ligthTime = 1.0f;

protected:
    void Update() override;

private:
    void ShowOnly(const engine::Ref<engine::GameObject>& light);

    int _state = 0;
    float _timer = 0.0f;
    bool _active = false;
    StartGameDelegate _startGameDelegate;
    StartGameDelegate _prepareGameDelegate;
};
