// Floes of crust (_SkyTexture) adrift on a melt (_VoidTexture), in the outline of _MainTex. There is crust wherever
// _GrayScaleTexture is lighter than the threshold band, and the band itself glows.
#pragma color tint
uniform sampler2D _SkyTexture;
uniform sampler2D _VoidTexture;
uniform sampler2D _GrayScaleTexture;
uniform float _ThresholdMin; // = 0.4
uniform float _ThresholdMax; // = 0.5
uniform float _ThresholdDif; // = 0.1
uniform vec4 _AddColor;

void main() {
    float height = texture2D(_GrayScaleTexture, _GrayScaleTextureUv).r;
    float rim = clamp((height - _ThresholdMin) / _ThresholdDif, 0.0, 1.0);
    vec3 melt = texture2D(_VoidTexture, _VoidTextureUv).rgb + _AddColor.rgb * 0.3 + vec3(0.2, 0.25, 0.1) * rim;
    vec3 crust = texture2D(_SkyTexture, _SkyTextureUv).rgb;
    vec3 color = mix(melt, crust, smoothstep(_ThresholdMax, _ThresholdMax + 0.03, height));
    gl_FragColor = Colored(vec4(color, 1.0) * texture2D(_MainTex, uv).a);
}
