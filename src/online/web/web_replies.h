#pragma once
// Reading the web backend's plain-text replies. Each reader takes the whole reply and gives nothing (or zeros,
// where the client's rules say so) for a reply that does not have the expected shape.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvyn {

// A success flag: the whole reply is "1", with nothing around it.
bool IsSuccessFlag(std::string_view reply);
// An integer reply: decimal, blanks around it and a sign allowed.
std::optional<int> ParseIntegerReply(std::string_view reply);

std::string_view TrimBlanks(std::string_view text);
// Every piece between separators, empty ones included.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, std::string_view separator);
// The same without the empty pieces.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, std::string_view separator);
// A list reply: trimmed and split at ","; nothing for an empty reply. The pieces are not checked.
std::vector<std::string_view> SplitIdList(std::string_view reply);

// "tuser": six integers joined by "|,|". Other than exactly six parts gives six zeros; a part that is not an
// integer reads as 0.
struct AccountNumbers {
  int id = 0, has_image = 0, admin = 0, banned = 0, respect = 0, oss = 0;
  friend bool operator==(const AccountNumbers&, const AccountNumbers&) = default;
};
AccountNumbers ParseTuserReply(std::string_view reply);

// "settings": version, ad rate and promotion flag (integers) and a web address, joined by ",". Nothing for a reply
// shorter than 2 characters, with fewer than four fields or with a first three that are not integers.
struct ActiveSettings {
  int ActiveVersion = 0;
  int ARate = 0;
  int ShowUpdPromo = 0;
  std::string UpdString;
};
std::optional<ActiveSettings> ParseSettingsReply(std::string_view reply);

// "adduserauto": user name, password and id joined by ","; nothing unless exactly three fields with an integer id.
struct AutoAccount {
  std::string user;
  std::string pass;
  int id = 0;
};
std::optional<AutoAccount> ParseAddUserAutoReply(std::string_view reply);

// "userimage" (a user by name): five integers joined by ",".
struct UserByName {
  int image_id = 0, is_admin = 0, userid = 0, banned = 0, respect = 0;
};
std::optional<UserByName> ParseUserImageReply(std::string_view reply);

// "userinfo" (a user by id): name, banned, has_image, status, respect joined by ","; the last four integers.
struct UserById {
  std::string username;
  int banned = 0, has_image = 0, status = 0, respect = 0;
};
std::optional<UserById> ParseUserInfoReply(std::string_view reply);

// "claninfo": name, description, free entry, admin, has_image joined by ","; the last three integers.
struct ClanInfo {
  std::string name;
  std::string description;
  int freeenter = 0, admin = 0, has_image = 0;
};
std::optional<ClanInfo> ParseClanInfoReply(std::string_view reply);

// "display": records split at "&&&" and fields at "|||", empty ones dropped: place, user name, points, is_admin and
// picture id. A record without five fields, or whose place, is_admin or picture id is no integer, is skipped.
struct LeaderRecord {
  std::string place;  // as sent; names the row (place + ".Player")
  std::string username;
  std::string points;
  int placeNumber = 0;
  int is_admin = 0;
  int image_id = 0;
};
std::vector<LeaderRecord> ParseLeaderRecords(std::string_view reply);

}  // namespace talvyn
