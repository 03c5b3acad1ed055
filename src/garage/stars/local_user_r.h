#pragma once
// The star balance of this device: the game's currency, one stored integer ("offline_stars"), signed and
// without a lower bound; callers test it before they spend.

namespace talvyn {

class LocalUserR {
 public:
  LocalUserR() = delete;

  static int GetR();
  // Adds `d` stars; purchases pass a negative amount.
  static void UpdateR(int d);
  // Empties the balance (a new account starts with none).
  static void Fish();
  static void Oss() {}
};

}  // namespace talvyn
