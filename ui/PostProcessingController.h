#pragma once
#include "engine/core/Component.h"

/// Marks where a scene's post-processing set-up goes; the game draws without post-processing.
class PostProcessingController : public engine::Component {};
