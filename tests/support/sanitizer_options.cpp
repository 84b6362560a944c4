// Sanitizer settings built into every test program, so that they hold however the test is started.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" RUPORA_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
