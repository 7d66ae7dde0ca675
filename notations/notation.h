#pragma once

#include <string>

enum class Notation { Digits, Italian, English, Roman };

/// A number from 1 to 90 written in a notation.
std::string spell(int numero, Notation notation);
