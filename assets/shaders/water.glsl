//! queue 2000
//! keywords WATER_SIMPLE WATER_REFLECTIVE WATER_REFRACTIVE
//! tag WATERMODE Refractive
//! property _Color color 0.1 0.26 0.3 1
//! property _RefrColor color 0.78 0.9 0.88 1
//! property _BumpMap texture normal
//! property _WaveScale float 0.06
//! property WaveSpeed vector 19 9 -16 -7
//! property _WaveOffset vector 0 0 0 0
//! property _WaveScale4 vector 0.06 0.06 0.024 0.027
//! property _ReflDistort float 0.3
//! property _RefrDistort float 0.25
//! property _ReflectionTex texture black
//! property _RefractionTex texture black
//! property _Seed float 0
//! property _SpecColor color 0.7 0.68 0.63 1
//! property _Shininess float 260
//! property _SkyTopColor color 0.25 0.45 0.85 1
//! property _SkyHorizonColor color 0.8 0.87 0.95 1
//! property _GroundColor color 0.28 0.27 0.25 1
// Water: two layers of ripples scroll over the surface at their own speeds and bend what it shows. The simple
// look mixes the water's own colour with the sky's gradient by the viewing angle; the reflective one mirrors
// the picture of the world above that the surface drew into "_ReflectionTex"; the refractive one also shows the
// world below through it ("_RefractionTex"), clear head-on and mirrored at grazing angles.
#define LIGHTING
#include "common.glsl"
#include "sky_gradient.glsl"

uniform vec4 _Color;
uniform vec4 _WaveOffset;
uniform vec4 _WaveScale4;
uniform float _Seed;

#ifdef VERTEX
out vec3 v_position;
out vec4 v_ripples;  // xy, zw: the two layers' coordinates
out vec4 v_screen;   // clip position, for the pictures drawn from this camera
void main() {
  vec4 world = ModelMatrix() * vec4(a_position, 1.0);
  v_position = world.xyz;
  // The finer layer also drifts with the seed, so that the two never lock into one pattern.
  v_ripples = world.xzxz * _WaveScale4 + _WaveOffset + vec4(0.0, 0.0, _Seed * 0.013, _Seed * 0.007);
  gl_Position = u_viewProjection * world;
  v_screen = gl_Position;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _BumpMap;
uniform sampler2D _ReflectionTex;
uniform sampler2D _RefractionTex;
uniform vec4 _RefrColor;
uniform float _ReflDistort;
uniform float _RefrDistort;
uniform vec4 _SpecColor;
uniform float _Shininess;
in vec3 v_position;
in vec4 v_ripples;
in vec4 v_screen;
out vec4 fragColor;

void main() {
  vec3 b1 = texture(_BumpMap, v_ripples.xy).xyz * 2.0 - 1.0;
  vec3 b2 = texture(_BumpMap, v_ripples.zw).xyz * 2.0 - 1.0;
  vec3 toEye = u_cameraPosition - v_position;
  float dist = length(toEye);
  toEye /= max(dist, 1e-4);
  // Far off the ripples blur together, and the surface lies calmer.
  vec3 bump = normalize(b1 + b2);
  bump.xy /= 1.0 + dist / 40.0;
  bump = normalize(bump);
  // The picture's z stands for the world's up.
  vec3 normal = normalize(vec3(bump.x, bump.z, bump.y));
  float fresnel = Fresnel(normal, toEye);
  vec2 screen = v_screen.xy / v_screen.w * 0.5 + 0.5;
  vec3 own = _Color.rgb * DiffuseLight(vec3(0.0, 1.0, 0.0), v_position);
#if defined(WATER_REFRACTIVE)
  vec3 mirrored = texture(_ReflectionTex, screen + bump.xy * _ReflDistort * 0.06).rgb;
  vec3 below = texture(_RefractionTex, screen - bump.xy * _RefrDistort * 0.06).rgb * _RefrColor.rgb;
  // Deep water shows less of its floor the further off it is seen.
  below = mix(below, own, clamp(dist / 220.0, 0.0, 0.6));
  vec3 color = mix(below, mirrored, clamp(fresnel * 1.4, 0.0, 1.0));
#elif defined(WATER_REFLECTIVE)
  vec3 mirrored = texture(_ReflectionTex, screen + bump.xy * _ReflDistort * 0.06).rgb;
  vec3 color = mix(own, mirrored, clamp(0.25 + fresnel * 1.4, 0.0, 1.0));
#else
  // Without a picture of the world the ripples only bend the sky a little, and shade the water a little.
  vec3 calm = normalize(vec3(normal.x * 0.3, normal.y, normal.z * 0.3));
  vec3 sky = SkyAlong(reflect(-toEye, calm));
  vec3 color = mix(own, sky, clamp(0.1 + Fresnel(vec3(0.0, 1.0, 0.0), toEye), 0.0, 0.8)) * (0.92 + 0.16 * calm.y);
#endif
  color += _SpecColor.rgb * SunHighlight(normal, toEye, _Shininess);
  fragColor = vec4(ApplyFog(color, dist), 1.0);
}
#endif
