#pragma once

#include <string_view>

#include "engine/scene/node.h"

/// The node at that path below the view layer's screens, such as "gate/stall/close". Throws if there is none.
Node& ViewNode(std::string_view path);

bool IsGateOpen();
/// Waits for the gate to slide in, reads its sum, and taps the right answer or a wrong one.
void AnswerGate(bool isRight);
/// Both wait until the gate has gone.
void PassGate();
void CloseGate();
