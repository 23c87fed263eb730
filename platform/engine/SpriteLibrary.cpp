/*
 * Draws JSON shape descriptions into textures on the CPU and cuts them into sprites. Generate
 * blends the shapes in listed order into one float canvas, frames side by side, and converts it to
 * a byte texture that the frames share. Frames puts a cache by name in front of Generate and falls
 * back on the placeholder; Get and PrewarmAll go through it, while Sprite::LoadResource generates
 * afresh on each call. The cache has no lock, so its users must share a thread.
 */
#include "platform/engine/SpriteLibrary.h"

#include "platform/core/Log.h"
#include "platform/core/Clock.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Resources.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <map>

namespace engine {

namespace {

constexpr int kSamples = 4;  // per axis: 16 coverage samples a pixel

// At expects its position in units that depend on the kind: a fraction of the shape's box for
// horizontal and vertical, canvas pixels for radial. DrawShape prepares the matching one.
struct Fill {
    Color from, to;
    enum { Solid, Horizontal, Vertical, Radial } kind = Solid;
    Color At(float fx, float fy, float cx, float cy, float radius) const {
        switch (kind) {
            case Horizontal:
                return Color::Lerp(from, to, fx);
            case Vertical:
                return Color::Lerp(from, to, fy);
            case Radial: {
                const float d = radius > 0 ? std::hypot(fx - cx, fy - cy) / radius : 0.f;
                return Color::Lerp(from, to, d);
            }
            default:
                return from;
        }
    }
};

Fill ReadFill(const DataNode& s) {
    Fill f;
    // A gradient wins over a colour when both are given; the colour is then not even read.
    if (s.Has("gradient")) {
        const DataNode g = s["gradient"];
        f.from = g["from"].Color();
        f.to = g["to"].Color();
        const std::string dir = g.String("direction", "vertical");
        if (dir == "horizontal")
            f.kind = Fill::Horizontal;
        else if (dir == "vertical")
            f.kind = Fill::Vertical;
        else if (dir == "radial")
            f.kind = Fill::Radial;
        else
            g["direction"].Fail("expected \"horizontal\", \"vertical\" or \"radial\"");
    } else {
        f.from = f.to = s["color"].Color();
    }
    return f;
}

// Even-odd test: a ray towards larger x flips the answer at each edge it crosses. In the square
// (0,0) to (4,4), the point (1,1) crosses just the right edge and is inside. Where a polygon
// overlaps itself twice, the overlap counts as outside.
bool InPolygon(const std::vector<Vector2>& pts, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        // One end must be above y and the other not, so a horizontal edge is skipped before the
        // division by its zero height, and a corner shared by two edges is not counted twice.
        if ((pts[i].y > y) != (pts[j].y > y) &&
            x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            in = !in;
    }
    return in;
}

// A shape's coverage test. Pixels wholly inside or outside a rect or circle are told
// from their sample grid's bounds, so only edge pixels test each sample; the counts are
// those of testing every sample.
struct Shape {
    enum { Rect, Circle, Polygon } kind = Rect;
    float x = 0, y = 0, rw = 0, rh = 0;  // rect
    Vector2 c;                           // circle and ring
    float r = 0, t = 0;
    std::vector<Vector2> pts;  // polygon

    bool Inside(float px, float py) const {
        switch (kind) {
            case Rect:
                // Half-open on both axes, so two rects that share an edge do not both claim a
                // sample lying on it.
                return px >= x && px < x + rw && py >= y && py < y + rh;
            case Circle: {
                const float d = std::hypot(px - c.x, py - c.y);
                // A plain circle has t equal to r, which makes the inner limit 0 and the ring a
                // full disc.
                return d <= r && d >= r - t;
            }
            default:
                return InPolygon(pts, px, py);
        }
    }

    // Samples sit at the centres of quarter pixels: pixel 2 gives 2.125, 2.375, 2.625 and 2.875.
    static float Sample(int pixel, int sample) { return pixel + (sample + 0.5f) / kSamples; }

    int Coverage(int px, int py) const {
        if (kind == Rect) {
            // The test is one on x and one on y: the hits are the product of the two counts.
            int nx = 0, ny = 0;
            // For a rect starting at x = 2.5, pixel 2 has two of its four columns inside; with all
            // four rows inside that makes 8 hits, half coverage.
            for (int i = 0; i < kSamples; ++i) {
                const float sx = Sample(px, i), sy = Sample(py, i);
                if (sx >= x && sx < x + rw) ++nx;
                if (sy >= y && sy < y + rh) ++ny;
            }
            return nx * ny;
        }
        if (kind == Circle && std::isfinite(r) && std::isfinite(t) && std::isfinite(r - t)) {
            const double x0 = Sample(px, 0), x1 = Sample(px, kSamples - 1);
            const double y0 = Sample(py, 0), y1 = Sample(py, kSamples - 1);
            const double cx = c.x, cy = c.y;
            // The nearest and farthest points of the sample grid bound the distance of its 16
            // samples. The near offset is 0 on an axis where the centre lies within the grid.
            const double nearX = std::clamp(cx, x0, x1) - cx, nearY = std::clamp(cy, y0, y1) - cy;
            const double farX = std::max(std::abs(x0 - cx), std::abs(x1 - cx));
            const double farY = std::max(std::abs(y0 - cy), std::abs(y1 - cy));
            const double nearD = std::sqrt(nearX * nearX + nearY * nearY);
            const double farD = std::sqrt(farX * farX + farY * farY);
            // Far wider than the rounding of the single-precision test.
            const double outer = r, inner = r - t;
            const double margin = 1e-3 + 1e-5 * (std::abs(outer) + std::abs(inner));
            // With centre (32, 32) and radius 30, pixel (32, 32) has nearD about 0.18 and farD
            // about 1.24, so it is full at once. With the centre at (32.5, 32.5) nearD is 0, which
            // does not pass the inner margin, and the samples are counted one by one.
            if (farD < outer - margin && nearD > inner + margin) return kSamples * kSamples;
            if (nearD > outer + margin || farD < inner - margin) return 0;
        }
        int hits = 0;
        for (int sy = 0; sy < kSamples; ++sy)
            for (int sx = 0; sx < kSamples; ++sx)
                if (Inside(Sample(px, sx), Sample(py, sy))) ++hits;
        return hits;
    }
};

// Blends one shape into its frame's part of the canvas. w and h are the frame's size, frameX is
// its left column in the atlas, and atlasW is the row length. Each branch must set the box, centre
// and radius as well as the shape, since the box limits the pixel loop and all of them place the
// gradient. The code after a Fail counts on it throwing.
void DrawShape(const DataNode& s, int w, int h, int frameX, int atlasW, std::vector<float>& canvas) {
    const std::string type = s["shape"].String();
    Shape shape;
    float bx0 = 0, by0 = 0, bx1 = static_cast<float>(w), by1 = static_cast<float>(h);
    float cx = w * 0.5f, cy = h * 0.5f, radius = 0.f;
    if (type == "rect") {
        const DataNode r = s["rect"];
        if (r.Size() != 4) r.Fail("expected [x, y, width, height]");
        const float x = r[0].Float(), y = r[1].Float(), rw = r[2].Float(), rh = r[3].Float();
        bx0 = x;
        by0 = y;
        bx1 = x + rw;
        by1 = y + rh;
        cx = x + rw * 0.5f;
        cy = y + rh * 0.5f;
        // Half the longer side, so a radial gradient passes its end before the corners: in a 20 by
        // 10 rect the radius is 10 and a corner is about 11.2 from the centre.
        radius = std::max(rw, rh) * 0.5f;
        shape.kind = Shape::Rect;
        shape.x = x;
        shape.y = y;
        shape.rw = rw;
        shape.rh = rh;
    } else if (type == "circle" || type == "ring") {
        const Vector2 c = s["center"].Vec2();
        const float r = s["radius"].Float();
        const float t = type == "ring" ? s["thickness"].Float() : r;
        cx = c.x;
        cy = c.y;
        radius = r;
        bx0 = c.x - r;
        by0 = c.y - r;
        bx1 = c.x + r;
        by1 = c.y + r;
        shape.kind = Shape::Circle;
        shape.c = c;
        shape.r = r;
        shape.t = t;
    } else if (type == "polygon") {
        std::vector<Vector2> pts;
        for (const DataNode& p : s["points"].Items()) pts.push_back(p.Vec2());
        if (pts.size() < 3) s["points"].Fail("a polygon needs at least 3 points");
        bx0 = bx1 = pts[0].x;
        by0 = by1 = pts[0].y;
        for (auto p : pts) {
            bx0 = std::min(bx0, p.x);
            bx1 = std::max(bx1, p.x);
            by0 = std::min(by0, p.y);
            by1 = std::max(by1, p.y);
        }
        // The middle of the bounding box, not the centroid, is the centre of a radial gradient.
        cx = (bx0 + bx1) * 0.5f;
        cy = (by0 + by1) * 0.5f;
        radius = std::max(bx1 - bx0, by1 - by0) * 0.5f;
        shape.kind = Shape::Polygon;
        shape.pts = std::move(pts);
    } else {
        s["shape"].Fail("unknown shape \"" + type + "\"");
    }
    const Fill fill = ReadFill(s);
    const bool gradientInBox = fill.kind == Fill::Horizontal || fill.kind == Fill::Vertical;
    // Rounding outwards keeps partly covered edge pixels: a box from 2.5 to 5.5 visits pixels 2 to
    // 5. Clamping to the frame, not the atlas, stops an overhanging shape from painting into the
    // neighbouring frame.
    const int x0 = std::max(0, static_cast<int>(std::floor(bx0))), x1 = std::min(w, static_cast<int>(std::ceil(bx1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(by0))), y1 = std::min(h, static_cast<int>(std::ceil(by1)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const int hits = shape.Coverage(x, y);
            if (!hits) continue;
            const float px = x + 0.5f, py = y + 0.5f;
            // Measured at the pixel's centre: in a box from 0 to 10, pixel 0 gets 0.05 and pixel 9
            // gets 0.95. A box without width gives 0 instead of a division by zero.
            const float fx = gradientInBox ? (bx1 > bx0 ? (px - bx0) / (bx1 - bx0) : 0.f) : px;
            const float fy = gradientInBox ? (by1 > by0 ? (py - by0) / (by1 - by0) : 0.f) : py;
            const Color c = fill.At(fx, fy, cx, cy, radius);
            // Coverage acts as extra transparency: alpha 0.5 with 8 of 16 hits paints at 0.25.
            const float a = c.a * hits / float(kSamples * kSamples);
            float* dst = &canvas[(static_cast<size_t>(y) * atlasW + frameX + x) * 4];
            // Straight-alpha "over".
            const float outA = a + dst[3] * (1.f - a);
            // Nothing visible here yet, and the divisions below need a non-zero alpha. They undo
            // the alpha weighting, so a half-transparent colour over an empty pixel keeps its full
            // colour and does not darken.
            if (outA <= 0.f) continue;
            dst[0] = (c.r * a + dst[0] * dst[3] * (1.f - a)) / outA;
            dst[1] = (c.g * a + dst[1] * dst[3] * (1.f - a)) / outA;
            dst[2] = (c.b * a + dst[2] * dst[3] * (1.f - a)) / outA;
            dst[3] = outA;
        }
    }
}

}  // namespace

std::vector<std::shared_ptr<Sprite>> SpriteLibrary::Generate(const std::string& resourcePath) {
    auto asset = Resources::Load<DataAsset>(resourcePath);
    if (!asset) return {};
    const DataNode root = asset->Root();
    const Vector2 size = root["size"].Vec2();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // The cast drops fractions, so a size of 0.5 becomes 0 and is refused here.
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) root["size"].Fail("sprite size must be 1..4096 pixels");
    std::vector<DataNode> frames;
    if (root.Has("frames")) {
        for (const DataNode& f : root["frames"].Items()) frames.push_back(f);
        if (frames.empty()) root["frames"].Fail("no frames");
    } else {
        // Without frames the root stands in for the single frame, as its shapes are found under
        // the same key.
        frames.push_back(root);
    }
    const int atlasW = w * static_cast<int>(frames.size());
    if (atlasW > 8192) root["frames"].Fail("too many frames for one texture");
    // Starts fully transparent. Blending in floats leaves the rounding to bytes to one step after
    // the last shape.
    std::vector<float> canvas(static_cast<size_t>(atlasW) * h * 4, 0.f);
    for (size_t i = 0; i < frames.size(); ++i)
        for (const DataNode& s : frames[i]["shapes"].Items())
            DrawShape(s, w, h, static_cast<int>(i) * w, atlasW, canvas);
    std::vector<uint8_t> bytes(canvas.size());
    for (size_t i = 0; i < canvas.size(); ++i)
        bytes[i] = static_cast<uint8_t>(std::lround(std::clamp(canvas[i], 0.f, 1.f) * 255.f));
    auto tex = Texture::Create(atlasW, h, std::move(bytes), resourcePath);
    const float ppu = root.Float("pixelsPerUnit", 100.f);
    const Vector2 pivot = root.Has("pivot") ? root["pivot"].Vec2() : Vector2{0.5f, 0.5f};
    std::vector<std::shared_ptr<Sprite>> out;
    for (size_t i = 0; i < frames.size(); ++i) {
        std::string name = resourcePath;
        // Frames of an animation are told apart by index, as in "sprites/ship#1"; a lone frame
        // keeps the plain path.
        if (frames.size() > 1) name.append("#").append(std::to_string(i));
        out.push_back(std::make_shared<Sprite>(tex, Rect{static_cast<float>(i * w), 0, float(w), float(h)}, pivot, ppu,
                                               std::move(name)));
    }
    return out;
}

// One shared instance, which IsPlaceholder relies on, as it compares addresses. It is 16 pixels at
// 16 pixels per unit, so one world unit wide.
const std::shared_ptr<Sprite>& SpriteLibrary::Placeholder() {
    static const std::shared_ptr<Sprite> p = [] {
        std::vector<uint8_t> px(16 * 16 * 4);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Checkers of 4 by 4 pixels: x = 5, y = 0 gives 1 + 0, which is odd and so black.
                const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
                uint8_t* d = &px[(y * 16 + x) * 4];
                d[0] = magenta ? 255 : 0;
                d[1] = 0;
                d[2] = magenta ? 255 : 0;
                d[3] = 255;
            }
        auto t = Texture::Create(16, 16, std::move(px), "placeholder");
        t->SetFilter(FilterMode::Point);
        return std::make_shared<Sprite>(t, Rect{0, 0, 16, 16}, Vector2{0.5f, 0.5f}, 16.f, "placeholder");
    }();
    return p;
}

namespace {
// A std::map keeps its entries in place when others are added, so a reference returned by Frames
// lasts until UnloadUnused erases that entry.
std::map<std::string, std::vector<std::shared_ptr<Sprite>>>& Cache() {
    static std::map<std::string, std::vector<std::shared_ptr<Sprite>>> cache;
    return cache;
}
}  // namespace

void SpriteLibrary::UnloadUnused() {
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 is the cache's own pointer. One frame in use keeps its whole set, and
        // entries holding the placeholder stay, because its static pointer counts as a user.
        const bool used = std::any_of(it->second.begin(), it->second.end(), [](auto& s) { return s.use_count() > 1; });
        it = used ? std::next(it) : cache.erase(it);
    }
}

const std::vector<std::shared_ptr<Sprite>>& SpriteLibrary::Frames(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    // If this throws, nothing has been cached, so the next request for the name tries again.
    auto frames = Generate("sprites/" + name);
    if (frames.empty()) {
        core::Log(core::LogLevel::Error, "render", "sprite description missing: \"sprites/" + name + "\"");
        // The list is never left empty, which lets Get take the front unchecked, and caching it is
        // what limits the error to one log line.
        frames.push_back(Placeholder());
    }
    return cache[name] = std::move(frames);
}

std::shared_ptr<Sprite> SpriteLibrary::Get(const std::string& name) { return Frames(name).front(); }

// Takes a full resource path and gives null, not the placeholder, when there is no description.
std::shared_ptr<Sprite> Sprite::LoadResource(const std::string& path) {
    auto frames = SpriteLibrary::Generate(path);
    return frames.empty() ? nullptr : frames.front();
}

std::vector<std::string> SpriteLibrary::DescribedNames() {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    const fs::path root = fs::path(Resources::AssetsRoot()) / "sprites";
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
        // Gives the form Frames expects, with forward slashes on all platforms:
        // "enemies/boss.json" under the root becomes "enemies/boss".
        std::string name = it->path().lexically_relative(root).replace_extension().generic_string();
        if (!name.empty()) names.push_back(std::move(name));
    }
    // Directory order is unspecified; sorting gives prewarming the same order on each run.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {
constexpr double kPrewarmSliceSeconds = 0.002;
// Where time is the frame count, a slice is an amount of work instead of a span.
constexpr std::size_t kPrewarmSliceSprites = 4;
}  // namespace

core::Subscription SpriteLibrary::PrewarmAll() {
    struct Prewarm {
        std::vector<std::string> names;
        size_t next = 0;
        // Copies of the sprite pointers raise their use counts, so UnloadUnused leaves prewarmed
        // sprites in the cache.
        std::vector<std::vector<std::shared_ptr<Sprite>>> held;
        core::Subscription tick;
    };
    auto state = std::make_shared<Prewarm>();
    state->names = DescribedNames();
    // The callback is owned by state->tick, so a strong pointer in it would make the state keep
    // itself alive.
    std::weak_ptr<Prewarm> weak = state;
    state->tick = PlayerLoop::Add(LoopPhase::PostRender, 1000, "sprite prewarm", [weak] {
        auto self = weak.lock();
        if (!self) return;
        // A small slice of each frame: all are made before the first scenes ask for them.
        const bool byWork = core::Clock::IsFrameDriven();
        // With next at 8 this is 12, so the tick makes sprites 8 to 11.
        const std::size_t until = self->next + kPrewarmSliceSprites;
        const double deadline = core::Clock::MonotonicSeconds() + kPrewarmSliceSeconds;
        do {
            // Once the names run out, the tick stays registered but returns here.
            if (self->next >= self->names.size()) return;
            // Advances before the attempt, so a description that throws is passed over and not
            // retried on the next tick.
            const std::string& name = self->names[self->next++];
            try {
                self->held.push_back(Frames(name));
            } catch (const std::exception&) {
                // Frames reports it to whoever asks for the sprite.
            }
        } while (byWork ? self->next < until : core::Clock::MonotonicSeconds() < deadline);
    });
    // The returned subscription is the state's lasting owner. Ending it stops the tick and lets go
    // of the held sprites, which then stay cached until UnloadUnused finds them unused.
    return core::Subscription([state]() mutable {
        state->tick.Reset();
        state.reset();
    });
}

}  // namespace engine
