/*
 * Walks the system's list of interface addresses and stops at the first that is up, running, not
 * loopback and usable. It sends nothing, so the answer comes without waiting on the network.
 */
#include "platform/device/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstdint>

namespace platform {

namespace {

// 169.254.0.0/16 and fe80::/10 are what an interface gives itself when no network gave it an address.
bool UsableAddress(const sockaddr* address) {
  // An interface without an address is listed too, with a null pointer here.
  if (address == nullptr) return false;
  if (address->sa_family == AF_INET) {
    std::uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
    // In host order the top 16 bits are the first two numbers: 169 is 0xa9 and 254 is 0xfe.
    return ip != 0 && (ip >> 16) != 0xa9fe;
  }
  if (address->sa_family == AF_INET6) {
    const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return !IN6_IS_ADDR_LINKLOCAL(&ip) && !IN6_IS_ADDR_UNSPECIFIED(&ip);
  }
  return false;
}

}  // namespace

bool NetworkReachable() {
  ifaddrs* interfaces = nullptr;
  if (::getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* entry = interfaces; entry != nullptr && !reachable; entry = entry->ifa_next) {
    unsigned flags = entry->ifa_flags;
    reachable = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) && UsableAddress(entry->ifa_addr);
  }
  ::freeifaddrs(interfaces);
  return reachable;
}

}  // namespace platform
