/*
 * Both entry points pass a fresh empty sprite to initializeAsync.
 */
#include "engine/display/EmptyUIContainerGpu.h"

void EmptyUIContainerGpu::initialize() { initializeAsync(rt::make<rt::Sprite>()); }

void EmptyUIContainerGpu::startInitialize() { initializeAsync(rt::make<rt::Sprite>()); }
