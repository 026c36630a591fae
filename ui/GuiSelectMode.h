#pragma once
#include "engine/core/Ref.h"
#include "ui/Gui.h"

/// A one-button 3D screen: its button closes it.
class GuiSelectMode : public Gui {
public:
    static void Reflect(engine::TypeBuilder<GuiSelectMode>& type);
    void pressButton(engine::GameObject* button) override;

    engine::Ref<engine::GameObject> _btnBuy;
};
