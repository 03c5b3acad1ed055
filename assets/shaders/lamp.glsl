//! queue 2000
//! shadows on
//! spots on
//! switch VERTEX_COLOR _VertexColors
//! property _Color color 1 1 1 1
//! property _MainTex texture white
//! property _MainTex_ST vector 1 1 0 0
//! property _SpecColor color 1 1 1 1
//! property _Shininess float 90
//! property _EmissionColor color 1 1 1 1
//! property _Intensity float 0
//! property _EmissionLM float 0
// Lamp lenses and lit instruments: a glossy lit surface that glows in its emission colour as far as it is
// switched on, by "_Intensity" (the brake lights' own dimmer) plus "_EmissionLM" (the lights and the night).
#define LIGHTING
#define VERTEX_COLOR_SWITCH
#include "common.glsl"

uniform vec4 _Color;
#include "surface.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _SpecColor;
uniform float _Shininess;
uniform vec4 _EmissionColor;
uniform float _Intensity;
uniform float _EmissionLM;
out vec4 fragColor;
void main() {
  View view = ViewOfSurface();
  vec4 albedo = Albedo(_MainTex, _Color);
  float glow = clamp(_Intensity + _EmissionLM, 0.0, 4.0);
  vec3 color = albedo.rgb * DiffuseLight(view.normal, v_position) + albedo.rgb * _EmissionColor.rgb * glow;
  color += _SpecColor.rgb * SunHighlight(view.normal, view.toEye, _Shininess) * SunShadow(v_position);
  fragColor = vec4(ApplyFog(color, view.dist), albedo.a);
}
#endif
