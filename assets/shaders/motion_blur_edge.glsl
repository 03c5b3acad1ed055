//! queue 4000
//! blend alpha
//! keywords MOTIONBLUREDGE_DEBUG MOTIONBLUREDGE_NORMAL
//! property _AccumOrig float 1
//! property _CenterPos vector 0 0 0 0
//! property _TransitionCurve float 1
//! property _WindowsCorrection vector 1 1 0 0
// The speed blur at the picture's edges. Drawn over the frames laid down before: the fresh frame covers them
// fully within the sharp centre, and beyond the ring only by "_AccumOrig", so what moves across the edges
// leaves a trail. "_CenterPos" holds the centre in pixels (xy), then the ring's slope and start (zw), so that
// the share of blur at a distance d from the centre is d * z - w, clamped and shaped by "_TransitionCurve".
#include "common.glsl"
#include "fullscreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _AccumOrig;
uniform vec4 _CenterPos;
uniform float _TransitionCurve;
uniform vec4 _WindowsCorrection;
out vec4 fragColor;

void main() {
  vec2 pixel = v_uv * _WindowsCorrection.xy;
  float ring = clamp(length(pixel - _CenterPos.xy) * _CenterPos.z - _CenterPos.w, 0.0, 1.0);
  float blurred = pow(ring, max(_TransitionCurve, 0.001));
  float fresh = mix(1.0, _AccumOrig, blurred);
#ifdef MOTIONBLUREDGE_DEBUG
  fragColor = vec4(vec3(1.0 - fresh), 1.0);
#else
  fragColor = vec4(texture(_MainTex, v_uv).rgb, fresh);
#endif
}
#endif
