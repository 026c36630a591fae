#pragma once
#include <future>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Template;

/// A scene loading in the background. The document is read on a worker thread; checking it and
/// building the scene happen on the main thread, at the end of a frame, once activation is allowed.
class AsyncOperation {
public:
    /// 0 when started, 0.5 once the file is read, 0.9 once it is checked and waiting for activation,
    /// 1 when the scene is built (or the load has failed).
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    /// While false, a loaded scene waits at 0.9 (a loading screen shows, or an advert finishes).
    bool allowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    /// Why the load failed; empty while it goes well.
    const std::string& error() const { return _error; }
    const std::string& sceneName() const { return _sceneName; }

private:
    friend class SceneManager;
    std::string _sceneName;
    std::string _path;
    int _mode = 0;
    float _progress = 0.0f;
    bool _done = false;
    bool _allowActivation = true;
    std::string _error;
    std::future<std::shared_ptr<const nlohmann::json>> _reading;
    std::string _readError;  // written by the worker, read after the future is ready
    std::shared_ptr<const Template> _document;
};

}  // namespace engine
