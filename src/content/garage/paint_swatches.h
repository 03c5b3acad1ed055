#pragma once
// The pictures on the paint page's style buttons: a ball painted in the style's example material, lit by the
// sun and mirroring a plain sky, so that metallic, candy, colour shift, matte, duo, glass and neon each look
// like themselves at a glance.

#include "content/kit/picture/picture.h"
#include "garage/paint/paint_kinds.h"

namespace platform {
class Material;
}

namespace talvyn::content {

kit::Picture StyleSwatch(const platform::Material& example, PaintType type, int size);

}  // namespace talvyn::content
