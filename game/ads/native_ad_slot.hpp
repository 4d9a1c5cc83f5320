#pragma once
// The home screen's native-ad slot: a card-sized holder above the lower bar, with the framework's
// hook that shows it only when the placement document switches native ads on.

namespace engine {
class GameObject;
}

void build_native_ad_slot(engine::GameObject& home);
