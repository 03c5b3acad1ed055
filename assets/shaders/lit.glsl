//! queue 2000
//! keywords VERTEX_COLOR
//! property _Color color 1 1 1 1
//! property _MainTex texture white
//! property _MainTex_ST vector 1 1 0 0
//! property _SpecColor color 0 0 0 1
//! property _Shininess float 32
//! property _Emission color 0 0 0 1
// Diffuse lighting from sun, spots and ambient, an optional sun highlight, and fog.
#define LIGHTING
#include "common.glsl"

uniform vec4 _Color;
uniform vec4 _MainTex_ST;

#ifdef VERTEX
out vec3 v_normal;
out vec3 v_position;
out vec2 v_uv;
out vec4 v_color;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_position = world.xyz;
  v_normal = u_normalMatrix * a_normal;
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  v_color = a_color;
  gl_Position = u_viewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _SpecColor;
uniform float _Shininess;
uniform vec4 _Emission;
in vec3 v_normal;
in vec3 v_position;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
  vec3 normal = normalize(v_normal);
  vec3 toEye = u_cameraPosition - v_position;
  float dist = length(toEye);
  toEye /= max(dist, 1e-4);
  vec4 albedo = texture(_MainTex, v_uv) * _Color;
#ifdef VERTEX_COLOR
  albedo *= v_color;
#endif
  vec3 color = albedo.rgb * DiffuseLight(normal, v_position) + _Emission.rgb;
  color += _SpecColor.rgb * SunHighlight(normal, toEye, _Shininess);
  fragColor = vec4(ApplyFog(color, dist), albedo.a);
}
#endif
