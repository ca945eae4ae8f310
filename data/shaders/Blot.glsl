// Oily rings on unpaintable ground: the contour lines of two hilly patterns, which writhe as those slide over each other.
#pragma color tint
#pragma planar
uniform sampler2D _MainTex2;
uniform sampler2D _Mask;

void main() {
    float height = texture2D(_MainTex, uv).r + texture2D(_MainTex2, _MainTex2Uv).r;
    float ring = smoothstep(0.3, 0.48, abs(fract(height * 3.0) - 0.5));
    vec3 sheen = mix(vec3(0.3, 0.2, 0.75), vec3(0.75, 0.35, 0.85), height * 0.7);
    gl_FragColor = vec4(sheen, 1.0) * tint * (0.3 * ring * texture2D(_Mask, _MaskUv).a);
}
