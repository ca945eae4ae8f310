// Light: the picture, multiplied by _Color, brightens what is behind it and hides nothing.
#pragma color light
