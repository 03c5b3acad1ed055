//! queue 2000
//! instancing on
//! shadows on
//! spots on
//! plain on
//! bare _MainTex
//! keywords VERTEX_COLOR CUBE_REFLECTION SKY_REFLECTION
//! property _Color color 0.7 0.05 0.05 1
//! property _MainTex texture white
//! property _MainTex_ST vector 1 1 0 0
//! property _SpecColor color 1 1 1 1
//! property _Shininess float 90
//! property _Reflection float 0.6
//! property _ReflectColor color 1 1 1 1
//! property _Cube texture white
//! property _Sky1 texture white
//! property _Sky2 texture white
//! property _a2 float 0
//! property _SkyTopColor color 0.25 0.45 0.85 1
//! property _SkyHorizonColor color 0.8 0.87 0.95 1
//! property _GroundColor color 0.28 0.27 0.25 1
// Car paint: a lit base coat under a clear coat that mirrors the sky (stronger at grazing angles) and
// shows a sharp sun highlight. It mirrors "_Cube" (a picture of the surroundings, whose alpha leaves room for
// the live sky) with CUBE_REFLECTION, with SKY_REFLECTION the two sky cubemaps of the time of day, blended by
// "_a2", otherwise the same gradient the sky draws, from global colours. PLAIN mirrors only that gradient
// and shows no highlight.
#define LIGHTING
#include "common.glsl"

uniform vec4 _Color;
#include "surface.glsl"
#include "sky_gradient.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _SpecColor;
uniform float _Shininess;
uniform float _Reflection;
uniform vec4 _ReflectColor;
uniform samplerCube _Cube;
uniform samplerCube _Sky1;
uniform samplerCube _Sky2;
uniform float _a2;
out vec4 fragColor;

void main() {
  View view = ViewOfSurface();
  vec3 normal = view.normal, toEye = view.toEye;
  vec4 base = Albedo(_MainTex, MAIN_COLOR);
#ifdef PLAIN
  vec3 color = base.rgb * PlainLight();
#else
  vec3 color = base.rgb * DiffuseLight(normal, v_position);
#endif
  float fresnel = Fresnel(normal, toEye);
#if defined(PLAIN)
  vec3 reflected = SkyAlong(reflect(-toEye, normal)) * _ReflectColor.rgb;
#elif defined(CUBE_REFLECTION)
  vec3 reflected = Surroundings(_Cube, reflect(-toEye, normal)) * _ReflectColor.rgb;
#elif defined(SKY_REFLECTION)
  vec3 mirrored = reflect(-toEye, normal);
  vec3 reflected = mix(texture(_Sky1, mirrored).rgb, texture(_Sky2, mirrored).rgb, clamp(_a2, 0.0, 1.0)) *
                   _ReflectColor.rgb;
#else
  vec3 reflected = SkyAlong(reflect(-toEye, normal)) * _ReflectColor.rgb;
#endif
  color = mix(color, reflected, clamp(_Reflection * (0.25 + 0.75 * fresnel), 0.0, 1.0));
#ifndef PLAIN
  color += _SpecColor.rgb * SunHighlight(normal, toEye, _Shininess) * SunShadow(v_position);
#endif
  fragColor = vec4(Fogged(color, view), base.a);
}
#endif
