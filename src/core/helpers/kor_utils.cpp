/*
 * Small text helpers, plus access to the client key in the running build's settings.
 */
#include "core/helpers/kor_utils.h"

#include <algorithm>

#include "core/game/game_scope.h"
#include "platform/scene/world.h"
#include "platform/text/md5.h"

namespace talvyn {

std::string KorUtils::Md5Sum(std::string_view text) { return platform::Md5Hex(text); }

const std::string& KorUtils::secretKey() { return GameScope::World().build().digest.client_key; }

int KorUtils::CountLines(std::string_view text) {
  if (text.empty()) return 0;
  // A trailing newline opens one more line: "a\n" counts as 2.
  return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

}  // namespace talvyn
