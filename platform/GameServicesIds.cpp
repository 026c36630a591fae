/*
 * Supplies the game-services settings from macros; the #ifndef guards let a value from the build
 * win over the default here.
 */
#include "platform/GameServicesIds.h"

#ifndef CITYDRIVE_LEADERBOARD_ID
#define CITYDRIVE_LEADERBOARD_ID "leaderboard_best_score"
#endif
#ifndef CITYDRIVE_CONNECTION_CHECK_URL
#define CITYDRIVE_CONNECTION_CHECK_URL ""
#endif

std::string GameServicesIds::Leaderboard() { return CITYDRIVE_LEADERBOARD_ID; }
std::string GameServicesIds::ConnectionCheckAddress() { return CITYDRIVE_CONNECTION_CHECK_URL; }
