#pragma once
// The rating dialog of the home screen (four layouts: portrait and landscape of the star design
// and of the plain design) and the store's rating sheet that may follow it.

namespace engine {
class GameObject;
}
class RateUsOrientationManager;

RateUsOrientationManager* build_rating_dialog(engine::GameObject& canvas);
void build_review_sheet(engine::GameObject& canvas);
