#pragma once
// Opening a web page in the player's browser. Addresses come from the backend and the build, so only plain http
// and https addresses are opened, and never through a shell: the opener gets the address as one argument.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Starts a program (argv[0], looked up in PATH) with exactly these arguments and does not wait for it. False when
// it could not be started.
using ProgramStarter = std::function<bool(const std::vector<std::string>& argv)>;

// An "http://" or "https://" address (either case) with a host, made only of the characters an address may hold:
// no blank, control character, quote, backslash, angle bracket, brace, "|", "^" or "`", and "%" only before two
// hex digits. Anything else ("javascript:", "file:", "", an address with a line break) is not a web page.
bool IsWebPageAddress(std::string_view address);

// Starts the desktop's opener, "xdg-open", with the address; nothing when it is not a web page address.
bool OpenWebPage(std::string_view address, const ProgramStarter& start);

// The ProgramStarter of the real system: the program is spawned directly (no shell), with standard input and
// output on /dev/null so it never writes into the game's output, and is reaped in the background.
bool StartDetached(const std::vector<std::string>& argv);

}  // namespace platform
