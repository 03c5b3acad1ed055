//! queue 2000
//! instancing on
//! keywords VERTEX_COLOR FOG
//! property _Color color 1 1 1 1
//! property _MainTex texture white
//! property _MainTex_ST vector 1 1 0 0
// The colour times the picture, with no light; fog only when asked for.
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
  PassMainColor();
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
  vec4 color = texture(_MainTex, v_uv) * MAIN_COLOR;
#ifdef VERTEX_COLOR
  color *= v_color;
#endif
#ifdef FOG
  color.rgb = ApplyFog(color.rgb, v_distance);
#endif
  fragColor = color;
}
#endif
