// Sanitizer settings built into every test program, so that they hold however the test is started.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" RUPORA_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
// A plug-in with thread-local storage loaded at run time (the CUPS print plug-in) leaves a dynamic TLS
// block that LeakSanitizer's thread walker misreads and crashes on at exit; its blocks are not tracked.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
