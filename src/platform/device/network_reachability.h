#pragma once

namespace platform {

// Whether the machine could reach another one: some network interface other than the loopback is up, running and
// has an address that is not merely link-local. Says nothing of whether a given server answers.
bool NetworkReachable();

}  // namespace platform
