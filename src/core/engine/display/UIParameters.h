#pragma once
// The placement record of one dialog, panel or layer: its scene layer and
// index, whether its look is built once (persistent) or on every show, and how
// the look is centred and scaled. A row of the placement table is one chain of
// setters on a fresh record; the table hands its records out shared.

#include <memory>
#include <string>

#include "rt/core/Value.h"

class UIParameters {
public:
    int index = 0;
    bool persistent = false;
    std::string scene = "PRIMARY";
    double width = 0;
    double height = 0;
    double offsetX = 0;
    double offsetY = 0;
    bool centeredX = false;
    bool centeredY = false;
    bool useOffset = true;
    double scale = 1;
    double scaleSmall = 1;
    double scaleVertical = 1;
    double scaleSmallVertical = 1;
    bool fitInScreen = false;
    // Dialog-specific values by name; a fresh map for every record.
    rt::Value custom = rt::Value::object();

    UIParameters& setIndex(int v) {
        index = v;
        return *this;
    }
    UIParameters& setPersistent(bool v) {
        persistent = v;
        return *this;
    }
    UIParameters& setScene(const std::string& v) {
        scene = v;
        return *this;
    }
    UIParameters& setWidth(double v) {
        width = v;
        return *this;
    }
    UIParameters& setHeight(double v) {
        height = v;
        return *this;
    }
    UIParameters& setOffsetX(double v) {
        offsetX = v;
        return *this;
    }
    UIParameters& setOffsetY(double v) {
        offsetY = v;
        return *this;
    }
    UIParameters& setCenteredX(bool v) {
        centeredX = v;
        return *this;
    }
    UIParameters& setCenteredY(bool v) {
        centeredY = v;
        return *this;
    }
    UIParameters& setCentered(bool v) {
        centeredX = centeredY = v;
        return *this;
    }
    UIParameters& setFitInScreen(bool v) {
        fitInScreen = v;
        return *this;
    }
    UIParameters& setUseOffset(bool v) {
        useOffset = v;
        return *this;
    }
    UIParameters& setScale(double v) {
        scale = v;
        return *this;
    }
    UIParameters& setScaleVertical(double v) {
        scaleVertical = v;
        return *this;
    }
    UIParameters& setScaleSmall(double v) {
        scaleSmall = v;
        return *this;
    }
    UIParameters& setScaleSmallVertical(double v) {
        scaleSmallVertical = v;
        return *this;
    }
    // Replaces the custom map; the record then shares it with the caller.
    UIParameters& setCustom(const rt::Value& map) {
        custom = map.isObject() ? map : rt::Value::object();
        return *this;
    }
    // A key naming a field sets the field; any other key goes into custom.
    UIParameters& setParameters(const rt::Value& map);

    bool hasParameter(const std::string& name) const;
    // The field of that name, else the custom value, else null.
    rt::Value getParameter(const std::string& name) const;
};

using UIParametersPtr = std::shared_ptr<UIParameters>;
