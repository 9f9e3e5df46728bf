// Mesa's software rasteriser keeps a few blocks for the life of the process and never frees
// them; LeakSanitizer is told so, in the test programs that draw.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }
