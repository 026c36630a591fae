/*
 * Supplies the empty defaults behind the celebration panels, so a panel overrides just the show
 * operations it needs, and sets the mute state of the panel's sound when it wakes.
 */
#include "rewards/screens/GuiCelebrations.h"

#include "core/Configuration.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

// Derived panels take this field over through Inherit, so their templates can set the trigger too.
void GuiCelebrations::Reflect(engine::TypeBuilder<GuiCelebrations>& type) {
    type.Field("introTrigger", &GuiCelebrations::introTrigger);
}

void GuiCelebrations::SetPackCars(const std::vector<std::string>& cars, PackType type) {
    (void)cars;
    (void)type;
}

void GuiCelebrations::SetPackCoins(PackType type, int coinsSilver, int coinsGold) {
    (void)type;
    (void)coinsSilver;
    (void)coinsGold;
}

void GuiCelebrations::SetPack(PackType type) { (void)type; }

void GuiCelebrations::SetTitle(int offerId) { (void)offerId; }

void GuiCelebrations::Awake() {
    // The intro's sound plays as the panel is shown; a player with the sound off hears nothing.
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->mute = !Configuration::Instance().getSound();
}
