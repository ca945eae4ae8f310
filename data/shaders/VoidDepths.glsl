// Black ink with two pictures adrift in it. Its right edge fades into whatever lies behind.
#pragma color tint
uniform sampler2D _MainTex2;
uniform vec4 _BackgroundAddColor;

void main() {
    vec4 near = texture2D(_MainTex, uv);
    vec4 far = 0.5 * texture2D(_MainTex2, _MainTex2Uv);
    vec3 ink = vec3(0.086, 0.059, 0.149) * (1.0 - far.a) + far.rgb + _BackgroundAddColor.rgb;
    gl_FragColor = vec4(ink * (1.0 - near.a) + near.rgb, 1.0) * min(1.0, 25.0 * (1.0 - meshUv.x));
}
