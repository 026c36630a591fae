#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

class Template;
struct TypeInfo;

/// One component of a template object, as read from the document (inert: nothing is built).
struct TemplateComponent {
    std::string type;
    const TypeInfo* info = nullptr;
    nlohmann::json fields = nlohmann::json::object();
};

/// One object of a template or scene document, checked and inert: inspect it without building it.
struct TemplateNode {
    std::string id;  ///< optional; references may name it
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    /// Set when the object is an instance of another template; the keys written beside it
    /// (name, transform, tag, layer, active) override that template's root.
    std::shared_ptr<const Template> nested;
    std::vector<std::string> overrides;

    /// The component of that type name, or null.
    const TemplateComponent* FindComponent(std::string_view type) const;
    /// A direct child by name, or null.
    const TemplateNode* FindChild(std::string_view childName) const;
};

}  // namespace engine
