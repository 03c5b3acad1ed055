/*
 * Stores the reply before marking the transfer done; the awaiter's condition shares ownership of
 * the transfer.
 */
#include "platform/http/http_client.h"

namespace platform {

void HttpTransfer::Finish(HttpReply reply) {
  reply_ = std::move(reply);
  done_ = true;
}

wait::Awaiter wait::Transfer(std::shared_ptr<const HttpTransfer> transfer) {
  return Until([transfer = std::move(transfer)] { return transfer->done(); });
}

}  // namespace platform
