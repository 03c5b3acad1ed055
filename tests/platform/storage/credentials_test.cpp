/*
 * Checks that secrets saved in a folder come back after reopening, lie on disk encrypted and
 * readable by their owner only, and that a file the key cannot open is moved aside instead of
 * being lost. The first two tests drive FileCredentialStore directly. The last goes through
 * OpenCredentialStore and then opens a second FileCredentialStore on the same folder, which shows
 * that the secrets went to the file. Each test makes its own temporary folder, so they share no
 * files.
 */
#include "platform/storage/credentials.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/build/scoped_environment.h"
#include "platform/storage/file_credentials.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace {

using platform::FileCredentialStore;
using test_support::ReadText;
using testing::HasSubstr;

// Masks out the file type bits, so the result compares directly with an octal mode such as 0600.
unsigned Permissions(const std::filesystem::path& file) {
  struct stat status {};
  EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
  return status.st_mode & 0777;
}

TEST(FileCredentialStore, KeepsSecretsAcrossReopeningSealedAndForTheUserOnly) {
  test_support::TempFolder folder;
  const std::string password = "s3cret-Пароль";
  {
    FileCredentialStore store(folder.path());
    EXPECT_EQ(store.Load("password"), std::nullopt);
    ASSERT_TRUE(store.Save("password", "first"));
    ASSERT_TRUE(store.Save("password", password));
    ASSERT_TRUE(store.Save("other", "second one"));
  }
  FileCredentialStore store(folder.path());
  EXPECT_EQ(store.Load("password"), password);
  EXPECT_EQ(store.Load("other"), "second one");

  EXPECT_EQ(Permissions(store.key_file()), 0600u);
  EXPECT_EQ(Permissions(store.secrets_file()), 0600u);
  std::string sealed = ReadText(store.secrets_file());
  // "first" was replaced by a later Save, so the loop also proves that an overwritten value does
  // not linger in clear text.
  for (const char* clear : {"s3cret", "Пароль", "second one", "first"})
    EXPECT_THAT(sealed, testing::Not(HasSubstr(clear)));

  EXPECT_TRUE(store.Delete("password"));
  EXPECT_EQ(store.Load("password"), std::nullopt);
  EXPECT_EQ(store.Load("other"), "second one");
  // Deleting a key that was never stored counts as success.
  EXPECT_TRUE(store.Delete("never saved"));
}

TEST(FileCredentialStore, AFileThatDoesNotOpenWithTheKeyIsSetAside) {
  test_support::TempFolder folder;
  FileCredentialStore store(folder.path());
  ASSERT_TRUE(store.Save("password", "secret"));
  std::string sealed = ReadText(store.secrets_file());
  // One flipped bit in the last byte is enough to make the file fail to open.
  sealed.back() ^= 1;
  test_support::WriteText(store.secrets_file(), sealed);

  EXPECT_EQ(store.Load("password"), std::nullopt);
  EXPECT_THAT(test_support::CurrentErrors().Take(), testing::ElementsAre(HasSubstr("cannot be read")));
  // The unreadable bytes are kept exactly as they were, while the store goes on accepting new
  // secrets.
  EXPECT_EQ(ReadText(store.secrets_file().string() + ".damaged-1"), sealed);
  EXPECT_TRUE(store.Save("password", "new"));
  EXPECT_EQ(store.Load("password"), "new");
}

TEST(CredentialStore, WithoutTheDesktopBusUsesTheEncryptedFileAtOnce) {
  test_support::TempFolder folder;
  // Unset, empty and pointing to a socket that does not exist must all end in the file store.
  for (const std::optional<std::string>& bus :
       {std::optional<std::string>(), std::optional<std::string>(""),
        std::optional<std::string>("unix:path=" + folder.path().string() + "/no-bus")}) {
    SCOPED_TRACE(bus.value_or("unset"));
    test_support::ScopedEnvironment environment;
    environment.Set("DBUS_SESSION_BUS_ADDRESS", bus);
    std::unique_ptr<platform::CredentialStore> store = platform::OpenCredentialStore(folder.path());
    ASSERT_TRUE(store->Save("password", "secret"));
    EXPECT_EQ(store->Load("password"), "secret");
    EXPECT_TRUE(std::filesystem::exists(FileCredentialStore(folder.path()).secrets_file()));
    EXPECT_TRUE(store->Delete("password"));
    EXPECT_EQ(FileCredentialStore(folder.path()).Load("password"), std::nullopt);
  }
}

}  // namespace
