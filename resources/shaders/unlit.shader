/*
names: [Unlit]
properties:
  _Color: "#FFFFFF"
  _MainTex: null
  _MainTex_ST: [1, 1, 0, 0] # scale and offset
  _Mode: 0
  _Cutoff: 0.5
keywords: [_ALPHATEST_ON, _ALPHABLEND_ON, _ALPHAPREMULTIPLY_ON]
*/

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTex_ST;

void main() {
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor * _Color;
    gl_Position = ClipPosition();
}
#else
uniform sampler2D _MainTex;
uniform float _Cutoff;

void main() {
    vec4 color = vColor;
#ifdef HAS_MainTex
    color *= texture(_MainTex, vUv);
#endif
#ifdef _ALPHATEST_ON
    if (color.a < _Cutoff) discard;
#endif
#ifdef _ALPHAPREMULTIPLY_ON
    color.rgb *= color.a;
#elif !defined(_ALPHABLEND_ON)
    color.a = 1.0;
#endif
    fragColor = color;
}
#endif
