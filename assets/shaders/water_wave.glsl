//! queue 3000
//! blend alpha
//! zwrite off
//! cull off
//! property _Color color 0.95 0.97 1 1
//! property _MainTex texture white
//! property _Alpha float 1
//! property _CausticX float 0
//! property _Seed float 0
// A wave rolling in: a band of foam lying on the water that slides towards the shore, its streaks stepping
// along as it goes ("_CausticX", 0..1 over the picture's frames) and shimmering with the seed; "_Alpha" fades it
// in and out over its roll. Its edges, across and along, fade to nothing.
#include "common.glsl"

uniform vec4 _Color;
uniform float _Alpha;
uniform float _CausticX;
uniform float _Seed;

#ifdef VERTEX
out vec2 v_uv;
out float v_distance;
void main() {
  vec4 world = ModelMatrix() * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_distance = length(world.xyz - u_cameraPosition);
  gl_Position = u_viewProjection * world;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 v_uv;
in float v_distance;
out vec4 fragColor;
void main() {
  vec2 uv = vec2(v_uv.x * 3.0 + _CausticX, v_uv.y + 0.03 * sin(_Seed * 2.0 + v_uv.x * 9.0));
  float foam = texture(_MainTex, uv).r;
  // The crest is the band's shoreward edge; behind it the foam thins out.
  float across = smoothstep(0.0, 0.25, v_uv.y) * (1.0 - smoothstep(0.55, 1.0, v_uv.y));
  float along = smoothstep(0.0, 0.15, v_uv.x) * (1.0 - smoothstep(0.85, 1.0, v_uv.x));
  float alpha = clamp(_Alpha * 1.3, 0.0, 1.0) * clamp(foam * 1.4, 0.0, 1.0) * across * along * _Color.a;
  fragColor = vec4(ApplyFog(_Color.rgb, v_distance), alpha);
}
#endif
