// The settings document, fetched by a plain GET when the game starts and at every visit to the garage.

#include "backend/endpoints/services.h"
#include "backend/store/settings_document.h"

namespace backend {

void AddSettingsDocument(Router& router, Services& s) {
  router.Get("settings", [&s](const httplib::Match&) { return Reply::Text(ReadSettingsDocument(s.database)); });
}

}  // namespace backend
