#pragma once
// Enumerations travel to the analytics services as their member names; a number outside an
// enumeration travels as its decimal text.

#include <string>

#include "game/services/firebase_manager.hpp"

std::string member_name(FirebaseManager::LevelStatus value);
std::string member_name(FirebaseManager::LevelType value);
std::string member_name(FirebaseManager::LevelFailReason value);
std::string member_name(FirebaseManager::AdFormats value);
std::string member_name(FirebaseManager::AdStatus value);
std::string member_name(FirebaseManager::PowerUpNames value);
