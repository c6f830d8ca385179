#pragma once

/// When a GL context cannot be made, Xlib's own handler ends the program with a page of protocol details.
/// After this call, the request fails instead, and SDL reports it.
void TolerateX11Errors();
