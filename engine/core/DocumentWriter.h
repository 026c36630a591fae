#pragma once
#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Object;

/// Writes references while a hierarchy is turned back into a document: a target inside the
/// hierarchy becomes {"ref": "<path from the root>"} ("." for the root itself; "Name[2]" picks the
/// third of several children with the same name). A target outside it is written as null.
class DocumentWriter {
public:
    explicit DocumentWriter(const GameObject& root) : _root(root) {}
    /// Writes targets outside the hierarchy as live handles ({"external": [slot, generation]}) instead
    /// of null. Only for copies made in memory: such a document means nothing outside this process.
    void SetKeepOutside(bool keep) { _keepOutside = keep; }

    nlohmann::json ReferenceTo(const Object* target);
    /// The path that `ReferenceTo` writes for `object`, or empty when it is outside the hierarchy.
    std::string PathOf(const GameObject& object) const;
    /// Targets that were outside the hierarchy (written as null).
    int outsideReferences() const { return _outside; }

private:
    const GameObject& _root;
    int _outside = 0;
    bool _keepOutside = false;
};

}  // namespace engine
