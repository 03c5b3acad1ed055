// The account pages: a new account's name and password, the login in progress, the online page with the
// player's own row and the way on to rooms, leaders, stars and the account settings.
#include <string>

#include "content/garage/account_rows.h"
#include "content/garage/garage_pages.h"
#include "content/garage/page_kit.h"
#include "core/ui/lang_widgets.h"
#include "garage/hub/garage.h"
#include "online/pages/online_pages.h"
#include "online/web/clan_record.h"
#include "online/web/user_record.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"

namespace talvyn::content::garage_pages {

namespace {

namespace style = kit::style;
using platform::Object;
using platform::World;
using platform::typeset::TextAnchor;

// Builds the account creation, login, online and account settings pages, plus the leader page
// through BuildLeaderPage, and joins their widgets to the garage hub and its OnlinePages
// component. Each builder makes a page root, records it in hub.pages, and fills a card whose rows
// are mostly placed by the running y of Rows. Widgets needed after building are stored as pointers
// in OnlinePages or the hub. Input leaves the pages in two ways: listeners that call OnlinePages
// methods through handles, and command strings given to MenuKey. BuildAccountPages is the entry,
// and OnlinePages must already sit on the hub's object when it runs.
constexpr glm::vec2 kFormCard{600, 520};              // the account creation and settings cards
// The width must stay that of kFormCard: kFormInner and the position of SideKey are derived from
// kFormCard.x and serve both cards.
constexpr glm::vec2 kSettingsCard{kFormCard.x, 584};  // the picture's row and four fields
constexpr float kFormInner = kFormCard.x - 2 * style::kPadding;
constexpr float kFieldCaption = 170;  // canvas units of a field's caption on its left
constexpr float kSideKey = 128;       // a small button at the end of a field's row
// Set on both the new account's name and the new name in the settings, so the two pages accept the
// same length.
constexpr int kNameLimit = 24;        // characters of an account name
constexpr platform::Color kWarning{1.0f, 0.55f, 0.5f, 1};

// Lays a card's rows out from its top down.
struct Rows {
  // Bottom edge of the row handed out last, counted upwards from the card's lower edge. It has to
  // start at the top of the free space, or the first row lands below the card.
  float y;
  // Moves down by the row and one step, then returns the row's bottom edge. The step comes off
  // before the first row too: from y = 500, Next(44) gives 456 - kStep. Each call takes a new row,
  // so a second widget in the same row must read y instead.
  float Next(float height = style::kTouch) { return y -= height + style::kStep; }
};

// The text is given by its bottom edge, so y has to come from a Next(44) to match the 44 units of
// height used here.
platform::Text& Heading(World& world, Object& card, float y, Words words) {
  platform::Text& text = Say(world, "Caption", {card, {style::kPadding, y}, {kFormInner, 44}}, style::kTitle,
                             TextAnchor::kMiddleLeft, words);
  text.settings.fontStyle = platform::FontStyle::kBold;
  return text;
}

// A page of one form card below the title bar, its heading at the top; `rows` go on below the heading.
Object& FormPage(World& world, Object& canvas, garage& hub, GaragePages::Root root, glm::vec2 size, Words heading,
                 Rows& rows) {
  // The root's name and its key in hub.pages both come from `root`, so the two cannot drift apart.
  Object& page = PageRoot(world, canvas, GaragePages::RootName(root));
  hub.pages[root] = &page;
  Object& card = Card(world, "FormCard", page, size, {{0, 1}, {kMargin, -kBelowHeader}});
  // Overwrites whatever the caller had in `rows`; the caller passes an empty one and takes its
  // further rows after this call. On the 520 unit card the heading's bottom edge is 520 - kPadding
  // - 44 - kStep.
  rows.y = size.y - style::kPadding;
  Heading(world, card, rows.Next(44), heading);
  return card;
}

platform::Text& Note(World& world, Object& card, float y, float height, Words words) {
  platform::Text& text = Say(world, "Note", {card, {style::kPadding, y}, {kFormInner, height}}, style::kCaption,
                             TextAnchor::kUpperLeft, words);
  // The notes are longer than a card's width, so without wrapping they would run on in a single
  // line; the height passed in has to hold the wrapped lines in both languages.
  text.settings.wrap = true;
  text.color = style::kMuted;
  return text;
}

// A caption on the left and a text field after it, `side_key` units kept free on its right for a small button.
platform::InputField& Field(World& world, Object& card, const char* name, float y, Words caption, Words hint,
                            float side_key = 0) {
  // The caption's object is named after the field, so the two can be told apart in the scene:
  // "mUsername" gets "mUsernameCaption".
  Say(world, std::string(name) + "Caption", {card, {style::kPadding, y}, {kFieldCaption, style::kTouch}}, style::kBody,
      TextAnchor::kMiddleLeft, caption);
  const float x = style::kPadding + kFieldCaption;
  // With a side key of 128 the field ends at 600 - kPadding - 128 - kStep, which is one step left
  // of where SideKey puts its button. With 0 neither the key nor the step is taken off, and the
  // field reaches the card's inner edge.
  const float width = kFormInner - kFieldCaption - (side_key > 0 ? side_key + style::kStep : 0);
  kit::KitField field = kit::MakeField(world, name, {card, {x, y}, {width, style::kTouch}});
  field.placeholder.SetText(hint[0]);
  // The placeholder starts with the English hint, and the LangLabel holds the pair. Words are
  // ordered English first, Russian second, throughout these pages.
  auto& both = field.placeholder.object().AddComponent<LangLabel>();
  both.EN = hint[0];
  both.RU = hint[1];
  return field.field;
}

// A small button at the right end of a field's row, running `action` on the online pages.
kit::KitButton SideKey(World& world, Object& card, const char* name, float y, Words words,
                       void (OnlinePages::*action)(), OnlinePages& online) {
  // Right aligned to the card's inner edge by kSideKey. A field in the same row must be made with
  // kSideKey as its `side_key`, otherwise it runs underneath this button.
  kit::KitButton key =
      kit::MakeButton(world, name, {card, {kFormCard.x - style::kPadding - kSideKey, y}, {kSideKey, style::kTouch}});
  key.label.SetText(words[0]);
  auto& both = key.label.object().AddComponent<LangLabel>();
  both.EN = words[0];
  both.RU = words[1];
  // The listener holds a handle and tests it on each click, so a click after the OnlinePages
  // component is gone does nothing. `action` is a pointer to a member function, hence the call
  // through the dereferenced handle.
  key.button.onClick.AddListener([target = platform::Handle<OnlinePages>(online), action] {
    if (target) ((*target).*action)();
  });
  return key;
}

// The key beside a password: "Show" while the password is masked, "Hide" while it is plain.
constexpr Words kShow{"Show", "Показать"};
constexpr Words kHide{"Hide", "Скрыть"};
// `action` has to switch the content type of the very `field` passed here, because the label is
// chosen from that field's state and not from a flag of its own.
void PasswordKey(World& world, Object& card, float y, void (OnlinePages::*action)(), OnlinePages& online,
                 platform::InputField& field) {
  // SideKey adds the listener that runs `action`, and the one below is added after it. The label
  // comes out right only when `action` runs first: from a masked password, the click makes it
  // plain, then the second listener sees it plain and writes "Hide".
  kit::KitButton key = SideKey(world, card, "ShowPassword", y, kShow, action, online);
  // The LangLabel is dereferenced without a test because SideKey has just added one to the label's
  // object; dropping it there would break this line.
  key.button.onClick.AddListener([words = platform::Handle<LangLabel>(*key.label.object().GetComponent<LangLabel>()),
                                  password = platform::Handle<platform::InputField>(field)] {
    if (!words || !password) return;
    const bool masked = password->contentType() == platform::InputField::ContentType::kPassword;
    const Words& now = masked ? kShow : kHide;
    // Both languages are replaced before UpdateText, so the key keeps the right word in either
    // language.
    words->EN = now[0];
    words->RU = now[1];
    words->UpdateText();
  });
}

// Starts as a figure without words; its content is set from outside, which is why the caller keeps
// a pointer to it.
platform::Text& Warning(World& world, const char* name, const kit::Spot& spot) {
  platform::Text& text = Figure(world, name, spot, style::kBody, TextAnchor::kMiddleLeft);
  text.color = kWarning;
  return text;
}

// --- New account ---

void BuildAccountCreatePage(World& world, Object& canvas, garage& hub, OnlinePages& online) {
  Rows rows{};
  Object& card = FormPage(world, canvas, hub, GaragePages::trOnlineAccountCreate, kFormCard,
                          {"New account", "Новый аккаунт"}, rows);
  // A returning player finds his way in here too: the name of an account that exists turns Create into Log in.
  Note(world, card, rows.Next(80), 80,
       {"Other players see your name in rooms and on the leader board. Keep the password: it opens your account. "
        "Coming back to an account? Type its name and password, then Log in.",
        "Ваше имя видят другие игроки в комнатах и в таблице лидеров. Запомните пароль: он открывает ваш аккаунт. "
        "Уже есть аккаунт? Введите его имя и пароль и нажмите «Войти»."});

  // Next() opens the name's row here, and the help key below reads rows.y to land in the same row.
  // Calling Next() again for the key would push it, and all that follows, one row down.
  online.mUsername =
      &Field(world, card, "mUsername", rows.Next(), {"Name", "Имя"}, {"Your name", "Ваше имя"}, kSideKey);
  online.mUsername->characterLimit = kNameLimit;
  // Runs when editing ends, not on each letter. The text argument is ignored: SetUsername takes
  // none, and the field is reachable through online.mUsername.
  online.mUsername->onEndEdit.AddListener([target = platform::Handle<OnlinePages>(online)](const std::string&) {
    if (target) target->SetUsername();
  });
  SideKey(world, card, "UsernameHelp", rows.y, {"?", "?"}, &OnlinePages::ShowUsernameHelp, online);
  // The result line starts at the field's left edge, under the name and not under its caption, and
  // is a thinner row of 32 units.
  online.lblUsernameResult =
      &Warning(world, "lblUsernameResult",
               {card, {style::kPadding + kFieldCaption, rows.Next(32)}, {kFormInner - kFieldCaption, 32}});

  online.mPassword =
      &Field(world, card, "mPassword", rows.Next(), {"Password", "Пароль"}, {"Password", "Пароль"}, kSideKey);
  // Masked from the start, which agrees with the "Show" that PasswordKey gives its button.
  online.mPassword->SetContentType(platform::InputField::ContentType::kPassword);
  online.mPassword->onEndEdit.AddListener([target = platform::Handle<OnlinePages>(online)](const std::string&) {
    if (target) target->SetUserPassword();
  });
  // Must come after the password field and before another Next(), since it takes its row from
  // rows.y and its state from that field.
  PasswordKey(world, card, rows.y, &OnlinePages::ShowHidePassword2, online, *online.mPassword);

  // The main action: create the proposed account, or log in when the name is taken already. One of the two
  // is shown, in the same place.
  const float half = (kFormInner - style::kGap) / 2;
  const glm::vec2 main_key{half, style::kTouchLarge};
  // The lower keys stand at kPadding from the card's bottom and do not go through `rows`. Rows
  // added above must therefore leave kTouchLarge free over that padding.
  online.btnCreateAccount = &MenuKey(world, "CreateAccountButton", {card, {style::kPadding, style::kPadding}, main_key},
                                     "create_account", {"Create account", "Создать аккаунт"}, kit::ButtonKind::kMain)
                                 .object();
  // Has the same rectangle as the create key. Whoever shows one of the two has to hide the other,
  // or they overlap; both are stored as objects so that they can be switched.
  online.btnLogin = &MenuKey(world, "LoginButton", {card, {style::kPadding, style::kPadding}, main_key}, "login",
                             {"Log in", "Войти"}, kit::ButtonKind::kMain)
                         .object();
  online.btnLogin->SetActive(false);
  MenuKey(world, "BackButton", {card, {style::kPadding + half + style::kGap, style::kPadding}, main_key}, "exit",
          {"Back", "Назад"});
}

// --- Login in progress ---

void BuildLoginPage(World& world, Object& canvas, garage& hub) {
  // This page has no fields, so it takes no OnlinePages; its single key sends "back".
  Object& page = PageRoot(world, canvas, "trOnlineLogin");
  hub.pages[GaragePages::trOnlineLogin] = &page;
  MessageCard(world, page, {"Logging in", "Вход в аккаунт"},
              {"Connecting to the server and loading your account…", "Соединение с сервером и загрузка аккаунта…"},
              {{"MenuButton", "back", {"Menu", "Меню"}}}, 0, {560, 260});
}

// --- Online page ---

struct Entry {
  const char* name;
  const char* command;
  Words words;
  kit::ButtonKind kind = kit::ButtonKind::kPlain;
};
// Filled left to right, two in a row: Rooms and Leaders on top, then stars and car, then account
// and log out. A seventh entry would start a fourth row and needs `rows` in BuildOnlinePage raised
// to 4.
constexpr Entry kOnlineEntries[] = {
    {"RoomsButton", "showservers", {"Rooms", "Комнаты"}, kit::ButtonKind::kMain},
    {"LeadersButton", "leaders", {"Leaders", "Лидеры"}},
    {"StarsButton", "gotostars", {"Get stars", "Получить звёзды"}},
    {"CarsButton", "cars", {"Car", "Машина"}},
    {"AccountButton", "account", {"Account", "Аккаунт"}},
    {"LogoutButton", "unlogin", {"Log out", "Выйти"}},
};

void BuildOnlinePage(World& world, Object& canvas, garage& hub, OnlinePages& online) {
  Object& page = PageRoot(world, canvas, "trOnline");
  hub.pages[GaragePages::trOnline] = &page;
  constexpr float kColumn = 300;
  const float rows = 3;  // two buttons a row
  // The width holds two columns of 300, the gap between them and the padding at both sides. The
  // height is summed up by hand from the heading, the player's row, the refusal line and the keys,
  // so a change to the layout below has to be repeated here.
  const glm::vec2 card{2 * kColumn + style::kGap + 2 * style::kPadding,
                       2 * style::kPadding + 44 + style::kStep + kOwnRowHeight + style::kGap + 32 +
                           rows * style::kTouch + (rows - 1) * style::kStep};
  Object& menu = Card(world, "OnlineCard", page, card, {{0, 1}, {kMargin, -kBelowHeader}});
  const float inner = card.x - 2 * style::kPadding;
  // Starts at the inner top edge, as FormPage does for the form cards; this card has its own
  // width, so it is laid out directly.
  Rows layout{card.y - style::kPadding};
  Heading(world, menu, layout.Next(44), {"Online", "Сетевая игра"});

  // The player's own row, the star balance under the name.
  Object& panel =
      kit::MakeRect(world, "userPanel", {menu, {style::kPadding, layout.Next(kOwnRowHeight)}, {inner, kOwnRowHeight}})
          .object();
  online.userPanel = &panel;
  online.userRecord = &BuildOwnUserRow(world, {panel, {0, 0}, {inner, kOwnRowHeight}});
  // Equals the name's left edge in BuildOwnUserRow, where the square picture is as wide as the row
  // is high: 88 + kGap. The balance thus lines up under the name, in the lower 44 units that the
  // row leaves free.
  const float stars_x = kOwnRowHeight + style::kGap;
  Object& stars = kit::MakeRect(world, "Stars", {panel, {stars_x, 0}, {inner - stars_x, kOwnRowHeight / 2}}).object();
  Say(world, "StarsCaption", {stars, {0, 0}, {96, kOwnRowHeight / 2}}, style::kBody, TextAnchor::kUpperLeft,
      {"Stars", "Звёзды"})
      .color = style::kMuted;
  platform::Text& balance =
      Figure(world, "StarsValue", {stars, {96, 0}, {200, kOwnRowHeight / 2}}, style::kBody, TextAnchor::kUpperLeft);
  balance.color = style::kAccent;
  // Appended, not assigned: the hub holds a list of labels for the balance, and a second build of
  // this page would add a second entry.
  hub.stars.ratings.push_back(&balance);

  // Shown when the account could not be changed.
  platform::Text& refused =
      Say(world, "lbUpdateUserIcorrect", {menu, {style::kPadding, layout.Next(32)}, {inner, 32}}, style::kBody,
          TextAnchor::kMiddleLeft,
          {"The account was not changed: name taken or no connection", "Аккаунт не изменён: имя занято или нет связи"});
  refused.color = kWarning;
  online.lbUpdateUserIcorrect = &refused.object();
  // Hidden, but its 32 units stay reserved, so the keys do not move when the message appears.
  online.lbUpdateUserIcorrect->SetActive(false);

  int index = 0;
  float y = layout.y - style::kStep;
  for (const Entry& entry : kOnlineEntries) {
    const int column = index % 2;
    // y moves only when a row begins. The first row takes kTouch alone because the step above it
    // is already in y; index 2 and index 4 take kTouch + kStep, while odd indexes keep y and shift
    // to the right by kColumn + kGap.
    if (column == 0) y -= style::kTouch + (index > 0 ? style::kStep : 0);
    MenuKey(world, entry.name,
            {menu, {style::kPadding + column * (kColumn + style::kGap), y}, {kColumn, style::kTouch}}, entry.command,
            entry.words, entry.kind);
    ++index;
  }

  constexpr glm::vec2 kBack{200, style::kTouchLarge};
  Object& back = MenuKey(world, "BackButton", {page, {0, 0}, kBack}, "exit", {"Menu", "Меню"}).object();
  // The key is made at the page's origin and then pinned to the lower right corner, a margin in
  // from both edges; the size is passed again and must be the same one.
  PinTo(back, kBack, {{1, 0}, {-kMargin, kMargin}});
}

// --- Account settings ---

void BuildAccountSettingsPage(World& world, Object& canvas, garage& hub, OnlinePages& online) {
  Rows rows{};
  Object& card =
      FormPage(world, canvas, hub, GaragePages::trOnlineAccountSettings, kSettingsCard, {"Account", "Аккаунт"}, rows);

  // The picture, and where to change it.
  const float picture_y = rows.Next();
  Object& frame =
      kit::MakePanel(world, "PictureFrame", {card, {style::kPadding, picture_y}, glm::vec2(style::kTouch)}).object();
  // The picture sits 4 units inside the frame on each side, hence kTouch - 8 for its size.
  auto& picture = kit::MakeRect(world, "userImage", {frame, {4, 4}, glm::vec2(style::kTouch - 8)})
                      .object()
                      .AddComponent<platform::RawImage>();
  picture.raycastTarget = false;
  online.userImage = &picture;
  const float beside = style::kPadding + style::kTouch + style::kGap;
  // Starts after the frame and a gap and gives up the same amount in width, so it ends at the
  // inner edge like the fields below.
  MenuKey(world, "AvatarButton", {card, {beside, picture_y}, {kFormInner - style::kTouch - style::kGap, style::kTouch}},
          "load_avatar", {"Change your picture on the website", "Сменить картинку на сайте"});

  online.inputUsernameOld = &Field(world, card, "inputUsernameOld", rows.Next(), {"Name", "Имя"}, {"", ""});
  // The current name is shown for reference and cannot be typed over; a change goes into the field
  // below. Its hint is empty for the same reason.
  online.inputUsernameOld->readOnly = true;
  online.inputUsernameNew =
      &Field(world, card, "inputUsernameNew", rows.Next(), {"New name", "Новое имя"}, {"New name", "Новое имя"});
  online.inputUsernameNew->characterLimit = kNameLimit;
  // Runs on each change of the text, unlike the name on the creation page, so CheckCanSaveUser
  // follows the typing and does not wait for the field to be left.
  online.inputUsernameNew->onValueChanged.AddListener(
      [target = platform::Handle<OnlinePages>(online)](const std::string&) {
        if (target) target->CheckCanSaveUser();
      });
  online.inputPasswordOld =
      &Field(world, card, "inputPasswordOld", rows.Next(), {"Password", "Пароль"}, {"", ""}, kSideKey);
  // Read-only but still masked, so the current password has a key to show it. The new password
  // below has no such key and takes the full width.
  online.inputPasswordOld->readOnly = true;
  online.inputPasswordOld->SetContentType(platform::InputField::ContentType::kPassword);
  PasswordKey(world, card, rows.y, &OnlinePages::ShowHidePassword, online, *online.inputPasswordOld);
  online.inputPasswordNew = &Field(world, card, "inputPasswordNew", rows.Next(), {"New password", "Новый пароль"},
                                   {"New password", "Новый пароль"});
  online.inputPasswordNew->SetContentType(platform::InputField::ContentType::kPassword);

  // Three keys and two gaps fill the inner width exactly; a fourth key needs this division and the
  // offsets below changed together.
  const float third = (kFormInner - 2 * style::kGap) / 3;
  online.SaveAccountParams =
      &MenuKey(world, "SaveButton", {card, {style::kPadding, style::kPadding}, {third, style::kTouch}},
               "update_account", {"Save", "Сохранить"}, kit::ButtonKind::kMain)
           .object();
  MenuKey(world, "PersonalDataButton",
          {card, {style::kPadding + third + style::kGap, style::kPadding}, {third, style::kTouch}}, "pdata",
          {"Personal data", "Личные данные"});
  MenuKey(world, "BackButton",
          {card, {style::kPadding + 2 * (third + style::kGap), style::kPadding}, {third, style::kTouch}}, "exit",
          {"Back", "Назад"});
}

}  // namespace

void BuildAccountPages(World& world, Object& canvas, garage& hub) {
  // Without the component none of these pages is built and the hub's default pictures stay unset,
  // so it has to be added to the hub's object before this call.
  auto* online = hub.object().GetComponent<OnlinePages>();
  if (!online) return;
  // Puts the row templates in place before the pages that use them. The row and leader builders
  // ask for them as well, which is harmless because registered templates are skipped.
  RegisterUserRows(world);
  hub.no_avatar = world.resources().Load<platform::Texture>(UserRecord::kDefaultPicture);
  hub.no_clan_avatar = world.resources().Load<platform::Texture>(ClanRecord::kDefaultPicture);
  BuildAccountCreatePage(world, canvas, hub, *online);
  BuildLoginPage(world, canvas, hub);
  BuildOnlinePage(world, canvas, hub, *online);
  BuildAccountSettingsPage(world, canvas, hub, *online);
  BuildLeaderPage(world, canvas, hub, *online);
}

}  // namespace talvyn::content::garage_pages
