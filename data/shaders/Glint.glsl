// A picture across which a band of light passes.
#pragma color tint
#pragma trim
uniform sampler2D _AlphaBlendTex;
uniform float _BlendPercentage;

void main() {
    vec4 texel = Colored(texture2D(_MainTex, uv));
    float light = texture2D(_AlphaBlendTex, _AlphaBlendTexUv).a * _BlendPercentage;
    gl_FragColor = mix(texel, vec4(texel.a), light);
}
