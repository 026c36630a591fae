/*
 * Runs a timed three-light sequence that fires one callback at amber and another at green.
 * SetActive only raises a flag; Update then counts down and advances a step number, and each step
 * shows one light through ShowOnly. The step after green ends the sequence and destroys the
 * object. SetStartGameDelegate has to be called before amber is reached, since the callbacks are
 * read as their light comes on.
 */
#include "missions/GuiSemaforo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "ui/GuiManager.h"

void GuiSemaforo::Reflect(engine::TypeBuilder<GuiSemaforo>& type) {
    type.Field("_rojo", &GuiSemaforo::_rojo)
        .Field("_amarillo", &GuiSemaforo::_amarillo)
        .Field("_verde", &GuiSemaforo::_verde)
        .Field("_ligthTime", &GuiSemaforo::_ligthTime)
        .Method("SetActive", &GuiSemaforo::SetActive);
}
CITYDRIVE_REGISTER_COMPONENT(GuiSemaforo)

void GuiSemaforo::SetStartGameDelegate(StartGameDelegate pStart, StartGameDelegate pPrepare) {
    _startGameDelegate = std::move(pStart);
    _prepareGameDelegate = std::move(pPrepare);
}

void GuiSemaforo::SetActive() { _active = true; }

void GuiSemaforo::ShowOnly(const engine::Ref<engine::GameObject>& light) {
    // Lights are matched by address, so the argument must be one of these three members; a copy
    // would switch all of them off.
    for (const auto* l : {&_rojo, &_amarillo, &_verde})
        if (*l) (*l)->SetActive(l == &light);
}

void GuiSemaforo::SetRojo() { ShowOnly(_rojo); }

void GuiSemaforo::SetAmarillo() {
    ShowOnly(_amarillo);
    if (_prepareGameDelegate) _prepareGameDelegate();
}

void GuiSemaforo::SetVerde() {
    ShowOnly(_verde);
    if (_startGameDelegate) _startGameDelegate();
}

void GuiSemaforo::Update() {
    if (!_active) return;
    // Counted in physics steps, as the start of a race is.
    _timer -= engine::Time::fixedDeltaTime();
    // Zero still waits: with a 1.0 light time and 0.25 steps, the fifth update reaches -0.25 and
    // moves on.
    if (_timer >= 0.0f) return;
    ++_state;
    _timer = _ligthTime;
    switch (_state) {
        case 1: SetRojo(); break;
        case 2: SetAmarillo(); break;
        case 3: SetVerde(); break;
        default:
            _active = false;
            if (GuiManager* manager = GuiManager::Instance())
                manager->DestroyGui(gameObject());
            else
                engine::Object::Destroy(gameObject());
            break;
    }
}
