/*
 * Registers the drawing components with the content registry, with their listed fields.
 */
#include "engine/render/renderer.h"

#include "engine/content/registry.h"

REGISTER_COMPONENT(Renderer, Component, color, mask);
REGISTER_COMPONENT(SpriteMask, Component, sprite);
REGISTER_COMPONENT(RectClip, Component, rect);
REGISTER_COMPONENT(ArrivesWhole, Component);
