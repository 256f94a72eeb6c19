// Linked into every executable of a build with KORVID_SANITIZE=ON (never into
// an ordinary one): the sanitizers' settings for the program, its tests and
// the tools the build runs, so that the sanitized build and its ctest work
// without any environment. ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS set
// in the environment still override them.
//
// Leaks: the leak checker stays on for our own code. What it suppresses are
// the one-time allocations that libraries below Qt keep until the process
// ends; each entry names the library that the leaked block's allocation
// passed through, so a leak of our own code alone is still reported.

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=1";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"      // the session bus connection of the xcb platform
           "leak:libfontconfig.so\n"; // the font configuration, kept for the process
}
}
