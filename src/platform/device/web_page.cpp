/*
 * Checks an address and hands it to a program that runs beside the game. The check comes first, in
 * OpenWebPage, so no starter, real or replaced, sees an address that failed it. StartDetached runs
 * whatever it is given and does no checking of its own.
 */
#include "platform/device/web_page.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstring>
#include <thread>

#include "platform/log/log.h"

extern char** environ;

namespace platform {

namespace {

constexpr std::array<std::string_view, 2> kSchemes = {"http://", "https://"};
// Besides letters, digits and "%": the unreserved, general and sub-delimiting characters of an address.
constexpr std::string_view kAddressPunctuation = "-._~:/?#[]@!$&'()*+,;=";

// The prefix must be in lower case, since only the text is lowered before comparing.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool OnlyAddressCharacters(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // The character tests of <cctype> are undefined for negative values, which a plain char above
    // 0x7f can have.
    auto c = static_cast<unsigned char>(text[i]);
    if (c == '%') {
      // Both digits must lie inside the text: in "a%2" the sign is at 1, and 1 + 2 reaches the
      // size 3, so it is refused.
      if (i + 2 >= text.size() || !IsHexDigit(text[i + 1]) || !IsHexDigit(text[i + 2])) return false;
      i += 2;
    } else if (c > 0x7f ||
               (!std::isalnum(c) && kAddressPunctuation.find(static_cast<char>(c)) == std::string_view::npos)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsWebPageAddress(std::string_view address) {
  for (std::string_view scheme : kSchemes) {
    // The two schemes differ at their fifth character, so an address matches one at most and the
    // loop can answer at the first match.
    if (!StartsWithIgnoringCase(address, scheme)) continue;
    std::string_view rest = address.substr(scheme.size());
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty() && OnlyAddressCharacters(address);
  }
  return false;
}

bool OpenWebPage(std::string_view address, const ProgramStarter& start) {
  if (!IsWebPageAddress(address)) {
    if (!address.empty()) log::Warning("not opened: not an http or https address");
    return false;
  }
  return start({"xdg-open", std::string(address)});
}

// argv must hold at least the program's name. The pointers made from it stay valid because argv
// outlives the spawn call.
bool StartDetached(const std::vector<std::string>& argv) {
  std::vector<char*> arguments;
  arguments.reserve(argv.size() + 1);
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  // The error number is the return value here, not errno.
  int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) {
    log::Warning("cannot start {}: {}", argv[0], std::strerror(failure));
    return false;
  }
  // Somebody must wait for the child or it stays a zombie after it ends; a thread of its own does
  // so without holding up the game.
  std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace platform
