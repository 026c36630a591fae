/*
 * Plays the paint header's enter and exit transitions by firing animator triggers, and lets both
 * be called by name through reflection.
 */
#include "garage/menu/GaragePaintUIAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"

void GaragePaintUIAnim::Reflect(engine::TypeBuilder<GaragePaintUIAnim>& type) {
    type.Field("_animator", &GaragePaintUIAnim::_animator)
        .Method("EnterSelectorPaints", &GaragePaintUIAnim::EnterSelectorPaints)
        .Method("ExitSelectorPaints", &GaragePaintUIAnim::ExitSelectorPaints);
}

engine::Animator* GaragePaintUIAnim::animator() {
    // Looked up on first use when the field is empty; with no Animator on the object the triggers
    // are skipped.
    if (!_animator.Get()) _animator = GetComponent<engine::Animator>();
    return _animator.Get();
}

void GaragePaintUIAnim::EnterSelectorPaints() {
    if (engine::Animator* a = animator()) a->SetTrigger(ENTER_TRIGGER);
}

void GaragePaintUIAnim::ExitSelectorPaints() {
    if (engine::Animator* a = animator()) a->SetTrigger(EXIT_TRIGGER);
}
