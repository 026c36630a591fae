#pragma once
#include "engine/core/Ref.h"
#include "ui/Gui.h"

/// The screen "GuiAccessFootball" beside the football pitch: it invites the player to push the
/// ball into a goal. The pitch is played in free ride, so its play button just closes it.
class GuiAccessMissionFootball : public Gui {
public:
    static void Reflect(engine::TypeBuilder<GuiAccessMissionFootball>& type);

    void pressButton(engine::GameObject* button) override;
    /// Closes every screen and shows the loading message without buttons.
    void startMission();

    engine::Ref<engine::GameObject> _btnPlay;
};
