#pragma once
// Batches: the payload of one transport frame. A batch is the sender's clock as a double, then messages, each
// after its length as a variable-length unsigned integer. The sender fills an open batch message by message and
// closes it, to begin the next, when one more message would make it larger than a frame.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/net/net_reader.h"
#include "platform/net/net_writer.h"

namespace platform {

constexpr std::size_t kBatchTimeStampBytes = 8;

class Batcher {
 public:
  explicit Batcher(std::size_t max_frame_bytes) : max_frame_bytes_(max_frame_bytes) {}

  // Appends one message (its id and fields); `now` stamps a batch that it begins. A message that no frame could
  // hold is not sent: false, with an error in the log.
  bool Add(std::span<const std::byte> message, double now);
  // The closed batches and the open one, oldest first; the batcher is empty afterwards.
  std::vector<std::vector<std::byte>> Take();
  bool empty() const { return closed_.empty() && open_.size() == 0; }

 private:
  void Begin(double now);

  std::size_t max_frame_bytes_;
  NetWriter open_;
  std::vector<std::vector<std::byte>> closed_;
};

// Takes a batch apart. A batch that does not hold together (no time stamp, no message, a length past the end
// or too short for an id) raises NetReadError.
class BatchReader {
 public:
  explicit BatchReader(std::span<const std::byte> batch);

  double timeStamp() const { return time_stamp_; }  // s on the sender's clock
  bool atEnd() const { return reader_.atEnd(); }
  // The next message's fields, its id read into `id`.
  NetReader Next(std::uint16_t& id);

 private:
  NetReader reader_;
  double time_stamp_ = 0;
};

}  // namespace platform
