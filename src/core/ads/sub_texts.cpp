/*
 * Puts the notice about ads into the Text component beside it, once at start, in the wording that
 * T4::LangStr picks from the two given.
 */
#include "core/ads/sub_texts.h"

#include "core/helpers/t4.h"
#include "platform/scene/object.h"
#include "platform/ui/graphics/text.h"

namespace talvyn {

namespace {
constexpr std::string_view kEnglish =
    "Dear user!\nTo keep the project positive, we show users ads before using the tow truck. \nWe apologize if "
    "advertising causes you inconvenience. \n Now there are bonuses for viewing ads! Each bonus gives a random "
    "opportunity, you choose which one! \nThank you for being with us!";
constexpr std::string_view kRussian =
    "Дорогой пользователь!\nЧтобы сохранить позитивное развитие проекта мы показываем пользователям рекламу перед "
    "использованием эвакуатора. \nПриносим извинения если реклама вызывает у вас неудобства.\n Теперь появились "
    "бонусы за просмотры рекламы! Каждый бонус дает случайную возможность, вы сами выбираете какую! \n Спасибо что "
    "вы с нами!";
}  // namespace

void SubTexts::Start() {
  // The English wording goes first, the Russian second. An object without a Text is left alone,
  // and a language change after Start doesn't reach the text.
  if (auto* text = GetComponent<platform::Text>()) text->SetText(T4::LangStr(kEnglish, kRussian));
}

}  // namespace talvyn
