#include "content/pilot/backing_out.h"

namespace talvyn::pilot {

bool BackingOut::Update(float wanted_kmh, float progress, float seconds) {
  just_backed_out_ = false;
  if (backing_ > 0) {
    backing_ -= seconds;
    if (backing_ > 0) return true;
    just_backed_out_ = true;
    ForgetProgress();
    return false;
  }
  // A car meant to stand, or one that has come far enough since the mark, is not stuck.
  if (wanted_kmh < kGoingKmh || !has_mark_ || progress >= mark_ + kHeadway) {
    has_mark_ = true;
    mark_ = progress;
    stuck_ = 0;
    return false;
  }
  stuck_ += seconds;
  if (stuck_ < kStuckSeconds) return false;
  backing_ = kBackOutSeconds;
  return true;
}

}  // namespace talvyn::pilot
