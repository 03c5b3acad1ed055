//! queue 3100
//! blend additive
//! zwrite off
//! cull off
//! property _Color color 1 1 1 1
//! property _Size float 0.5
// A glow that faces the camera: a bright core with a soft halo and faint rays, added onto the picture.
#include "common.glsl"

uniform mat4 u_view;
uniform mat4 u_projection;
uniform vec4 _Color;
uniform float _Size;  // m, across

#ifdef VERTEX
out vec2 v_uv;
out float v_distance;
void main() {
  vec4 centre = u_view * (ModelMatrix() * vec4(a_position, 1.0));
  // A little towards the camera, so the lamp's own glass does not hide its glow.
  centre.xyz *= max(1.0 - _Size / max(-centre.z, 1e-3), 0.0);
  v_uv = a_uv;
  v_distance = -centre.z;
  gl_Position = u_projection * (centre + vec4(a_uv2 * _Size, 0.0, 0.0));
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
in float v_distance;
out vec4 fragColor;
void main() {
  vec2 p = v_uv * 2.0 - 1.0;
  float r = length(p);
  float core = exp(-r * r * 40.0);
  float halo = clamp(1.0 - r, 0.0, 1.0);
  halo *= halo * 0.35;
  float rays = pow(max(1.0 - abs(p.x * p.y) * 40.0, 0.0), 4.0) * clamp(1.0 - r, 0.0, 1.0) * 0.3;
  vec3 glow = _Color.rgb * (core + halo + rays) * FogFactor(v_distance);
  fragColor = vec4(glow, 1.0);
}
#endif
