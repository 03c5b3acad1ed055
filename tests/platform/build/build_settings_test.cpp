#include "platform/build/build_settings.h"

#include <gtest/gtest.h>

#include "platform/build/scoped_environment.h"

namespace {

using platform::LoadBuildSettings;

const char* const kDigestVariables[] = {"TALVYN_DIGEST_PREFIX", "TALVYN_CLIENT_KEY", "TALVYN_NEW_ID_TOKEN"};

TEST(BuildSettings, TheEnvironmentReplacesTheDigestConstants) {
  test_support::ScopedEnvironment environment;
  for (const char* variable : kDigestVariables) environment.Set(variable, std::nullopt);
  platform::RequestDigest defaults = LoadBuildSettings().digest;
  // The backend checks the same shapes.
  EXPECT_EQ(defaults.prefix.size(), 29u);
  EXPECT_EQ(defaults.client_key.size(), 22u);
  EXPECT_EQ(defaults.new_id_token.size(), 51u);

  environment.Set("TALVYN_DIGEST_PREFIX", "Test_prefix");
  environment.Set("TALVYN_CLIENT_KEY", "TestKey");
  environment.Set("TALVYN_NEW_ID_TOKEN", "Test_token");
  platform::RequestDigest overridden = LoadBuildSettings().digest;
  EXPECT_EQ(overridden.prefix, "Test_prefix");
  EXPECT_EQ(overridden.client_key, "TestKey");
  EXPECT_EQ(overridden.new_id_token, "Test_token");

  environment.Set("TALVYN_CLIENT_KEY", "");  // an empty variable does not clear a constant
  EXPECT_EQ(LoadBuildSettings().digest.client_key, defaults.client_key);
}

TEST(BuildSettings, NoAccountIsPrivilegedByDefault) {
  platform::PrivilegedAccounts none = LoadBuildSettings().privileged;
  EXPECT_FALSE(none.IsPrivilegedName(""));
  EXPECT_FALSE(none.IsPrivilegedId(0));

  platform::PrivilegedAccounts set{.names = {"Owner", "Tester"}, .ids = {17, 0}};
  EXPECT_TRUE(set.IsPrivilegedName("Tester"));
  EXPECT_FALSE(set.IsPrivilegedName("owner"));
  EXPECT_TRUE(set.IsPrivilegedId(17));
  EXPECT_FALSE(set.IsPrivilegedId(0));
}

}  // namespace
