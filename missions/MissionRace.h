#pragma once
#include "missions/MissionRaceBase.h"

/// A circuit race of several laps against opponents. Every car's passes are counted at its own next
/// checkpoint; the player's crossing of the finish on the last lap earns gold with no opponent home,
/// silver with one and bronze with two. The third opponent home, or a wreck, loses the race.
class MissionRace : public MissionRaceBase {
public:
    static void Reflect(engine::TypeBuilder<MissionRace>& type);

    const std::vector<engine::Ref<engine::Transform>>& IaPositionList() const override { return _noPlaces; }
    void Reset() override;
    engine::Vector3 GetObjetivePosition() override;
    /// Before the start the spawn point, then the finish line (the last checkpoint).
    engine::Transform* GetObjetiveTransform() override;
    void carPassCheckpoint(engine::GameObject* checkpoint, CarController* car) override;
    /// The player's next checkpoint; -1 before the cars are registered.
    int Index() const { return _index; }

protected:
    void Update() override;
    void OnCarAdded(CarRaceInfo& entry) override;

private:
    int _index = -1;
    std::vector<engine::Ref<engine::Transform>> _noPlaces;  // a race continues the players' grid
};
