#pragma once
// The layers below the shell, in layer order: the seams through which each
// reaches the layers above it, filled with their owners' named functions (the
// tests of those layers, which do not link the shell, fill the same seams
// from tests/support for a narrower world).

class CoreWiring {
public:
    static void wire();

    // The sources manager's kinds of handler (SourceHandlerMakers).
    static void sourceHandlers();
    // The game API behind the error reports and the version check
    // (Exception::links, Versions::links).
    static void gameApi();
    // The social layer's player, game API, readiness, full screen and Facebook
    // processors, and the probes' network (SocialLinks, Ping).
    static void social();
    // The framework behind the transport, the device data, the scenes' stage,
    // the error reports' additional data, the sources, the fonts and the time
    // bonuses (TransportLinks, CapabilitiesFW, Scene, Statistic,
    // Exception::links, ExternalInterfaceManager, SourcesManager, Locale,
    // TimeBonusLinks).
    static void framework();
    // The GPU controls (GpuInputLinks).
    static void gpuInput();
    // The scenes' player, machine code and forced clean (SceneLinks).
    static void scenes();
    // The machines' line engines, by machine id (HallModel's engine maker).
    static void engines();
};
