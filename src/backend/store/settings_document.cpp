/*
 * Reads the settings rows for the game, either as one comma-joined line or as the version number
 * alone.
 */
#include "backend/store/settings_document.h"

#include <array>

namespace backend {

std::string ReadSettingsDocument(Database& database) {
  static constexpr std::array<const char*, 4> kKeys = {"active_version", "ad_rate", "show_update_promo",
                                                       "update_address"};
  return database.Read([](Connection& connection) {
    auto statement = connection.Prepare("SELECT value FROM settings WHERE key = ?");
    std::string document;
    for (const char* key : kKeys) {
      if (key != kKeys.front()) document += ',';
      // A key without a row adds no text but keeps its comma, so later values stay in their
      // places: without ad_rate the line runs "100,,0,address". The order of kKeys is therefore
      // the document's format.
      if (statement.Bind(key).Step()) document += statement.Text(0);
    }
    return document;
  });
}

int ReadActiveVersion(Database& database) {
  return database.Read([](Connection& connection) {
    auto statement = connection.Prepare("SELECT CAST(value AS INTEGER) FROM settings WHERE key = 'active_version'");
    return statement.Bind().Step() ? static_cast<int>(statement.Int(0)) : 0;
  });
}

}  // namespace backend
