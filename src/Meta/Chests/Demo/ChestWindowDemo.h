#pragma once

namespace Meta::Chests::Demo {

/// A scene with the chest window open on a sample drop, to look at.
class ChestWindowDemo {
public:
    static constexpr const char* SceneName = "ChestWindowDemo";
    static void Register();
};

}  // namespace Meta::Chests::Demo
