// The run-time options of the instrumented test builds (build/asan, build/tsan), compiled into
// every test program so that ctest, a test run by hand and a debugger all get them. Options in
// ASAN_OPTIONS, UBSAN_OPTIONS or TSAN_OPTIONS are applied on top.
//
// Every report ends the test that caused it: the address checker always stops, undefined
// behaviour stops through -fno-sanitize-recover=all, the thread checker through halt_on_error.

extern "C" {

const char* __asan_default_options() {
    return "detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __tsan_default_options() {
    return "halt_on_error=1:second_deadlock_stack=1";
}

// Qt is not instrumented, so its locks and atomics are invisible to the thread checker. Qt's own
// worker threads (the pool that decodes and scales pictures, the thread that loads the window
// icon) allocate memory on one thread and grow or free it on another under those locks, and the
// checker then sees the allocator calls race. Only calls made from inside these libraries
// are left out; every access made by our code, in Qt's event handlers too, is still checked, and
// the hand-over of our own messages to the user-interface thread is declared to the checker
// (gui/HandOver.h). GLib, which runs Qt's event loop, is not instrumented either: its slice
// allocator hands memory between threads under locks the checker cannot see.
const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libQt6Gui.so.6\n"
           "called_from_lib:libglib-2.0.so.0\n";
}

}  // extern "C"
