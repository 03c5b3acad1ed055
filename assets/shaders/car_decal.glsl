//! queue 2500
//! blend alpha
//! zwrite off
//! shadows on
//! spots on
//! keywords TINTED
//! property _Color color 1 1 1 1
//! property _MainTex texture clear
//! property _MainTex_ST vector 1 1 0 0
//! property _XPos float 1
//! property _YPos float 1
//! property _XScale float 1
//! property _YScale float 1
//! property _HighlightColor1 color 1 1 1 1
//! property _HighlightColor2 color 0 0 0 1
// Pictures on a car's decal meshes, which stand a few millimetres off the paint: lit like the paint under
// them and blended over it by their alpha. The picture's middle sits at ("_XPos", "_YPos") less a half of
// the mesh (so 1, 1 is its middle) and covers "_XScale" by "_YScale" of it; outside it the mesh is clear.
// TINTED takes the picture as a mask in grey: white shows "_HighlightColor1", black "_HighlightColor2".
#define LIGHTING
#include "common.glsl"

uniform vec4 _Color;
#include "surface.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _XPos;
uniform float _YPos;
uniform float _XScale;
uniform float _YScale;
uniform vec4 _HighlightColor1;
uniform vec4 _HighlightColor2;
out vec4 fragColor;

void main() {
  View view = ViewOfSurface();
  vec2 scale = max(vec2(_XScale, _YScale), vec2(1e-3));
  vec2 uv = (v_uv - vec2(_XPos, _YPos) + 0.5) / scale + 0.5;
  if (uv.x < 0.0 || uv.y < 0.0 || uv.x > 1.0 || uv.y > 1.0) discard;
  vec4 picture = texture(_MainTex, uv);
#if defined(TINTED)
  vec4 albedo = vec4(mix(_HighlightColor2.rgb, _HighlightColor1.rgb, picture.r), picture.a);
#else
  vec4 albedo = picture;
#endif
  albedo *= _Color;
  if (albedo.a < 0.004) discard;
  vec3 color = albedo.rgb * DiffuseLight(view.normal, v_position);
  color += vec3(0.25) * SunHighlight(view.normal, view.toEye, 60.0) * SunShadow(v_position);
  fragColor = vec4(ApplyFog(color, view.dist), albedo.a);
}
#endif
