// The sanitizers ask for these. Both concern the graphics driver alone: the game's own faults are still reported.

// The driver is unloaded with the window, so what its globals held looks leaked, by code that is no longer there.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>\n"; }

// Mesa's software rasteriser orders its threads with atomics that ThreadSanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() { return "race:swrast_dri.so\n"; }
