#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A set of root game objects loaded together. Scenes are made and owned by the `SceneManager`;
/// a scene owns its root objects, which own their children.
class Scene {
public:
    explicit Scene(std::string name, std::string path = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    /// The document it was loaded from ("assets/scenes/<name>.json"), empty for a made scene.
    const std::string& path() const { return _path; }
    bool isLoaded() const { return _loaded; }
    /// Number of root objects.
    int rootCount() const { return static_cast<int>(_roots.size()); }
    /// The root objects in order.
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class World;
    friend class SceneManager;

    std::string _name;
    std::string _path;
    bool _loaded = true;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
