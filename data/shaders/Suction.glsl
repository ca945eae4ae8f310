// A wind that gathers toward the bottom of its quad, and fades out at the sides and at both ends.
#pragma color tint

void main() {
    float breadth = mix(0.42, 1.0, smoothstep(0.0, 0.55, meshUv.y));
    float across = (meshUv.x - 0.455) / breadth;
    float fade = (1.0 - smoothstep(0.3, 0.46, abs(across))) * smoothstep(0.08, 0.18, meshUv.y);
    fade *= 1.0 - smoothstep(0.8, 1.0, meshUv.y);
    gl_FragColor = Colored(texture2D(_MainTex, vec2(across + 0.5, uv.y))) * fade;
}
