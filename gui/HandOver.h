#pragma once
// An event posted to the user-interface thread is handled after the code that posted it; Qt's
// event queue orders the two with its own lock. ThreadSanitizer cannot see that lock inside an
// uninstrumented Qt, so the hand-over is declared to it here: Release() on the posting thread
// after the event is made and before it is posted, Acquire() first thing where it is handled,
// with the same token. Without ThreadSanitizer both do nothing.

#if defined(__SANITIZE_THREAD__)
#define TESSARIX_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TESSARIX_TSAN 1
#endif
#endif

#ifdef TESSARIX_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace GuiPrimitives::HandOver {

inline void Release([[maybe_unused]] const void* token) {
#ifdef TESSARIX_TSAN
    __tsan_release(const_cast<void*>(token));
#endif
}

inline void Acquire([[maybe_unused]] const void* token) {
#ifdef TESSARIX_TSAN
    __tsan_acquire(const_cast<void*>(token));
#endif
}

// A token released with every event posted from another thread, for the application-wide event
// filter, which sees each event before its receiver does.
inline const void* AnyPostedEvent() {
    static const char token = 0;
    return &token;
}

}  // namespace GuiPrimitives::HandOver
