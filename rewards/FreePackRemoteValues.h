#pragma once
#include <string_view>

#include "core/CarTypes.h"

/// The free pack (a car and some silver and gold coins for a player who has finished enough levels),
/// from the remote JSON value "FreePackConfig". The members' defaults are those a record gets for a
/// key its JSON lacks; with no remote override the built-in value switches the pack off.
struct FreePackRemoteValues {
    eCar car_type = eCar::carCamaro;
    bool enabled = false;
    int levels_to_complete = 10;
    int silver_coins = 5000;
    int gold_coins = 5;

    /// Reads the remote JSON text; members it lacks keep the defaults above, and a text that does
    /// not parse leaves every member at its default (with a warning).
    static FreePackRemoteValues FromJson(std::string_view text);
    /// The record of the remote value "FreePackConfig" as the remote configuration gives it now.
    static FreePackRemoteValues FromRemote();

    eCar Car_type() const { return car_type; }
    int Levels_to_complete() const { return levels_to_complete; }
    int Silver_coins() const { return silver_coins; }
    int Gold_coins() const { return gold_coins; }
    bool Enabled() const { return enabled; }
};
