#pragma once

#include "engine/core/named_enum.h"

/// A button's role. Only `Back` does something by itself; levels see to the others.
NAMED_ENUM(BUTTONS_TYPE, NONE = 0, Play = 1, Exit = 10, Sound = 11, Apps = 12, Email = 14, Rate = 15,
           Back = 16, Next = 17, Lang = 18, Settings = 19, MapArrow_Left = 100, MapArrow_Right = 101,
           Cross = 500, Popup_Ok = 1000, Popup_Cancel, Popup_Remind, Popup_Close, Popup_Num0, Popup_Num1,
           Popup_Num2, Popup_Num3, Popup_Num4, Popup_Num5, Popup_Num6, Popup_Num7, Popup_Num8, Popup_Num9);
