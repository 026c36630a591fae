#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

/// The pedestrians' bodies kept for reuse. A body is a few dozen objects and components; built as
/// a slot switches on, the dozen slots that switch on together at the start of a run cost one long
/// frame. The pool builds a few bodies of every template when the pedestrian city wakes (the
/// scene's load), hands one to a slot that switches on and takes it back, switched off, when the
/// slot switches off. A body that was knocked down is not kept (its limbs lie where they fell):
/// it is destroyed as before. A template whose kept bodies are all out is instantiated anew.
class PeoplePool {
public:
    /// Builds `perTemplate` bodies of each template under `holder`, switched off.
    void Fill(engine::Transform& holder, const std::vector<engine::TemplateRef>& bodies, int perTemplate);
    /// A body of `ref` as built, made a child of `slot` at the template's own local pose and
    /// switched on; null when `ref` names no template.
    engine::GameObject* Take(const engine::TemplateRef& ref, engine::Transform& slot);
    /// Takes back a body that `Take` gave for `ref`: switched off and kept while it stands as built,
    /// destroyed otherwise (knocked down, or the pool's holder is gone).
    void Give(const engine::TemplateRef& ref, engine::GameObject& body);
    /// Bodies waiting to be taken, all templates together.
    std::size_t waiting() const;

private:
    // One template's bodies and the pose and animation state a body has as built.
    struct Kind {
        std::string path;
        std::shared_ptr<const engine::Template> body;
        std::vector<engine::Ref<engine::GameObject>> free;
        bool described = false;
        engine::Vector3 position{0.0f}, scale{1.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        std::string animatorState;
    };
    Kind* Find(const std::string& path);
    Kind* FindOrLoad(const std::string& path);
    static engine::GameObject* Build(Kind& kind, engine::Transform& parent);
    bool HolderLive() const;

    std::vector<Kind> _kinds;
    engine::Ref<engine::Transform> _holder;
};
