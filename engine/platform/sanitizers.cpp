// What the sanitizers need to know about the system's libraries. Other builds never call these.

#include <cstdlib>

/// Fontconfig keeps offsets in place of pointers, so its live caches look lost. SDL leaves its D-Bus
/// connection behind, and the GL driver, which is unloaded and so nameless by then, a few bytes. The TLS
/// library keeps an error queue for each thread that spoke to a server, which outlives the exit's check.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libdbus\nleak:libcrypto\nleak:<unknown module>\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// The thread checker sees only what is compiled with it. The system's libraries order their threads with
/// atomics and futexes of their own, which it cannot see, so what one of their threads hands to another looks
/// unordered to it. Each entry names such a library. A race is passed over when one of its accesses is made
/// for such a library or one of its threads was started by it; none of these calls back into our code, so
/// every race whose accesses are both our own still shows.
extern "C" const char* __tsan_default_suppressions() {
  return
      // Pango sets fontconfig up and matches fonts on threads of its own, and hands their results over
      // under GLib's locks; fontconfig shares its caches between font maps through its own atomics.
      "race:libfontconfig.so\n"
      // Pango shapes every text with one HarfBuzz buffer while it is free, which it hands from thread to
      // thread under a GLib lock; HarfBuzz shares its lazily made tables through its own atomics.
      "race:libharfbuzz.so\n"
      // GLib's mutexes, once-guards and slice allocator are futexes and atomics inside the library: a block
      // that one thread gives back to the slice allocator and another gets again looks unordered.
      "race:libglib-2.0.so\n"
      // librsvg shares its own tables between handles through Rust's atomics; each handle serves one thread.
      "race:librsvg-2.so\n"
      // Cairo keeps pools of freed objects and caches of fonts for all contexts behind its atomics; each
      // context and surface serves one thread.
      "race:libcairo.so\n"
      // The software GL driver's own drawing threads.
      "race:swrast_dri.so\n"
      // The sound server's client thread, which the window library starts for the speakers.
      "race:libpulsecommon\n"
      // The stand-in server's threads meet in httplib's once-guarded statics. httplib calls our handlers,
      // so only the calls that it makes itself, to read, allocate or lock, go unseen, and the handlers are
      // still checked.
      "called_from_lib:libcpp-httplib.so\n";
}

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
namespace {

/// Fontconfig maps its caches on the thread on which Pango sets it up. A race reported there would have the
/// thread checker ask the symbolizer about a file that is no program, which it refuses aloud in the game's
/// log; read into memory, the caches are passed over like the rest of fontconfig's.
[[maybe_unused]] const bool kFontCachesRead = setenv("FONTCONFIG_USE_MMAP", "0", /*replace=*/0) == 0;

}  // namespace
#endif
#endif
