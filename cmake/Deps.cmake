# Every third-party dependency is found once, here; all come from Debian packages.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
pkg_check_modules(SDL2TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
# The window back end hears of a lost X server through Xlib itself.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
find_package(box2d REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(CURL REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Header-only or plain-archive packages without CMake configs.
add_library(dep_tweeny INTERFACE)
target_include_directories(dep_tweeny SYSTEM INTERFACE /usr/include/tweeny)

add_library(dep_stb INTERFACE)
target_include_directories(dep_stb SYSTEM INTERFACE /usr/include/stb)
target_link_libraries(dep_stb INTERFACE stb)

add_library(dep_imgui INTERFACE)
target_include_directories(dep_imgui SYSTEM INTERFACE /usr/include/imgui)
target_link_libraries(dep_imgui INTERFACE imgui)
