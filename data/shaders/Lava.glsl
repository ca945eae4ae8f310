// Two tiers of waves that scroll apart, at their own size on a quad of any width. Give both pictures a tiling of 0, so
// that their coordinates carry only their offsets.
#pragma color tint
#pragma planar
uniform sampler2D _VoidTexture;

const float kPictureSize = 240.0;

// Repeats sideways only, so that the depths never show above the crest.
vec2 Place(vec2 offset) {
    vec2 at = meshUv / kPictureSize + vec2(offset.x, 0.5);
    return vec2(at.x, clamp(at.y, 0.005, 0.995));
}

void main() {
    vec4 front = texture2D(_MainTex, Place(uv));
    gl_FragColor = Colored(front + texture2D(_VoidTexture, Place(_VoidTextureUv)) * (1.0 - front.a));
}
