// A dab of paint. The dab gives only the outline and the brush marks; the ink's pattern is fixed to the world, so that
// overlapping dabs join into one coat.
#pragma color added
#pragma planar
uniform sampler2D _Pattern;

void main() {
    gl_FragColor = Colored(texture2D(_MainTex, uv) * texture2D(_Pattern, _PatternUv));
}
