/*
 * Passes lines at or above a threshold to the console logger and then to the sinks in the order
 * they were installed. One mutex guards the sink list and the console switch, and Write holds it
 * until the last sink returns, so lines from different threads do not interleave.
 */
#include "platform/log/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform::log {

// Outside the unnamed namespace because the inline Enabled in the header links to it.
Level g_threshold = Level::kInfo;

namespace {

struct Sinks {
  // Recursive so that a sink may log from Receive without deadlocking. Receive must not add or
  // remove sinks, since Write is walking the list.
  std::recursive_mutex mutex;
  std::vector<Sink*> installed;
  bool console = true;
};

Sinks& sinks() {
  static Sinks instance;
  return instance;
}

spdlog::logger& console() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto made = spdlog::stderr_color_mt("talvyn");
    made->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    made->set_level(spdlog::level::trace);
    return made;
  }();
  return *logger;
}

spdlog::level::level_enum ToSpdlog(Level level) {
  switch (level) {
    case Level::kTrace:
      return spdlog::level::trace;
    case Level::kDebug:
      return spdlog::level::debug;
    case Level::kInfo:
      return spdlog::level::info;
    case Level::kWarning:
      return spdlog::level::warn;
    case Level::kError:
      return spdlog::level::err;
    case Level::kOff:
      break;
  }
  return spdlog::level::off;
}

}  // namespace

void SetThreshold(Level level) { g_threshold = level; }
Level Threshold() { return g_threshold; }

void Write(Level level, std::string_view line) {
  // kOff is the highest level and passes every threshold, so it needs its own test.
  if (!Enabled(level) || level == Level::kOff) return;
  Sinks& all = sinks();
  std::lock_guard<std::recursive_mutex> lock(all.mutex);
  // The line goes in as an argument, so braces in its text print unchanged.
  if (all.console) console().log(ToSpdlog(level), "{}", line);
  for (Sink* sink : all.installed) sink->Receive(level, line);
}

void SetConsoleEnabled(bool enabled) {
  std::lock_guard<std::recursive_mutex> lock(sinks().mutex);
  sinks().console = enabled;
}

ScopedSink::ScopedSink(Sink& sink) : sink_(sink) {
  std::lock_guard<std::recursive_mutex> lock(sinks().mutex);
  sinks().installed.push_back(&sink_);
}

ScopedSink::~ScopedSink() {
  Sinks& all = sinks();
  std::lock_guard<std::recursive_mutex> lock(all.mutex);
  all.installed.erase(std::remove(all.installed.begin(), all.installed.end(), &sink_), all.installed.end());
}

}  // namespace platform::log
