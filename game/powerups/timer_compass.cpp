#include "game/powerups/timer_compass.hpp"

#include "engine/core/log.hpp"

void TimerCompass::StopCompass() { engine::log::info("TimerCompass.StopCompass"); }
void TimerCompass::EnableButtons() { engine::log::info("TimerCompass buttons pressable"); }
