/*
 * Records a two-step start: repeated creates change nothing, and each start after creation is
 * counted, though only the first changes the state.
 */
#include "sdk/quality_control/quality_control.hpp"

#include "engine/core/log.hpp"

namespace sdk {

void QualityControl::create() {
  if (created_) return;
  created_ = true;
  engine::log::info("QualityControl: created");
}

void QualityControl::start() {
  if (!created_) {
    engine::log::error("QualityControl: start before create refused");
    return;
  }
  ++starts_;
  if (started_) return;
  started_ = true;
  engine::log::info("QualityControl: started");
}

}  // namespace sdk
