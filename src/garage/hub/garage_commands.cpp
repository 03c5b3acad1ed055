// The garage's command dispatch: one table of the command strings that the menu buttons send, tested in its
// order; a row may end the dispatch. Everything that gets past "showservers" also goes to the paint screen.
#include <array>
#include <string>

#include "core/ads/kor_ads.h"
#include "core/helpers/game_pages.h"
#include "core/helpers/t4.h"
#include "core/helpers/t4c.h"
#include "core/ui/fader_ui.h"
#include "core/ui/ui_theme_manager.h"
#include "garage/hub/garage.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/widgets/toggle.h"
#include "vehicle/camera/car_camera.h"
#include "world/hud/scheme_choice.h"

namespace talvyn {

namespace {

// Turns the command string of a pressed button into garage actions. ButonClick walks kCommands
// from top to bottom, and each row that matches runs its handler with the garage and the command,
// until a handler returns kStop. The handlers keep no state of their own: they read and write the
// garage's fields and the settings, and reach the paint screen, camera, ads and online side
// through pointers that may be null. A handler changes the page with FadeMode, leaves for another
// scene with FadeOut, or hands the command to the online side. CarGate and PromoHolds are the
// shared checks in front of driving and going online.
enum class Match { kExact, kContains, kEvery };
// kGoOn lets the later rows see the same command, even when the handler refused or did nothing.
// kStop ends the walk, so rows further down, the paint screen's included, never get it.
enum class Then { kGoOn, kStop };
using Run = Then (*)(garage&, std::string_view command);

// One row of the table. The word is compared as the match kind says, and run is a plain function
// pointer, so handlers must be free functions or template instances without captured state.
struct CommandRow {
  std::string_view word;
  Match match;
  Run run;
};

// More of the maker's pages (the community's are shared with the mission menus); settings of this build.
constexpr std::string_view kConsoleHelpEn = "https://talvyn.games/console_en.html";
constexpr std::string_view kConsoleHelpRu = "https://talvyn.games/console_ru.html";
constexpr std::string_view kStorePage = "https://talvyn.games/games";
constexpr std::string_view kAvatarUpload = "https://talvyn.games/avatar";

// The "Lang", "FirstControlSetup" and "SubsInfoShow" keys go through plainSettings() in the
// handlers below instead of through this helper.
platform::SettingsStore& Settings(garage& g) { return g.world().settings(); }
bool Online(garage& g) { return g.world().device().NetworkReachable(); }

// Callers give the English text first, while ShowMessageModal takes the Russian one first; the
// swap happens here.
void Modal(garage& g, std::string en, std::string ru) { g.ShowMessageModal(std::move(ru), std::move(en), nullptr); }

void Open(garage& g, std::string_view address) { g.world().device().OpenUrl(address); }

// The selected car must be open and, when it is sold, owned before it may be driven.
bool CarGate(garage& g, bool closing_upgrades) {
  // This test comes first, so a locked car of this kind gets its own page and the ownership test
  // below is not reached.
  if (g.CarName == "VestaWtcc" && !g.WtccOpened) {
    g.FadeMode(GarageMode::SelectOtherCarWTCC);
    return false;
  }
  if (T4::CarIsBuyable(g.CarName) && !g.PlayerOwnCar()) {
    // Set by Polygon only. The need-more window, the upgrade camera and the upgrade markers are
    // put away before the buy page appears, as they would otherwise stay up behind it.
    if (closing_upgrades) {
      if (g.tuning && g.tuning->more()) g.tuning->HideNeedMore();
      if (g.cam) g.cam->SwitchGCamMode(GarageCameraMode::gcmLook);
      if (g.gu) g.gu->DeleteUpgradePoints();
      g.UpdateSpecs();
    }
    g.FadeMode(GarageMode::SelectOtherCarBuy);
    return false;
  }
  return true;
}

// True while the promotion should come before the requested action. Start and OnlineButton then
// pass their command to CheckShowCrossPromo and stop; without an online side nothing is held back.
bool PromoHolds(garage& g) { return g.online && g.online->ShowUpdPromo() && !g.VUpd; }

void HandToOnline(garage& g, std::string_view command) {
  if (g.online) g.online->OnlineCommand(command);
}

// --- Rows ---

Then Language(garage& g, std::string_view command) {
  // The "ru" and "en" rows share this handler. The choice is stored first and read back into
  // g.lang, and only then are the labels, experience, specs and car parameters refreshed.
  g.world().plainSettings().SetString("Lang", command == "ru" ? "RU" : "EN");
  g.lang = g.world().plainSettings().GetString("Lang", "EN");
  g.UpdateLangLabels();
  g.UpdExp();
  g.UpdateSpecs();
  g.ShowPlayerCarParams();
  return Then::kGoOn;
}

Then Screenshot(garage& g, std::string_view command) {
  if (command != "ru" && command != "en") g.StartRoutine(g.TakeAndUploadScreenshot());
  return Then::kGoOn;
}

Then Theme(garage& g, std::string_view) {
  if (auto* themes = g.world().Find<UIThemeManager>(UIThemeManager::kObjectName)) themes->NextTheme();
  return Then::kGoOn;
}

Then PromoLink(garage& g, std::string_view) {
  // The link comes from the online side; without one the command does nothing, but it still stops
  // here.
  if (g.online) Open(g, g.online->UpdString());
  return Then::kStop;
}

Then Start(garage& g, std::string_view command) {
  if (PromoHolds(g)) {
    g.CheckShowCrossPromo(command);
    return Then::kStop;
  }
  // When the gate refuses, it has already faded to the page that explains why, so nothing more is
  // done here. "FactoryMode" is cleared before the fade, so that the setting is in place before
  // the scene changes.
  if (CarGate(g, false)) {
    Settings(g).SetBool("FactoryMode", false);
    g.FadeOut("map");
  }
  return Then::kGoOn;
}

Then Champ(garage& g, std::string_view) {
  Settings(g).SetBool("isChamp", true);
  return Then::kGoOn;
}

Then Tester(garage& g, std::string_view) {
  // With a control scheme that shifts by itself, the player gets a notice page in the garage
  // instead of the factory scene.
  if (ShiftsByItself(StoredSchemeIndex(Settings(g)))) {
    g.FadeMode(GarageMode::FactoryControlAware);
  } else {
    g.FadeOut("factory");
  }
  return Then::kGoOn;
}

Then Cars(garage& g, std::string_view) {
  // Remembers whether the car page was opened from the Online page, so that Back can return there.
  // It is read before FadeMode, since the current page is what counts, not the one being opened.
  g.SelCarsOnline = g.mode == GarageMode::Online;
  g.FadeMode(GarageMode::CarSelect);
  if (g.tuning) g.tuning->ShowCarColorToHSBSquare();
  return Then::kGoOn;
}

// Makes one handler per page at compile time, which lets a table row name its page without a
// handler written by hand.
template <GarageMode kPage>
Then FadeTo(garage& g, std::string_view) {
  g.FadeMode(kPage);
  return Then::kGoOn;
}

Then CarSettings(garage& g, std::string_view) {
  g.FadeMode(GarageMode::CarSettings);
  if (g.cam) g.cam->SwitchGCamMode(GarageCameraMode::gcmUpgradeLook);
  return Then::kGoOn;
}

Then Leaders(garage& g, std::string_view) {
  platform::log::Info("command=leaders");
  g.FadeMode(GarageMode::OnlineLeaders);
  return Then::kGoOn;
}

Then BackFromMore(garage& g, std::string_view) {
  // Closes one layer at a time: with the need-more window open, the first press hides only that
  // window, and the next press leaves the upgrades for the menu.
  if (g.tuning && g.tuning->more()) {
    g.tuning->HideNeedMore();
    return Then::kGoOn;
  }
  if (g.cam) g.cam->SwitchGCamMode(GarageCameraMode::gcmLook);
  if (g.gu) g.gu->DeleteUpgradePoints();
  g.UpdateSpecs();
  g.FadeMode(GarageMode::Menu);
  return Then::kGoOn;
}

Then Back(garage& g, std::string_view) {
  // The online flag is tested before the page, and it is cleared once used; left set, it would
  // send a later "back" from another page to Online as well.
  if (g.SelCarsOnline) {
    g.FadeMode(GarageMode::Online);
    g.SelCarsOnline = false;
  } else if (g.mode == GarageMode::FirstControlSetup) {
    // Records that the first setup is done, then leaves the next step to CheckSubsInfo instead of
    // fading to the menu here.
    g.world().plainSettings().SetInt("FirstControlSetup", 1);
    g.CheckSubsInfo();
  } else {
    g.FadeMode(GarageMode::Menu);
  }
  return Then::kGoOn;
}

Then BackFromMessage(garage& g, std::string_view) {
  // A message may carry its own follow-up, which then replaces the return to the menu.
  if (g.MessageDoLast) {
    g.MessageDoLast();
  } else {
    g.FadeMode(GarageMode::Menu);
  }
  return Then::kGoOn;
}

Then BackFromSubsInfo(garage& g, std::string_view) {
  g.world().plainSettings().SetInt("SubsInfoShow", 1);
  g.FadeMode(GarageMode::Menu);
  return Then::kGoOn;
}

Then BackToServers(garage& g, std::string_view) {
  if (g.mode == GarageMode::OnlineRoomLobby) platform::log::Info("LeaveRoom");
  if (g.mode == GarageMode::OnlineCreateRoom) g.FadeMode(GarageMode::OnlineServers);
  return Then::kGoOn;
}

Then BackToOnline(garage& g, std::string_view) {
  if (g.mode == GarageMode::AdsStarsAward) {
    // Drops the callback left on the ads object, so that it does not run after the player has left
    // the award page.
    if (auto* ads = g.world().Find<KorAds>(KorAds::kObjectName)) ads->doLast = nullptr;
    g.stars.ReturnDefaultStarAwardBackgrounds();
  }
  g.FadeMode(GarageMode::Online);
  return Then::kGoOn;
}

Then Unlogin(garage& g, std::string_view command) {
  // With the name emptied, the next "online" asks for a proposed account name instead of opening
  // the login page. The online side gets the command after the garage has cleared its own copies.
  g.saved_username.clear();
  g.saved_password.clear();
  Settings(g).SetString("username", "");
  Settings(g).SetInt("offline_stars", 0);
  HandToOnline(g, command);  // empties the saved password and forgets the account
  g.FadeMode(GarageMode::Menu);
  return Then::kGoOn;
}

Then VersionInfoOk(garage& g, std::string_view) {
  Settings(g).SetBool("versioninfo", true);
  g.FadeMode(GarageMode::Menu);
  return Then::kGoOn;
}

// "exit" goes back a page, or ends the game from the pages that have nowhere to go back to.
Then Exit(garage& g, std::string_view) {
  switch (g.mode) {
    case GarageMode::Console:
    case GarageMode::Online:
    case GarageMode::OnlineAccountCreate:
      g.FadeMode(GarageMode::Menu);
      break;
    case GarageMode::OnlineAccountSettings:
      g.FadeMode(GarageMode::Online);
      break;
    case GarageMode::OnlineClansMenu:
    case GarageMode::OnlineClansTop:
    case GarageMode::OnlineLeaders:
    case GarageMode::OnlineChat:
    case GarageMode::OnlineServers:
      g.FadeMode(GarageMode::login);
      break;
    case GarageMode::OnlineClanCreate:
    case GarageMode::OnlineClanSettings:
      g.FadeMode(GarageMode::OnlineCheckHasClan);
      break;
    case GarageMode::OnlineCreateRoom:
    case GarageMode::OnlineRoomLobby:
    case GarageMode::EnterLockedRoom:
      g.FadeMode(GarageMode::OnlineServers);
      break;
    // Leaving the promotion page resumes the command kept in old_command by sending it through the
    // whole table again. The local copy matters: ButonClick takes a view, which would dangle if a
    // handler in the nested walk assigned old_command. kStop then keeps the outer "exit" from
    // going further.
    case GarageMode::CrossPromo: {
      g.FadeMode(GarageMode::Menu);
      const std::string held = g.old_command;
      g.ButonClick(held);
      return Then::kStop;
    }
    default:
      // FadeOut accepts the quit scene without looking it up among the resources.
      g.FadeOut(FaderUI::kQuitScene);
      break;
  }
  return Then::kGoOn;
}

Then Polygon(garage& g, std::string_view) {
  if (CarGate(g, true)) g.FadeOut("polygon");
  return Then::kGoOn;
}

Then CarStep(garage& g, std::string_view command) {
  g.SelectCar(command == "car-" ? -1 : +1);
  return Then::kGoOn;
}

Then Dynostand(garage& g, std::string_view) {
  // The gate is asked first, so a car that is not owned still leads to the buy page. For the two
  // names excluded here, an owned car stays in the garage without a message.
  if (CarGate(g, false) && g.CarName != "Zil" && g.CarName != "Kamaz") g.FadeOut("dynamometer");
  return Then::kGoOn;
}

Then Bonus(garage& g, std::string_view command) {
  struct Kind {
    std::string_view name;
    AdBonusType type;
  };
  static constexpr std::array<Kind, 5> kKinds = {{{"rndUpgrade", AdBonusType::abRandomUpgrade},
                                                  {"rndRide", AdBonusType::abRandomRide},
                                                  {"rndMap", AdBonusType::abRandomMap},
                                                  {"rndStars", AdBonusType::abRandomStars},
                                                  {"rndWheels", AdBonusType::abRandomWheels}}};
  constexpr std::size_t kPrefix = 6;  // "bonus:"
  // For "bonus:rndMap" the first 6 characters are cut and "rndMap" remains. A bare "bonus:" gives
  // an empty kind.
  const std::string_view kind = command.size() > kPrefix ? command.substr(kPrefix) : std::string_view();
  for (const Kind& known : kKinds) {
    // A kind that is not in the list leaves current_bonus as it was, so the branch below then
    // follows the earlier choice.
    if (known.name == kind) g.stars.current_bonus = known.type;
  }
  if (g.stars.current_bonus == AdBonusType::abRandomStars) {
    auto* ads = g.world().Find<KorAds>(KorAds::kObjectName);
    if (!ads) return Then::kGoOn;
    const bool account = g.online && g.online->userId() > 0 && g.online->userLoaded();
    if (account && Online(g) && ads->RewardedIsLoaded()) {
      // The task holds a reference to the garage's stars member, not a copy, so the garage must
      // still exist when the award is given.
      ads->StartTask([&stars = g.stars] { stars.GiveBonusAward(); });
    } else {
      Modal(g, "Need login to account to get this bonus", "Для получения этого бонуса нужно зайти в свой аккаунт");
    }
  } else if (g.ea) {
    g.ea->StartTask([&stars = g.stars] { stars.GiveBonusAward(); });
  }
  return Then::kGoOn;
}

Then Bonuses(garage& g, std::string_view) {
  g.HideUpgradesAndPrepareCamToAnotherMode();
  auto* ads = g.world().Find<KorAds>(KorAds::kObjectName);
  // The tests go from the general to the particular: no network, no ads object in the scene, an ad
  // ready, an ad not loaded yet. The ads pointer is used only after its null test.
  if (!Online(g)) {
    Modal(g, "Internet is required to receive bonuses\nInternet is not available at the moment",
          "Для получения бонусов необходим интернет\nНа данный момент интернет недоступен");
  } else if (!ads) {
    g.FadeMode(GarageMode::Menu);
  } else if (ads->RewardedIsLoaded()) {
    g.FadeMode(GarageMode::Bonuses);
  } else {
    Modal(g, "Please reopen bonuses section in a couple of minutes",
          "Пожалуйста зайдите в раздел бонусы через пару минут");
  }
  return Then::kGoOn;
}

Then OnlineButton(garage& g, std::string_view command) {
  if (PromoHolds(g)) {
    g.CheckShowCrossPromo(command);
    return Then::kStop;
  }
  g.HideUpgradesAndPrepareCamToAnotherMode();
  if (!Online(g)) {
    Modal(g, "Internet is not accessible", "Интернет недоступен");
    return Then::kGoOn;
  }
  if (g.lbReconnect) g.lbReconnect->SetText("");
  // With "ActiveVersion" at 12, version 11 gets the update message and version 12 goes on. If the
  // setting was never stored, the default 0 lets any version from 0 up pass.
  if (T4C::Version() < Settings(g).GetInt("ActiveVersion", 0)) {
    Modal(g, "Please update game to play online", "Пожалуйста обновите приложение чтобы играть онлайн.");
  } else if (g.saved_username.empty()) {
    // Without a saved name the online side is asked to propose one, and this handler changes no
    // page itself.
    if (g.online) g.online->GetMaxId();
  } else {
    g.FadeMode(GarageMode::login);
  }
  return Then::kGoOn;
}

// For commands that belong wholly to the online side. The table, not this handler, decides which
// ones are handed over.
Then Pass(garage& g, std::string_view command) {
  HandToOnline(g, command);
  return Then::kGoOn;
}

Then ShowServers(garage& g, std::string_view) {
  if (CarGate(g, false)) g.FadeMode(GarageMode::OnlineServers);
  return Then::kGoOn;
}

// Its row matches every command, so the paint screen sees whatever was not stopped above it.
// Commands whose own rows stand lower, such as "create_room", reach the paint screen before their
// own handler.
Then ToPaintScreen(garage& g, std::string_view command) {
  if (g.tuning) g.tuning->SetGarageCommand(command);
  return Then::kGoOn;
}

// A string_view cannot itself be a template argument here, but the address of one with static
// storage can, so each page constant is passed by pointer.
template <const std::string_view* kAddress>
Then OpenPage(garage& g, std::string_view) {
  Open(g, *kAddress);
  return Then::kGoOn;
}

Then ConsoleHelp(garage& g, std::string_view) {
  // Any language value other than "EN" opens the Russian page.
  Open(g, g.lang == "EN" ? kConsoleHelpEn : kConsoleHelpRu);
  return Then::kGoOn;
}

// The personal-data page's toggle: switched off, it asks whether to delete the stored profile.
Then ToggleProfileStore(garage& g, std::string_view) {
  // A missing toggle counts as off, and so also leads to the question page.
  const bool on = g.ProfileStore && g.ProfileStore->isOn();
  platform::log::Info("ProfileStore.isOn:{}", on);
  if (!on) g.FadeMode(GarageMode::DeletePersonalDataQuestion);
  return Then::kGoOn;
}

Then ReturnPersonalDataStore(garage& g, std::string_view) {
  // Puts the toggle back on, the counterpart of the question that ToggleProfileStore asks when it
  // is off.
  if (g.ProfileStore) g.ProfileStore->SetIsOn(true);
  g.FadeMode(GarageMode::Menu);
  return Then::kGoOn;
}

Then DeleteProfileNow(garage& g, std::string_view command) {
  HandToOnline(g, command);  // asks the web backend to delete the account's data
  g.FadeMode(GarageMode::Menu);
  return Then::kGoOn;
}

Then BuyCarCommand(garage& g, std::string_view) {
  // BuyCar runs only after CanBuyCar agrees, and the offer is checked again afterwards because
  // owning the car may change it.
  if (g.CanBuyCar()) {
    g.BuyCar();
    g.CheckCarOffer();
  }
  return Then::kGoOn;
}

Then GoToStars(garage& g, std::string_view) {
  g.HideUpgradesAndPrepareCamToAnotherMode();
  if (!Online(g)) {
    Modal(g, "Internet is not reachable", "Интернет недоступен");
    // This stop comes below the paint screen's row, so the paint screen has already received the
    // command; only the remaining rows are skipped.
    return Then::kStop;
  }
  auto* ads = g.world().Find<KorAds>(KorAds::kObjectName);
  if (!ads) {
    g.FadeMode(GarageMode::Menu);
  } else if (!ads->RewardedIsLoaded()) {
    Modal(g, "Please reopen stars section in a couple of minutes",
          "Пожалуйста зайдите в раздел звезды через пару минут");
  } else if (g.online) {
    g.online->GoToStars();
  }
  return Then::kGoOn;
}

Then GetStars(garage& g, std::string_view command) {
  // Both pointers are set before the advert is requested, so that the garage and its stars member
  // work with the same ads object. Find may give null, and then both are null.
  g.ea = g.world().Find<KorAds>(KorAds::kObjectName);
  g.stars.ea = g.ea;
  int count = 0;
  try {
    count = T4::GetValue(command, ":");
  } catch (const std::invalid_argument&) {
    count = 0;  // a button without a number still starts the video
  }
  platform::log::Info("AwardStarsCount={}", count);
  g.stars.RequestStarsAdvert(count);
  return Then::kGoOn;
}

Then Drift(garage& g, std::string_view) {
  // Stored before the fade begins, so that the setting is already there when the next scene
  // starts.
  Settings(g).SetBool("DriftMode", true);
  g.FadeOut("drift_garage");
  return Then::kGoOn;
}

// Gives known commands a row without an effect here; the walk continues, so the paint screen still
// receives them.
Then Nothing(garage&, std::string_view) { return Then::kGoOn; }

// Order is part of the behaviour, because a match does not end the walk: "getstars:5" runs
// ToPaintScreen first and GetStars after it. Moving a row across the "" row changes which of the
// two acts first. Use kContains only for words that no other command includes: "back" must stay
// exact, or it would also run for "back_from_more".
constexpr CommandRow kCommands[] = {
    {"ru", Match::kExact, Language},
    {"en", Match::kExact, Language},
    {"screenshot", Match::kContains, Screenshot},
    {"theme", Match::kExact, Theme},
    {"vupd", Match::kExact, PromoLink},
    {"start", Match::kExact, Start},
    {"champ", Match::kExact, Champ},
    {"tester", Match::kExact, Tester},
    {"cars", Match::kExact, Cars},
    {"carpaint", Match::kExact, FadeTo<GarageMode::CarPaint>},
    {"carsettings", Match::kExact, CarSettings},
    {"options", Match::kExact, FadeTo<GarageMode::Options>},
    {"leaders", Match::kExact, Leaders},
    {"console", Match::kExact, FadeTo<GarageMode::Console>},
    {"back_from_more", Match::kExact, BackFromMore},
    {"back", Match::kExact, Back},
    {"back_from_message", Match::kExact, BackFromMessage},
    {"back_from_si", Match::kExact, BackFromSubsInfo},
    {"back_to_servers", Match::kExact, BackToServers},
    {"back_to_online", Match::kExact, BackToOnline},
    {"clan_control", Match::kExact, FadeTo<GarageMode::OnlineClanControl>},
    {"chat", Match::kExact, FadeTo<GarageMode::OnlineChat>},
    {"unlogin", Match::kExact, Unlogin},
    {"versioninfo:ok", Match::kExact, VersionInfoOk},
    {"exit", Match::kExact, Exit},
    {"polygon", Match::kExact, Polygon},
    {"car-", Match::kExact, CarStep},
    {"car+", Match::kExact, CarStep},
    {"dynostand", Match::kExact, Dynostand},
    {"consent:true", Match::kExact, Nothing},
    {"consent:false", Match::kExact, Nothing},
    {"bonus:", Match::kContains, Bonus},
    {"bonuses", Match::kExact, Bonuses},
    {"online", Match::kExact, OnlineButton},
    {"login", Match::kExact, Pass},
    {"create_account", Match::kExact, Pass},
    {"VK", Match::kExact, OpenPage<&kVkPage>},
    {"Youtube", Match::kExact, OpenPage<&kVideoChannel>},
    {"korvanta", Match::kExact, OpenPage<&kMakerSite>},
    {"twitter", Match::kExact, OpenPage<&kTwitterPage>},
    {"account", Match::kExact, FadeTo<GarageMode::OnlineAccountSettings>},
    {"update_account", Match::kExact, Pass},
    {"showservers", Match::kExact, ShowServers},
    {"", Match::kEvery, ToPaintScreen},
    {"map:", Match::kContains, Pass},
    {"go_create_room", Match::kExact, FadeTo<GarageMode::OnlineCreateRoom>},
    {"create_room", Match::kExact, Pass},
    {"connect_room", Match::kExact, Pass},
    {"close_room", Match::kExact, Pass},
    {"enter_locked_room", Match::kExact, Pass},
    {"help:console", Match::kExact, ConsoleHelp},
    {"games", Match::kExact, OpenPage<&kStorePage>},
    {"pdata", Match::kExact, FadeTo<GarageMode::PersonalData>},
    {"ToggleProfileStore", Match::kExact, ToggleProfileStore},
    {"DeleteProfileNow", Match::kExact, DeleteProfileNow},
    {"ReturnPersonalDataStore", Match::kExact, ReturnPersonalDataStore},
    {"buy_car", Match::kExact, BuyCarCommand},
    {"gotostars", Match::kContains, GoToStars},
    {"getstars", Match::kContains, GetStars},
    {"load_avatar", Match::kExact, OpenPage<&kAvatarUpload>},
    {"drift", Match::kExact, Drift},
};

bool Matches(const CommandRow& row, std::string_view command) {
  switch (row.match) {
    case Match::kExact:
      return command == row.word;
    case Match::kContains:
      // The word may stand anywhere in the command, not just at its start; this is how "map:" or
      // "getstars" can carry a value behind it.
      return command.find(row.word) != std::string_view::npos;
    case Match::kEvery:
      // The row's word is not looked at. Under kExact the empty word would match only an empty
      // command.
      return true;
  }
  return false;
}

}  // namespace

// The view is handed to one handler after another, so the text behind it must outlive the whole
// walk. Commands containing "Shader" make no click sound; an unknown command does click and still
// reaches the paint screen.
void garage::ButonClick(std::string_view command) {
  if (command.find("Shader") == std::string_view::npos) PlayClick();
  for (const CommandRow& row : kCommands) {
    // The handler runs only when its row matches, thanks to the short-circuit, and its result
    // alone decides whether the walk ends.
    if (Matches(row, command) && row.run(*this, command) == Then::kStop) return;
  }
}

void garage::PlayClick() {
  if (auto* click = world().Find<platform::AudioSource>("click_audio")) click->Play();
}

void garage::FadeOut(std::string_view scene) {
  // A scene the game lacks would leave the player on a black screen without a car: the garage stays.
  if (scene != FaderUI::kQuitScene && !world().resources().FindScene(scene)) {
    platform::log::Error("garage: no scene \"{}\" to go to", scene);
    return;
  }
  // Without a fader in the scene the request is dropped and the garage stays as it is.
  if (auto* fader = world().Find<FaderUI>(FaderUI::kObjectName)) fader->FadeOut(std::string(scene));
}

}  // namespace talvyn
