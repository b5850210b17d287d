// Compiles the shared precompiled header once for the library targets.
