// The vertex stage of full-screen passes: the quad's corners are already in clip space, at the far plane.
#ifdef VERTEX
out vec2 v_uv;
out vec4 v_clip;
void main() {
  v_uv = a_uv;
  v_clip = vec4(a_position.xy, 1.0, 1.0);
  gl_Position = v_clip;
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
in vec4 v_clip;
#endif
