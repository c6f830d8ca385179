// What the leak checker needs to know about the system's libraries. Other builds never call these.

/// Fontconfig keeps offsets in place of pointers, so its live caches look lost. SDL leaves its D-Bus
/// connection behind, and the GL driver, which is unloaded and so nameless by then, a few bytes. The TLS
/// library keeps an error queue for each thread that spoke to a server, which outlives the exit's check.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libdbus\nleak:libcrypto\nleak:<unknown module>\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
