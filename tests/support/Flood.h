#pragma once

#include <cstddef>
#include <string>

namespace test {

/// "[0,0,...,0]", `length` bytes long, raw-deflated: the flood of a short hostile answer. Made in pieces, so that the
/// whole text is never held. `length` is odd and at least 3.
std::string deflatedZeros(size_t length);

}  // namespace test
