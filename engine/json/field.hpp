#pragma once
// How a plain data record lists its fields once, for reading and writing JSON:
//
//   struct Reward {
//     std::string id;
//     int amount = 0;
//     static constexpr auto fields() {
//       return std::tuple{engine::json::field("id", &Reward::id),
//                         engine::json::field("amount", &Reward::amount)};
//     }
//   };
//
// Fields are written in the order listed.

#include <string_view>
#include <tuple>

namespace engine::json {

template <class Owner, class Member>
struct Field {
  std::string_view name;
  Member Owner::*member;
};

template <class Owner, class Member>
constexpr Field<Owner, Member> field(std::string_view name, Member Owner::*member) {
  return {name, member};
}

template <class T>
concept Record = requires {
  T::fields();
};

}  // namespace engine::json
