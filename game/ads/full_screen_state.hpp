#pragma once
// What an interstitial's or a rewarded video's paid and closed events do to the facade: both move
// the last-ad time (the basis of the cool-down) to now; paid marks a full-screen ad as showing and
// closed clears the mark. Rewarded interstitials touch neither.

namespace full_screen_state {
void paid();
void closed();
}  // namespace full_screen_state
