/*
names: [Highlight/XRay]
queue: 3050
properties:
  _HighlightColor: "#FFFFFF00" # laid over what is seen of the part
  _XRAyColor: "#FFFFFF"
  _ZTestXRay: 1                # 8 shows the part through what covers it
  _ZTestOverlay: 4             # 1 leaves the overlay to the part's own material
passes:
  - {define: XRAY, shownBy: [_XRAyColor], _ZTest: _ZTestXRay, _ZWrite: 0, _SrcBlend: 5, _DstBlend: 10}
  - {shownBy: [_HighlightColor], _ZTest: _ZTestOverlay, _ZWrite: 0, _SrcBlend: 5, _DstBlend: 10}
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
uniform vec4 _HighlightColor, _XRAyColor;

void main() {
    float grazing = Grazing(vNormal, vToEye);
#ifdef XRAY
    fragColor = vec4(mix(_XRAyColor.rgb, vec3(1.0), 0.5 * grazing * grazing), _XRAyColor.a * mix(0.3, 1.0, grazing));
#else
    // Darker towards the edge, so that a tinted part keeps its shape.
    fragColor = vec4(_HighlightColor.rgb * (1.0 - 0.45 * grazing), _HighlightColor.a);
#endif
}
#endif
