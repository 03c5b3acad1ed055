#include "platform/device/web_page.h"

#include <gtest/gtest.h>

#include "platform/device/device.h"

namespace {

using platform::Device;

class OpenUrlTest : public testing::Test {
 protected:
  std::vector<std::vector<std::string>> started_;
  Device device_{platform::BuildSettings{},
                 {.data_folder = "/nonexistent/talvyn", .start_program = [this](const std::vector<std::string>& argv) {
                    started_.push_back(argv);
                    return true;
                  }}};
};

TEST_F(OpenUrlTest, AWebPageReachesTheOpenerAsOneArgument) {
  for (const char* address : {
           "https://example.org", "http://example.org:8080/path/page.html?a=1&b=two#top",
           "HTTPS://Example.org/%D0%9D%d0%b0",
           "https://example.org/a;b=$(id)&c='x'*(1)",  // sub-delimiters are address characters; no shell sees them
       }) {
    SCOPED_TRACE(address);
    started_.clear();
    EXPECT_TRUE(device_.OpenUrl(address));
    EXPECT_EQ(started_, (std::vector<std::vector<std::string>>{{"xdg-open", address}}));
  }
}

TEST_F(OpenUrlTest, AnythingElseStartsNothing) {
  for (const char* address : {
           "",
           "javascript:alert(1)",
           "file:///etc/passwd",
           "ftp://example.org",
           "http",
           "http://",
           "https://?q=1",
           "https:/example.org",
           " https://example.org",
           "https://example.org/a b",
           "https://example.org/\nrm -rf ~",
           "https://example.org/\t",
           "https://example.org/`id`",
           "https://example.org/\"quoted\"",
           "https://example.org/a|cat",
           "https://example.org/a\\b",
           "https://example.org/<b>",
           "https://example.org/%zz",
           "https://example.org/%4",
           "https://пример.рф",
       }) {
    SCOPED_TRACE(address);
    EXPECT_FALSE(device_.OpenUrl(address));
  }
  EXPECT_TRUE(started_.empty());
}

TEST(StartDetached, StartsAProgramWithoutAShellAndSaysWhenThereIsNone) {
  EXPECT_TRUE(platform::StartDetached({"true", "; false"}));
  EXPECT_FALSE(platform::StartDetached({"talvyn-no-such-program"}));
}

}  // namespace
