//! queue 3000
//! blend alpha
//! zwrite off
//! spots on
//! plain on
//! faint 0.1
//! property _Color color 0.1 0.12 0.14 0.35
//! property _SpecColor color 1 1 1 1
//! property _Shininess float 120
//! property _Reflection float 0.8
//! property _SkyTopColor color 0.25 0.45 0.85 1
//! property _SkyHorizonColor color 0.8 0.87 0.95 1
//! property _GroundColor color 0.28 0.27 0.25 1
// Glass: a thin tint that lets what is behind show through, mirroring the sky more at grazing angles, with
// a sun highlight. Drawn after opaque things, far to near. PLAIN is one lit tint, with a little of the
// horizon's colour where the sky would be mirrored: the windscreen covers much of the view from the cabin, so
// PLAIN leaves out glass fainter than a tenth (the cabin's own panes), which would only dim it a shade.
#define LIGHTING
#include "common.glsl"
#include "surface.glsl"
#include "sky_gradient.glsl"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform vec4 _SpecColor;
uniform float _Shininess;
uniform float _Reflection;
out vec4 fragColor;
void main() {
#ifdef PLAIN
  vec3 tint = mix(_Color.rgb * PlainLight(), _SkyHorizonColor.rgb, 0.2 * _Reflection);
  fragColor = vec4(mix(u_fogColor, tint, v_plain.a), _Color.a);
#else
  View view = ViewOfSurface();
  vec3 normal = view.normal, toEye = view.toEye;
  float dist = view.dist;
  float fresnel = Fresnel(normal, toEye) * _Reflection;
  vec3 reflected = SkyAlong(reflect(-toEye, normal));
  vec3 highlight = _SpecColor.rgb * SunHighlight(normal, toEye, _Shininess);
  vec3 color = mix(_Color.rgb * DiffuseLight(normal, v_position), reflected, fresnel) + highlight;
  float alpha = clamp(_Color.a + fresnel + dot(highlight, vec3(0.33)), 0.0, 1.0);
  fragColor = vec4(ApplyFog(color, dist), alpha);
#endif
}
#endif
