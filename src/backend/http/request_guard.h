#pragma once
// What every request passes before it reaches an endpoint, and the line it leaves in the log.
// A chunked or compressed body is refused before it is read: its size is not known in advance, so the library's
// limit on the payload would not hold for it. A body declared larger than the limit is refused as well.

#include <httplib.h>

namespace backend {

void GuardRequests(httplib::Server& server);

}  // namespace backend
