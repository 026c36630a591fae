#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "vehicle/CarControls.h"

/// The scene's registry of car input records, by car id. It does nothing by itself: producers and
/// cars meet here. Records are shared, so a car that fetched its record keeps it after the
/// registry is cleared (it is then simply no longer found).
class ControlsManager : public engine::Component {
public:
    /// The cached registry; when none is cached (or it went with its scene), the first one found
    /// in the loaded scenes, then cached; null when the scene has none.
    static ControlsManager* Instance();

    /// Appends a new record with every input at rest. Ids are not checked for repeats.
    std::shared_ptr<CarControls> CreateControl(std::string_view id);
    /// The first record created with exactly `id` (case-sensitive); null when none is.
    std::shared_ptr<CarControls> GetControls(std::string_view id) const;
    /// Forgets every record; holders keep theirs.
    void ClearControls() { _controls.clear(); }
    int Count() const { return static_cast<int>(_controls.size()); }

protected:
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<CarControls>> _controls;
};

/// An empty marker component some scenes carry beside their controls.
class cControls : public engine::Component {};
