/*
 * Builds a player from its complete set of values; both strings are taken by value and moved into
 * the members, which spares a second copy.
 */
#include "multiplayer/Player.h"

#include <utility>

Player::Player(std::string pId, eCar pCar, int pPaintIndex, int pWheelIndex, int pSpoilerIndex, int pExhaustIndex,
               bool pLocal, std::string pNetworkId)
    : _id(std::move(pId)),
      _carType(pCar),
      _paintIndex(pPaintIndex),
      _wheelIndex(pWheelIndex),
      _spoilerIndex(pSpoilerIndex),
      _exhaustIndex(pExhaustIndex),
      _local(pLocal),
      _networkId(std::move(pNetworkId)) {}
