/*
 * Stores the screens' run controller as one unowned global pointer, null until set.
 */
#include "missions/IMissionScreensGame.h"

namespace {
IMissionScreensGame* g_game = nullptr;
}

IMissionScreensGame* IMissionScreensGame::Instance() { return g_game; }

void IMissionScreensGame::SetInstance(IMissionScreensGame* game) { g_game = game; }
