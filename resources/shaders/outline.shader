/*
names: [Outline]
queue: 3100
properties:
  _Color: "#FFFFFF"
  _Width: 0 # in pixels
passes: [{_ZWrite: 0, _SrcBlend: 5, _DstBlend: 10, _Cull: 0, _Stencil: 128, _StencilComp: 6, _StencilWrite: 1}]
*/

// Covers each pixel once. Drawn first with no width and no colour, it leaves only the border to the second drawing.

#ifdef VERTEX
uniform float _Width;

void main() {
    gl_Position = ClipPosition();
    vec3 normal = ViewNormal();
    vec4 step = uProjection * vec4(normal, 0.0);
    vec2 outwards = (step.xy * gl_Position.w - gl_Position.xy * step.w) * uViewportSize;
    outwards *= inversesqrt(max(dot(outwards, outwards), 1e-30));
    gl_Position.xy += outwards * (2.0 * _Width * gl_Position.w) / uViewportSize;
}
#else
uniform vec4 _Color;

void main() { fragColor = _Color; }
#endif
