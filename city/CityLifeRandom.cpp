/*
 * Hands out one shared generator, built from the fixed seed on first use.
 */
#include "city/CityLifeRandom.h"

engine::Random& CityLifeRandom::Source() {
    static engine::Random source(kSeed);
    return source;
}
