#pragma once

/// Registers the components of the car-selection menu (bases before the classes that inherit
/// their fields), so scene documents and templates can name them.
class GarageMenuComponents {
public:
    static void Register();
};
