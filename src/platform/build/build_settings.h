#pragma once
// What is fixed when the game is built: its version, where the web backend is, the constants that sign requests
// to it, the advertising key, the privileged accounts and the web pages the game opens. The digest constants
// must equal the backend's and are never shown or logged.

#include <array>
#include <string>
#include <string_view>

namespace platform {

// The three constants of the request digest.
struct RequestDigest {
  std::string prefix;        // 29 characters: letters, digits and one underscore; starts every digest
  std::string client_key;    // 22 letters and digits; ends every digest
  std::string new_id_token;  // 51 characters: letters, digits and one underscore; the new-id request's digest
};

// Two account names and two backend user ids with extra rights. An empty name and an id of 0 (backend ids start
// at 1) stand for none, and match nothing.
struct PrivilegedAccounts {
  std::array<std::string, 2> names;
  std::array<int, 2> ids{};

  bool IsPrivilegedName(std::string_view name) const;
  bool IsPrivilegedId(int id) const;
};

// Pages opened in the browser. An empty address opens nothing.
struct WebAddresses {
  std::string community_page;      // the game's page on the VK social network
  std::string video_channel;       // the maker's video channel
  std::string maker_site;          // the maker's web site
  std::string twitter_page;        // the maker's Twitter page
  std::string store_games_page;    // the maker's games in the application store
  std::string avatar_upload_page;  // where a player uploads a user picture
  std::string console_help_english;
  std::string console_help_russian;
  std::string help_site;  // folder of the name help pages ("nameeng.html", "clannamerus", ...), ending in "/"
};

struct BuildSettings {
  std::string version;          // decimal text, "1.62"; online play compares it times 100
  std::string installer;        // the package or store that installed the game
  std::string backend_address;  // "https://host:port" of the web backend
  RequestDigest digest;
  std::string ads_app_key;  // 48 lower-case hex digits; empty: no rewarded videos
  PrivilegedAccounts privileged;
  WebAddresses web;
};

// The development defaults, with the digest constants replaced by the environment variables TALVYN_DIGEST_PREFIX,
// TALVYN_CLIENT_KEY and TALVYN_NEW_ID_TOKEN where they are set and not empty (every program reads them alike, so a
// test backend and its game agree).
BuildSettings LoadBuildSettings();

}  // namespace platform
