/*
 * Declares the one call that registers the engine's own component types.
 */
#pragma once

void RegisterEngineComponents();
