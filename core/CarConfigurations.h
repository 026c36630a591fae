#pragma once
#include <functional>
#include <string>

#include "core/CarTypes.h"

/// The selected car and camera view, and per car the fitted paint, spoiler, exhaust and wheel.
///
/// Everything lives in the stored settings and is written at once; nothing is cached. Reached as
/// `Configuration::Instance().Car`.
class CarConfigurations {
public:
    /// Answers whether a car has a template. By default the template registry answers; tests and
    /// tools without one install their own.
    using TemplateLookup = std::function<bool(eCar)>;
    static void SetTemplateLookup(TemplateLookup lookup);
    /// True when the car has a template (false while there is no registry).
    static bool HasTemplate(eCar car);

    /// The selected car; the starter car when the stored one is not a car slot or has no template
    /// (any car slot is trusted while there is no registry).
    eCar getCar() const;
    void setCar(eCar pType);
    int getCamera() const;
    void setCamera(int pIndex);

    int getPaint(eCar pCar) const;
    void setPaint(eCar pCar, int pIndex);
    int getSpoiler(eCar pCar) const;
    void setSpoiler(eCar pCar, int pIndex);
    int getExhaust(eCar pCar) const;
    void setExhaust(eCar pCar, int pIndex);
    int getWheel(eCar pCar) const;
    void setWheel(eCar pCar, int pIndex);
    /// The legacy upgrade mask ("CU" + member name).
    int getUpgrades(eCar pCar) const;
    void setUpgrades(eCar pCar, int pIndexs);
    /// The fitted key of a kind; 0 for `none` and unknown kinds.
    int getAccesory(eCar pCar, eAccesory pAccesory) const;

    /// Stored-setting keys: "CP12", and "CUcarGolf" for the mask.
    static std::string PaintKey(eCar car);
    static std::string SpoilerKey(eCar car);
    static std::string ExhaustKey(eCar car);
    static std::string WheelKey(eCar car);
    static std::string UpgradesKey(eCar car);
};
