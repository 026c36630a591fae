#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UiImage;
template <class T> class TypeBuilder;
}  // namespace engine

/// A garage button with two looks (active and inactive), a gift mark and a lock picture.
class AccesoryButton : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AccesoryButton>& type);

    /// Locked: the active look with its picture off and the lock picture half transparent, no
    /// touches. Otherwise the picture on, the lock opaque, the look chosen by `active`, touches on.
    void SetActive(bool active, bool locked);
    /// Hides both looks and stops touches.
    void ActiveAll();
    /// Shows or hides the gift mark.
    void SetGift(bool gift);

    engine::Ref<engine::GameObject> _active, _inactive, _gift;
    engine::Ref<engine::UiImage> _unSelectable;

private:
    void SetTouchable(bool touchable);
};
