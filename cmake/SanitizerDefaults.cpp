// Linked into every executable: leaks inside system graphics and bus libraries
// are theirs, not ours, and would fail every sanitized run under Xvfb.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus\n"
           "leak:libGLX\n"
           "leak:libGL.so\n"
           "leak:libEGL\n"
           "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libX11\n"
           "leak:libxcb\n"
           "leak:libSDL2\n"
           "leak:libfontconfig\n";
}

// The leak checker's record of dynamically allocated thread-local blocks can go stale
// once the loader grows its TLS table (many TLS-using libraries: curl's stack, SDL, GL),
// and the checker then crashes at exit reading it. Static TLS is still scanned.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
