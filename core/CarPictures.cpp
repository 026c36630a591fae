/*
 * Builds a car's picture path from its enumeration name, and condenses the bytes the picture was
 * drawn from into a fixed-length hex text that can be compared later.
 */
#include "core/CarPictures.h"

#include <cctype>

#include <fmt/format.h>

std::string CarPictures::TemplateName(eCar car) {
    std::string name = eCarName(car);
    // A nameless slot comes back as digits, so 29 becomes "car29"; the cast keeps isdigit defined
    // for negative chars.
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.front()))) name = "car" + name;
    return name;
}

std::string CarPictures::PicturePath(eCar car) { return "cars/pictures/" + TemplateName(car) + ".png"; }

std::string CarPictures::Fingerprint(std::string_view templateBytes, std::string_view shadowBytes) {
    std::uint64_t h = 14695981039346656037ull;
    auto feed = [&h](std::string_view bytes) {
        for (unsigned char c : bytes) {
            h ^= c;
            h *= 1099511628211ull;
        }
        // A separator, so moving bytes from one input to the next changes the fingerprint.
        h ^= 0xFF;
        h *= 1099511628211ull;
    };
    feed(std::to_string(kToolVersion));
    feed(templateBytes);
    feed(shadowBytes);
    return fmt::format("{:016x}", h);
}
