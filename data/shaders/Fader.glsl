// The picture with _Color added, whose alpha is transparency: 0 is solid and 1 is gone.
#pragma color transparency
