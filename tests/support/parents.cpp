/*
 * Works the gate the way a finger would: nodes are found by path, the numbers are read off their
 * texts, and the answer is tapped.
 */
#include "tests/support/parents.h"

#include "service/views/kit/button.h"
#include "service/views/kit/views_parent.h"
#include "tests/support/service.h"
#include "tests/support/world.h"

using namespace Wubo::SDK::UI;

namespace {

constexpr float kSlideSeconds = 0.75f;

int NumberOn(const Node& node) { return std::stoi(node.GetComponentInChildren<TextRenderer>()->text); }

void WaitForGateToGo() {
  StepUntil([] { return !IsGateOpen(); }, 3);
}

}  // namespace

Node& ViewNode(std::string_view path) { return *ViewsParent::mi_this.As<Component>()->GetNode().Find(path); }

bool IsGateOpen() { return ViewNode("gate").IsActive(); }

void AnswerGate(bool isRight) {
  // The tap goes to where the button is at that moment, so the slide has to be over first.
  StepSeconds(kSlideSeconds);
  Node& stall = ViewNode("gate/stall");
  const int sum = NumberOn(*stall.FindByName("first")) + NumberOn(*stall.FindByName("second"));
  for (const auto& button : stall.GetComponentsInChildren<AButton>()) {
    // Comparing the two truths serves both cases: with 3 + 4 and isRight false, the first _YES
    // button that shows anything but 7 is tapped.
    if (button->eButton() == EButton::_YES && (NumberOn(button->GetNode()) == sum) == isRight) {
      return TapView(button->GetNode());
    }
  }
  // This does not end the test, so PassGate still goes on to wait for the gate.
  ADD_FAILURE() << "the gate offers no such answer";
}

void PassGate() {
  AnswerGate(true);
  WaitForGateToGo();
}

void CloseGate() {
  StepSeconds(kSlideSeconds);
  TapView(ViewNode("gate/stall/close"));
  WaitForGateToGo();
}
