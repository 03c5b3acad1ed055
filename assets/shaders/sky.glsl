//! queue 1000
//! property _SkyTopColor color 0.25 0.45 0.85 1
//! property _SkyHorizonColor color 0.8 0.87 0.95 1
//! property _GroundColor color 0.28 0.27 0.25 1
//! property _SunSize float 0.9995
// A gradient sky from the horizon up, the ground colour below, and a soft sun disc where the sun is.
#define LIGHTING
#include "common.glsl"
#include "fullscreen.glsl"
#include "sky_gradient.glsl"

#ifdef FRAGMENT
uniform mat4 u_inverseViewProjection;
uniform float _SunSize;  // cosine of the disc's angular radius
out vec4 fragColor;
void main() {
  vec4 far = u_inverseViewProjection * v_clip;
  vec3 direction = normalize(far.xyz / far.w - u_cameraPosition);
  vec3 color = SkyAlong(direction);
  float toSun = dot(direction, -u_sunDirection);
  float disc = smoothstep(_SunSize - 0.0004, _SunSize, toSun);
  float glow = pow(max(toSun, 0.0), 64.0) * 0.35;
  color += u_sunColor * (disc + glow);
  fragColor = vec4(color, 1.0);
}
#endif
