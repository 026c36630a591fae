#pragma once
#include "ui/Gui.h"

/// The 3D loading overlay: a touch screen without buttons (the back key still closes it in front).
class GuiIngameLoading : public Gui {
public:
    static void Reflect(engine::TypeBuilder<GuiIngameLoading>& type);
    void pressButton(engine::GameObject* button) override { (void)button; }
};
