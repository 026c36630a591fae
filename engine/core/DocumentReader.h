#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

/// State shared by the fields of one document while it is read: where the reader is (for error
/// messages naming file, object, component and field) and the object references waiting for the
/// whole document to exist.
class DocumentReader {
public:
    using Assign = std::function<bool(GameObject* target, std::string& error)>;

    explicit DocumentReader(std::string file) : _file(std::move(file)) {}

    const std::string& file() const { return _file; }
    /// The object (path in the document) and component being read.
    void SetObject(std::string path) { _object = std::move(path); }
    void SetComponent(std::string type) { _component = std::move(type); }
    const std::string& objectPath() const { return _object; }
    /// "file: object 'path', component 'Type', field 'name'" for an error message.
    std::string Where(std::string_view field = {}) const;

    /// Records a reference to be resolved once every object exists; `assign` gets the target (or
    /// null for an explicit null reference).
    void DeferReference(std::string reference, Assign assign);

    struct Pending {
        std::string reference;
        std::string where;
        Assign assign;
    };
    std::vector<Pending>& pending() { return _pending; }

    /// Whether references to live objects ({"external": ...}) are taken: only for in-memory copies,
    /// never for documents read from files.
    bool allowExternal() const { return _allowExternal; }
    void SetAllowExternal(bool allow) { _allowExternal = allow; }

    /// Whether the reader builds objects (false while a document is only being checked).
    bool building() const { return _building; }
    void SetBuilding(bool building) { _building = building; }

private:
    std::string _file;
    std::string _object;
    std::string _component;
    std::vector<Pending> _pending;
    bool _building = true;
    bool _allowExternal = false;
};

}  // namespace engine
