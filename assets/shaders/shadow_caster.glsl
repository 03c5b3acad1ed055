//! queue 2000
//! instancing on
// Depth only, for the sun's shadow map.
#include "common.glsl"

#ifdef VERTEX
void main() { gl_Position = u_viewProjection * (ModelMatrix() * vec4(a_position, 1.0)); }
#endif

#ifdef FRAGMENT
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
#endif
