/*
names: [Line]
queue: 3000
properties:
  _Color: "#FFFFFF"
  _ZTestXRay: 4 # 8 shows the line through what covers it
  _Pixels: 1 # the least width, whatever the distance
  _EdgeColor: "#00000000" # a border, which keeps the line apart from what lies behind it
  _EdgePixels: 0
  _Dash: 0 # the length of each dash and of each gap after it, in the units of the line's points; 0 draws it whole
passes: [{_ZTest: _ZTestXRay, _ZWrite: 0, _SrcBlend: 5, _DstBlend: 10, _Cull: 0}]
*/

// Each point has two vertices, which are moved apart here so that the ribbon faces the eye. The tangent is the line's
// direction, and in w half its width, signed by the side; the first texture coordinate is the length along it.

varying vec4 vColor;
// -1 and 1 at the two sides, and where the border begins between 0 and 1.
varying float vAcross;
varying float vEdge;
varying float vAlong;

#ifdef VERTEX
uniform vec4 _Color;
uniform float _Pixels;
uniform float _EdgePixels;

void main() {
    vec3 position = ViewPosition();
    vec3 across = cross(mat3(uObjectToView) * aTangent.xyz, TowardsEye(position));
    across *= inversesqrt(max(dot(across, across), 1e-30));

    // A line thinner than a pixel would break up into dots.
    float pixel = 2.0 * (uProjection * vec4(position, 1.0)).w / (uProjection[1][1] * uViewportSize.y);
    float halfWidth = max(abs(aTangent.w), 0.5 * max(_Pixels, 1.0) * pixel);
    gl_Position = uProjection * vec4(position + across * sign(aTangent.w) * halfWidth, 1.0);
    vColor = aColor * _Color;
    vAcross = sign(aTangent.w);
    vEdge = 1.0 - _EdgePixels * pixel / halfWidth;
    vAlong = aUv.x;
}
#else
uniform vec4 _EdgeColor;
uniform float _Dash;

void main() {
    if (_Dash > 0.0 && fract(vAlong / (2.0 * _Dash)) > 0.5) discard;
    fragColor = abs(vAcross) > vEdge ? _EdgeColor : vColor;
}
#endif
