/*
names: [Copy]
properties: {_MainTex: null}
keywords: [GREY]
passes: [{_ZTest: 8, _ZWrite: 0, _Cull: 0}]
*/

#ifdef VERTEX
void main() { gl_Position = CoverPosition(); }
#else
uniform sampler2D _MainTex;

void main() {
    fragColor = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
#ifdef GREY
    // Equal luminance, so that text keeps its contrast.
    fragColor.rgb = sqrt(vec3(dot(fragColor.rgb * fragColor.rgb, vec3(0.2126, 0.7152, 0.0722))));
#endif
}
#endif
