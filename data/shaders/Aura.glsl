// A white silhouette in _Color, which turns to fire as _BurningColor rises.
#pragma color tint
#pragma trim

uniform vec4 _BurningColor;

void main() {
    vec4 glow = Colored(texture2D(_MainTex, uv));
    gl_FragColor = vec4(mix(glow.rgb, vec3(1.0, 0.6, 0.15) * glow.a, min(2.0 * _BurningColor.r, 1.0)), glow.a);
}
