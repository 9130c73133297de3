/*
names: [Standard]
properties:
  _Color: "#FFFFFF"
  _MainTex: null
  _MainTex_ST: [1, 1, 0, 0] # scale and offset, for all the maps
  _Mode: 0
  _Cutoff: 0.5
  _Metallic: 0
  _Glossiness: 0.5          # 1 - roughness
  _MetallicGlossMap: null   # as in glTF: green scales the roughness, blue the metal
  _BumpMap: null
  _BumpScale: 1
  _OcclusionMap: null
  _OcclusionStrength: 1
  _EmissionColor: "#000000"
  _EmissionMap: null
  _HighlightColor: "#FFFFFF00" # as Highlight/XRay lays it on, without drawing the mesh again
keywords: [_ALPHATEST_ON, _ALPHABLEND_ON, _ALPHAPREMULTIPLY_ON]
*/

// A key light, a cool rim from behind and a soft sky. The last two follow the view, so no side of a model is dark.

const int MaxLights = 4;
uniform int uLightCount;
uniform vec4 uLightPlaces[MaxLights]; // in view space
uniform vec4 uLightColors[MaxLights]; // w is 1 / range
uniform vec3 uAmbient;

varying vec3 vNormal;
varying vec3 vPosition;
varying vec2 vUv;
varying vec4 vColor;
#ifdef MANY_LIGHTS
varying vec3 vFill;
#endif

// The direction towards a light, and how much of it arrives.
vec4 Towards(int light, vec3 position) {
    vec3 offset = uLightPlaces[light].xyz - position * uLightPlaces[light].w;
    float reach = max(length(offset), 1e-12);
    float fade = min(reach * uLightColors[light].w, 1.0);
    return vec4(offset / reach, 1.0 - fade * fade);
}

#ifdef VERTEX
uniform vec4 _MainTex_ST;

void main() {
    vNormal = ViewNormal();
    vPosition = ViewPosition();
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = vec4(ToLinear(aColor.rgb), aColor.a);
#if defined(MANY_LIGHTS)
    vFill = vec3(0.0);
#ifdef HAS_NORMALS
    for (int i = 1; i < uLightCount; ++i) {
        vec4 light = Towards(i, vPosition);
        vFill += uLightColors[i].rgb * light.w * max(dot(normalize(vNormal), light.xyz), 0.0);
    }
#endif
#endif
    gl_Position = ClipPosition();
}
#else
uniform vec4 _ColorLinear;
uniform vec4 _EmissionColorLinear, _HighlightColor;
uniform float _Cutoff, _Metallic, _Glossiness, _BumpScale, _OcclusionStrength;
uniform sampler2D _MainTex, _MetallicGlossMap, _BumpMap, _OcclusionMap, _EmissionMap;

const vec3 SkyColor = vec3(0.30, 0.31, 0.36);
const vec3 GroundColor = vec3(0.085, 0.065, 0.065);
const vec3 RimColor = vec3(0.30, 0.40, 0.70);
const vec3 RimDirection = vec3(0.80, 0.33, 0.50);

vec3 Unit(vec3 vector) { return vector * inversesqrt(max(dot(vector, vector), 1e-36)); }

vec3 SurfaceNormal() {
#ifdef HAS_NORMALS
    vec3 normal = Unit(gl_FrontFacing ? vNormal : -vNormal);
#else
    vec3 normal = Unit(cross(dFdy(vPosition), dFdx(vPosition)));
#endif
#ifdef HAS_BumpMap
    // The directions of U and V come from the derivatives, so a mesh needs no tangents.
    vec3 acrossY = cross(normal, dFdy(vPosition));
    vec3 acrossX = cross(dFdx(vPosition), normal);
    vec2 byX = dFdx(vUv);
    vec2 byY = dFdy(vUv);
    // A map keeps only X and Y, as the rest of a unit direction follows from them.
    vec2 across = texture(_BumpMap, vUv).xy * 2.0 - 1.0;
    vec3 bump = vec3(across, sqrt(max(1.0 - dot(across, across), 0.0)));
    vec3 tilt = bump.x * Unit(acrossY * byX.x + acrossX * byY.x) + bump.y * Unit(acrossY * byX.y + acrossX * byY.y);
    normal = Unit(tilt * _BumpScale + normal * bump.z);
#endif
    return normal;
}

vec3 Surroundings(float up) { return mix(GroundColor, SkyColor, up * 0.5 + 0.5) * uAmbient; }

// GGX, with its visibility and Fresnel terms folded into one division.
float Highlight(vec3 normal, vec3 toLight, vec3 toEye, float roughness) {
    vec3 halfway = Unit(toLight + toEye);
    float alignment = max(dot(normal, halfway), 0.0);
    float incidence = dot(toLight, halfway);
    float alpha = roughness * roughness;
    float spread = alignment * alignment * (alpha * alpha - 1.0) + 1.00001;
    return alpha * alpha / (spread * spread * max(incidence * incidence, 0.1) * (alpha * 4.0 + 2.0));
}

// Rolls bright light off gently, where clipping would leave flat patches.
vec3 Compress(vec3 color) {
    const float Knee = 0.7;
    vec3 excess = max(color - Knee, 0.0);
    return min(color, Knee) + excess * (1.0 - Knee) / (excess + (1.0 - Knee));
}

void main() {
    vec4 base = _ColorLinear;
#ifdef HAS_COLORS
    base *= vColor;
#endif
#ifdef HAS_MainTex
    vec4 texel = texture(_MainTex, vUv);
    base *= vec4(ToLinear(texel.rgb), texel.a);
#endif

    // Without metal, what it scales folds away.
    float metallic = 0.0;
#ifdef HAS_Metallic
    metallic = _Metallic;
#endif
    float roughness = 1.0 - _Glossiness;
#ifdef HAS_MetallicGlossMap
    vec4 finish = texture(_MetallicGlossMap, vUv);
    roughness *= finish.g;
    metallic *= finish.b;
#endif
    roughness = clamp(roughness, 0.15, 1.0);

    vec3 normal = SurfaceNormal();
    vec3 toEye = Unit(-vPosition);
    float facing = clamp(dot(normal, toEye), 0.0, 1.0);
    // Broader and fainter than true Fresnel, whose last bright pixel would make edges sparkle.
    float edge = (1.0 - facing) * (1.0 - facing);

#ifdef POINT_KEY_LIGHT
    vec4 toKey = Towards(0, vPosition);
#else
    vec4 toKey = vec4(uLightPlaces[0].xyz, 1.0);
#endif
    vec3 key = uLightColors[0].rgb * (toKey.w * max(dot(normal, toKey.xyz), 0.0));
    vec3 rim = RimColor * uAmbient * max(dot(normal, RimDirection), 0.0);
    vec3 soft = Surroundings(normal.y) + rim;
#ifdef MANY_LIGHTS
    soft += vFill;
#endif
    // Metal shows nothing but reflections, so it is given brighter surroundings.
    vec3 mirrored = Surroundings(2.0 * facing * normal.y - toEye.y) * (1.0 + metallic) + rim;
#ifdef HAS_OcclusionMap
    float openness = mix(1.0, texture(_OcclusionMap, vUv).r, _OcclusionStrength);
    soft *= openness;
    mirrored *= openness;
#endif

    vec3 diffuse = base.rgb * (1.0 - metallic) * (key + soft);
    vec3 reflectance = mix(vec3(0.04), base.rgb, metallic);
    vec3 specular = reflectance * key * Highlight(normal, toKey.xyz, toEye, roughness) +
                    mirrored * (reflectance + edge * (1.0 - roughness) * 0.12);

    vec3 emission = _EmissionColorLinear.rgb;
#ifdef HAS_EmissionMap
    emission *= ToLinear(texture(_EmissionMap, vUv).rgb);
#endif

#ifdef _ALPHATEST_ON
    if (base.a < _Cutoff) discard;
#endif
#ifdef _ALPHAPREMULTIPLY_ON
    // Blending works on sRGB values, where the square of alpha comes out as about alpha.
    fragColor = vec4(ToSrgb(Compress(diffuse * base.a * base.a + specular + emission)), base.a);
#elif defined(_ALPHABLEND_ON)
    fragColor = vec4(ToSrgb(Compress(diffuse + specular + emission)), base.a);
#else
    fragColor = vec4(ToSrgb(Compress(diffuse + specular + emission)), 1.0);
#endif
#ifdef HAS_HighlightColor
    fragColor = mix(fragColor, vec4(_HighlightColor.rgb * (0.55 + 0.45 * facing), 1.0), _HighlightColor.a);
#endif
}
#endif
