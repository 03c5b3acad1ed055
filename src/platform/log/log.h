#pragma once
// The engine log: levelled lines with an optional source, sent to every installed sink.
// Per-frame trace lines cost one branch while their level is off (the default).

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace platform::log {

enum class Level { kTrace, kDebug, kInfo, kWarning, kError, kOff };

// Receives every line at or above the threshold. Sinks are called on the thread that logs.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual void Receive(Level level, std::string_view line) = 0;
};

// The lowest level that is written. Default: kInfo.
void SetThreshold(Level level);
Level Threshold();
inline bool Enabled(Level level) {
  extern Level g_threshold;
  return level >= g_threshold;
}

// Writes one line to the console and every sink.
void Write(Level level, std::string_view line);

// Installs a sink for its lifetime (tests record errors; the console shows lines in the game).
class ScopedSink {
 public:
  explicit ScopedSink(Sink& sink);
  ~ScopedSink();
  ScopedSink(const ScopedSink&) = delete;
  ScopedSink& operator=(const ScopedSink&) = delete;

 private:
  Sink& sink_;
};

// Silences the console (not the sinks), for benchmarks and the pilot's clean output.
void SetConsoleEnabled(bool enabled);

template <class... Args>
void Line(Level level, fmt::format_string<Args...> format, Args&&... args) {
  if (Enabled(level)) Write(level, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
  Line(Level::kTrace, format, std::forward<Args>(args)...);
}
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Line(Level::kDebug, format, std::forward<Args>(args)...);
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Line(Level::kInfo, format, std::forward<Args>(args)...);
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Line(Level::kWarning, format, std::forward<Args>(args)...);
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Line(Level::kError, format, std::forward<Args>(args)...);
}

}  // namespace platform::log
