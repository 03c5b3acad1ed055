/*
 * Builds the whole file in memory, a 44-byte header and then the samples, and writes it in one go.
 */
#include "content/kit/sound/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "platform/log/log.h"

namespace talvyn::kit {
namespace {

constexpr int kBitsPerSample = 16;
constexpr float kFullScale = 32767.0f;

// WAV numbers are little-endian whatever the machine.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

bool SaveWav(const Sound& sound, const std::string& path) {
  const auto data_bytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  const auto block = static_cast<std::uint32_t>(sound.channels * kBitsPerSample / 8);
  std::string out = "RIFF";
  // This size counts what follows it: 4 bytes of WAVE, 24 of format block with its heading and 8
  // of data heading make 36.
  Put(out, 36 + data_bytes, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);  // the format block's size
  Put(out, 1, 2);   // plain PCM
  Put(out, static_cast<std::uint32_t>(sound.channels), 2);
  Put(out, static_cast<std::uint32_t>(sound.sample_rate), 4);
  Put(out, static_cast<std::uint32_t>(sound.sample_rate) * block, 4);
  Put(out, block, 2);
  Put(out, kBitsPerSample, 2);
  out += "data";
  Put(out, data_bytes, 4);
  for (float s : sound.samples) {
    // Clamping first keeps the rounded value within 16 bits: 1 becomes 32767 and -1 becomes
    // -32767.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * kFullScale));
    Put(out, static_cast<std::uint16_t>(value), 2);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // A file that did not open leaves the stream failed too, so this test also covers a bad path.
  if (!file) {
    platform::log::Error("cannot write the sound {}", path);
    return false;
  }
  return true;
}

}  // namespace talvyn::kit
