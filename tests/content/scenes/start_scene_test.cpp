/*
 * Runs the start scene under several system languages and checks which "Lang" value is in the
 * settings once the garage scene has been reached. Each case gets a fresh world, with the language
 * variable set around it and an optional stored choice written before the scene loads.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "content/scenes/scenes.h"
#include "platform/scene/world.h"

namespace talvyn::content {
namespace {

// Sets the system language for one test and puts the earlier one back.
class SystemLanguage {
 public:
  explicit SystemLanguage(const char* locale) {
    // The value is copied into a string because setenv may invalidate the pointer from getenv. An
    // unset variable leaves earlier_ empty, which tells the destructor to unset it again.
    if (const char* earlier = ::getenv(kVariable)) earlier_ = earlier;
    ::setenv(kVariable, locale, 1);
  }
  ~SystemLanguage() {
    if (earlier_) {
      ::setenv(kVariable, earlier_->c_str(), 1);
    } else {
      ::unsetenv(kVariable);
    }
  }

 private:
  static constexpr const char* kVariable = "LANGUAGE";  // read before any other locale variable
  std::optional<std::string> earlier_;
};

TEST(StartScene, AFreshInstallationOnARussianOrUkrainianDeviceStartsInRussianAndAChoiceStays) {
  struct Case {
    const char* locale;
    const char* stored;  // "Lang" before the first start; null when none is
    const char* expected;
  };
  for (const Case& c : {Case{"ru_RU.UTF-8", nullptr, "RU"}, Case{"uk_UA", nullptr, "RU"}, Case{"en_GB", nullptr, "EN"},
                        Case{"de_DE", nullptr, "EN"}, Case{"ru", "EN", "EN"}}) {
    // Declared before the world, so the language holds from the world's construction until after
    // its destruction.
    SystemLanguage language(c.locale);
    platform::World world;
    world.resources().AddScene(kStartSceneName, BuildStartScene);
    // An almost empty scene stands in for the garage, enough for the scene change to have a
    // target.
    world.resources().AddScene(kGarageSceneName, [](platform::World& garage) { garage.CreateObject("garage"); });
    if (c.stored) world.plainSettings().SetString("Lang", c.stored);
    world.LoadScene(kStartSceneName);
    for (int frame = 0; frame < 3; ++frame) world.RunFrame(1.0f / 60);
    EXPECT_EQ(world.sceneName(), kGarageSceneName) << c.locale;
    EXPECT_EQ(world.plainSettings().GetString("Lang", "EN"), c.expected) << c.locale;
  }
}

}  // namespace
}  // namespace talvyn::content
