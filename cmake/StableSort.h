#pragma once

// The stable sort of libstdc++ 12 calls a function that libstdc++ itself has deprecated, and Clang 19 blames the
// caller.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#pragma clang diagnostic pop
