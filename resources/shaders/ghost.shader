/*
names: [Ghost]
queue: 2400
properties:
  _Color: "#000000"
  _Inside: 0 # how much more strongly the whole shape is filled
  _Rim: 0.05 # how much its edge stands out besides
passes: [{shownBy: [_Inside, _Rim], _SrcBlend: 5, _DstBlend: 10, _Stencil: 64, _StencilComp: 6, _StencilWrite: 1}]
*/

// Where a part belongs: a filled shape, darker towards its outline, that stands out on any background in its colour or
// the other one. It is left out while the part has no look at all. Drawn after the opaque parts, the nearest first, and
// keeping its depth, it lays a part's nearest surface over the rest rather than darkening them all into a blot; and it
// fills each pixel once, so that surfaces at one depth, as parts that share a face have, make one even fill rather than
// a mottle of one and two layers.
varying vec3 vNormal;
varying vec3 vToEye;

#ifdef VERTEX
void main() {
    vNormal = ViewNormal();
    vToEye = TowardsEye(ViewPosition());
    gl_Position = ClipPosition();
}
#else
uniform vec4 _Color;
uniform float _Inside, _Rim;

const float Fill = 0.45;

void main() {
    float grazing = Grazing(vNormal, vToEye);
    float edge = (1.0 - Fill) * grazing * grazing + _Rim * grazing;
    fragColor = vec4(_Color.rgb, _Color.a * clamp(Fill + _Inside + edge, 0.0, 1.0));
}
#endif
