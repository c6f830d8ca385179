#include "engine/content/registry.h"
#include "service/views/kit/view_resources.h"
#include "service/views/parents/screen.h"

// Components with which templates dress the screens up, without the screens' code knowing of it.
namespace Wubo::SDK::UI {

/// Gives its node one place and size in portrait and another in landscape.
class Posed final : public Component {
 public:
  struct Pose {
    Vec2 at;
    float scale = 1;
  };

 private:
  void onCreated() override {
    WuboViews::___ChangeOrientation.Subscribe(this, &Posed::Apply);
    Apply();
  }

  void Apply() {
    const Pose pose = ByOrientation(m_portrait, m_landscape);
    GetNode().SetLocalPosition(pose.at);
    GetNode().SetLocalScale(pose.scale);
  }

  Pose m_portrait;
  Pose m_landscape;
};

/// Lays a nine-sliced picture over the flat panel on its parent, in whatever size and shape that has.
class PanelTrim final : public Component {
  void onWired() override { DefaultToOwn(mh_spRen); }

  void onLateFrame() override {
    const auto panel = GetNode().Parent()->GetComponent<SpriteRenderer>();
    if (!panel->sprite) return;
    if (const float scale = panel->sprite.PixelsPerUnit(); scale != mh_spRen->sprite.PixelsPerUnit()) {
      mh_spRen->sprite = ViewResources::CreateSprite(mr_texture, ViewResources::kPanelBorder, scale);
    }
    mh_spRen->size = panel->size;
    mh_spRen->material = panel->material;
  }

  Sprite mr_texture;
  Ref<SpriteRenderer> mh_spRen;
};

}  // namespace Wubo::SDK::UI

REGISTER_RECORD(Wubo::SDK::UI::Posed::Pose, at, scale);
REGISTER_COMPONENT(Wubo::SDK::UI::Posed, Component, m_portrait, m_landscape);
REGISTER_COMPONENT(Wubo::SDK::UI::PanelTrim, Component, mr_texture);
