#pragma once
// The short form of a large amount, for labels with little room: 1.5M, 12.3M, 123M, 1.23B,
// 45.6T, and from a quadrillion on 3.4e38.
#include <string>

std::string ShortNumberText(double value);
