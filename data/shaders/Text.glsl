// Glyphs, which are white in _MainTex, in _Color. This is the shader of a font's own material.
#pragma color tint
