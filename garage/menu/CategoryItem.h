#pragma once
#include <functional>

#include "engine/core/AssetRef.h"
#include "garage/menu/AccesoryItemBase.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine

/// A button of the category row: its picture and, when pressed, the list of its kind.
class CategoryItem : public AccesoryItemBase {
public:
    static constexpr const char* kSelectClip = "GarageButtonCategorySelect";
    static constexpr const char* kUnSelectClip = "GarageButtonCategoryUnSelect";

    static void Reflect(engine::TypeBuilder<CategoryItem>& type);

    /// On becoming selected: the selected animation, the click, then the category's action.
    void SetSelectionImage(bool selected) override;
    /// The selected animation and look only (no action, no click).
    void ShowSelected();
    /// The badge while the controller's flags hold this kind's flag.
    void ManageFeedback(FeedbackAccesoriesController::FlaggedAccesories flags) override;

    engine::Ref<engine::Animator> _anim;
    eAccesory _type = eAccesory::none;
    engine::AssetRef<engine::AudioClip> sound;
    /// Opens the category's list; set by the panel that builds the row.
    std::function<void()> _goCategory;
};
