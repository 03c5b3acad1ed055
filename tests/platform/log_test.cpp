#include "platform/log/log.h"

#include <gtest/gtest.h>

#include "support/logged_errors.h"

namespace {

TEST(Log, TraceIsOffByDefaultAndErrorsReachSinks) {
  struct Counting : platform::log::Sink {
    int lines = 0;
    void Receive(platform::log::Level, std::string_view) override { ++lines; }
  } counting;
  platform::log::ScopedSink scope(counting);
  platform::log::Trace("per frame {}", 1);
  EXPECT_EQ(counting.lines, 0);
  platform::log::Error("broken {}", "table");
  EXPECT_EQ(counting.lines, 1);
  EXPECT_EQ(test_support::CurrentErrors().Take(), std::vector<std::string>{"broken table"});
}

}  // namespace
