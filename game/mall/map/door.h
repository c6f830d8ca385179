#pragma once

#include <string_view>
#include <vector>

#include "game/framework/animation/object_animation.h"
#include "game/framework/audio/audio_ids.h"

/// A location's door. Only the last callback given before it comes to rest is called.
class Map_DoorMain : public Component {
 public:
  using actionDoor = Callback<Ref<Map_DoorMain>>;

  void Init() { init(); }
  /// Takes the pose "open" or "close" at once.
  void Set(std::string_view key) { set(key); }
  /// Returns whether it had to start moving.
  bool Open(actionDoor onActionComplete);
  bool Close(actionDoor onActionComplete);
  bool CheckOpen() const { return checkOpen(); }
  bool CheckClose() const { return checkClose(); }

 protected:
  void OnActionComplete() { _onActionComplete.CallOnce(this); }

 private:
  virtual bool checkClose() const = 0;
  virtual bool checkOpen() const = 0;
  virtual void set(std::string_view key) = 0;
  virtual bool close() = 0;
  virtual bool open() = 0;
  virtual void init() = 0;

  actionDoor _onActionComplete;
};

/// One leaf, with the points "open" and "close".
class Map_DoorSimple : public Map_DoorMain {
 private:
  void onWired() override { DefaultToOwn(_objectAnimation); }
  bool checkClose() const override { return RestsAt("close"); }
  bool checkOpen() const override { return RestsAt("open"); }
  void set(std::string_view key) override { _objectAnimation->Set(key, 1); }
  bool close() override;
  bool open() override;
  void init() override { _objectAnimation->Init(); }

  bool RestsAt(std::string_view key) const;

  Ref<ObjectAnimation> _objectAnimation;
};

/// Leaves that open and close together, with a sound.
class Map_DoorMulty : public Map_DoorMain {
 private:
  void onWired() override { DefaultToDescendants(_doors); }
  bool checkClose() const override;
  bool checkOpen() const override;
  void set(std::string_view key) override;
  bool close() override;
  bool open() override;
  void init() override;

  void OnDoor_OpenComplete();
  void OnDoor_CloseComplete();

  std::vector<Ref<Map_DoorMain>> _doors;
  ASound _aSound_Open = ASound::None;
  ASound _aSound_Close = ASound::None;
};
