/*
names: [Radar]
queue: 3000
properties:
  _Color: "#FFFFFF"
  _RimWidth: 0.12
  _RimFalloff: 0.04
  _animateRimWidth: 0 # moves the rim outwards
  _NoiseMap: null
  _NoiseMap_ST: [1, 1, 0, 0]
  _ZWrite: 0
  _SrcBlend: 5
  _DstBlend: 10
*/

varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ClipPosition();
}
#else
uniform vec4 _Color;
uniform float _RimWidth;
uniform float _RimFalloff;
uniform float _animateRimWidth;
uniform sampler2D _NoiseMap;
uniform vec4 _NoiseMap_ST;

void main() {
    float beyondRim = length(vUv * 2.0 - 1.0) - (1.0 - _RimFalloff + _animateRimWidth);
    float rim = 1.0 - smoothstep(0.0, _RimFalloff, abs(beyondRim) - _RimWidth * 0.5);
    float fill = beyondRim < 0.0 ? 0.35 : 0.0;
#ifdef HAS_NoiseMap
    fill *= texture(_NoiseMap, vUv * _NoiseMap_ST.xy + _NoiseMap_ST.zw).r;
#endif
    fragColor = vec4(_Color.rgb, _Color.a * max(rim, fill));
}
#endif
