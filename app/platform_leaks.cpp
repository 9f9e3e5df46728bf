// Blocks that the platform's libraries keep for the life of the process and never free: Mesa's
// software rasteriser, and the message bus that the window layer opens on a desktop. Only the
// sanitizer build takes this file, so that closing the game's window ends it with status 0.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libdbus-1.so\n";
}
