// Linked into the programs of the sanitizer build alone.

extern "C" {

/// No library is unloaded. What the OpenGL driver keeps for good would count as a leak once its variables had gone.
int dlclose(void*) {
    return 0;
}

/// The window library never shuts down the message bus, which it opens for the screen saver and for input methods.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

} // extern "C"
