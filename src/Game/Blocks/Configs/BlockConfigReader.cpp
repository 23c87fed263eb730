/*
 * Builds block configurations from config nodes, checking values as they are read. Read fills the
 * main object and hands nested nodes to a reader for each section. The readers start from a
 * default-constructed struct and mostly pass its current field values as fallbacks, so an absent
 * optional key keeps the default. Failed checks are reported through the node concerned, and
 * several helpers rely on Fail not returning.
 */
#include "Game/Blocks/Configs/BlockConfigReader.h"

#include "Game/Blocks/Configs/CoreConfig.h"
#include "Game/Vibrations/Configs/VibrationConfig.h"

#include <array>
#include <string_view>
#include <utility>

namespace Game::Blocks::Configs {

using Infrastructure::Configs::ConfigNode;

namespace {

// Names accepted for easing keys, matched exactly and with case. The size is written out, so a new
// entry means raising it; a size larger than the list would leave entries with an empty name,
// which an empty string would match.
constexpr std::array<std::pair<std::string_view, tween::Ease>, 32> kEases{{
    {"Linear", tween::Ease::Linear},
    {"InSine", tween::Ease::InSine},
    {"OutSine", tween::Ease::OutSine},
    {"InOutSine", tween::Ease::InOutSine},
    {"InQuad", tween::Ease::InQuad},
    {"OutQuad", tween::Ease::OutQuad},
    {"InOutQuad", tween::Ease::InOutQuad},
    {"InCubic", tween::Ease::InCubic},
    {"OutCubic", tween::Ease::OutCubic},
    {"InOutCubic", tween::Ease::InOutCubic},
    {"InQuart", tween::Ease::InQuart},
    {"OutQuart", tween::Ease::OutQuart},
    {"InOutQuart", tween::Ease::InOutQuart},
    {"InQuint", tween::Ease::InQuint},
    {"OutQuint", tween::Ease::OutQuint},
    {"InOutQuint", tween::Ease::InOutQuint},
    {"InExpo", tween::Ease::InExpo},
    {"OutExpo", tween::Ease::OutExpo},
    {"InOutExpo", tween::Ease::InOutExpo},
    {"InCirc", tween::Ease::InCirc},
    {"OutCirc", tween::Ease::OutCirc},
    {"InOutCirc", tween::Ease::InOutCirc},
    {"InElastic", tween::Ease::InElastic},
    {"OutElastic", tween::Ease::OutElastic},
    {"InOutElastic", tween::Ease::InOutElastic},
    {"InBack", tween::Ease::InBack},
    {"OutBack", tween::Ease::OutBack},
    {"InOutBack", tween::Ease::InOutBack},
    {"InBounce", tween::Ease::InBounce},
    {"OutBounce", tween::Ease::OutBounce},
    {"InOutBounce", tween::Ease::InOutBounce},
    {"Custom", tween::Ease::Custom},
}};

// The stage's "animationMode" must be one of these two names; the enum's numbers are not accepted
// as text.
constexpr std::array<std::pair<std::string_view, AnimationMode>, 2> kAnimationModes{{
    {"Simultaneous", AnimationMode::Simultaneous},
    {"Sequential", AnimationMode::Sequential},
}};

// Searches the table from the front and returns the first match. The table's type fixes E, so the
// same code serves easings and animation modes. No return follows Fail, which therefore must not
// come back.
template <class E, std::size_t N>
E ReadEnum(const ConfigNode& node, const std::array<std::pair<std::string_view, E>, N>& names) {
    const std::string text = node.String();
    for (const auto& [name, value] : names)
        if (name == text) return value;
    node.Fail("unknown value \"" + text + "\"");
}

// Variant for an optional key. The fallback covers only a missing key: a key that is present with
// an unknown name still fails, so a misspelling is not silently replaced by the default.
template <class E, std::size_t N>
E ReadEnum(const ConfigNode& node, std::string_view key, E fallback,
           const std::array<std::pair<std::string_view, E>, N>& names) {
    return node.Has(key) ? ReadEnum(node[key], names) : fallback;
}

// Effect names are resolved by VfxIdFromName instead of a local table. As with the enums, only an
// absent key gives the fallback, and an unknown name is reported on the value's own node.
FX::VfxId ReadVfx(const ConfigNode& node, std::string_view key, FX::VfxId fallback) {
    if (!node.Has(key)) return fallback;
    const ConfigNode value = node[key];
    if (auto id = FX::VfxIdFromName(value.String())) return *id;
    value.Fail("unknown effect \"" + value.String() + "\"");
}

// A colour needs all four components, alpha included; [1, 0, 0] is refused. The count is checked
// before the items are indexed. Components are not limited to the range 0 to 1 here.
engine::Color ReadColor(const ConfigNode& node) {
    const auto items = node.Items();
    if (items.size() != 4) node.Fail("expected a colour [r, g, b, a]");
    return {items[0].Float(), items[1].Float(), items[2].Float(), items[3].Float()};
}

engine::Color ReadColor(const ConfigNode& node, std::string_view key, engine::Color fallback) {
    return node.Has(key) ? ReadColor(node[key]) : fallback;
}

// Zero passes. The fallback goes through the same test as a given value, so callers must supply
// one that is not negative, or a missing key would be reported as an error.
float NonNegative(const ConfigNode& node, std::string_view key, float fallback) {
    const float v = node.Float(key, fallback);
    if (v < 0.f) node[key].Fail("must not be negative");
    return v;
}

// Each key is a list of its own. [0.5, 1] sets time 0.5 and value 1, while [0.5, 1, 0, 2] adds an
// incoming tangent of 0 and an outgoing one of 2. The keys are handed to the curve in the order
// listed, without sorting here.
tween::AnimationCurve ReadCurve(const ConfigNode& node) {
    std::vector<tween::Keyframe> keys;
    for (const auto& key : node.Items()) {
        const auto v = key.Items();
        // Three items are refused, since a single tangent would not say which side it belongs to.
        // This check also guards the indexing below.
        if (v.size() != 2 && v.size() != 4) key.Fail("expected a key [time, value] or [time, value, in, out]");
        tween::Keyframe k;
        k.time = v[0].Float();
        k.value = v[1].Float();
        // A two-item key leaves both tangents at the values a new Keyframe has.
        if (v.size() == 4) {
            k.inTangent = v[2].Float();
            k.outTangent = v[3].Float();
        }
        keys.push_back(k);
    }
    return tween::AnimationCurve(std::move(keys));
}

ExplosionEffectData ReadExplosion(const ConfigNode& node) {
    // This list has to match the keys read below; a new setting must be added in both places. The
    // same holds for the other RejectUnknown calls.
    node.RejectUnknown(
        {"mainTexture", "explosionMaskTexture", "maxVelocity", "minVelocity", "sprites", "dimensionX", "dimensionY"});
    ExplosionEffectData d;
    d.mainTexture = node.String("mainTexture", "");
    d.explosionMaskTexture = node.String("explosionMaskTexture", "");
    d.maxVelocity = node.Float("maxVelocity", d.maxVelocity);
    d.minVelocity = node.Float("minVelocity", d.minVelocity);
    // The sprite names keep their listed order. Without the key nothing is appended.
    if (node.Has("sprites"))
        for (const auto& s : node["sprites"].Items()) d.sprites.push_back(s.String());
    d.dimensionX = node.Int("dimensionX", d.dimensionX);
    d.dimensionY = node.Int("dimensionY", d.dimensionY);
    return d;
}

// Reads one entry of the "stages" list. Only "healthTarget" has no fallback; the animation
// settings may be left out.
CoreStage ReadStage(const ConfigNode& node) {
    node.RejectUnknown(
        {"healthTarget", "animationMode", "scaleFactor", "scaleDuration", "shakeStrength", "shakeDuration"});
    CoreStage s;
    // Fetched without a Has test or a default, because a stage needs its own health range. The
    // node is kept so that both checks below can report on it.
    const ConfigNode target = node["healthTarget"];
    const auto xy = target.Items();
    if (xy.size() != 2) target.Fail("expected [x, y]");
    s.healthTarget = {xy[0].Float(), xy[1].Float()};
    // Health is given as fractions. Together the three tests also keep x at or below 1 and y at or
    // above 0: [0.3, 0.6] and [0.5, 0.5] pass, while [0.6, 0.3] and [0.5, 1.2] fail.
    if (s.healthTarget.x < 0.f || s.healthTarget.y > 1.f || s.healthTarget.x > s.healthTarget.y)
        target.Fail("expected 0 <= x <= y <= 1");
    s.animationMode = ReadEnum(node, "animationMode", s.animationMode, kAnimationModes);
    s.scaleFactor = NonNegative(node, "scaleFactor", s.scaleFactor);
    s.scaleDuration = NonNegative(node, "scaleDuration", s.scaleDuration);
    s.shakeStrength = NonNegative(node, "shakeStrength", s.shakeStrength);
    s.shakeDuration = NonNegative(node, "shakeDuration", s.shakeDuration);
    return s;
}

// All keys are optional, so an empty section yields the defaults of a new CoreDestructionConfig.
// Numbers may be zero but not negative, and the four easings use the names in kEases.
CoreDestructionConfig ReadDestruction(const ConfigNode& node) {
    node.RejectUnknown({"targetScale",         "scaleDuration",       "scaleEase",     "shakeStrength",
                        "shakeDuration",       "delayBeforeFlash",    "maxRadius",     "radiusEase",
                        "fadeInDuration",      "fadeInEase",          "fadeOutTarget", "fadeOutDuration",
                        "fadeOutEndDuration",  "fadeOutEase",         "maxAlpha",      "delayBeforeFadeOutTime",
                        "normalShakeStrength", "normalShakeDuration", "vibrato",       "randomness"});
    CoreDestructionConfig d;
    d.targetScale = NonNegative(node, "targetScale", d.targetScale);
    d.scaleDuration = NonNegative(node, "scaleDuration", d.scaleDuration);
    d.scaleEase = ReadEnum(node, "scaleEase", d.scaleEase, kEases);
    d.shakeStrength = NonNegative(node, "shakeStrength", d.shakeStrength);
    d.shakeDuration = NonNegative(node, "shakeDuration", d.shakeDuration);
    d.delayBeforeFlash = NonNegative(node, "delayBeforeFlash", d.delayBeforeFlash);
    d.maxRadius = NonNegative(node, "maxRadius", d.maxRadius);
    d.radiusEase = ReadEnum(node, "radiusEase", d.radiusEase, kEases);
    d.fadeInDuration = NonNegative(node, "fadeInDuration", d.fadeInDuration);
    d.fadeInEase = ReadEnum(node, "fadeInEase", d.fadeInEase, kEases);
    d.fadeOutTarget = NonNegative(node, "fadeOutTarget", d.fadeOutTarget);
    d.fadeOutDuration = NonNegative(node, "fadeOutDuration", d.fadeOutDuration);
    d.fadeOutEndDuration = NonNegative(node, "fadeOutEndDuration", d.fadeOutEndDuration);
    d.fadeOutEase = ReadEnum(node, "fadeOutEase", d.fadeOutEase, kEases);
    d.maxAlpha = NonNegative(node, "maxAlpha", d.maxAlpha);
    d.delayBeforeFadeOutTime = NonNegative(node, "delayBeforeFadeOutTime", d.delayBeforeFadeOutTime);
    d.normalShakeStrength = NonNegative(node, "normalShakeStrength", d.normalShakeStrength);
    d.normalShakeDuration = NonNegative(node, "normalShakeDuration", d.normalShakeDuration);
    // Read as an integer, so the float helper NonNegative does not fit and the sign is tested
    // separately.
    d.vibrato = node.Int("vibrato", d.vibrato);
    if (d.vibrato < 0) node["vibrato"].Fail("must not be negative");
    d.randomness = NonNegative(node, "randomness", d.randomness);
    return d;
}

using VibrationItemSetting = Vibrations::Configs::VibrationConfig::VibrationItemSetting;

// The fallback is taken by value and doubles as the result: given keys overwrite its fields and
// the others keep what the caller passed. A section holding only "time" therefore changes the
// duration and leaves amplitude and frequency alone.
VibrationItemSetting ReadVibrationItem(const ConfigNode& node, VibrationItemSetting fallback) {
    node.RejectUnknown({"amplitude", "frequency", "time"});
    fallback.amplitude = node.Float("amplitude", fallback.amplitude);
    fallback.frequency = node.Float("frequency", fallback.frequency);
    fallback.time = node.Float("time", fallback.time);
    if (fallback.time < 0.f) node["time"].Fail("must not be negative");
    return fallback;
}

// The continuous settings; the preset fields keep a new asset's values.
Vibrations::Configs::VibrationConfig ReadVibration(const ConfigNode& node) {
    node.RejectUnknown({"damageAndroid", "destroyAndroid"});
    Vibrations::Configs::VibrationConfig c;
    // The item's own default is passed in, so damage and destruction can start from different
    // values even though they share one reader.
    if (node.Has("damageAndroid")) c.damageAndroid = ReadVibrationItem(node["damageAndroid"], c.damageAndroid);
    if (node.Has("destroyAndroid")) c.destroyAndroid = ReadVibrationItem(node["destroyAndroid"], c.destroyAndroid);
    return c;
}

}  // namespace

// Reads the shake, bounce, flash, sparkle and mask settings of a block's hit reaction. Order
// matters only around "activeShake", whose handling may alter a setting that is read after it.
BlockDamageEffectsConfig BlockConfigReader::ReadDamageEffects(const ConfigNode& node) {
    node.RejectUnknown({"duration",
                        "strength",
                        "shakeCount",
                        "durationBounce",
                        "minBounce",
                        "maxBounce",
                        "activeShake",
                        "activeBounce",
                        "flashStartDuration",
                        "flashEndDuration",
                        "flashColor",
                        "activeFlashEffect",
                        "activeSparkleEffect",
                        "sparkleTexture",
                        "sparkleSpeed",
                        "sparkleIntensity",
                        "sparkleColor",
                        "destructionMaskTexture",
                        "leftMask",
                        "rightMask",
                        "topMask",
                        "bottomMask"});
    BlockDamageEffectsConfig c;
    c.duration = NonNegative(node, "duration", c.duration);
    c.strength = NonNegative(node, "strength", c.strength);
    c.shakeCount = node.Int("shakeCount", c.shakeCount);
    if (c.shakeCount < 0) node["shakeCount"].Fail("must not be negative");
    c.durationBounce = NonNegative(node, "durationBounce", c.durationBounce);
    c.minBounce = NonNegative(node, "minBounce", c.minBounce);
    c.maxBounce = NonNegative(node, "maxBounce", c.maxBounce);
    c.activeShake = node.Bool("activeShake", c.activeShake);
    // As the editor does when the shake flag changes, unless the bounce is given too.
    if (node.Has("activeShake")) c.ShakeActiveChange();
    // Must stay after ShakeActiveChange: the fallback is whatever value that call left, and an
    // explicit "activeBounce" overrides it. Read earlier, the given value could be overwritten.
    c.activeBounce = node.Bool("activeBounce", c.activeBounce);
    c.flashStartDuration = NonNegative(node, "flashStartDuration", c.flashStartDuration);
    c.flashEndDuration = NonNegative(node, "flashEndDuration", c.flashEndDuration);
    c.flashColor = ReadColor(node, "flashColor", c.flashColor);
    c.activeFlashEffect = node.Bool("activeFlashEffect", c.activeFlashEffect);
    c.activeSparkleEffect = node.Bool("activeSparkleEffect", c.activeSparkleEffect);
    // Texture keys fall back to an empty string, not to the struct's own value as the numbers do.
    // The mask textures below follow the same rule.
    c.sparkleTexture = node.String("sparkleTexture", "");
    // Sparkle speed and intensity are read without a sign check, so negative values are accepted.
    c.sparkleSpeed = node.Float("sparkleSpeed", c.sparkleSpeed);
    c.sparkleIntensity = node.Float("sparkleIntensity", c.sparkleIntensity);
    c.sparkleColor = ReadColor(node, "sparkleColor", c.sparkleColor);
    c.destructionMaskTexture = node.String("destructionMaskTexture", "");
    c.leftMask = node.String("leftMask", "");
    c.rightMask = node.String("rightMask", "");
    c.topMask = node.String("topMask", "");
    c.bottomMask = node.String("bottomMask", "");
    return c;
}

// Reads the glow, fluid and glare settings. The minimum and maximum times are first read one by
// one and compared only after all of them are known, because either side of a pair may come from
// the defaults.
BlockEffectConfig BlockConfigReader::ReadEffect(const ConfigNode& node) {
    node.RejectUnknown({"glowLayer",          "glowColor",         "glowIntensity",     "glowBlur",
                        "animateGlow",        "glowAppearTime",    "glowHoldTime",      "glowFadeTime",
                        "glowOffTime",        "enableFluid",       "noiseTexture",      "fluidStrength",
                        "enableGlare",        "glintWidth",        "glintHeight",       "glintColor",
                        "glintIntensity",     "glintLowLevel",     "glintHighLevel",    "minGlintTime",
                        "maxGlintTime",       "minGlintDelayTime", "maxGlintDelayTime", "minFirstStartDelay",
                        "maxFirstStartDelay", "percentageItems",   "amountCurves"});
    BlockEffectConfig c;
    c.glowLayer = node.Bool("glowLayer", c.glowLayer);
    c.glowColor = ReadColor(node, "glowColor", c.glowColor);
    c.glowIntensity = NonNegative(node, "glowIntensity", c.glowIntensity);
    c.glowBlur = NonNegative(node, "glowBlur", c.glowBlur);
    c.animateGlow = node.Bool("animateGlow", c.animateGlow);
    c.glowAppearTime = NonNegative(node, "glowAppearTime", c.glowAppearTime);
    c.glowHoldTime = NonNegative(node, "glowHoldTime", c.glowHoldTime);
    c.glowFadeTime = NonNegative(node, "glowFadeTime", c.glowFadeTime);
    c.glowOffTime = NonNegative(node, "glowOffTime", c.glowOffTime);
    c.enableFluid = node.Bool("enableFluid", c.enableFluid);
    c.noiseTexture = node.String("noiseTexture", "");
    c.fluidStrength = node.Float("fluidStrength", c.fluidStrength);
    c.enableGlare = node.Bool("enableGlare", c.enableGlare);
    c.glintWidth = NonNegative(node, "glintWidth", c.glintWidth);
    c.glintHeight = NonNegative(node, "glintHeight", c.glintHeight);
    c.glintColor = ReadColor(node, "glintColor", c.glintColor);
    c.glintIntensity = NonNegative(node, "glintIntensity", c.glintIntensity);
    // The two glint levels may be negative, unlike the sizes, intensity and times around them.
    c.glintLowLevel = node.Float("glintLowLevel", c.glintLowLevel);
    c.glintHighLevel = node.Float("glintHighLevel", c.glintHighLevel);
    c.minGlintTime = NonNegative(node, "minGlintTime", c.minGlintTime);
    c.maxGlintTime = NonNegative(node, "maxGlintTime", c.maxGlintTime);
    c.minGlintDelayTime = NonNegative(node, "minGlintDelayTime", c.minGlintDelayTime);
    c.maxGlintDelayTime = NonNegative(node, "maxGlintDelayTime", c.maxGlintDelayTime);
    c.minFirstStartDelay = NonNegative(node, "minFirstStartDelay", c.minFirstStartDelay);
    c.maxFirstStartDelay = NonNegative(node, "maxFirstStartDelay", c.maxFirstStartDelay);
    // Equal bounds are allowed and leave a single possible time. The two delay pairs below are
    // held to the same rule.
    if (c.minGlintTime > c.maxGlintTime) node["minGlintTime"].Fail("must not exceed maxGlintTime");
    if (c.minGlintDelayTime > c.maxGlintDelayTime) node["minGlintDelayTime"].Fail("must not exceed maxGlintDelayTime");
    if (c.minFirstStartDelay > c.maxFirstStartDelay)
        node["minFirstStartDelay"].Fail("must not exceed maxFirstStartDelay");
    c.percentageItems = NonNegative(node, "percentageItems", c.percentageItems);
    if (node.Has("amountCurves")) {
        // A given list replaces the default curves instead of extending them, so an empty list
        // leaves no curves at all.
        c.amountCurves.clear();
        for (const auto& curve : node["amountCurves"].Items()) c.amountCurves.push_back(ReadCurve(curve));
    }
    return c;
}

// Both parts are optional. Stages are appended in the order listed, and each is checked on its own
// by ReadStage. Without "destructionConfig" the member keeps its default.
CoreStagesConfig BlockConfigReader::ReadCoreStages(const ConfigNode& node) {
    node.RejectUnknown({"stages", "destructionConfig"});
    CoreStagesConfig c;
    if (node.Has("stages"))
        for (const auto& stage : node["stages"].Items()) c.stages.push_back(ReadStage(stage));
    if (node.Has("destructionConfig")) c.destructionConfig = ReadDestruction(node["destructionConfig"]);
    return c;
}

// Reads one complete block. "id" and "resourceId" are fetched without a fallback; other keys may
// be absent. Nested sections become shared const objects, and a section that is missing leaves its
// pointer null, with vibration as the exception.
std::shared_ptr<BlockConfig> BlockConfigReader::Read(const ConfigNode& node, bool asCore) {
    // "ecsComponents" is not read yet: its asset belongs to another feature.
    node.RejectUnknown({"id",
                        "blockName",
                        "notes",
                        "health",
                        "experience",
                        "vfxGradient",
                        "viewTemplate",
                        "destroyVfxId",
                        "damageVfxId",
                        "durabilityLevel",
                        "resourceId",
                        "useCapacity",
                        "resourcesForDestroy",
                        "resourcesForDamage",
                        "effectsConfig",
                        "useExplosionEffect",
                        "explosionEffect",
                        "additionalScale",
                        "maxOffsetX",
                        "minOffsetX",
                        "maxOffsetY",
                        "minOffsetY",
                        "minAngleOffset",
                        "maxAngleOffset",
                        "paintColor",
                        "gradientColor1",
                        "gradientColor2",
                        "effectConfig",
                        "affectedDrillGlow",
                        "coreStageConfig",
                        "vibrationConfig"});
    // The flag only selects the concrete type. A core is filled from the same keys and returned
    // through the base pointer, so code that needs to tell it apart has to look at the dynamic
    // type.
    std::shared_ptr<BlockConfig> c = asCore ? std::make_shared<CoreConfig>() : std::make_shared<BlockConfig>();
    c->id = node["id"].Int();
    c->blockName = node.String("blockName", "");
    c->notes = node.String("notes", "");
    c->health = node.Int("health", c->health);
    // Health is divided by for damage stages and yields.
    if (c->health <= 0) node["health"].Fail("must be positive");
    c->experience = node.Int("experience", c->experience);
    if (c->experience < 0) node["experience"].Fail("must not be negative");
    // The default list is empty, so the colours read here form the whole gradient.
    if (node.Has("vfxGradient"))
        for (const auto& key : node["vfxGradient"].Items()) c->vfxGradient.push_back(ReadColor(key));
    c->viewTemplate = node.String("viewTemplate", "");
    c->destroyVfxId = ReadVfx(node, "destroyVfxId", c->destroyVfxId);
    c->damageVfxId = ReadVfx(node, "damageVfxId", c->damageVfxId);
    c->durabilityLevel = node.Int("durabilityLevel", c->durabilityLevel);
    if (c->durabilityLevel < 0) node["durabilityLevel"].Fail("must not be negative");
    c->resourceId = node["resourceId"].String();
    // An empty text is refused as well, so a finished block carries a non-empty resource id.
    // Whether that resource exists is not checked here.
    if (c->resourceId.empty()) node["resourceId"].Fail("must name a resource");
    c->useCapacity = node.Bool("useCapacity", c->useCapacity);
    // The yields are doubles and are tested here directly, since NonNegative would narrow them to
    // float. Zero is allowed and gives no yield.
    c->resourcesForDestroy = node.Double("resourcesForDestroy", c->resourcesForDestroy);
    if (c->resourcesForDestroy < 0.0) node["resourcesForDestroy"].Fail("must not be negative");
    c->resourcesForDamage = node.Double("resourcesForDamage", c->resourcesForDamage);
    if (c->resourcesForDamage < 0.0) node["resourcesForDamage"].Fail("must not be negative");
    if (node.Has("effectsConfig"))
        c->effectsConfig = std::make_shared<const BlockDamageEffectsConfig>(ReadDamageEffects(node["effectsConfig"]));
    // The flag and the data are independent: the flag may be true while explosionEffect is null,
    // so code that uses the effect has to test the pointer too.
    c->useExplosionEffect = node.Bool("useExplosionEffect", c->useExplosionEffect);
    if (node.Has("explosionEffect"))
        c->explosionEffect = std::make_shared<const ExplosionEffectData>(ReadExplosion(node["explosionEffect"]));
    c->additionalScale = node.Float("additionalScale", c->additionalScale);
    c->maxOffsetX = node.Float("maxOffsetX", c->maxOffsetX);
    c->minOffsetX = node.Float("minOffsetX", c->minOffsetX);
    c->maxOffsetY = node.Float("maxOffsetY", c->maxOffsetY);
    c->minOffsetY = node.Float("minOffsetY", c->minOffsetY);
    c->minAngleOffset = node.Float("minAngleOffset", c->minAngleOffset);
    c->maxAngleOffset = node.Float("maxAngleOffset", c->maxAngleOffset);
    // The view draws uniformly from these ranges, which needs min <= max.
    if (c->minOffsetX > c->maxOffsetX) node["minOffsetX"].Fail("must not exceed maxOffsetX");
    if (c->minOffsetY > c->maxOffsetY) node["minOffsetY"].Fail("must not exceed maxOffsetY");
    // Defaults take part in the comparison: with only maxAngleOffset given as -60, the default
    // minimum of -45 exceeds it and the pair does not pass. Equal bounds pass and fix the angle.
    if (c->minAngleOffset > c->maxAngleOffset) node["minAngleOffset"].Fail("must not exceed maxAngleOffset");
    c->paintColor = ReadColor(node, "paintColor", c->paintColor);
    c->gradientColor1 = ReadColor(node, "gradientColor1", c->gradientColor1);
    c->gradientColor2 = ReadColor(node, "gradientColor2", c->gradientColor2);
    if (node.Has("effectConfig"))
        c->effectConfig = std::make_shared<const BlockEffectConfig>(ReadEffect(node["effectConfig"]));
    c->affectedDrillGlow = node.Bool("affectedDrillGlow", c->affectedDrillGlow);
    if (node.Has("coreStageConfig"))
        c->coreStageConfig = std::make_shared<const CoreStagesConfig>(ReadCoreStages(node["coreStageConfig"]));
    // Every block vibrates: without an asset of its own it gets a new asset's values.
    c->vibrationConfig = std::make_shared<const Vibrations::Configs::VibrationConfig>(
        node.Has("vibrationConfig") ? ReadVibration(node["vibrationConfig"]) : Vibrations::Configs::VibrationConfig{});
    // The block itself is returned mutable, while its nested sections can only be read through
    // their pointers.
    return c;
}

}  // namespace Game::Blocks::Configs
