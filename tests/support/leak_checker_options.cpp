// The leak checker's settings for every test program, built only with the address sanitizer.
//
// With Mesa's software driver loaded, the compiler's LLVM library keeps thread-local data whose record the
// leak checker of g++ 12 garbles; its final scan of thread-local storage then crashes the program after
// every test has passed. It therefore leaves thread-local storage out of the scan. That can only add
// reports, never hide one, and the few it adds are libraries' own per-thread buffers, listed below.
#if defined(__SANITIZE_ADDRESS__)

extern "C" const char* __lsan_default_options() { return "use_tls=0"; }

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libglib-2.0.so\n"        // its per-thread private data
         "leak:libSDL2-2.0.so\n"        // its per-thread error text
         "leak:libpulse.so\n"           // the sound server client's per-thread buffers, when OpenAL looks for a server
         "leak:libcrypto.so\n"          // OpenSSL's per-thread error queue and random generators
         "leak:add_to_global_resize\n"  // the dynamic linker's own records of loaded libraries
         "leak:_dl_map_object_deps\n";
}

#endif
