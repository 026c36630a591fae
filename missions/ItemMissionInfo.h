#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

/// One row of a mode's mission list: title, reward or best time, medal, and the marks for blocked,
/// new and selected missions. Its button marks the row and asks the list to select it.
class ItemMissionInfo : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ItemMissionInfo>& type);

    /// The row's button: marks this row as the pressed one, then the list selects it.
    void SetBool();

    engine::Text* Title() const { return _title.Get(); }
    engine::Text* PositionText() const { return _positionText.Get(); }
    engine::UiImage* TrophyImage() const { return _trophyImage.Get(); }
    engine::UiImage* CoinIcon() const { return _coinIcon.Get(); }
    engine::GameObject* GlowImage() const { return _glowImage.Get(); }
    engine::GameObject* BlockedImage() const { return _blockedImage.Get(); }
    engine::GameObject* NewLevelIcon() const { return _newLevelIcon.Get(); }
    engine::GameObject* StrokeSelected() const { return _strokeSelected.Get(); }
    /// Shows or hides the glow and the selection stroke together.
    void SetHighlighted(bool on);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _positionText;
    engine::Ref<engine::UiImage> _trophyImage;
    engine::Ref<engine::GameObject> _glowImage;
    engine::Ref<engine::GameObject> _blockedImage;
    engine::Ref<engine::UiImage> _coinIcon;
    engine::Ref<engine::GameObject> _newLevelIcon;
    engine::Ref<engine::GameObject> _strokeSelected;
    /// The mission number of the row.
    int actualNode = 0;
    bool hasBeenSelected = false;
};
