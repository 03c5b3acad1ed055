/*
 * Builds the backend's addresses, the digests that go with requests, and the requests themselves.
 * A caller collects fields in a WebForm, adds a hash from RequestHash, and passes the form to
 * SendPost; pictures need only an address and SendGet. Both return a shared transfer at once, and
 * the caller waits on it for the reply.
 */
#include "online/web/web_request.h"

#include "core/helpers/kor_utils.h"
#include "platform/http/http_client.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {
// The closing slash matters: endpoint names are appended directly.
constexpr std::string_view kBackendFolder = "talvyn4/";
}  // namespace

std::string BackendBase(const platform::World& world) {
  std::string base = world.build().backend_address;
  // The empty test comes first because back() on an empty string is undefined. A base with or
  // without a final slash gives the same address.
  if (base.empty() || base.back() != '/') base += '/';
  return base.append(kBackendFolder);
}

std::string EndpointAddress(const platform::World& world, std::string_view endpoint) {
  return fmt::format("{}{}.php?", BackendBase(world), endpoint);
}

std::string SettingsAddress(const platform::World& world) { return BackendBase(world) + "settings"; }

std::string UserImageAddress(const platform::World& world, int picture_id) {
  return fmt::format("{}images/userimage{}.png", BackendBase(world), picture_id);
}

std::string ClanImageAddress(const platform::World& world, int clan_id) {
  return fmt::format("{}images/clanimage{}.png", BackendBase(world), clan_id);
}

std::string RequestHash(const platform::World& world, std::string_view text) {
  const platform::RequestDigest& digest = world.build().digest;
  std::string signed_text = digest.prefix;
  // The order of prefix, text and key is part of the digest; changing it changes every hash.
  signed_text.append(text).append(digest.client_key);
  return KorUtils::Md5Sum(signed_text);
}

std::string NewIdHash(const platform::World& world) { return KorUtils::Md5Sum(world.build().digest.new_id_token); }

std::string PassHash(std::string_view password) { return KorUtils::Md5Sum(password); }

WebForm& WebForm::Add(std::string name, std::string value) {
  // Fields keep the order in which they were added.
  fields_.push_back({std::move(name), std::move(value)});
  return *this;
}

WebForm& WebForm::Add(std::string name, std::int64_t value) { return Add(std::move(name), std::to_string(value)); }

WebForm& WebForm::AddFile(platform::FilePart file) {
  file_ = std::move(file);
  return *this;
}

// Callable only on an expiring form, because it moves the fields and file out and leaves nothing
// to send twice.
platform::HttpRequest WebForm::PostTo(std::string url) && {
  return platform::HttpRequest::Post(std::move(url), std::move(fields_), std::move(file_));
}

std::shared_ptr<platform::HttpTransfer> SendPost(platform::World& world, std::string url, WebForm form) {
  return world.http().Send(std::move(form).PostTo(std::move(url)));
}

std::shared_ptr<platform::HttpTransfer> SendGet(platform::World& world, std::string url) {
  return world.http().Send(platform::HttpRequest::Get(std::move(url)));
}

}  // namespace talvyn
