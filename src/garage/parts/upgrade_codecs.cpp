// The two text forms of a car's installed parts. The comma list names parts by code and only ever adds them;
// the six-bit form has one bit a catalogue row, so it also takes parts off.

#include "core/helpers/t4.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "platform/scene/object.h"

namespace talvyn {

namespace {

// Position v is the character for value v. The last character is never written: values stop at 63.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890-+_abcdefghijklmnopqrstuvwxyz";
constexpr int kBitsPerChar = 6;
constexpr int kOutsideAlphabet = 255;  // every bit set
constexpr int kSixBitChars = (T4::kUpgradeRows + kBitsPerChar - 1) / kBitsPerChar;
constexpr std::string_view kWheelPrefix = "w_";  // wheel objects are never catalogue parts

Upgrade* PartOf(platform::Transform* child) { return child->object().GetComponent<Upgrade>(); }

template <class Visit>
void ForEachPart(const Upgradable& u, Visit&& visit) {
  for (platform::Transform* child : u.transform().children()) {
    if (Upgrade* upgrade = PartOf(child)) visit(child->object(), *upgrade);
  }
}

int SixBitValueOf(const Upgradable& u, int char_index) {
  int value = 0;
  ForEachPart(u, [&](platform::Object& part, Upgrade& upgrade) {
    if (!upgrade.installed || part.name().starts_with(kWheelPrefix)) return;
    for (int bit = 0; bit < kBitsPerChar; ++bit) {
      const int row = char_index * kBitsPerChar + bit;
      if (row < T4::kUpgradeRows && part.name() == T4::upgrades[row][T4::kUpgradeCode]) value |= 1 << bit;
    }
  });
  return value;
}

// Sets one catalogue row's parts on the car to `on`, as a change from the network.
void ApplyRow(Upgradable& u, int row, bool on) {
  const std::string_view code = T4::upgrades[row][T4::kUpgradeCode];
  ForEachPart(u, [&](platform::Object& part, Upgrade& upgrade) {
    if (part.name() != code) return;
    if (on && !upgrade.installed) u.InstallUpgrade(part, true);
    if (!on && upgrade.installed) u.UnistallUpgrade(part, true);
  });
}

}  // namespace

std::string T4::EncodeUpgrades(const Upgradable& u) {
  std::string text;
  ForEachPart(u, [&](platform::Object& part, Upgrade& upgrade) {
    if (upgrade.installed) text += "," + part.name();
  });
  return text;
}

// Empty pieces and unknown names name no part and are passed over.
void T4::DecodeUpgrades(std::string_view upgrades_str, Upgradable& u) {
  std::size_t start = 0;
  while (start <= upgrades_str.size()) {
    std::size_t comma = upgrades_str.find(',', start);
    if (comma == std::string_view::npos) comma = upgrades_str.size();
    const std::string_view name = upgrades_str.substr(start, comma - start);
    for (platform::Transform* child : u.transform().children()) {
      Upgrade* upgrade = PartOf(child);
      if (child->object().name() != name || !upgrade) continue;
      if (!upgrade->installed) u.InstallUpgrade(child->object(), true);
      break;
    }
    start = comma + 1;
  }
}

std::string T4::EncodeUpgradable(const Upgradable& u) {
  std::vector<int> values;
  values.reserve(kSixBitChars);
  for (int k = 0; k < kSixBitChars; ++k) values.push_back(SixBitValueOf(u, k));
  return Bytes6xToStr(values);
}

void T4::DecodeUpgradable(std::string_view stroke, Upgradable& u) {
  const std::vector<int> values = StringToBytes6x(stroke);
  for (std::size_t k = 0; k < values.size(); ++k) {
    const std::array<bool, kBitsPerChar> bits = Byte6xToBitArray(values[k]);
    for (int bit = 0; bit < kBitsPerChar; ++bit) {
      const int row = static_cast<int>(k) * kBitsPerChar + bit;
      if (row < kUpgradeRows) ApplyRow(u, row, bits[static_cast<std::size_t>(bit)]);
    }
  }
}

char T4::Byte6xToChar(int value) { return kAlphabet[static_cast<std::size_t>(value & 63)]; }

int T4::CharToByte6x(std::string_view character) {
  if (character.size() != 1) return kOutsideAlphabet;
  const std::size_t place = kAlphabet.find(character[0]);
  return place == std::string_view::npos ? kOutsideAlphabet : static_cast<int>(place);
}

std::string T4::Bytes6xToStr(const std::vector<int>& values) {
  std::string text;
  for (int value : values) text += Byte6xToChar(value);
  return text;
}

std::vector<int> T4::StringToBytes6x(std::string_view text) {
  std::vector<int> values;
  for (std::size_t i = 0; i < text.size(); ++i) values.push_back(CharToByte6x(text.substr(i, 1)));
  return values;
}

std::array<bool, 6> T4::Byte6xToBitArray(int value) {
  std::array<bool, kBitsPerChar> bits{};
  for (int bit = 0; bit < kBitsPerChar; ++bit) bits[static_cast<std::size_t>(bit)] = (value >> bit) & 1;
  return bits;
}

}  // namespace talvyn
