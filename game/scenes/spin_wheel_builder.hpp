#pragma once
// The spin wheel's panel (wheel, pointer, spin buttons, prize pop-up) and the reward panel that
// pays prizes, both hidden over the canvas until opened.

namespace engine {
class GameObject;
}
class SpinWheel;
class RewardPanelHandler;

SpinWheel* build_spin_wheel(engine::GameObject& canvas);
// Built after the screens whose prizes it pays, so it shows over them.
RewardPanelHandler* build_reward_panel(engine::GameObject& canvas);
