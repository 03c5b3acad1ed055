//! queue 2910
//! blend alpha
//! zwrite off
//! cull off
//! property _Color color 0.5 0.5 0.5 1
// The bowl under the sky dome: one colour, as opaque as its vertices say, drawn over the dome on the far
// plane, behind everything else.
#include "common.glsl"

uniform vec4 _Color;

#ifdef VERTEX
out float v_opacity;
void main() {
  v_opacity = a_color.a;
  vec4 clip = u_viewProjection * (ModelMatrix() * vec4(a_position, 1.0));
  gl_Position = clip.xyww;
}
#endif

#ifdef FRAGMENT
in float v_opacity;
out vec4 fragColor;
void main() { fragColor = vec4(_Color.rgb, _Color.a * v_opacity); }
#endif
