// The picture multiplied by _Color. This is the shader of a material that names none.
#pragma color tint
