// The specks of _AlphaBlendTex, seen only where _MainTex lights them.
#pragma color tint
#pragma trim
uniform sampler2D _AlphaBlendTex;

void main() {
    gl_FragColor = Colored(texture2D(_AlphaBlendTex, _AlphaBlendTexUv)) * min(4.0 * texture2D(_MainTex, uv).a, 1.0);
}
