/*
 * Keeps one recorder for the running test and turns each error line still in it at the end into a
 * failure of that test. The listener makes the recorder at the start, Receive fills it with error
 * lines only, and Take empties it, so lines a test has taken are not reported.
 */
#include "support/logged_errors.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_support {

namespace {

std::unique_ptr<LoggedErrors>& current() {
  static std::unique_ptr<LoggedErrors> recorder;
  return recorder;
}

// Fails each test that leaves an unexpected error line behind.
class ErrorListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { current() = std::make_unique<LoggedErrors>(); }
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& line : current()->lines()) ADD_FAILURE() << "error logged: " << line;
    current().reset();
  }
};

}  // namespace

void InstallErrorListener() {
  platform::log::SetConsoleEnabled(false);
  // The listener list takes ownership, so nothing here deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new ErrorListener);
}

LoggedErrors::LoggedErrors() : scope_(*this) {}
LoggedErrors::~LoggedErrors() = default;

void LoggedErrors::Receive(platform::log::Level level, std::string_view line) {
  if (level == platform::log::Level::kError) lines_.emplace_back(line);
}

std::vector<std::string> LoggedErrors::Take() { return std::exchange(lines_, {}); }

// Usable only between a test's start and end; outside that the pointer is null.
LoggedErrors& CurrentErrors() { return *current(); }

}  // namespace test_support
