//! queue 2500
//! blend alpha
//! zwrite off
//! keywords FOG
//! property _Color color 0 0 0 0.6
//! property _MainTex texture white
//! property _MainTex_ST vector 1 1 0 0
// Flat marks lying on the ground (a car's shadow, skid marks): the colour times the picture, blended over
// what is below by its alpha, without light.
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
#ifdef FOG
  color.a *= FogFactor(v_distance);
#endif
  fragColor = color;
}
#endif
