#pragma once
// The fonts compiled into the program, registered once at framework start.

class FontAssets {
public:
    static void init();
};
