#pragma once

// Traffic density of a mission: the city's own type (the integers are template data, so they
// never change). One definition, so the mission catalogue and the traffic can meet in one file.
#include "city/eDifficult.h"
