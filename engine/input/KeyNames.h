#pragma once
#include <string>
#include <string_view>

#include "engine/input/Key.h"

namespace engine {

/// The written names of the keys, as scripts and settings spell them: the enumerator's own name
/// ("A", "Alpha1", "LeftArrow", "Space", "LeftShift", "Escape"), matched without regard to case.
class KeyNames {
public:
    /// The key called `name`, or Key::None when no key is called that.
    static Key FromName(std::string_view name);
    /// The name of `key` ("None" for Key::None and out-of-range values).
    static std::string_view Name(Key key);
};

}  // namespace engine
