#pragma once
// Every kind of source handler, made for the sources manager: fills its
// makers (SourceHandlerMakers) with the handler classes. The program calls
// install once at start, as the tests' main does.

class SourceHandlerRegistry {
public:
    static void install();
};
