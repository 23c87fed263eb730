#include "CommandLine.h"

#include <SDL.h>
#include <GLES3/gl3.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace {

int RunHeadless(const app::CommandLine& line) {
    // Fixed 1/60 s steps without sleeping, so a run is deterministic.
    const int64_t frames = line.frames.value_or(600);
    for (int64_t f = 0; f < frames; ++f) {
    }
    return 0;
}

int RunWindow(const app::CommandLine& line) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "drillship: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("drillship", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) {
        std::fprintf(stderr, "drillship: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GLContext gl = SDL_GL_CreateContext(window);
    if (!gl) {
        std::fprintf(stderr, "drillship: cannot create an OpenGL ES 3.0 context: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    using clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::microseconds(1000000 / 60);
    bool running = true;
    int64_t frame = 0;
    while (running && (!line.frames || frame < *line.frames)) {
        const auto start = clock::now();
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            if (ev.type == SDL_QUIT) running = false;
        }
        glClearColor(0.05f, 0.06f, 0.12f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        ++frame;
        const auto spent = clock::now() - start;
        if (spent < frameTime) std::this_thread::sleep_for(frameTime - spent);
    }
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    // No SDL_Quit: it unloads the GL driver, whose own leaks then show as unknown
    // modules the sanitizer cannot attribute; the process ends right after anyway.
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseCommandLine(args);
    if (!parsed.line) {
        if (!parsed.error.empty()) {
            std::fprintf(stderr, "drillship: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
            return 2;
        }
        std::printf("%s", app::Usage().c_str());
        return 0;
    }
    try {
        return parsed.line->headless ? RunHeadless(*parsed.line) : RunWindow(*parsed.line);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drillship: %s\n", e.what());
        return 1;
    }
}
