/*
 * Adds the field-less component to the type registry and nothing more.
 */
#include "ui/Tutorial.h"

#include "engine/core/TypeRegistry.h"

CITYDRIVE_REGISTER_COMPONENT(Tutorial)
