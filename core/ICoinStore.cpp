/*
 * Keeps a non-owning pointer to the registered store; the latest registration wins.
 */
#include "core/ICoinStore.h"

namespace {
ICoinStore* g_current = nullptr;
}

ICoinStore* ICoinStore::Current() { return g_current; }

void ICoinStore::SetCurrent(ICoinStore* store) { g_current = store; }
