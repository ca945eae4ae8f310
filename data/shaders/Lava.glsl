// Two tiers of waves that scroll apart. They repeat sideways only, so that the depths never show above the crest.
#pragma color tint
#pragma planar
uniform sampler2D _VoidTexture;

vec2 Banded(vec2 at) {
    return vec2(at.x, clamp(at.y, 0.005, 0.995));
}

void main() {
    vec4 front = texture2D(_MainTex, Banded(uv));
    gl_FragColor = Colored(front + texture2D(_VoidTexture, Banded(_VoidTextureUv)) * (1.0 - front.a));
}
