#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/AdvertSimulator.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

/// The desktop's stand-in for a shown advert: a full-screen overlay that covers the game while the
/// advert simulator counts its time, naming the advert being shown. Hand it to KvAds with
/// SetAdvertPanel; it builds its overlay under its own object when it wakes.
class AdvertPanel : public engine::Component, public IAdvertPanel {
public:
    void Show(std::string_view kind) override;
    void Hide() override;

    /// True while the overlay is up.
    bool IsShown() const;
    /// The text on the overlay.
    std::string_view Label() const;

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> _overlay;
    engine::Ref<engine::Text> _label;
};
