#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace coretest {

/// A component that writes "<label>:<callback>" into a shared journal for each callback it gets,
/// and can run a hook from inside a chosen callback.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>* journal, std::string label) : _journal(journal), _label(std::move(label)) {}

    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onDestroy;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    void Note(const char* what, const std::function<void(Recorder&)>& hook = {}) {
        _journal->push_back(_label + ":" + what);
        if (hook) hook(*this);
    }
    std::vector<std::string>* _journal;
    std::string _label;
};

}  // namespace coretest
