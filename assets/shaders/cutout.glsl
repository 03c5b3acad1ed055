//! queue 2450
//! instancing on
//! shadows on
//! cull off
//! spots on
//! keywords VERTEX_COLOR
//! property _Color color 1 1 1 1
//! property _MainTex texture white
//! property _MainTex_ST vector 1 1 0 0
//! property _Cutoff float 0.5
// Cut-out foliage: leaves and grass cards whose picture's alpha decides what is solid. Both sides are drawn
// and lit from the side that faces the camera; light passing through the leaf keeps the back from going black.
#define LIGHTING
#include "common.glsl"
#include "surface.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Cutoff;
out vec4 fragColor;
void main() {
  vec4 albedo = Albedo(_MainTex, MAIN_COLOR);
  if (albedo.a < _Cutoff) discard;
  vec3 normal = normalize(v_normal) * (gl_FrontFacing ? 1.0 : -1.0);
  vec3 through = u_sunColor * 0.25 * max(dot(normal, u_sunDirection), 0.0);
  vec3 color = albedo.rgb * (DiffuseLight(normal, v_position) + through);
  fragColor = vec4(ApplyFog(color, length(u_cameraPosition - v_position)), 1.0);
}
#endif
