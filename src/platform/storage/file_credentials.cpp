/*
 * Keeps named secrets in one file encrypted with libsodium, under a random key held in a file of
 * its own. Nothing decrypted is cached between calls: each operation reads the key, opens and
 * unpacks the sealed file into a map, and a change packs and seals the whole map again. Files that
 * cannot be opened are renamed out of the way rather than overwritten, and the store then carries
 * on as if empty.
 */
#include "platform/storage/file_credentials.h"

#include <sodium.h>

#include <cstdint>
#include <map>

#include "platform/log/log.h"
#include "platform/storage/atomic_file.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The sealed file: this mark, a random nonce, then the packed secrets encrypted and authenticated with the key.
constexpr std::string_view kMark = "TVC1";
// The mark takes 4 bytes and the nonce 24, so the encrypted part starts at byte 28. With the
// 16-byte authentication tag, 10 packed bytes make a file of 54.
constexpr size_t kHeaderBytes = kMark.size() + crypto_secretbox_NONCEBYTES;
constexpr size_t kFieldLengthBytes = 4;

// Unlike a plain memset before a free, sodium_memzero is not optimised away.
void Wipe(std::string& bytes) { sodium_memzero(bytes.data(), bytes.size()); }

// Texts that hold secrets or the key are cleared from memory once out of use.
struct WipedText {
  std::string text;
  ~WipedText() { Wipe(text); }
};

struct Secrets {
  std::map<std::string, std::string, std::less<>> by_name;
  ~Secrets() {
    for (auto& entry : by_name) Wipe(entry.second);
  }
};

auto* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
auto* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Packed secrets: per entry the name and the secret, each as a 4-byte little-endian length and the bytes.
void AppendField(std::string& packed, std::string_view field) {
  // A length of 300 is stored as the bytes 2c 01 00 00. A field must be under 4 GiB for its length
  // to fit.
  auto length = static_cast<std::uint32_t>(field.size());
  for (size_t i = 0; i < kFieldLengthBytes; ++i) packed.push_back(static_cast<char>((length >> (8 * i)) & 0xff));
  packed.append(field);
}

// Cuts one field off the front of `packed`. The result points into the same buffer and must not
// outlive it. The length is checked against what is left, so a cut-off entry gives nothing instead
// of a short field.
std::optional<std::string_view> TakeField(std::string_view& packed) {
  if (packed.size() < kFieldLengthBytes) return std::nullopt;
  std::uint32_t length = 0;
  for (size_t i = 0; i < kFieldLengthBytes; ++i) {
    // Through unsigned char, so a byte above 127 does not spread its sign into the higher bits.
    length |= std::uint32_t{static_cast<unsigned char>(packed[i])} << (8 * i);
  }
  packed.remove_prefix(kFieldLengthBytes);
  if (packed.size() < length) return std::nullopt;
  std::string_view field = packed.substr(0, length);
  packed.remove_prefix(length);
  return field;
}

void Pack(const Secrets& secrets, std::string& packed) {
  for (const auto& [name, secret] : secrets.by_name) {
    AppendField(packed, name);
    AppendField(packed, secret);
  }
}

// Empty input is a valid set with no entries. On false, the entries read before the bad one remain
// in `secrets`, and the caller has to clear them.
bool Unpack(std::string_view packed, Secrets& secrets) {
  while (!packed.empty()) {
    std::optional<std::string_view> name = TakeField(packed);
    std::optional<std::string_view> secret = name ? TakeField(packed) : std::nullopt;
    if (!secret) return false;
    secrets.by_name.insert_or_assign(std::string(*name), std::string(*secret));
  }
  return true;
}

std::string Seal(std::string_view key, std::string_view plain) {
  std::string sealed(kHeaderBytes + crypto_secretbox_MACBYTES + plain.size(), '\0');
  sealed.replace(0, kMark.size(), kMark);
  unsigned char* nonce = Bytes(sealed) + kMark.size();
  // Drawn afresh for each seal, because a nonce must not be used twice with the same key. It is
  // not secret and travels in the header.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(Bytes(sealed) + kHeaderBytes, Bytes(plain), plain.size(), nonce, Bytes(key));
  return sealed;
}

bool Open(std::string_view key, std::string_view sealed, std::string& plain) {
  // The size check comes first because the subtraction below would wrap around for a shorter file.
  // A file of 44 bytes is the smallest accepted and holds no entries.
  if (sealed.size() < kHeaderBytes + crypto_secretbox_MACBYTES || !sealed.starts_with(kMark)) return false;
  plain.assign(sealed.size() - kHeaderBytes - crypto_secretbox_MACBYTES, '\0');
  const unsigned char* nonce = Bytes(sealed) + kMark.size();
  return crypto_secretbox_open_easy(Bytes(plain), Bytes(sealed) + kHeaderBytes, sealed.size() - kHeaderBytes, nonce,
                                    Bytes(key)) == 0;
}

void SetAsideDamaged(const fs::path& file) {
  std::string error;
  std::optional<fs::path> aside = SetFileAside(file, error);
  if (aside) {
    log::Error("credentials: {} cannot be read; kept as {}", file.string(), aside->string());
  } else {
    log::Error("credentials: {} cannot be read, and {}", file.string(), error);
  }
}

// A missing file and a failed read both return nothing, but just the failed read is logged.
std::optional<std::string> Read(const fs::path& file) {
  std::string error;
  std::optional<std::string> bytes = ReadWholeFile(file, error);
  if (!error.empty()) log::Error("credentials: {}", error);
  return bytes;
}

// No previous copy is kept, so a deleted or replaced secret does not live on in a ".prev" file.
bool Write(const fs::path& file, std::string_view bytes) {
  std::string error;
  if (WriteFileAtomically(file, bytes, PreviousCopy::kDrop, error)) return true;
  log::Error("credentials: {}", error);
  return false;
}

// False when there is no key (nothing was ever sealed) or it is damaged (then both files are set aside: without
// its key the sealed file can never be opened again).
bool ReadKey(const FileCredentialStore& store, WipedText& key) {
  std::optional<std::string> bytes = Read(store.key_file());
  if (!bytes) return false;
  key.text = std::move(*bytes);
  // Length is the sole test here. A wrong key of the right length is noticed later, when the
  // sealed file fails authentication in Open.
  if (key.text.size() == crypto_secretbox_KEYBYTES) return true;
  SetAsideDamaged(store.key_file());
  if (fs::exists(store.secrets_file())) SetAsideDamaged(store.secrets_file());
  return false;
}

bool ReadOrMakeKey(const FileCredentialStore& store, WipedText& key) {
  if (ReadKey(store, key)) return true;
  key.text.assign(crypto_secretbox_KEYBYTES, '\0');
  crypto_secretbox_keygen(Bytes(key.text));
  // The key must be on disk before it is used; if this fails, Save stops and nothing is sealed
  // with a key that would be lost.
  return Write(store.key_file(), key.text);
}

// What is sealed; none when there is no file. A file that does not open with the key is set aside.
void ReadSecrets(const FileCredentialStore& store, const WipedText& key, Secrets& secrets) {
  std::optional<std::string> sealed = Read(store.secrets_file());
  if (!sealed) return;
  WipedText plain;
  if (Open(key.text, *sealed, plain.text) && Unpack(plain.text, secrets)) return;
  // Unpack may have added entries before it failed; without this, a later save would mix them into
  // the new file.
  secrets.by_name.clear();
  SetAsideDamaged(store.secrets_file());
}

bool WriteSecrets(const FileCredentialStore& store, const WipedText& key, const Secrets& secrets) {
  WipedText plain;
  Pack(secrets, plain.text);
  return Write(store.secrets_file(), Seal(key.text, plain.text));
}

}  // namespace

// sodium_init returns 1 when the library is already running, so a second store in the same process
// is ready too.
FileCredentialStore::FileCredentialStore(fs::path folder) : folder_(std::move(folder)), ready_(sodium_init() >= 0) {
  if (!ready_) log::Error("credentials: the encryption library cannot start");
}

bool FileCredentialStore::Save(std::string_view name, std::string_view secret) {
  WipedText key;
  if (!ready_ || !ReadOrMakeKey(*this, key)) return false;
  Secrets secrets;
  ReadSecrets(*this, key, secrets);
  secrets.by_name.insert_or_assign(std::string(name), std::string(secret));
  return WriteSecrets(*this, key, secrets);
}

std::optional<std::string> FileCredentialStore::Load(std::string_view name) {
  WipedText key;
  // Reads the key without making one, so a load on a fresh folder creates no files.
  if (!ready_ || !ReadKey(*this, key)) return std::nullopt;
  Secrets secrets;
  ReadSecrets(*this, key, secrets);
  auto found = secrets.by_name.find(name);
  if (found == secrets.by_name.end()) return std::nullopt;
  return found->second;
}

bool FileCredentialStore::Delete(std::string_view name) {
  WipedText key;
  if (!ready_) return false;
  if (!ReadKey(*this, key)) return true;  // nothing readable is kept
  Secrets secrets;
  ReadSecrets(*this, key, secrets);
  auto found = secrets.by_name.find(name);
  // An unknown name already meets the request, so the file is not sealed again.
  if (found == secrets.by_name.end()) return true;
  secrets.by_name.erase(found);
  // Removing the last secret still writes a file, one with no entries, which reads back as an
  // empty set.
  return WriteSecrets(*this, key, secrets);
}

}  // namespace platform
