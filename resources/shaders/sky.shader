/*
names: [Sky]
properties:
  _Color: "#FFFFFF"
  _MainTex: null # a panorama: longitude across, latitude up
  _Exposure: 1
passes: [{_ZTest: 8, _ZWrite: 0, _Cull: 0}]
*/

varying vec3 vDirection;
flat varying vec3 vTint;

#ifdef VERTEX
uniform vec3 _Color;
uniform float _Exposure;

void main() {
    gl_Position = CoverPosition();
    vDirection = mat3(uViewToWorld) * vec3(gl_Position.xy / vec2(uProjection[0][0], uProjection[1][1]), 1.0);
    vTint = _Color * pow(max(_Exposure, 0.0), 1.0 / 2.2);
}
#else
uniform sampler2D _MainTex;

void main() {
    const float Pi = 3.14159265;
    vec2 angles = vec2(atan(vDirection.x, vDirection.z), atan(vDirection.y, length(vDirection.xz)));
    // The level is fixed because the jump in longitude behind the viewer would pick the smallest.
    fragColor = vec4(textureLod(_MainTex, angles / vec2(2.0 * Pi, Pi) + 0.5, 0.0).rgb * vTint, 1.0);
}
#endif
