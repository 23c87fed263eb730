#include "Extensions/ColorExtension.h"

#include "Utils/InvariantNumber.h"

#include <cstdint>
#include <cstdio>

namespace Extensions {

namespace {

// At least two upper-case digits; a negative channel reads as its 32-bit two's complement.
std::string Channel(float component) {
    const int32_t value = Utils::InvariantNumber::RoundHalfEvenToInt(component * 255.f);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned>(static_cast<uint32_t>(value)));
    return buffer;
}

std::string Digits(const engine::Color& color) { return Channel(color.r) + Channel(color.g) + Channel(color.b); }

}  // namespace

std::string ColorExtension::ToHex(const engine::Color& color) { return "#" + Digits(color); }

std::string ColorExtension::ToHexRichText(const engine::Color& color) { return "<color=#" + Digits(color) + ">"; }

}  // namespace Extensions
