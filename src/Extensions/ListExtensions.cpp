#include "Extensions/ListExtensions.h"

#include <chrono>

namespace Extensions {

std::mt19937& ListExtensions::Generator() {
    static std::mt19937 random(
        static_cast<std::mt19937::result_type>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return random;
}

}  // namespace Extensions
