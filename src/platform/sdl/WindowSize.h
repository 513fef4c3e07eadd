#pragma once

namespace plat {

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The game's 720 x 1280 portrait window, shrunk keeping its aspect to fit the
// display's usable area with room left for the window's title bar; never enlarged.
WindowSize FitWindowToDisplay(int usableWidth, int usableHeight);

}  // namespace plat
