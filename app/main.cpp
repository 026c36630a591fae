#include <cstdio>

#include "engine/core/Log.h"

int main(int, char**) {
    engine::Log::Debug("citydrive starting");
    return 0;
}
