// What the thread sanitizer must not report, when a build has it. Every program links this.

#if __has_feature(thread_sanitizer)
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming): the sanitizer looks for this name.
extern "C" const char* __tsan_default_suppressions() {
    // Mesa's software driver and FFmpeg's decoders hand work between threads of their own through atomics in code that
    // the sanitizer does not see, so it takes each hand-over for a race. The code that Mesa compiles for shaders has no
    // names at all. Only races with a frame in one of these libraries are left out.
    return "race:_dri.so\n"
           "race:libLLVM\n"
           "race:libavcodec.so\n"
           "race:libavutil.so\n";
}
#endif
