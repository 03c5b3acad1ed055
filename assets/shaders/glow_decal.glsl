//! queue 2500
//! blend additive
//! zwrite off
//! keywords FOG
//! property _Color color 0.2 0.6 1 1
//! property _MainTex texture white
//! property _MainTex_ST vector 1 1 0 0
// Light thrown on the ground (a car's underglow): the colour times the picture, added onto what is below.
#include "common.glsl"

uniform vec4 _Color;
uniform vec4 _MainTex_ST;

#ifdef VERTEX
out vec2 v_uv;
out vec4 v_color;
out float v_distance;
void main() {
  vec4 world = ModelMatrix() * vec4(a_position, 1.0);
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  v_color = a_color;
  v_distance = length(world.xyz - u_cameraPosition);
  gl_Position = u_viewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec4 v_color;
in float v_distance;
out vec4 fragColor;
void main() {
  vec4 color = texture(_MainTex, v_uv) * _Color * v_color;
  color.rgb *= color.a;
#ifdef FOG
  color.rgb *= FogFactor(v_distance);
#endif
  fragColor = vec4(color.rgb, 1.0);
}
#endif
