//! queue 2000
//! instancing on
//! shadows on
//! spots on
//! plain on
//! bare _MainTex
//! switch VERTEX_COLOR _VertexColors
//! property _Color color 1 1 1 1
//! property _MainTex texture white
//! property _MainTex_ST vector 1 1 0 0
//! property _SpecColor color 0 0 0 1
//! property _Shininess float 32
//! property _Emission color 0 0 0 1
//! property _GLM texture black
//! property _GLM_ST vector 0 0 0 0
//! property _GLMStrength float 0
// Diffuse lighting from sun, spots, ambient and the map's light pools, an optional sun highlight, and fog.
// PLAIN leaves out the highlight.
// "_GLM" is the map-wide picture of the pools of light that street lamps and lit windows throw on the
// ground and on the walls near them; "_GLM_ST" places a world point's x and z on it, and "_GLMStrength"
// says how bright its full white is. Every variant but PLAIN reads it (MAP_LIGHT): a material that no
// lightmap lights keeps the strength at 0 and skips the read, and one program serves both, where a variant of
// their own would cost the rasteriser another program of each kind. The pools are metres across, so each
// vertex reads them once (see surface.glsl).
#define LIGHTING
#define VERTEX_COLOR_SWITCH
#ifndef PLAIN
#define MAP_LIGHT
#endif
#include "common.glsl"

uniform vec4 _Color;
#include "surface.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _SpecColor;
uniform float _Shininess;
uniform vec4 _Emission;
out vec4 fragColor;

void main() {
  vec4 albedo = Albedo(_MainTex, MAIN_COLOR);
#ifdef PLAIN
  vec3 color = albedo.rgb * PlainLight() + _Emission.rgb;
  fragColor = vec4(mix(u_fogColor, color, v_plain.a), albedo.a);
#else
  View view = ViewOfSurface();
  vec3 color = albedo.rgb * (DiffuseLight(view.normal, v_position) + MapLight()) + _Emission.rgb;
  color += _SpecColor.rgb * SunHighlight(view.normal, view.toEye, _Shininess) * SunShadow(v_position);
  fragColor = vec4(ApplyFog(color, view.dist), albedo.a);
#endif
}
#endif
