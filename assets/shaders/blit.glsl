//! queue 4000
// Copies a picture.
#include "common.glsl"
#include "fullscreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv); }
#endif
