/*
 * Packs messages into batches no larger than a frame and takes them apart again. Add fills one
 * open batch and moves it to the closed list when the next message would not fit; Take hands over
 * both. BatchReader reads the same layout back, time stamp first, then each message after its
 * length.
 */
#include "platform/net/net_batch.h"

#include <fmt/format.h>

#include "platform/log/log.h"

namespace platform {

namespace {

constexpr std::size_t kMessageIdBytes = 2;

}  // namespace

void Batcher::Begin(double now) {
  open_.Clear();
  open_.WriteDouble(now);
}

bool Batcher::Add(std::span<const std::byte> message, double now) {
  const std::size_t framed = NetWriter::VarUIntSize(message.size()) + message.size();
  // Measured against a fresh batch: with frames of 100 bytes, length prefix and message may take
  // 92 together.
  if (kBatchTimeStampBytes + framed > max_frame_bytes_) {
    const unsigned id = message.size() >= kMessageIdBytes
                            ? static_cast<unsigned>(message[0]) | (static_cast<unsigned>(message[1]) << 8)
                            : 0u;
    log::Error("message {:04X} of {} bytes is larger than a frame of {} bytes: not sent", id, message.size(),
               max_frame_bytes_);
    return false;
  }
  if (open_.size() != 0 && open_.size() + framed > max_frame_bytes_) closed_.push_back(open_.Take());
  if (open_.size() == 0) Begin(now);
  open_.WriteVarUInt(message.size());
  open_.WriteBytes(message);
  return true;
}

std::vector<std::vector<std::byte>> Batcher::Take() {
  if (open_.size() != 0) closed_.push_back(open_.Take());
  open_.Clear();
  return std::exchange(closed_, {});
}

BatchReader::BatchReader(std::span<const std::byte> batch) : reader_(batch) {
  time_stamp_ = reader_.ReadDouble();
  if (reader_.atEnd()) throw NetReadError("a batch without messages");
}

NetReader BatchReader::Next(std::uint16_t& id) {
  const std::uint64_t length = reader_.ReadVarUInt();
  // Checked before the read, so the id lies inside its own message and the length cannot reach
  // past the batch.
  if (length < kMessageIdBytes || length > reader_.remaining())
    throw NetReadError(fmt::format("a message of {} bytes where {} are left", length, reader_.remaining()));
  NetReader fields(reader_.ReadBytes(static_cast<std::size_t>(length)));
  id = fields.ReadUShort();
  return fields;
}

}  // namespace platform
