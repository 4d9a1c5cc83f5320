#pragma once
// The settings panel of the home screen and the button in the balances strip that opens it.
// The panel is a whole-screen layer of its own, so whichever screen hosts it can open it.

namespace engine {
class GameObject;
}
class settingsPanelScript;

// Builds the panel, hidden, over `host`, and its script on `host`.
settingsPanelScript* build_settings_panel(engine::GameObject& host);

// Adds the settings button to the home screen's balances strip and the panel it opens over the
// whole of `canvas`; the main menu switches between the two.
settingsPanelScript* build_home_settings(engine::GameObject& canvas, engine::GameObject& home);
