#pragma once
#include <string>

#include "core/CarTypes.h"

/// One player of a match: the car model it drives with its paint, wheel, spoiler and exhaust keys,
/// whether it is this device's own player, and the network id of the device it belongs to.
/// The id becomes the id of the player's car and of its input record.
class Player {
public:
    Player() = default;
    Player(std::string pId, eCar pCar, int pPaintIndex, int pWheelIndex, int pSpoilerIndex, int pExhaustIndex,
           bool pLocal, std::string pNetworkId);

    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    eCar CarType() const { return _carType; }
    void SetCarType(eCar car) { _carType = car; }
    int PaintIndex() const { return _paintIndex; }
    void SetPaintIndex(int index) { _paintIndex = index; }
    int WheelIndex() const { return _wheelIndex; }
    void SetWheelIndex(int index) { _wheelIndex = index; }
    int SpoilerIndex() const { return _spoilerIndex; }
    void SetSpoilerIndex(int index) { _spoilerIndex = index; }
    int ExhaustIndex() const { return _exhaustIndex; }
    void SetExhaustIndex(int index) { _exhaustIndex = index; }
    bool Local() const { return _local; }
    void SetLocal(bool local) { _local = local; }
    const std::string& NetworkId() const { return _networkId; }
    void SetNetworkId(std::string id) { _networkId = std::move(id); }

private:
    std::string _id = "0";  // "0" until the match numbers the player
    eCar _carType = eCar::carGolf;
    int _paintIndex = 0;
    int _wheelIndex = 0;
    int _spoilerIndex = 0;
    int _exhaustIndex = 0;
    bool _local = false;
    std::string _networkId;  // empty until the device connects
};
