#pragma once
// The frame that every request to the web backend follows: the addresses under the backend's base, the request
// digest that signs a post, the password digest, and the form that carries the fields in their order.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/http_request.h"

namespace platform {
class HttpTransfer;
class World;
}  // namespace platform

namespace talvyn {

// The build's backend address (or the one given for this run), then "/talvyn4/".
std::string BackendBase(const platform::World& world);
// An endpoint's address: the base, the name and ".php?" (an empty query).
std::string EndpointAddress(const platform::World& world, std::string_view endpoint);
// The settings document: the base and "settings".
std::string SettingsAddress(const platform::World& world);
// Pictures: the base, "images/userimage" (or "images/clanimage"), the id in decimal and ".png".
std::string UserImageAddress(const platform::World& world, int picture_id);
std::string ClanImageAddress(const platform::World& world, int clan_id);

// The request digest: the MD5 of the digest prefix, `text` and the client key, joined with nothing between.
std::string RequestHash(const platform::World& world, std::string_view text);
// The digest of the new-id request: the MD5 of the new-id token alone.
std::string NewIdHash(const platform::World& world);
// The password digest sent as "passhash": the MD5 of the password. The password itself never leaves the device.
std::string PassHash(std::string_view password);

// A form's fields in the order they are added; integers go as decimal text.
class WebForm {
 public:
  WebForm& Add(std::string name, std::string value);
  WebForm& Add(std::string name, std::int64_t value);
  // Makes the post a multipart form.
  WebForm& AddFile(platform::FilePart file);

  platform::HttpRequest PostTo(std::string url) &&;

 private:
  std::vector<platform::FormField> fields_;
  std::optional<platform::FilePart> file_;
};

// Sends through the world's HTTP client.
std::shared_ptr<platform::HttpTransfer> SendPost(platform::World& world, std::string url, WebForm form);
std::shared_ptr<platform::HttpTransfer> SendGet(platform::World& world, std::string url);

}  // namespace talvyn
