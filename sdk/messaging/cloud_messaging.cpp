/*
 * Hands one messaging token to its subscribers through the main-thread queue. The first
 * subscription posts the single delivery; those made before it runs wait in a list, and later ones
 * get the stored token through a post of their own.
 */
#include "sdk/messaging/cloud_messaging.hpp"

#include "engine/core/engine.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

CloudMessaging::CloudMessaging(engine::Engine& engine) : engine_(engine), profile_(engine, "messaging") {}

void CloudMessaging::on_token_received(std::function<void(const std::string&)> receiver) {
  if (!receiver) return;
  auto& queue = engine_.service<MainThreadQueue>();
  if (token_) {
    queue.post_after(0, [receiver = std::move(receiver), token = *token_] { receiver(token); });
    return;
  }
  waiting_.push_back(std::move(receiver));
  if (started_) return;
  // Set before the failure check, so a start that fails is not tried again by later subscriptions.
  started_ = true;
  if (profile_.flag("fail") || !profile_.network_reachable()) return;
  const nlohmann::json& served = profile_.setting("token");
  const std::string token = served.is_string() ? served.get<std::string>() : default_token;
  queue.post_after(profile_.answer_latency(), [this, token] { deliver(token); });
}

void CloudMessaging::deliver(const std::string& token) {
  token_ = token;
  // The list is moved out first so that a receiver may subscribe again from its callback without
  // changing the vector being walked.
  auto receivers = std::move(waiting_);
  waiting_.clear();
  for (auto& receiver : receivers) receiver(token);
}

}  // namespace sdk
