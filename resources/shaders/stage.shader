/*
names: [Stage]
properties:
  _Color: "#39447A"
  _EdgeColor: "#171C36"
passes: [{_ZTest: 8, _ZWrite: 0, _Cull: 0}]
*/

// A round glow in the middle of the view, which has faded out a little before the corners.

varying vec2 vOffset;

#ifdef VERTEX
void main() {
    gl_Position = CoverPosition();
    vOffset = gl_Position.xy * normalize(uViewportSize) * 1.15;
}
#else
uniform vec3 _Color, _EdgeColor;

void main() { fragColor = vec4(mix(_Color, _EdgeColor, min(length(vOffset), 1.0)), 1.0); }
#endif
