/*
 * A passive holder for the parts of one statistics row, with no update step or state beyond its
 * references.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/LanguageText.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

/// One row of the free-ride statistics: an event mission's title, picture, times played and coins won.
class ItemFreeRideInfo : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ItemFreeRideInfo>& type);

    // The getters return plain pointers for use in place, and the row keeps its references. An
    // unassigned part comes back as null, so a caller has to test the pointer before writing to
    // it.
    LanguageText* LanguageTextLabel() const { return _languageText.Get(); }
    engine::UiImage* BackgroundMissionImage() const { return _backgroundMissionImage.Get(); }
    engine::Text* MissionTitle() const { return _missionTitle.Get(); }
    engine::Text* MissionPlayedQuantity() const { return _missionPlayedQuantity.Get(); }
    engine::Text* MissionRewardQuantity() const { return _missionRewardQuantity.Get(); }

    engine::Ref<LanguageText> _languageText;
    engine::Ref<engine::UiImage> _backgroundMissionImage;
    engine::Ref<engine::Text> _missionTitle;
    engine::Ref<engine::Text> _missionPlayedQuantity;
    engine::Ref<engine::Text> _missionRewardQuantity;
};
