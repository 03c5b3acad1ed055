/*
 * Cuts the backend's text replies into pieces and turns them into typed records. The account
 * readers trim the reply, split it, check the field count and then convert the integers through
 * one shared helper. The split pieces are views into the reply, so they are valid only as long as
 * its text; the records copy their strings and can outlive it.
 */
#include "online/web/web_replies.h"

#include <array>

#include "platform/math/number_parse.h"

namespace talvyn {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

// Each of `pieces` from `first` on read as an integer into `out`; false at the first that is none.
template <std::size_t N>
bool ReadIntegers(const std::vector<std::string_view>& pieces, std::size_t first, const std::array<int*, N>& out) {
  // The count is checked before any piece is indexed: reading 4 integers from index 1 needs at
  // least 5 pieces.
  if (pieces.size() < first + N) return false;
  for (std::size_t i = 0; i < N; ++i) {
    const std::optional<int> value = platform::ParseInt(pieces[first + i]);
    // Integers before the bad one have already been written, so a caller must discard its record
    // on false, as the readers below do.
    if (!value) return false;
    *out[i] = *value;
  }
  return true;
}

}  // namespace

// The comparison is exact: "1" followed by a line break is no success.
bool IsSuccessFlag(std::string_view reply) { return reply == "1"; }

std::optional<int> ParseIntegerReply(std::string_view reply) { return platform::ParseInt(reply); }

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // For "  a b " the first kept index is 2 and the last 4, so the length is 4 - 2 + 1 = 3.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The separator must not be empty, as it would match at 0 without consuming text and the loop
// would not end. "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces = SplitKeepingEmpty(text, separator);
  std::erase_if(pieces, [](std::string_view piece) { return piece.empty(); });
  return pieces;
}

std::vector<std::string_view> SplitIdList(std::string_view reply) {
  const std::string_view trimmed = TrimBlanks(reply);
  // Without this check the split would return one empty piece for an empty list.
  if (trimmed.empty()) return {};
  return SplitKeepingEmpty(trimmed, ",");
}

AccountNumbers ParseTuserReply(std::string_view reply) {
  const std::vector<std::string_view> parts = SplitKeepingEmpty(reply, "|,|");
  AccountNumbers numbers;
  if (parts.size() != 6) return numbers;
  // The order of these pointers is the order of the parts in the reply.
  int* fields[] = {&numbers.id, &numbers.has_image, &numbers.admin, &numbers.banned, &numbers.respect, &numbers.oss};
  for (std::size_t i = 0; i < parts.size(); ++i) *fields[i] = platform::ParseInt(parts[i]).value_or(0);
  return numbers;
}

std::optional<ActiveSettings> ParseSettingsReply(std::string_view reply) {
  constexpr std::size_t kShortest = 2;  // characters: a shorter reply is no settings document
  if (reply.size() < kShortest) return std::nullopt;
  const std::vector<std::string_view> fields = SplitKeepingEmpty(reply, ",");
  // Fields past the fourth are accepted and ignored.
  if (fields.size() < 4) return std::nullopt;
  ActiveSettings settings;
  if (!ReadIntegers<3>(fields, 0, {&settings.ActiveVersion, &settings.ARate, &settings.ShowUpdPromo})) {
    return std::nullopt;
  }
  settings.UpdString = std::string(TrimBlanks(fields[3]));
  return settings;
}

std::optional<AutoAccount> ParseAddUserAutoReply(std::string_view reply) {
  const std::vector<std::string_view> fields = SplitKeepingEmpty(TrimBlanks(reply), ",");
  if (fields.size() != 3 || fields[0].empty() || fields[1].empty()) return std::nullopt;
  const std::optional<int> id = platform::ParseInt(fields[2]);
  // Zero and negative ids are refused too, since 0 stands for no user.
  if (!id || *id <= 0) return std::nullopt;
  return AutoAccount{std::string(fields[0]), std::string(fields[1]), *id};
}

// "12,0,57,0,3" reads as picture 12, is_admin 0, user 57, not banned, respect 3. A user id of 0
// still parses; GetInfoByName turns it into an error.
std::optional<UserByName> ParseUserImageReply(std::string_view reply) {
  const std::vector<std::string_view> fields = SplitKeepingEmpty(TrimBlanks(reply), ",");
  UserByName user;
  if (fields.size() != 5 ||
      !ReadIntegers<5>(fields, 0, {&user.image_id, &user.is_admin, &user.userid, &user.banned, &user.respect})) {
    return std::nullopt;
  }
  return user;
}

std::optional<UserById> ParseUserInfoReply(std::string_view reply) {
  const std::vector<std::string_view> fields = SplitKeepingEmpty(TrimBlanks(reply), ",");
  UserById user;
  // The count must be exact, so a name containing a comma makes six fields and the reply is
  // refused. An empty name passes here and is left to GetInfoById.
  if (fields.size() != 5 || !ReadIntegers<4>(fields, 1, {&user.banned, &user.has_image, &user.status, &user.respect})) {
    return std::nullopt;
  }
  user.username = std::string(fields[0]);
  return user;
}

std::optional<ClanInfo> ParseClanInfoReply(std::string_view reply) {
  const std::vector<std::string_view> fields = SplitKeepingEmpty(TrimBlanks(reply), ",");
  ClanInfo clan;
  // The two texts come first, so the integers start at index 2.
  if (fields.size() != 5 || !ReadIntegers<3>(fields, 2, {&clan.freeenter, &clan.admin, &clan.has_image})) {
    return std::nullopt;
  }
  clan.name = std::string(fields[0]);
  clan.description = std::string(fields[1]);
  return clan;
}

std::vector<LeaderRecord> ParseLeaderRecords(std::string_view reply) {
  std::vector<LeaderRecord> records;
  for (std::string_view text : SplitDroppingEmpty(reply, "&&&")) {
    const std::vector<std::string_view> fields = SplitDroppingEmpty(text, "|||");
    LeaderRecord record;
    // A bad record is skipped alone and the rest of the list is still read.
    if (fields.size() < 5) continue;
    const std::optional<int> place = platform::ParseInt(fields[0]);
    const std::optional<int> is_admin = platform::ParseInt(fields[3]);
    const std::optional<int> image_id = platform::ParseInt(fields[4]);
    if (!place || *place < 1 || !is_admin || !image_id) continue;
    // The place is kept both as trimmed text and as a number.
    records.push_back({std::string(TrimBlanks(fields[0])), std::string(fields[1]), std::string(fields[2]), *place,
                       *is_admin, *image_id});
  }
  return records;
}

}  // namespace talvyn
