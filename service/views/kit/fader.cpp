/*
 * Fades a black cover in and out by stepping its alpha each frame, and calls back when a fade
 * ends. Start shows the cover and sets the first step, onFrame moves the step until it reaches its
 * end, and Finish settles it on the frame after. A new fade replaces a running one, along with its
 * callback.
 */
#include "service/views/kit/fader.h"

#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "service/views/kit/view_resources.h"

REGISTER_COMPONENT(Wubo::SDK::UI::Fader, Component, mac_color, mh_sprite, mh_boxCollider);

namespace Wubo::SDK::UI {
namespace {

// A fade takes 1 / 1.233, about 0.81 seconds.
constexpr float kStepsPerSecond = 1.233f;

}  // namespace

void Fader::Init() {
  if (!mi_this) mi_this = this;
  mh_sprite->color = {0, 0, 0, 0};
  Set_0();
}

void Fader::onDestroyed() {
  if (mi_this == this) mi_this = nullptr;
}

void Fader::CloseEarly() {
  m_fade = Fade::None;
  m_onFinish = {};
  Set_0();
}

void Fader::SetOrientation(Vec2 screenFullSize) {
  mh_sprite->sprite = ViewResources::mi_this->rect_180_angle_0_pivol_center();
  mh_sprite->SetSize(screenFullSize);
  mh_boxCollider->size = screenFullSize;
}

void Fader::StartingTo100(OnFader onFader50, OnFader onFader100) {
  StartingTo50([this, onFader50, onFader100] {
    onFader50();
    StartingFrom50(onFader100);
  });
}

void Fader::BlackToTransparent(OnFader onFader) {
  if (m_isFaderBlack) {
    StartingFrom50(std::move(onFader));
  } else {
    onFader();
  }
}

void Fader::Start(Fade fade, OnFader onFinish) {
  m_fade = fade;
  m_onFinish = std::move(onFinish);
  m_step = fade == Fade::ToBlack ? 0 : 1;
  mh_sprite->SetAlpha(m_step);
  Set_100();
}

void Fader::onFrame() {
  const float stride = Time::Delta() * kStepsPerSecond;
  if (m_fade == Fade::ToBlack && m_step < 1) {
    SetStep(m_step + stride);
  } else if (m_fade == Fade::ToClear && m_step > 0) {
    SetStep(m_step - stride);
  } else if (m_fade != Fade::None) {
    Finish();
  }
}

void Fader::Finish() {
  m_isFaderBlack = std::exchange(m_fade, Fade::None) == Fade::ToBlack;
  SetStep(m_isFaderBlack ? 1 : 0);
  if (!m_isFaderBlack) Set_0();
  // Last, since the callback may start the next fade, as the one from StartingTo100 does. Anything
  // done to the state after it would disturb that fade.
  m_onFinish.CallOnce();
}

void Fader::SetStep(float step) {
  m_step = step;
  mh_sprite->SetAlpha(mac_color.Evaluate(step));
}

}  // namespace Wubo::SDK::UI
