// The sky's colour along a direction: the horizon colour rising to the top colour, the ground colour
// below. The sky draws it and shiny surfaces mirror it, from the same global colours.
uniform vec4 _SkyTopColor;
uniform vec4 _SkyHorizonColor;
uniform vec4 _GroundColor;

vec3 SkyAlong(vec3 direction) {
  float up = direction.y;
  if (up < 0.0) return mix(_SkyHorizonColor.rgb, _GroundColor.rgb, clamp(-up * 6.0, 0.0, 1.0));
  return mix(_SkyHorizonColor.rgb, _SkyTopColor.rgb, pow(clamp(up, 0.0, 1.0), 0.6));
}

// Schlick's approximation of how much a clear surface reflects: 4 % head-on, all of it at grazing angles.
float Fresnel(vec3 normal, vec3 toEye) {
  float facing = clamp(dot(normal, toEye), 0.0, 1.0);
  return 0.04 + 0.96 * pow(1.0 - facing, 5.0);
}

#ifdef FRAGMENT
// What a shiny surface mirrors along a direction from a picture of its surroundings: the picture where its
// alpha covers, and the live sky of the hour where the alpha leaves room.
vec3 Surroundings(samplerCube around, vec3 direction) {
  vec4 seen = texture(around, direction);
  return mix(SkyAlong(direction), seen.rgb, seen.a);
}

// The same with the picture's share tinted by `light`: the picture shows its place lit by day, while the live
// sky already has the hour's own colours.
vec3 Surroundings(samplerCube around, vec3 direction, vec3 light) {
  vec4 seen = texture(around, direction);
  return mix(SkyAlong(direction), seen.rgb * light, seen.a);
}
#endif
