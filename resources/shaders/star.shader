/*
names: [Star]
queue: 3000
properties:
  _Color: "#FFFFFF"
  _ZWrite: 0
  _SrcBlend: 5
  _DstBlend: 10
  _Cull: 0
*/

// A point of light on a quad: a bright core in a soft glow, the same from either side.
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
#else
uniform vec4 _Color;

void main() {
    float r = length(vUv * 2.0 - 1.0);
    float core = 1.0 - smoothstep(0.22, 0.42, r);
    float glow = (1.0 - smoothstep(0.0, 1.0, r)) * 0.4;
    fragColor = vec4(_Color.rgb, _Color.a * max(core, glow));
}
#endif
