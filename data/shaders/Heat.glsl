// Hot air: redraws the screen through rising ripples, a little warmer. The ripples repeat with _NoiseTex's offset.
#pragma screen
#pragma switch strength
uniform sampler2D _NoiseTex;
uniform float strength;

void main() {
    vec2 phase = 6.2832 * (2.0 * meshUv - _NoiseTexUv);
    vec2 ripple = vec2(sin(phase.y * 3.0 + 6.2832 * 9.0 * meshUv.y + 2.0 * sin(phase.x * 3.0)), cos(phase.x * 5.0 + phase.y * 2.0));
    vec3 seen = texture2D(_Screen, screenUv + ripple * 0.0016 * strength).rgb;
    gl_FragColor = vec4(seen + vec3(0.05, 0.015, -0.02) * strength, 1.0);
}
