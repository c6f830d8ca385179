#pragma once

struct SDL_Window;

/// Whether the desktop that shows the window can make it fill the screen when asked. On X11 that takes a
/// window manager that is running and names fullscreen among what it supports; a bare X server, as in a
/// kiosk, has none, and a program there places its window itself. Other desktops always can.
bool DesktopMakesFullscreen(SDL_Window* window);

/// The pixels of the display's largest screen, or 0 where there is no display to ask. It asks over a
/// connection of its own, so it may be called before the window's, and keeps it open until
/// `EndScreenQuestions`: a display that no other program uses starts itself anew when its last client
/// leaves, and refuses the next one, the window's, for that moment.
long LargestScreenPixels();
/// Closes the connection of `LargestScreenPixels`, once the window's own is open.
void EndScreenQuestions();
