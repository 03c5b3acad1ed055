//! queue 3000
//! blend additive
//! zwrite off
//! cull back
//! property _TintColor color 1 0.5 0.2 1
//! property _Falloff float 3
//! property _Hollow float 0
// A glow round a bright body in the sky: strongest where the ball faces the eye, fading to nothing at its rim.
// "_TintColor" gives its colour and strength; the scene changes it as the player comes nearer. "_Hollow" (0..1)
// leaves the middle dark, a ring round a body that gives no light of its own.
#include "common.glsl"

uniform vec4 _TintColor;
uniform float _Falloff;
uniform float _Hollow;

#ifdef VERTEX
out vec3 v_normal;
out vec3 v_position;
void main() {
  vec4 world = ModelMatrix() * vec4(a_position, 1.0);
  v_position = world.xyz;
  v_normal = NormalMatrix() * a_normal;
  gl_Position = u_viewProjection * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_normal;
in vec3 v_position;
out vec4 fragColor;
void main() {
  vec3 toEye = normalize(u_cameraPosition - v_position);
  float facing = max(dot(normalize(v_normal), toEye), 0.0);
  float strength = pow(facing, _Falloff) * (1.0 - _Hollow * smoothstep(0.78, 0.9, facing));
  fragColor = vec4(_TintColor.rgb * _TintColor.a * strength, 1.0);
}
#endif
