#pragma once
// The design-size scaling a layer root keeps for its elements: the offsets of
// the design area on the stage and its scale factor. Each root has its own
// (`Scene` and `SceneGpu` derive from it with themselves) and puts it back in
// its reset.

template <class Root>
class DesignScale {
public:
    static double offsetX() { return values().offsetX; }
    static double offsetY() { return values().offsetY; }
    static double scaleFactor() { return values().scaleFactor; }
    static void setOffsetX(double v) { values().offsetX = v; }
    static void setOffsetY(double v) { values().offsetY = v; }
    static void setScaleFactor(double v) { values().scaleFactor = v; }

protected:
    static void resetScale() { values() = Values(); }

private:
    struct Values {
        double offsetX = 0, offsetY = 0, scaleFactor = 1;
    };
    static Values& values() {
        static Values v;
        return v;
    }
};
