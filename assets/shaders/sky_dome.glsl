//! queue 2900
//! zwrite off
//! cull off
//! property _MainTex texture white
//! property _Tex texture white
//! property _a1 float 1
//! property _a2 float 0
//! property _Overcast color 0 0 0 0
// The sky dome: two sky pictures, blended by the weight of the second, under as much cloud cover as
// "_Overcast" says (its colour, and in alpha how much of the sky it hides; the pictures' light and shade still
// show through it a little). It sits on the far plane and is drawn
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
uniform vec4 _Overcast;
in vec2 v_uv;
out vec4 fragColor;
void main() {
  vec3 first = texture(_MainTex, v_uv).rgb;
  vec3 second = texture(_Tex, v_uv).rgb;
  vec3 sky = mix(first, second, clamp(_a2, 0.0, 1.0));
  vec3 cover = _Overcast.rgb * (0.8 + 0.4 * dot(sky, vec3(0.3, 0.59, 0.11)));
  fragColor = vec4(mix(sky, cover, _Overcast.a), 1.0);
}
#endif
