// Paint, and whatever burns: the picture multiplied by _MultiplyColor, with _Color added and its alpha ignored.
#pragma color added
