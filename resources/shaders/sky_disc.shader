/*
names: [SkyDisc]
queue: 3000
properties:
  _Color: "#FFFFFF"
  _MainTex: null
  _Reach: 0.9 # of the quad's half width, where the disc ends
  _ZWrite: 0
  _SrcBlend: 5
  _DstBlend: 10
  _Cull: 0
*/

// A round picture on a quad, such as a body's icon, with what lies outside its disc left clear.
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
#else
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Reach;

void main() {
    float r = length(vUv * 2.0 - 1.0);
    vec4 color = _Color;
#ifdef HAS_MainTex
    color *= texture(_MainTex, vUv);
#endif
    fragColor = vec4(color.rgb, color.a * (1.0 - smoothstep(_Reach - 0.04, _Reach, r)));
}
#endif
