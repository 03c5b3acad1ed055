// The vertex stage of lit surfaces: world position, normal, tiled uv and vertex colour for the fragment stage.
// The PLAIN variant works out ambient light, sunlight and fog here, per vertex; the fragment stage adds only the
// spots, which light too small a patch for the vertices of a road or a field to catch. The BARE variant, for
// materials without a picture, neither passes the uv on nor reads the picture.
// With MAP_LIGHT the vertex stage also reads the map's light pools ("_GLM", see lit.glsl) into v_mapLight for
// the fragment stage to add; the PLAIN look of the lowest quality levels leaves them out, as it leaves out
// highlights and mirrored skies.
uniform vec4 _MainTex_ST;

#ifdef MAP_LIGHT
uniform sampler2D _GLM;
uniform vec4 _GLM_ST;
uniform float _GLMStrength;
#endif

#ifdef VERTEX
out vec3 v_normal;
out vec3 v_position;
#ifndef BARE
out vec2 v_uv;
#endif
out vec4 v_color;
#ifdef PLAIN
out vec4 v_plain;  // rgb: ambient and sunlight at the vertex; a: the share of its own colour the fog leaves
#elif defined(MAP_LIGHT)
out vec3 v_mapLight;
#endif

// The light that the map's lamps and windows throw at this world point on a surface with this normal. The
// pools lie on the ground: what faces up takes their full light, a wall or a post beside a lamp or a window a
// little of it, what faces down none.
vec3 MapLightAt(vec3 world, vec3 normal) {
#ifdef MAP_LIGHT
  if (_GLMStrength <= 0.0) return vec3(0.0);
  const float kUpright = 0.2;  // share of the pool's light that an upright surface takes
  float up = normal.y;
  float facing = up >= 0.0 ? mix(kUpright, 1.0, up) : kUpright * (1.0 + up);
  return textureLod(_GLM, world.xz * _GLM_ST.xy + _GLM_ST.zw, 0.0).rgb * (_GLMStrength * facing);
#else
  return vec3(0.0);
#endif
}

void main() {
  vec4 world = ModelMatrix() * vec4(a_position, 1.0);
  v_position = world.xyz;
  v_normal = NormalMatrix() * a_normal;
#ifdef PLAIN
  vec3 normal = normalize(v_normal);
  v_plain = vec4(u_ambient + u_sunColor * max(dot(normal, -u_sunDirection), 0.0),
                 FogFactor(length(u_cameraPosition - world.xyz)));
#elif defined(MAP_LIGHT)
  v_mapLight = MapLightAt(world.xyz, normalize(v_normal));
#endif
#ifndef BARE
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
  v_color = a_color;
  PassMainColor();
  gl_Position = u_viewProjection * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_normal;
in vec3 v_position;
#ifndef BARE
in vec2 v_uv;
#endif
in vec4 v_color;
#if defined(MAP_LIGHT) && !defined(PLAIN)
in vec3 v_mapLight;
vec3 MapLight() { return v_mapLight; }
#else
vec3 MapLight() { return vec3(0.0); }
#endif
#ifdef PLAIN
in vec4 v_plain;

// The diffuse light of the PLAIN variant: the vertices' ambient and sunlight, and the spots at this fragment.
vec3 PlainLight() { return v_plain.rgb + SpotLight(normalize(v_normal), v_position); }
#endif

// The unit normal, the unit direction to the eye and the eye's distance, at this fragment.
struct View {
  vec3 normal;
  vec3 toEye;
  float dist;
};
View ViewOfSurface() {
  vec3 toEye = u_cameraPosition - v_position;
  float dist = length(toEye);
  return View(normalize(v_normal), toEye / max(dist, 1e-4), dist);
}

#ifdef VERTEX_COLOR_SWITCH
uniform float _VertexColors;  // 1 while the material enables VERTEX_COLOR (see "//! switch" in shader.h)
#endif

// The picture times the colour, and the vertex colour where the variant or the switch takes it.
vec4 Albedo(sampler2D picture, vec4 color) {
#ifdef BARE
  vec4 albedo = color;
#else
  vec4 albedo = texture(picture, v_uv) * color;
#endif
#ifdef VERTEX_COLOR
  albedo *= v_color;
#elif defined(VERTEX_COLOR_SWITCH)
  albedo *= mix(vec4(1.0), v_color, _VertexColors);
#endif
  return albedo;
}

// The colour seen through the fog between the eye and this fragment.
vec3 Fogged(vec3 color, View view) {
#ifdef PLAIN
  return mix(u_fogColor, color, v_plain.a);
#else
  return ApplyFog(color, view.dist);
#endif
}
#endif
