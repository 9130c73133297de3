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

// The panorama is seen magnified several times, where one read between four texels draws each point of light as a
// square with a cross in it. Four such reads, placed and weighed as a cubic B-spline over the sixteen texels around,
// draw it round and soft instead, at no more memory. The level is fixed because the jump in longitude behind the
// viewer would pick the smallest.
vec3 SmoothRead(vec2 uv) {
    vec2 size = vec2(textureSize(_MainTex, 0));
    vec2 at = uv * size - 0.5;
    vec2 base = floor(at);
    vec2 f = at - base;
    vec2 f2 = f * f;
    vec2 f3 = f2 * f;
    vec2 w0 = (1.0 - 3.0 * f + 3.0 * f2 - f3) / 6.0;
    vec2 w1 = (4.0 - 6.0 * f2 + 3.0 * f3) / 6.0;
    vec2 w2 = (1.0 + 3.0 * f + 3.0 * f2 - 3.0 * f3) / 6.0;
    vec2 w3 = f3 / 6.0;
    vec2 g0 = w0 + w1;
    vec2 g1 = w2 + w3;
    vec2 low = (base - 0.5 + w1 / g0) / size;
    vec2 high = (base + 1.5 + w3 / g1) / size;
    return g0.y * (g0.x * textureLod(_MainTex, vec2(low.x, low.y), 0.0).rgb +
                   g1.x * textureLod(_MainTex, vec2(high.x, low.y), 0.0).rgb) +
           g1.y * (g0.x * textureLod(_MainTex, vec2(low.x, high.y), 0.0).rgb +
                   g1.x * textureLod(_MainTex, vec2(high.x, high.y), 0.0).rgb);
}

void main() {
    const float Pi = 3.14159265;
    vec2 angles = vec2(atan(vDirection.x, vDirection.z), atan(vDirection.y, length(vDirection.xz)));
    fragColor = vec4(SmoothRead(angles / vec2(2.0 * Pi, Pi) + 0.5) * vTint, 1.0);
}
#endif
