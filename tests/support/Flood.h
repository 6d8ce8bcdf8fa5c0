#pragma once

#include <cstddef>
#include <string>

namespace test {

/// "[0,0,...,0]", `length` bytes long: the flood of a short hostile answer once inflated. `length` is odd and at
/// least 3.
std::string flatZeros(size_t length);
/// The same, raw-deflated. Made in pieces, so that the whole text is never held.
std::string deflatedZeros(size_t length);
/// A list message of `count` server informations, each a text of a few bytes that decodes to a large record.
std::string listOfServerInfos(int count);

}  // namespace test
