#pragma once
// Every test program links this: a test fails when the code under test logs an error it did not expect.

#include <string>
#include <vector>

#include "platform/log/log.h"

namespace test_support {

// Records the error lines logged while it lives. A test that provokes an error on purpose takes the lines
// with Take(), which also keeps them from failing the test.
class LoggedErrors : public platform::log::Sink {
 public:
  LoggedErrors();
  ~LoggedErrors() override;

  void Receive(platform::log::Level level, std::string_view line) override;
  std::vector<std::string> Take();
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  platform::log::ScopedSink scope_;
  std::vector<std::string> lines_;
};

// Makes every test fail on an unexpected error line; main() calls it.
void InstallErrorListener();

// The recorder of the running test, installed by the listener in logged_errors.cpp.
LoggedErrors& CurrentErrors();

}  // namespace test_support
