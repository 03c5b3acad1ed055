#include "core/helpers/t4.h"

namespace talvyn {

// Swear words and insults in Russian and English, and the markup words that would let players restyle text.
constinit const std::array<std::string_view, 67> T4::filterWords = {
    "FUCK",    "FUK",   "FAG",    "КОЗЕЛ",  "КОЗЛЫ", "STYLE",   "H1",    "H2",    "H3",    "H4",    "HEADer", "HEADER",
    "BODY",    "HEAD",  "СЕКС",   "SIZE",   "ПИД",   "БЛЯ",     "ХУЙ",   "ХЕР",   "МУД",   "СОСИ",  "СОСАТЬ", "ЧМО",
    "УБЛЮДОК", "СУКА",  "ХАЧ",    "СВИНЬЯ", "ХОХОЛ", "ХОХЛЫ",   "ШВАЙН", "ИДИОТ", "ЧМО",   "ЖОПА",  "ХУЙ",    "ШЛЮ",
    "ТВАРЬ",   "МРАЗЬ", "СОБАКА", "АУЕ",    "УБЬЮ",  "ПЕДРИЛА", "ПЕДИК", "СОСУ",  "ЕБУ",   "ЕБН",   "ПИДО",   "ПИДАРАС",
    "ПИДОРАС", "ЁБ",    "ЕБА",    "ГАНДО",  "ХУИ",   "ПИСЯ",    "ПИЗДА", "СПЕРМ", "ГОНДО", "ЧУХАН", "ОПУЩ",   "ПЕТУХ",
    "ПЕТУШОК", "МУДА",  "МУДИ",   "ДОЛБО",  "СУКА",  "СУКУ",    "СУКИ",
};

}  // namespace talvyn
