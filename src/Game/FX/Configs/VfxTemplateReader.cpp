/*
 * Parses an authored effect template, checks it and turns it into a registered prefab. Load
 * validates the path, has Read fill a VfxTemplateData through ReadSystem, and passes the result to
 * VfxTemplateBuilder. The struct defaults double as fallbacks for absent keys, so a template needs
 * to state just what differs. Once the systems are read, Read compares their end times, because
 * the first system's lifetime decides when an instance goes back to its pool.
 */
#include "Game/FX/Configs/VfxTemplateReader.h"

#include "Game/FX/View/VfxTemplateBuilder.h"
#include "Infrastructure/Configs/ConfigError.h"
#include "platform/engine/Resources.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

namespace Game::FX::Configs {

using Infrastructure::Configs::ConfigNode;

namespace {

// Gives -1 for a character that is no hex digit, which ReadColor tests before combining two
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
engine::Color ReadColor(const ConfigNode& node) {
    const std::string text = node.String();
    // Both accepted lengths leave an even number of digits after the '#', so reading text[i + 1]
    // in the loop stays inside the string.
    if (text.size() != 7 && text.size() != 9) node.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    if (text[0] != '#') node.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Alpha keeps its 1 when the text has six digits.
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) node.Fail("expected hex digits in the colour");
        // Two digits make one channel: in "#FF8000" the pair "80" gives 8 * 16 + 0 = 128, and 128
        // / 255 is about 0.502 for green.
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// A number (min = max) or [min, max].
std::pair<float, float> ReadRange(const ConfigNode& node, const char* key, std::pair<float, float> fallback) {
    // The fallback is returned as it is; the checks below apply to authored values.
    if (!node.Has(key)) return fallback;
    const ConfigNode value = node[key];
    std::pair<float, float> range;
    if (value.Json().is_array()) {
        const auto items = value.Items();
        if (items.size() != 2) value.Fail("expected a number or [min, max]");
        range = {items[0].Float(), items[1].Float()};
    } else {
        range = {value.Float(), value.Float()};
    }
    if (range.first > range.second) value.Fail("min is above max");
    // With min <= max already established, testing min alone covers both ends. [0.5, 0.2] fails on
    // the order, [-1, 2] here.
    if (range.first < 0.f) value.Fail("must not be negative");
    return range;
}

float NonNegative(const ConfigNode& node, const char* key, float fallback) {
    const float value = node.Float(key, fallback);
    // The fallbacks passed in are not negative, so a negative value came from the file and
    // node[key] exists to carry the error.
    if (value < 0.f) node[key].Fail("must not be negative");
    return value;
}

VfxSystemData ReadSystem(const ConfigNode& node) {
    node.RejectUnknown({"name", "sprite", "offset", "duration", "lifetime", "speed", "size", "colors", "endColor",
                        "endAlpha", "endSize", "gravity", "drag", "rate", "burst", "burstTime", "angle", "radius",
                        "maxParticles"});
    VfxSystemData s;
    s.name = node.String("name", s.name);
    s.sprite = node.String("sprite", s.sprite);
    // The name is tested as part of a resource path, so one that does not form a valid path is
    // refused while reading.
    if (!engine::Resources::IsValidPath("sprites/" + s.sprite)) node["sprite"].Fail("not a sprite name");
    if (node.Has("offset")) {
        const auto items = node["offset"].Items();
        if (items.size() != 3) node["offset"].Fail("must be three numbers");
        s.offset = {items[0].Float(), items[1].Float(), items[2].Float()};
    }
    std::tie(s.lifetimeMin, s.lifetimeMax) = ReadRange(node, "lifetime", {s.lifetimeMin, s.lifetimeMax});
    std::tie(s.speedMin, s.speedMax) = ReadRange(node, "speed", {s.speedMin, s.speedMax});
    std::tie(s.sizeMin, s.sizeMax) = ReadRange(node, "size", {s.sizeMin, s.sizeMax});
    if (node.Has("colors")) {
        // Drops the default white, which would otherwise join the authored colours as one more
        // choice.
        s.colors.clear();
        for (const ConfigNode& color : node["colors"].Items()) s.colors.push_back(ReadColor(color));
        if (s.colors.empty()) node["colors"].Fail("needs at least one colour");
    }
    if (node.Has("endColor")) s.endColor = ReadColor(node["endColor"]);
    s.endAlpha = node.Float("endAlpha", s.endAlpha);
    if (s.endAlpha < 0.f || s.endAlpha > 1.f) node["endAlpha"].Fail("must be from 0 to 1");
    s.endSize = NonNegative(node, "endSize", s.endSize);
    s.gravity = node.Float("gravity", s.gravity);
    s.drag = NonNegative(node, "drag", s.drag);
    s.rate = NonNegative(node, "rate", s.rate);
    s.burst = node.Int("burst", s.burst);
    if (s.burst < 0) node["burst"].Fail("must not be negative");
    s.burstTime = NonNegative(node, "burstTime", s.burstTime);
    // A system stops emitting after its duration: by default it lasts up to its burst.
    s.duration = NonNegative(node, "duration", std::max(s.duration, s.burstTime));
    // An explicit duration can still be too short: burstTime 0.4 with duration 0.2 fails, while
    // burstTime 0.4 alone gets a duration of 0.4 and passes.
    if (s.burst > 0 && s.burstTime > s.duration) node["burstTime"].Fail("comes after the duration: it never fires");
    s.angle = node.Float("angle", s.angle);
    if (s.angle < 0.f || s.angle > 180.f) node["angle"].Fail("must be from 0 to 180 degrees");
    s.radius = NonNegative(node, "radius", s.radius);
    s.maxParticles = node.Int("maxParticles", s.maxParticles);
    if (s.maxParticles < 1) node["maxParticles"].Fail("must be at least 1");
    if (s.rate == 0.f && s.burst == 0) node.Fail("emits nothing: give it a rate or a burst");
    return s;
}

// When the last particle of a system is gone, counted from the play.
float EndOf(const VfxSystemData& s) {
    // A burst at 0.1 with a longest lifetime of 0.5 ends at 0.6. Adding a rate and a duration of
    // 0.3 moves the last emission to 0.3 and the end to 0.8.
    float lastEmission = s.burst > 0 ? s.burstTime : 0.f;
    if (s.rate > 0.f) lastEmission = std::max(lastEmission, s.duration);
    return lastEmission + s.lifetimeMax;
}

}  // namespace

VfxTemplateData VfxTemplateReader::Read(const ConfigNode& node) {
    node.RejectUnknown({"prewarmCount", "sortingOrder", "changeableColor", "systems"});
    VfxTemplateData data;
    data.prewarmCount = node.Int("prewarmCount", data.prewarmCount);
    if (data.prewarmCount < 0) node["prewarmCount"].Fail("must not be negative");
    data.sortingOrder = node.Int("sortingOrder", data.sortingOrder);
    data.changeableColor = node.Bool("changeableColor", data.changeableColor);
    const auto systems = node["systems"].Items();
    if (systems.empty()) node["systems"].Fail("needs at least one particle system");
    for (const ConfigNode& system : systems) data.systems.push_back(ReadSystem(system));
    // The loop starts at index 0, so the first system is held to its own lifetime as well: with
    // lifetime 0.8, a burst at 0 ends at 0.8 and passes, but a rate over a duration of 0.1 ends at
    // 0.9 and fails. The small tolerance absorbs float rounding in the sum.
    const float returnAfter = data.systems.front().lifetimeMax;
    for (std::size_t i = 0; i < systems.size(); ++i)
        if (EndOf(data.systems[i]) > returnAfter + 1e-4f)
            systems[i].Fail("outlives the first system's longest lifetime, after which the instance is put away");
    return data;
}

std::shared_ptr<engine::Prefab> VfxTemplateReader::Load(const std::string& resourcePath) {
    // Tested before FilePath and the file access, so a refused path is never opened.
    if (!engine::Resources::IsValidPath(resourcePath))
        throw Infrastructure::Configs::ConfigError(resourcePath, "", "not a resource path inside the assets folder");
    auto prefab = View::VfxTemplateBuilder::MakePrefab(
        resourcePath, Read(ConfigNode::Load(engine::Resources::FilePath(resourcePath + ".json"))));
    // Reached after Read has succeeded, so a malformed template is not registered. The lambda
    // holds the shared pointer, which keeps the prefab alive for as long as the registration does.
    engine::Resources::RegisterPrefab(resourcePath, [prefab](engine::GameObject& root) { prefab->Build(root); });
    return prefab;
}

}  // namespace Game::FX::Configs
