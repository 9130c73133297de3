/*
names: [Line]
queue: 3000
properties:
  _Color: "#FFFFFF"
  _ZTestXRay: 4 # 8 shows the line through what covers it
passes: [{_ZTest: _ZTestXRay, _ZWrite: 0, _SrcBlend: 5, _DstBlend: 10, _Cull: 0}]
*/

// Each point has two vertices, which are moved apart here so that the ribbon faces the eye. The tangent is the line's
// direction, and in w half its width, signed by the side.

varying vec4 vColor;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vec3 position = ViewPosition();
    vec3 across = cross(mat3(uObjectToView) * aTangent.xyz, TowardsEye(position));
    across *= inversesqrt(max(dot(across, across), 1e-30));

    // A line thinner than a pixel would break up into dots.
    float pixel = 2.0 * (uProjection * vec4(position, 1.0)).w / (uProjection[1][1] * uViewportSize.y);
    float offset = sign(aTangent.w) * max(abs(aTangent.w), 0.5 * pixel);
    gl_Position = uProjection * vec4(position + across * offset, 1.0);
    vColor = aColor * _Color;
}
#else
void main() { fragColor = vColor; }
#endif
