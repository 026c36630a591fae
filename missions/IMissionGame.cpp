/*
 * Keeps one non-owning global pointer; the last SetInstance call wins.
 */
#include "missions/IMissionGame.h"

namespace {
IMissionGame* g_game = nullptr;
}

IMissionGame* IMissionGame::Instance() { return g_game; }

void IMissionGame::SetInstance(IMissionGame* game) { g_game = game; }
