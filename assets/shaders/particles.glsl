//! queue 3000
//! blend alpha
//! zwrite off
//! cull off
//! property _Color color 1 1 1 1
//! property _MainTex texture white
//! property _SoftEdge float 1
// Particle cards: each vertex sits at its particle's centre and moves out by its corner offset (uv2) in
// the camera's plane, so the card always faces the camera. Without a picture, a soft round puff.
#include "common.glsl"

uniform mat4 u_view;
uniform mat4 u_projection;
uniform vec4 _Color;

#ifdef VERTEX
out vec2 v_uv;
out vec4 v_color;
out float v_distance;
void main() {
  vec4 centre = u_view * (ModelMatrix() * vec4(a_position, 1.0));
  v_uv = a_uv;
  v_color = a_color * _Color;
  v_distance = -centre.z;
  gl_Position = u_projection * (centre + vec4(a_uv2, 0.0, 0.0));
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _SoftEdge;  // 1: fade to the card's round edge; 0: the picture alone
in vec2 v_uv;
in vec4 v_color;
in float v_distance;
out vec4 fragColor;
void main() {
  vec4 color = texture(_MainTex, v_uv) * v_color;
  float fromCentre = length(v_uv * 2.0 - 1.0);
  color.a *= mix(1.0, clamp(1.0 - fromCentre, 0.0, 1.0), _SoftEdge);
  color.rgb = ApplyFog(color.rgb, v_distance);
  fragColor = color;
}
#endif
