//! queue 2900
//! zwrite off
//! cull off
//! property _MainTex texture white
//! property _Tex texture white
//! property _a1 float 1
//! property _a2 float 0
// The sky dome: two sky pictures, blended by the weight of the second. It sits on the far plane and is drawn
// after the opaque world, so it fills only the pixels that nothing covers, and no far clip distance cuts it.
#include "common.glsl"

uniform float _a2;

#ifdef VERTEX
out vec2 v_uv;
void main() {
  v_uv = a_uv;
  vec4 clip = u_viewProjection * (ModelMatrix() * vec4(a_position, 1.0));
  gl_Position = clip.xyww;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _Tex;
in vec2 v_uv;
out vec4 fragColor;
void main() {
  vec3 first = texture(_MainTex, v_uv).rgb;
  vec3 second = texture(_Tex, v_uv).rgb;
  fragColor = vec4(mix(first, second, clamp(_a2, 0.0, 1.0)), 1.0);
}
#endif
