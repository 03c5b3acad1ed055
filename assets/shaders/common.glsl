// Shared by the base shaders: the renderer's uniforms, the vertex inputs, sun, spots, ambient and fog.
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
uniform vec3 u_cameraPosition;
uniform float u_time;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_tangent;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec2 a_uv;
layout(location = 5) in vec2 a_uv2;

// Drawn one by one, an object's pose comes in uniforms; drawn as one of many instances, in attributes.
#ifdef INSTANCING
layout(location = 6) in mat4 a_instanceModel;
layout(location = 10) in vec4 a_instanceColor;
mat4 ModelMatrix() { return a_instanceModel; }
mat3 NormalMatrix() { return transpose(inverse(mat3(a_instanceModel))); }
#else
mat4 ModelMatrix() { return u_model; }
mat3 NormalMatrix() { return u_normalMatrix; }
#endif
#endif

// The main colour: the material's "_Color", or each instance's own when drawn as one of many (trees of one
// mesh in many tints). The vertex stage hands it on with PassMainColor().
#ifdef INSTANCING
#ifdef VERTEX
out vec4 v_mainColor;
void PassMainColor() { v_mainColor = a_instanceColor; }
#define MAIN_COLOR a_instanceColor
#else
in vec4 v_mainColor;
#define MAIN_COLOR v_mainColor
#endif
#else
#ifdef VERTEX
void PassMainColor() {}
#endif
#define MAIN_COLOR _Color
#endif

#ifdef LIGHTING
uniform vec3 u_sunDirection;  // the way sunlight travels
uniform vec3 u_sunColor;      // colour times intensity; black without a sun
uniform vec3 u_ambient;
uniform int u_spotCount;
uniform vec3 u_spotPosition[4];
uniform vec3 u_spotDirection[4];
uniform vec3 u_spotColor[4];
uniform vec4 u_spotParams[4];  // range, cosine of the cone's edge, cosine where it is at full strength, facing power

#ifdef SHADOWS
uniform highp sampler2DShadow u_shadowMap;
uniform mat4 u_shadowMatrix;  // world to the map's 0..1 coordinates and depth
uniform vec4 u_shadowParams;  // x: one texel

// How much sunlight reaches this point: 0 in full shadow, 1 in the open or outside the map.
float SunShadow(vec3 position) {
  vec4 p = u_shadowMatrix * vec4(position, 1.0);
  vec3 c = p.xyz / p.w;
  if (any(lessThan(c, vec3(0.0))) || any(greaterThan(c, vec3(1.0)))) return 1.0;
  float t = u_shadowParams.x;
  c.z -= t * 0.5;  // keeps lit surfaces from shadowing themselves
  return 0.25 * (texture(u_shadowMap, c + vec3(-t, -t, 0.0)) + texture(u_shadowMap, c + vec3(t, -t, 0.0)) +
                 texture(u_shadowMap, c + vec3(-t, t, 0.0)) + texture(u_shadowMap, c + vec3(t, t, 0.0)));
}
#else
float SunShadow(vec3 position) { return 1.0; }
#endif

// Diffuse light reaching a surface with this normal at this point: ambient, sun (where it is not shadowed)
// and, in the SPOTS variant, spots.
vec3 DiffuseLight(vec3 normal, vec3 position) {
  vec3 light = u_ambient + u_sunColor * max(dot(normal, -u_sunDirection), 0.0) * SunShadow(position);
#ifdef SPOTS
  for (int i = 0; i < 4; ++i) {
    if (i >= u_spotCount) break;
    vec3 toLight = u_spotPosition[i] - position;
    float dist = length(toLight);
    vec3 l = toLight / max(dist, 1e-4);
    float cone = smoothstep(u_spotParams[i].y, u_spotParams[i].z, dot(-l, u_spotDirection[i]));
    float reach = clamp(1.0 - dist / u_spotParams[i].x, 0.0, 1.0);
    float facing = pow(max(dot(normal, l), 0.0), u_spotParams[i].w);
    light += u_spotColor[i] * facing * cone * reach * reach;
  }
#endif
  return light;
}

// A Blinn highlight from the sun.
vec3 SunHighlight(vec3 normal, vec3 toEye, float shininess) {
  vec3 halfway = normalize(-u_sunDirection + toEye);
  return u_sunColor * pow(max(dot(normal, halfway), 0.0), shininess);
}
#endif

uniform vec3 u_fogColor;
uniform vec4 u_fogParams;  // mode (0 none, 1 linear, 2 exponential, 3 squared exponential), density, start, end

// The share of the surface's own colour left at this distance; the rest is fog.
float FogFactor(float dist) {
  int mode = int(u_fogParams.x);
  if (mode == 1) return clamp((u_fogParams.w - dist) / max(u_fogParams.w - u_fogParams.z, 1e-4), 0.0, 1.0);
  if (mode == 2) return clamp(exp(-u_fogParams.y * dist), 0.0, 1.0);
  if (mode == 3) {
    float d = u_fogParams.y * dist;
    return clamp(exp(-d * d), 0.0, 1.0);
  }
  return 1.0;
}

vec3 ApplyFog(vec3 color, float dist) { return mix(u_fogColor, color, FogFactor(dist)); }
