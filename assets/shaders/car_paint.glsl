//! queue 2000
//! shadows on
//! spots on
//! property _Color color 0.7 0.05 0.05 1
//! property _MainTex texture white
//! property _MainTex_ST vector 1 1 0 0
//! property _SpecColor color 1 1 1 1
//! property _Reflection color 0.55 0.55 0.55 1
//! property _HighlightColor color 0.1 0.25 0.95 1
//! property _HighlightColor2 color 0.85 0.1 0.6 1
//! property _HighlightColor3 color 0.1 0.85 0.55 1
//! property _Shininess float 90
//! property _Decal texture clear
//! property _Cube texture white
//! property _ReflectColor color 1 1 1 1
//! property _SkyTopColor color 0.25 0.45 0.85 1
//! property _SkyHorizonColor color 0.8 0.87 0.95 1
//! property _GroundColor color 0.28 0.27 0.25 1
// The garage's paint styles. The game builds one shader from this file per style, with one of these defines
// first: none (metallic: a base coat under a clear coat mirroring "_Cube"), CANDY (a deep tint whose glow is
// "_SpecColor", seen through a glossy coat), COLORSHIFT (the colour turns from "_HighlightColor" face-on
// through "_HighlightColor2" to "_HighlightColor3" at grazing angles), NEON (a tube that glows in "_Color",
// unlit), GLASS (tinted glass showing the coat colours as a thin film) and RACER (a plain lit cloth).
// "_Reflection" is a colour: its brightness says how much the coat mirrors, its hue tints the mirror, and its
// alpha is the strength the player sets (on glass: how dark and mirror-like the tint is). "_SpecColor"'s alpha
// is the strength of the sun's highlight. "_Shininess" makes the coat glossy (high) or satin (low, as a matte
// coat).
// "_Cube" is a picture of the surroundings as lit by day, which "_ReflectColor" tints to the hour's light;
// where its alpha is below 1 the coat mirrors the live sky of the hour instead.
// "_Decal" is a picture laid over the base coat by its alpha, under the clear coat; where it is transparent
// (as it is when none is set) the coat shows.
#define LIGHTING
#include "common.glsl"

uniform vec4 _Color;
#include "surface.glsl"
#include "sky_gradient.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _Decal;
uniform vec4 _SpecColor;
uniform vec4 _Reflection;
uniform vec4 _HighlightColor;
uniform vec4 _HighlightColor2;
uniform vec4 _HighlightColor3;
uniform float _Shininess;
uniform samplerCube _Cube;
uniform vec4 _ReflectColor;
out vec4 fragColor;

float Brightness(vec3 c) { return dot(c, vec3(0.3, 0.5, 0.2)); }

void main() {
  View view = ViewOfSurface();
  vec3 normal = view.normal, toEye = view.toEye;
  float dist = view.dist;
#if defined(NEON)
  fragColor = vec4(ApplyFog(_Color.rgb * 1.6, dist), 1.0);
#else
  float facing = clamp(dot(normal, toEye), 0.0, 1.0);
  float fresnel = Fresnel(normal, toEye);
#if defined(COLORSHIFT)
  float turn = 1.0 - facing;
  vec3 coat = mix(mix(_HighlightColor.rgb, _HighlightColor2.rgb, smoothstep(0.0, 0.55, turn)), _HighlightColor3.rgb,
                  smoothstep(0.45, 1.0, turn));
  vec4 base = vec4(coat, 1.0) * texture(_MainTex, v_uv);
#elif defined(CANDY)
  // Light goes through the tint twice where the coat is seen face-on: deep there, bright glow at the rims.
  vec4 tint = Albedo(_MainTex, _Color);
  vec4 base = vec4(mix(tint.rgb * tint.rgb, _SpecColor.rgb * tint.rgb * 1.4, pow(1.0 - facing, 2.0)), tint.a);
#else
  vec4 base = Albedo(_MainTex, MAIN_COLOR);
#endif
  vec4 decal = texture(_Decal, v_uv);
  base.rgb = mix(base.rgb, decal.rgb, decal.a);
  vec3 color = base.rgb * DiffuseLight(normal, v_position);
#if defined(RACER)
  color += _SpecColor.rgb * 0.15 * SunHighlight(normal, toEye, 8.0) * SunShadow(v_position);
  fragColor = vec4(ApplyFog(color, dist), 1.0);
#else
  // A satin coat scatters what it mirrors: it shows the surroundings' light but not their shapes.
  float gloss = smoothstep(4.0, 60.0, _Shininess);
  vec3 mirrored = normalize(mix(normal, reflect(-toEye, normal), 0.35 + 0.65 * gloss));
  vec3 reflected = Surroundings(_Cube, mirrored, _ReflectColor.rgb);
#if defined(GLASS)
  float strength = 0.25 + 0.35 * _Reflection.a;
#else
  float strength = _Reflection.a;
#endif
  // A bright reflection colour makes a true mirror (chrome, the duo coat), seen face-on as well as at the rims.
  float bright = Brightness(_Reflection.rgb);
  float sheen = mix(0.2 + 0.8 * fresnel * mix(0.5, 1.0, gloss), 1.0, pow(bright, 4.0) * gloss);
  float mirror = clamp(bright * strength * sheen, 0.0, 1.0);
  color = mix(color, reflected * _Reflection.rgb / max(Brightness(_Reflection.rgb), 0.05), mirror);
#if defined(CANDY)
  float shininess = _Shininess * 2.0;
#else
  float shininess = _Shininess;
#endif
  // A broad highlight carries less light at its peak than a tight one.
  float peak = mix(0.35, 1.0, gloss);
  vec3 highlight = _SpecColor.rgb * _SpecColor.a * peak * SunHighlight(normal, toEye, shininess) * SunShadow(v_position);
  color += highlight;
#if defined(GLASS)
  // The tint's darkness is the "_Reflection" strength: a light tint lets nearly everything through.
  float alpha = clamp(mix(0.12, 0.9, _Reflection.a) + fresnel * 0.4 + Brightness(highlight), 0.0, 1.0);
  fragColor = vec4(ApplyFog(color, dist), alpha);
#else
  fragColor = vec4(ApplyFog(color, dist), base.a);
#endif
#endif
#endif
}
#endif
