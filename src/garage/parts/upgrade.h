#pragma once
// The descriptor of one tuning part: a component on each child of a car's "Upgradable" object. The child's
// name is the part's catalogue code; further data components on the same object say what the part does.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace talvyn {

class Upgrade : public platform::Component {
 public:
  // Whether the part's requirements hold, judged by the installed state of its siblings.
  bool CanBeInstalledNow() const;

  // Exclusive group: installing a part removes the installed parts of the same kind. The kinds "muffler",
  // "xenon", "boost_gauge" and "snorkel" also select effects.
  std::string kind;
  std::string cap_rus, cap_eng;          // shown instead of the catalogue title when custom_caption is set
  bool installed = false;                // the part's effects are applied to this car instance
  std::vector<std::string> requireList;  // siblings that must be installed first
  bool require_one = false;              // one of requireList is enough
  std::vector<std::string> deleteList;   // siblings removed when this part goes on
  std::vector<std::string> requireAll;   // siblings that must all be installed, on top of requireList
  std::vector<std::string> linkedParts;  // siblings removed when this part comes off
  std::string desc_rus, desc_eng;        // shown instead of the catalogue's when custom_description is set
  bool custom_caption = false;
  bool custom_description = false;
  std::int32_t custom_price = 0;  // price base replacing the catalogue's; 0 keeps the catalogue's
  std::string custom_image;       // the button's picture when longer than one character, else the code
  bool set_from_stock = false;    // the car comes with it: installed at every start
};

}  // namespace talvyn
