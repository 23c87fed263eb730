/*
 * Reads baked level files into validated layouts and keeps the last one in memory. LoadLevel and
 * Prefetch share state under one mutex: the kept level and a record of the newest prefetch. A
 * prefetch worker parses off the caller's thread and stores its result only if it is still the
 * newest. LoadLevel waits when that worker is reading the same file, then reuses the kept layout
 * if its text still equals the file, and otherwise reads the file itself. Load and Read do not
 * touch this state.
 */
#include "Game/Planet/Data/LevelLayoutReader.h"

#include "Game/Planet/Data/NeighborValidator.h"

#include <exception>
#include <fstream>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Game::Planet::Data {

using Infrastructure::Configs::ConfigNode;

namespace {

// Letters, digits, '_' and '-' pass, as in "p_1". Dots and slashes do not, so an id cannot form
// ".." or name a subfolder.
bool IsSafeId(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::vector<float> Floats(const ConfigNode& node, std::size_t count) {
    auto items = node.Items();
    // The exact count is what lets Block index the result as p[0] to p[2] and r[0] to r[3] without
    // further checks.
    if (items.size() != count) node.Fail("expected " + std::to_string(count) + " numbers");
    std::vector<float> out;
    for (const auto& item : items) out.push_back(item.Float());
    return out;
}

NeighborData Neighbor(const ConfigNode& node) {
    auto items = node.Items();
    if (items.size() != 2) node.Fail("expected [layerIndex, blockIndex]");
    return {items[0].Int(), items[1].Int()};
}

std::vector<NeighborData> Neighbors(const ConfigNode& node) {
    std::vector<NeighborData> out;
    for (const auto& item : node.Items()) out.push_back(Neighbor(item));
    return out;
}

SavedBlockTRS Block(const ConfigNode& node) {
    node.RejectUnknown({"pos", "scale", "rot", "leftNeighbor", "rightNeighbor", "upperNeighbors", "lowerNeighbors"});
    SavedBlockTRS block;
    auto p = Floats(node["pos"], 3);
    block.pos = {p[0], p[1], p[2]};
    block.scale = node["scale"].Float();
    // Zero is refused as well as negative values.
    if (block.scale <= 0.f) node["scale"].Fail("must be positive");
    auto r = Floats(node["rot"], 4);
    block.rot = {r[0], r[1], r[2], r[3]};
    block.leftNeighbor = Neighbor(node["leftNeighbor"]);
    block.rightNeighbor = Neighbor(node["rightNeighbor"]);
    block.upperNeighbors = Neighbors(node["upperNeighbors"]);
    block.lowerNeighbors = Neighbors(node["lowerNeighbors"]);
    return block;
}

}  // namespace

std::string LevelLayoutReader::LevelFile(std::string_view planetId, const std::string& levelsFolder) {
    if (!IsSafeId(planetId))
        throw std::runtime_error("Planet id \"" + std::string(planetId) + "\" cannot name a level file");
    return levelsFolder + "/" + std::string(planetId) + ".json";
}

namespace {

// The last level read, with the text it was read from.
struct KeptLevel {
    // Shared as pointer to const: a reader that copied the pointer can go on using its level after
    // another has replaced it.
    std::string path, text;
    LevelLayout layout;
};

// A prefetch on its worker; `done` is guarded by the mutex.
struct Reading {
    // Set before the worker starts and not changed afterwards, so the worker reads it without the
    // lock.
    std::string path;
    bool done = false;
};

// Never freed: a read may still run while the program exits.
std::mutex& KeptMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}
std::condition_variable& ReadingDone() {
    static auto* done = new std::condition_variable;
    return *done;
}
// Guarded by KeptMutex.
std::shared_ptr<const KeptLevel>& Kept() {
    static auto* kept = new std::shared_ptr<const KeptLevel>;
    return *kept;
}
// The newest prefetch; guarded by KeptMutex.
std::shared_ptr<Reading>& Latest() {
    static auto* latest = new std::shared_ptr<Reading>;
    return *latest;
}

// Compared piece by piece, so that a kept level costs no copy of its file.
bool FileHolds(const std::string& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    char chunk[1 << 16];
    std::size_t at = 0;
    while (in) {
        in.read(chunk, sizeof chunk);
        const auto got = static_cast<std::size_t>(in.gcount());
        // The length test comes first and keeps `at` from passing text.size(), so the subtraction
        // cannot wrap. With 10 characters of text and 8 matched, a further chunk of 3 fails here
        // before any comparison.
        if (got > text.size() - at || text.compare(at, got, chunk, got) != 0) return false;
        at += got;
    }
    // The loop also ends on a read error, which must not count as a match. The length test catches
    // a file that is only a prefix of the text.
    return !in.bad() && at == text.size();
}

void Keep(std::shared_ptr<const KeptLevel> level) {
    const std::lock_guard<std::mutex> lock(KeptMutex());
    Kept() = std::move(level);
}

}  // namespace

void LevelLayoutReader::Prefetch(std::string_view planetId, const std::string& levelsFolder) {
    std::string path;
    try {
        path = LevelFile(planetId, levelsFolder);
    } catch (const std::exception&) {
        // An id that cannot name a file starts no work; LoadLevel throws for the same id.
        return;
    }
    auto reading = std::make_shared<Reading>();
    reading->path = path;
    {
        // The checks and the change of Latest happen under one lock, so two callers asking for the
        // same planet cannot both start a worker.
        const std::lock_guard<std::mutex> lock(KeptMutex());
        // On its way, or read already: LoadLevel checks the kept text against the file.
        if (Latest() && !Latest()->done && Latest()->path == path) return;
        if (Kept() && Kept()->path == path) {
            // A finished record replaces the newest one, so waiters have nothing to wait for and
            // an older worker, finding that it is no longer Latest, drops its result.
            reading->done = true;  // and a reading of another planet keeps nothing now
            Latest() = reading;
            return;
        }
        Latest() = reading;
    }
    // Never waited for by the caller: a planet chosen while another is read costs it nothing.
    std::thread([reading] {
        std::shared_ptr<const KeptLevel> level;
        // An exception leaving a thread's function would terminate the program. After a failure
        // `level` stays null, and the code below still marks the reading done.
        try {
            std::string text = ConfigNode::ReadText(reading->path);
            LevelLayout layout = Read(ConfigNode::Parse(reading->path, text));
            level = std::make_shared<const KeptLevel>(KeptLevel{reading->path, std::move(text), std::move(layout)});
        } catch (const std::exception&) {
            // Read again, and reported, by LoadLevel.
        }
        {
            const std::lock_guard<std::mutex> lock(KeptMutex());
            // A planet chosen since then is the one to keep.
            if (level && Latest() == reading) Kept() = std::move(level);
            // Set on failure and for superseded readings too; otherwise a waiter on this record
            // would never wake. It is set in the same locked step as Kept, so whoever sees it done
            // also sees the stored level.
            reading->done = true;
        }
        ReadingDone().notify_all();
    }).detach();
}

bool LevelLayoutReader::IsPrefetching() {
    const std::lock_guard<std::mutex> lock(KeptMutex());
    return Latest() && !Latest()->done;
}

void LevelLayoutReader::WaitForPrefetch() {
    std::unique_lock<std::mutex> lock(KeptMutex());
    // The predicate looks at Latest afresh on each wake, so if a newer prefetch has taken over,
    // the wait goes on for that one.
    ReadingDone().wait(lock, [] { return !Latest() || Latest()->done; });
}

LevelLayout LevelLayoutReader::LoadLevel(std::string_view planetId, const std::string& levelsFolder) {
    std::string path = LevelFile(planetId, levelsFolder);
    std::shared_ptr<const KeptLevel> kept;
    {
        std::unique_lock<std::mutex> lock(KeptMutex());
        // With a prefetch of A running, LoadLevel of A waits and LoadLevel of B goes straight on.
        // If B becomes the newest prefetch while A is awaited, the wait for A ends at the next
        // wake and A is read below.
        ReadingDone().wait(lock, [&path] { return !Latest() || Latest()->done || Latest()->path != path; });
        // Only the pointer is copied under the lock; the file comparison and any parsing run after
        // it is released, so they do not hold up other threads.
        kept = Kept();
    }
    LevelLayout layout;
    if (kept && kept->path == path && FileHolds(path, kept->text)) {
        layout = kept->layout;
    } else {
        std::string text = ConfigNode::ReadText(path);
        layout = Read(ConfigNode::Parse(path, text));
        // The text is moved but the layout is copied, because it is still needed for the check and
        // the return below.
        Keep(std::make_shared<const KeptLevel>(KeptLevel{path, std::move(text), layout}));
    }
    // Runs for kept and freshly read layouts alike. A file with the wrong planet id may already be
    // kept by now, and this refuses it again on each call.
    if (layout.planetId != planetId)
        throw std::runtime_error(path + ": holds planet \"" + layout.planetId + "\", not \"" + std::string(planetId) +
                                 "\"");
    return layout;
}

LevelLayout LevelLayoutReader::Load(const std::string& path) { return Read(ConfigNode::Load(path)); }

LevelLayout LevelLayoutReader::Read(const ConfigNode& root) {
    root.RejectUnknown({"planetId", "textureSize", "blockDesiredSize", "blockAddRotation", "coreSize", "coreConfig",
                        "maxY", "outerRadius", "layers"});
    LevelLayout layout;
    layout.planetId = root["planetId"].String();
    layout.textureSize = root["textureSize"].Float();
    layout.blockDesiredSize = root["blockDesiredSize"].Float();
    layout.blockAddRotation = root["blockAddRotation"].Float();
    layout.coreSize = root["coreSize"].Float();
    layout.coreConfig = root["coreConfig"].Int();
    layout.maxY = root["maxY"].Float();
    layout.outerRadius = root["outerRadius"].Float();
    for (const auto& node : root["layers"].Items()) {
        node.RejectUnknown({"config", "layerTexture", "radius", "blocksTRSData"});
        SavedLayerData layer;
        layer.config = node["config"].Int();
        layer.layerTexture = node["layerTexture"].String();
        layer.radius = node["radius"].Float();
        for (const auto& block : node["blocksTRSData"].Items()) layer.blocksTRSData.push_back(Block(block));
        layout.layers.push_back(std::move(layer));
    }
    // Neighbour links refer to layers and blocks by index, so they are checked once all the layers
    // are in place. The validator sees only the layout, so the node's path is put in front of its
    // message.
    try {
        NeighborValidator::Validate(layout);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(root.Path() + ": " + e.what());
    }
    return layout;
}

}  // namespace Game::Planet::Data
