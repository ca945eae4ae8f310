// Light that shows only through a second picture, which may drift across it.
#pragma color light
uniform sampler2D _AlphaBlendTex;

void main() {
    float shape = min(texture2D(_MainTex, uv).a * 3.0, 1.0);
    gl_FragColor = Colored(texture2D(_AlphaBlendTex, _AlphaBlendTexUv)) * shape;
}
