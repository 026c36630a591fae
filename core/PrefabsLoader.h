#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"

namespace engine {
template <class T> class TypeBuilder;
}

/// A list of templates a scene keeps referenced; it has no behaviour of its own.
class PrefabsLoader : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PrefabsLoader>& type);

    std::vector<engine::TemplateRef> List;
};
