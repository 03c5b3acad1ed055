#include "platform/device/device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "platform/device/data_folder.h"
#include "platform/device/device_identity.h"
#include "platform/device/system_language.h"
#include "support/temp_folder.h"

namespace {

using platform::SystemLanguage;

TEST(SystemLanguage, RussianAndUkrainianAreToldFromOthers) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  for (const Case& c : {Case{"ru_RU.UTF-8", SystemLanguage::kRussian}, Case{"RU", SystemLanguage::kRussian},
                        Case{"uk_UA.KOI8-U", SystemLanguage::kUkrainian}, Case{"uk", SystemLanguage::kUkrainian},
                        Case{"en_GB@euro", SystemLanguage::kEnglish}, Case{"C.UTF-8", SystemLanguage::kEnglish},
                        Case{"POSIX", SystemLanguage::kEnglish}, Case{"", SystemLanguage::kEnglish},
                        Case{"de_DE", SystemLanguage::kOther}, Case{"be_BY", SystemLanguage::kOther}}) {
    EXPECT_EQ(platform::LanguageOfLocale(c.locale), c.language) << c.locale;
  }
}

TEST(DataFolder, FollowsTheDesktopRulesAndIsCreatedForTheUserOnly) {
  EXPECT_EQ(platform::DataFolderFor("/data", "/home/p"), "/data/talvyn");
  EXPECT_EQ(platform::DataFolderFor("relative", "/home/p"), "/home/p/.local/share/talvyn");
  EXPECT_EQ(platform::DataFolderFor(nullptr, "/home/p"), "/home/p/.local/share/talvyn");

  test_support::TempFolder temp;
  platform::Device device(platform::BuildSettings{}, {.data_folder = temp.path() / "a" / "talvyn"});
  const std::filesystem::path& folder = device.DataFolder();
  struct stat status {};
  ASSERT_EQ(::stat(folder.c_str(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(MachineIdentifier, StaysTheSameAndIsNotTheSystemsOwnId) {
  std::string system_id;
  std::getline(std::ifstream("/etc/machine-id"), system_id);
  if (system_id.empty()) GTEST_SKIP() << "this system keeps no machine id";
  const std::string identifier = platform::MachineIdentifier();
  EXPECT_EQ(identifier.size(), 32u);
  EXPECT_EQ(platform::MachineIdentifier(), identifier);
  EXPECT_EQ(identifier.find(system_id), std::string::npos);
}

}  // namespace
