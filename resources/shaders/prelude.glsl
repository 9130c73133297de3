// What every shader can use. View space has the eye at the origin, +Y up and +Z ahead.

precision highp float;
precision highp int;
precision highp sampler2D;

uniform mat4 uObjectToClip;
uniform mat4 uObjectToView;
uniform mat3 uNormalToView;
uniform mat4 uViewToWorld;
uniform mat4 uProjection;
uniform vec2 uViewportSize;

#ifdef VERTEX
#define varying out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aExtra0;
layout(location = 6) in vec4 aExtra1;
layout(location = 7) in vec4 aExtra2;
layout(location = 8) in vec4 aExtra3;
layout(location = 9) in vec4 aExtra4;
layout(location = 10) in vec4 aExtra5;

// An extra pass must land on exactly the depth of the first.
invariant gl_Position;

vec4 ClipPosition() { return uObjectToClip * vec4(aPosition, 1.0); }
// For a background, whose mesh is the unit quad.
vec4 CoverPosition() { return vec4(aPosition.xy * 2.0, 0.0, 1.0); }
vec3 ViewPosition() { return (uObjectToView * vec4(aPosition, 1.0)).xyz; }
vec3 ViewNormal() { return uNormalToView * aNormal; }

// Not normalized, so that it can be interpolated.
vec3 TowardsEye(vec3 viewPosition) { return uProjection[3][3] == 0.0 ? -viewPosition : vec3(0.0, 0.0, -1.0); }
#else
#define varying in

out vec4 fragColor;

// 0 where a surface faces the eye, 1 at its silhouette.
float Grazing(vec3 normal, vec3 towardsEye) {
    float lengths = dot(normal, normal) * dot(towardsEye, towardsEye);
    return 1.0 - min(abs(dot(normal, towardsEye)) * inversesqrt(max(lengths, 1e-30)), 1.0);
}
#endif

// Close fits to the sRGB curves, without their powers.
vec3 ToLinear(vec3 color) { return color * (color * (color * 0.305306 + 0.682171) + 0.012523); }

vec3 ToSrgb(vec3 color) {
    vec3 root = sqrt(color);
    return max(root * (1.2164 + root * (0.1487 * root - 0.3531)) - 0.012, 0.0);
}
