/*
names: [UI]
queue: 3000
properties:
  _MainTex: null
  _ZTest: 8
  _ZWrite: 0
  _Cull: 0
  _SrcBlend: 1
  _DstBlend: 10
keywords: [GLYPHS, DISTANCE_GLYPHS]
*/

// Boxes, with or without a picture, or glyphs. platform/ui/canvas/batcher.cpp makes the vertices.

#if !defined(GLYPHS) && !defined(DISTANCE_GLYPHS)
#define BOXES
#endif

varying vec4 vColor;
#ifdef HAS_MainTex
varying vec2 vUv;
#endif
#ifdef BOXES
varying vec2 vPoint;
flat varying vec4 vBox; // Half its size, the width of its blur, and that of its border.
flat varying vec4 vRadii;
#endif

#ifdef VERTEX
void main() {
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
#ifdef HAS_MainTex
    vUv = aUv;
#endif
#ifdef BOXES
    vPoint = aExtra0.xy;
    vBox = vec4(aExtra0.zw, 2.0 * aExtra2.x, aExtra2.y > 0.0 ? aExtra2.y : 1e6);
    vRadii = aExtra1;
#endif
    gl_Position = ClipPosition();
}
#else
uniform sampler2D _MainTex;

// How far a coordinate moves from one pixel to the next.
float PixelSize(vec2 coordinate) { return max(0.7071 * length(vec4(dFdx(coordinate), dFdy(coordinate))), 1e-8); }

#ifdef BOXES
float Coverage() {
    vec2 side = vPoint.y > 0.0 ? vRadii.xy : vRadii.wz;
    float radius = vPoint.x > 0.0 ? side.y : side.x;
    vec2 corner = abs(vPoint) - vBox.xy + radius;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;

    float sharpness = 1.0 / max(PixelSize(vPoint), vBox.z);
    float edge = clamp(0.5 - max(outside, -outside - vBox.w) * sharpness, 0.0, 1.0);
    return vBox.z > 0.0 ? edge * edge * (3.0 - 2.0 * edge) : edge;
}
#elif defined(GLYPHS)
float Coverage() { return texture(_MainTex, vUv).r; }
#else
// From platform/text: the texels that a distance field spans, over the size of the atlas.
const float FieldRange = 12.0 / 2048.0;

float Coverage() {
    return clamp(0.5 + (texture(_MainTex, vUv).r - 0.5) * max(FieldRange / PixelSize(vUv), 1.0), 0.0, 1.0);
}
#endif

void main() {
    fragColor = vColor * Coverage();
#if defined(BOXES) && defined(HAS_MainTex)
    vec4 texel = texture(_MainTex, vUv);
    fragColor *= vec4(texel.rgb * texel.a, texel.a);
#endif
}
#endif
