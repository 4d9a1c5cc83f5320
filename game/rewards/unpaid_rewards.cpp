/*
 * Turns rewards that are won but not yet paid into short text in the settings store, and back.
 * `keep` replaces the whole list on each call; `PayLeftOver` reads it through `read`, gives the
 * rewards and clears the record. The prize functions do the same for a single pair under a key of
 * their own. Both formats go through `read_pair`, and text it refuses is logged and dropped.
 */
#include "game/rewards/unpaid_rewards.hpp"

#include <charconv>

#include "engine/core/log.hpp"
#include "game/core/prefs.hpp"

namespace {

bool read_int(std::string_view text, int& value) {
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc{} && stop == end;
}

// "a:b" as two whole numbers, the second not negative.
bool read_pair(std::string_view entry, int& first, int& second) {
  // The split is at the first colon and each half must be a number to its end, so "1:2:3" is
  // refused because "2:3" does not read as one.
  const auto colon = entry.find(':');
  return colon != std::string_view::npos && read_int(entry.substr(0, colon), first) &&
         read_int(entry.substr(colon + 1), second) && second >= 0;
}

}  // namespace

namespace unpaid_rewards {

void keep(const std::vector<std::shared_ptr<const Reward>>& rewards, std::size_t from) {
  std::string text;
  // A `from` at or past the end adds no entries, so the record is removed below.
  for (std::size_t i = from; i < rewards.size(); ++i) {
    if (!rewards[i]) continue;
    if (!text.empty()) text += ",";
    text += std::to_string(rewards[i]->kind()) + ":" + std::to_string(rewards[i]->quantity);
  }
  if (text.empty())
    prefs::remove(key);
  else
    prefs::store().set_string(key, text);
  prefs::save();
}

std::vector<std::shared_ptr<const Reward>> read(const std::string& text) {
  std::vector<std::shared_ptr<const Reward>> rewards;
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    const std::string_view entry = rest.substr(0, comma);
    // With no comma left, this entry was the last. A trailing comma also ends the loop, as nothing
    // follows it, while a doubled comma gives an empty entry that is logged and dropped.
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    int kind = -1, quantity = 0;
    auto reward = read_pair(entry, kind, quantity) ? make_reward(kind, quantity) : nullptr;
    if (!reward) {
      engine::log::warning(std::string("Unpaid chest reward \"") + std::string(entry) + "\" does not read; it is dropped");
      continue;
    }
    rewards.push_back(std::move(reward));
  }
  return rewards;
}

int PayLeftOver() {
  if (!prefs::store().has_key(key)) return 0;
  const auto rewards = read(prefs::store().get_string(key));
  for (const auto& reward : rewards) reward->GiveReward();
  // Paid and cleared in one save: a kill now can neither lose them nor pay them twice.
  prefs::remove(key);
  prefs::save();
  engine::log::info("A chest opened in the last run left " + std::to_string(rewards.size()) +
                    " rewards unpaid; they are paid now");
  return static_cast<int>(rewards.size());
}

void keep_prize(Prize prize) {
  prefs::store().set_string(prize_key, std::to_string(prize.type) + ":" + std::to_string(prize.amount));
  prefs::save();
}

std::optional<Prize> kept_prize() {
  if (!prefs::store().has_key(prize_key)) return std::nullopt;
  const auto text = prefs::store().get_string(prize_key);
  Prize prize;
  if (read_pair(text, prize.type, prize.amount)) return prize;
  engine::log::warning(std::string("Unpaid prize \"") + text + "\" does not read; it is dropped");
  // Removed and saved at once, so the same text does not bring the warning back on the next call.
  prefs::remove(prize_key);
  prefs::save();
  return std::nullopt;
}

void forget_prize() { prefs::remove(prize_key); }

}  // namespace unpaid_rewards
