/*
names: [Silhouette]
queue: 3000
properties:
  _Color: "#FFFFFF"
  _Inside: 0.2 # how strongly the whole shape is filled
  _Rim: 1      # how strongly its edge glows
passes: [{shownBy: [_Inside, _Rim], _ZWrite: 0, _SrcBlend: 5, _DstBlend: 10}]
*/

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

void main() {
    float grazing = Grazing(vNormal, vToEye);
    fragColor = vec4(_Color.rgb, _Color.a * clamp(_Inside + _Rim * grazing * grazing, 0.0, 1.0));
}
#endif
