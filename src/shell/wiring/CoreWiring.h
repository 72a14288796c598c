#pragma once
// The layers below the shell, in layer order. Each of them fills its own
// seams toward its neighbours in one call (their tests, which do not link
// the shell, make the same calls for a narrower world): the sources
// manager's handlers, the game API, the social layer, the framework, the GPU
// controls, the game facade; the room packs' loading steps.

class CoreWiring {
public:
    static void wire();
};
