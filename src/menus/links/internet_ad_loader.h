#pragma once

/// Fetches the description and the pictures of the advertisement button.
class JX_InternetAdLoader {
public:
    void Initialize() {}
};
