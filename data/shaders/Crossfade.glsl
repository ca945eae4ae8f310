// _MainTex, turning into _MainTex2 as _Blend goes from 0 to 1.
#pragma color tint
uniform sampler2D _MainTex2;
uniform float _Blend; // = 0

void main() {
    gl_FragColor = Colored(mix(texture2D(_MainTex, uv), texture2D(_MainTex2, _MainTex2Uv), _Blend));
}
