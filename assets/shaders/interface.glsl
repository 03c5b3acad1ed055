//! queue 4000
//! instancing on
//! blend alpha
//! zwrite off
//! ztest off
//! cull off
//! keywords ALPHA_PICTURE
//! property _Color color 1 1 1 1
//! property _MainTex texture white
//! property _MainTex_ST vector 1 1 0 0
// The interface: pictures and text tinted by colour and vertex colour, drawn over everything in the order
// given, with no light or fog. ALPHA_PICTURE reads a one-channel picture (a font's glyphs) as coverage.
#include "common.glsl"

uniform vec4 _Color;
uniform vec4 _MainTex_ST;

#ifdef VERTEX
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  v_color = a_color * MAIN_COLOR;
  gl_Position = u_viewProjection * (ModelMatrix() * vec4(a_position, 1.0));
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
  vec4 picture = texture(_MainTex, v_uv);
#ifdef ALPHA_PICTURE
  picture = vec4(1.0, 1.0, 1.0, picture.r);
#endif
  fragColor = picture * v_color;
}
#endif
