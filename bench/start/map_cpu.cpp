// Preloaded into a program by bench/start_time.sh: writes to the file named in $MAP_CPU_FILE the CPU
// milliseconds the process has used when it first asks the X server to map a window. Unlike the wall
// time until the map, this figure does not grow when other programs share the machine's cores.
// With $MAP_EXIT set, the program ends there instead, so that a counting tool (callgrind) counts the
// instructions until the map.
// Declares the two libxcb types it needs instead of including the xcb headers.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>

extern "C" {

struct xcb_connection_t;
struct xcb_void_cookie_t {
    unsigned int sequence;
};

xcb_void_cookie_t xcb_map_window(xcb_connection_t* c, std::uint32_t window) {
    static bool written = false;
    if (!written) {
        written = true;
        timespec t{};
        const char* file = std::getenv("MAP_CPU_FILE");
        if (std::FILE* out = file ? std::fopen(file, "w") : nullptr) {
            if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) == 0)
                std::fprintf(out, "%.1f\n", double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6);
            std::fclose(out);
        }
        if (std::getenv("MAP_EXIT")) std::exit(0);
    }
    using MapWindow = xcb_void_cookie_t (*)(xcb_connection_t*, std::uint32_t);
    const auto real = reinterpret_cast<MapWindow>(dlsym(RTLD_NEXT, "xcb_map_window"));
    return real(c, window);
}
}
