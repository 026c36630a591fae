#pragma once
#include <string>
#include <vector>

/// The one place where the program connects the game's parts that call up into higher layers: the
/// settings facade, the analytics reports, the services start-up, the trusted clock, the loading
/// screen and the consent flow each own a small set of links, and the real collaborator (the run
/// controller, the start-up chain, the ads facade, the referral system) is installed here.
///
/// Every link reaches its collaborator when called, through that collaborator's own registered
/// instance, so it answers from whatever is alive at that moment and never holds on to a scene.
class GameLinks {
public:
    /// Installs every link (idempotent).
    static void Install();
    /// The names of the links that are still empty ("Configuration.applyGearbox", ...); the program
    /// refuses to start with any.
    static std::vector<std::string> Missing();
};
