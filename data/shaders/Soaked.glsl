// Ink that soaks into the page: first where _AlphaBlendTex is bright, and everywhere once _BlendPercentage reaches 0.8.
#pragma color tint
#pragma planar
#pragma switch _BlendPercentage
uniform sampler2D _AlphaBlendTex;
uniform float _BlendPercentage; // = 0

void main() {
    float soaked = texture2D(_AlphaBlendTex, _AlphaBlendTexUv).r + 2.5 * _BlendPercentage - 0.9;
    gl_FragColor = Colored(texture2D(_MainTex, uv)) * clamp(soaked, 0.0, 1.0);
}
